// The rows of the ranking pages and of the boss-fight damage rankings, as the ranking
// messages carry them. Each reader reads its row front to back; a row cut short throws
// NetBufferOutOfRange at the first missing field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/ObjGUID.h"

class NetBuffer;

// One player of a player ranking page.
class RankPlayerData {
public:
    // u32 playerId, string playerName, u32 lastLevel, u8 career, u32 rebornNum, string
    // equipment, u32 transferNum, u32 packRanklastLevel, u64 packRanklastLevelTime.
    void SetPlayerData(NetBuffer& packet);

    uint32_t playerId = 0;
    std::string playerName;
    uint32_t lastLevel = 0;
    uint8_t career = 0;
    uint32_t rebornNum = 0;
    // The packed appearance text; the ranking window turns it into the character's look.
    std::string equipment;
    uint32_t transferNum = 0;
    uint32_t packRanklastLevel = 0;
    uint64_t packRanklastLevelTime = 0;
};

// One guild of a guild ranking page.
class RankGuildData {
public:
    // u32 guildID, string guildName, string flag, u64 lastRebornNum.
    void SetGuildData(NetBuffer& packet);

    uint32_t guildID = 0;
    std::string guildName;
    // The flag text's UTF-8 bytes.
    std::vector<uint8_t> flag;
    uint64_t lastRebornNum = 0;
};

// One looter (or team) of a boss fight's damage ranking.
class RankLooter {
public:
    // ObjGUID, string playerName, i64 playerScore.
    void LoadData(NetBuffer& packet);
    // string teamName, i64 teamScore.
    void LoadTeamData(NetBuffer& packet);

    ObjGUID playerGuid;
    std::string playerName;
    int64_t playerScore = 0;
    uint8_t teamMemberSize = 0;
    std::string teamName;
    int64_t teamScore = 0;
};
