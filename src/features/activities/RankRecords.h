// The rows of the ranking pages and of the boss-fight damage rankings, as the ranking
// messages carry them. Each reader reads its row front to back; a row cut short throws
// NetBufferOutOfRange at the first missing field.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "ui/UIItemData.h"

class NetBuffer;
class UICharacterData;

// Which list a ranking request means; the player and the guild values overlap.
enum class RANK_SUBTYPE : uint8_t {
    PLAYER_LEVEL = 0,
    PLAYER_FIGHT_VALUE = 1,
    PLAYER_ACHIEVE_POINT = 2,
    PLAYER_REBORN = 3,
    PLAYER_FINISH_MAINLINE_TASK = 4,
    PLAYER_COUNT = 5,
    GUILD_LEVEL = 0,
    GUILD_FIGHT_VALUE = 1,
    GUILD_ALL_REBORN = 2,
    GUILD_COUNT = 3,
};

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
    // The class and the attach slots read from `equipment`, made by SetPlayerData.
    std::shared_ptr<UICharacterData> characterEquipment;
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

// One cell of a ranking list: the place shown (from 1) and the row of its list; the row of
// the other kind stays empty.
class RankingItemData : public CodeShare::UIItemData {
public:
    int32_t m_rankNum = 0;
    RankPlayerData m_rankPlayerDatas;
    RankGuildData m_rankGuildData;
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
