// Offline hang-up: the character goes on fighting at a chosen point while the player is away.
// The manager keeps the chosen point, the potion thresholds taken with it and the hang-up time
// the server last reported; it asks for that time (857), starts the hang-up (858), logs out
// after the server's consent (859) and shows the gains the server reports (856). Its state
// lives for the run: logging out keeps it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class NetBuffer;
class OfflineHangup;

class OffLineOnHookMgr {
public:
    static constexpr uint32_t kStartedText = 17605;     // the server took the character over
    static constexpr uint32_t kNoTimeText = 17614;      // no hang-up time left
    static constexpr uint32_t kSlaughterText = 17616;   // a slaughter value forbids it
    static constexpr uint32_t kLowLevelText = 17618;    // {0}: the level needed
    static constexpr float kLogoutDelaySeconds = 5.0f;

    uint64_t surplusTime = 0;                  // seconds, as last reported
    const OfflineHangup* pointDBData = nullptr;  // the chosen point's row
    uint32_t onHookMapId = 0;                  // its row id; 0 = none chosen
    std::string onHookMapName;
    float hp = 0, mp = 0;                      // potion thresholds, 0 to 1

    // Made on first use, never rebuilt.
    static OffLineOnHookMgr& Instance();

    // Asks for the hang-up time left (857, an RPC); the reply's u64 is stored, then `done`
    // runs. A failed or malformed reply keeps the stored time and does not call back.
    void SendOnHookInfo(std::function<void()> done);
    // "00:00:00" for no time; else hh:mm:ss, preceded by "<days>." from one day on.
    std::string GetSurplusTime() const;
    static std::string FormatSurplusTime(uint64_t seconds);
    // Records the chosen point and the two thresholds; sends nothing.
    void SendSwitchMap(uint32_t id, const std::string& mapName, const OfflineHangup* row, float hpValue, float mpValue);
    // The first failing check shows its floating text: no time left (17614), a slaughter
    // value (17616), a level below global value 271 (17618); else 858 with the point, the
    // thresholds and the four auto skills of the character settings.
    void SendStartOnHook();
    // Success: floating text 17605 and the log-out 5 s later. Failure: nothing.
    void HandleOfflineEscrowResp(bool isSuccess);
    // Reads 856 and opens "OffLineOnHookView" with (true, the gains: the four u64, the first
    // pair list flattened, the second pair list flattened). A cut message is logged by the
    // decoder and thrown on; nothing opens.
    void HandlerOfflineEscrowRewards(NetBuffer& packet);
};
