// Online hosting and the offline experience, one window class in two places: the HUD's child
// table "HostingTable", whose per-frame decision (AutoOpen) offers hosting after five idle
// minutes in a safe map and asks the server to stop it when the hero acts again, and the
// window "zov_HostingTableView" opened with the offline summary, whose claim asks for the
// offline experience. What both share is static: one set for the whole run, put back to its
// first values at each character's entry (ResetShared).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/DateTime.h"
#include "app/TimeSpan.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Button.h"
#include "ui/TableForm.h"

class NetBuffer;

namespace plaf {
class ComponentFactory;
class GameObject;
class Label;
} // namespace plaf
class MPEventArgs;

class HostingTable : public CodeShare::TableForm, public plaf::UiMessageReceiver {
public:
    using CodeShare::TableForm::ReOpen;
    // The panel a decision shows (`NULL` of the item tables is NONE here).
    enum class WINDTYPE : int32_t { NONE = 0, HOSTING = 1, OFFLINE = 2, REMAIN = 3 };
    // What a purchase hands to the item use: the item type and how many to use.
    struct ITEMUSENEED {
        uint32_t itemid = 0;
        uint32_t itemneed = 0;
    };

    // --- shared by every instance ---
    static bool tableOpen;
    static WINDTYPE opt_windtype;
    static TimeSpan tim_offlineLogout;
    static TimeSpan tim_offlineValid;
    static std::vector<TimeSpan> tim_itemHave;  // entry k: item row k
    static const TimeSpan tim_interval;          // 5 minutes
    static const TimeSpan ini_timspOnlineStart;  // 6 s
    static const TimeSpan ini_timspOnlineStop;   // 2 s
    static const TimeSpan ini_timspOnlineInfo;   // 5 s
    static bool opt_expOnlineShowSum;
    static uint64_t expOnline;
    static DateTime buf_lastActTime;
    static uint16_t pas_mapid;
    static bool pas_mapSafe;
    static DateTime tim_getInfoOnline;  // the minimum: not armed
    static bool needRefreshOnlineInfo;
    static std::vector<uint32_t> ID_itemHost;  // in store order

    // Every shared field back to its first value.
    static void ResetShared();

    // --- per window ---
    WINDTYPE tableFlip = WINDTYPE::NONE;
    bool isCanHost = false;
    bool isRemainReady = false;
    bool lock_hostingOnlineStart = false;
    DateTime tim_hostingOnlineStart;
    DateTime tim_hostingOnlineStop;
    bool lock_getInfoOnline = false;

    // The panels (their templates bind them): the online panel's time labels, one per value
    // of the hosting info; the offline panel's row labels.
    struct LeftPanel {
        std::vector<plaf::Ref<plaf::Label>> lblTime;
    } m_left;
    struct OfflinePanel {
        std::vector<plaf::Ref<plaf::Label>> lblUse, lblRem, lblExp;
    } m_offline;
    plaf::Ref<plaf::GameObject> m_hosting, m_offlineRoot, m_remain;
    plaf::Ref<plaf::GameObject> btn_1ButtonHosting;
    // The number of item rows of the purchase panel (global value 10188 has one id per row).
    size_t itemRows = 0;

    // The per-frame decision; true when a panel is open.
    bool AutoOpen();
    static DateTime lastActTime() { return buf_lastActTime; }
    // Stores `time` only when it is later than the one held.
    static void lastActTime(DateTime time);
    static void TimeStampSetNow();
    static void TimeStampSet0() { buf_lastActTime = DateTime(); }
    // The offline panel has rows.
    bool isAwake() const;
    // The hero stands idle in a safe map (and restarts the idle clock when not).
    static bool isResting();
    static bool isSafeMap(uint16_t mapid);
    bool CheckOnline();
    void RPC_GetInfoOnline();
    void RPC_HostingOnlineStart();
    void MSG_HostingOnlineStop();
    void SafeCloseTop();
    static void MSG_HostingRunning(uint64_t getExp);
    void MSG_SetInfoOffline(NetBuffer* packet);
    static void RPC_GetReward();
    void MSG_AddItemTime(NetBuffer& packet);
    // The offline time hosting items can still cover: the smaller of the two durations.
    static TimeSpan TimeToCover();
    void ResetItemIDOnly();
    // Shows the panels of a type (none for NONE) and the one-button hosting button.
    void ReOpen(WINDTYPE type);
    // Clears the redraw mark (the online panel's labels come with its template).
    void RefreshOnlineInfo();
    // After a purchase: uses the bought items 0.1 s later (a null record does nothing).
    void UseItemAfterBuy(const std::shared_ptr<ITEMUSENEED>& obj);
    // The money was short: the gift-pack window, unless a recharge window is on top.
    static void ItemForceBuy();

    // The buttons.
    void OnClick_1ButtonHosting() {}
    void OnClose_Hosting() { TimeStampSetNow(); }
    void OnClick_HostingEnd();
    void OnClick_OfflineGetExp();
    void OnClose_OfflineHosting();
    void OnClose_RemainHost() { OnClose_OfflineHosting(); }

    void Awake() override;
    void SetupArg(const CodeShare::FormParamterPtr& p) override;
    void OnEnabled() override;
    void OnMPEventHandler(const MPEventArgs& args) override;
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override;

    static void Register(plaf::ComponentFactory& factory);

private:
    void UseItemInvoke(ITEMUSENEED need);
    static void RequestStoreLists();
};
