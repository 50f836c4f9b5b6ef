// The lucky-draw wheel's requests and the records their replies bring: a draw's prize ids
// (836), everybody's records in their two lists (837), the player's own records (838) and
// the score ranking with the player's rank and score (839). Made on first use; it lives for
// the whole run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "data/rows/VipWelfareRows.h"

class NetBuffer;

struct RankingData {
    ObjGUID Objguid;
    std::string PlayerName;
    uint32_t LuckRollScore = 0;
};

class LuckRotaryManager {
public:
    // One entry of the all-records reply: its index (the first list's run from -n to -1, the
    // second's from 0), the player's name and the record.
    struct ServerLog {
        int32_t index = 0;
        std::string playerName;
        lucky_roll_log log;
    };
    using ServerLogs = std::vector<ServerLog>;

    static constexpr uint32_t kOneDraw = 0, kTenDraws = 1;
    static constexpr uint32_t kRankedScore = 100;  // ranking entries below it are dropped

    static LuckRotaryManager& Instance();

    // 836 with the kind; a result other than 0 ends it without a call. `onPrizes` gets the
    // prize ids (LotteryProps ids) of the draw.
    void SendStartLuckRotary(uint32_t kind, std::function<void(const std::vector<uint32_t>&)> onPrizes);
    // 837: empties the three lists first; `onLogs` gets AllLogs.
    void SendServerLog(std::function<void(const std::vector<ServerLogs>&)> onLogs);
    // 838: the player's own records.
    void SendCharLog(std::function<void(const std::vector<lucky_roll_log>&)> onLogs);
    // 839: stores the rank and score; `onRanking` gets the entries of score 100 or more.
    void SendGetCharRank(std::function<void(const std::vector<RankingData>&)> onRanking);

    // The reply readers (after the result of 836).
    static std::vector<uint32_t> ReadPrizeIds(NetBuffer& body);
    void ReadServerLogs(NetBuffer& body);
    static std::vector<lucky_roll_log> ReadCharLogs(NetBuffer& body);
    std::vector<RankingData> ReadRanking(NetBuffer& body);

    uint32_t MyRankingNum = 0;
    uint32_t MyLuckyRollScore = 0;
    ServerLogs AllChoiceLogs;
    ServerLogs AllServerLogs;
    std::vector<ServerLogs> AllLogs;
};
