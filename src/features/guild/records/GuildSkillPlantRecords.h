// The guild's skill state (the reply of the skill request) and the guild plantation's seed
// and order quests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NetBuffer;

class FactionSkillInfo {
public:
    struct GuildPlayerPrestigeInfo {
        uint32_t playerID = 0;
        std::string name;
        uint32_t rank = 0;
    };

    std::vector<uint32_t> skillLv;
    uint32_t guildSkillLv = 0;
    uint32_t guildSkillExp = 0;
    uint32_t guildSkillPoint = 0;
    uint32_t guildSkillDayOpenCount = 0;
    int32_t guildSkillGloryPoint = 0;
    uint32_t guildSkillWeekOpenCount = 0;
    int64_t guildSkillEndTime = 0;
    uint32_t prestigeSkillLv = 0;
    std::vector<GuildPlayerPrestigeInfo> playerInfoList;

    // u32 level, experience and points; u8 n and n u32 skill levels; i32 glory points, u32 day
    // and week open counts, i64 end time, u32 prestige level; u8 m and m {u32 player id, str
    // name, u32 rank}. The state changes only once the whole reply is read.
    void LoadData(NetBuffer& packet);
};

class GangPlantSingleSeedInfo {
public:
    struct StealPlayerInfo {
        uint32_t playerID = 0;
        std::string playerName;
        uint32_t stealCount = 0;
    };

    uint32_t spwanID = 0;
    uint32_t playerID = 0;
    uint32_t entryID = 0;
    uint8_t Lv = 0;
    uint64_t growTime = 0;
    uint32_t itemID = 0;
    uint32_t counts = 0;
    int16_t stealSize = 0;
    uint32_t totalStealCount = 0;
    std::vector<StealPlayerInfo> stealPlayerList;

    // Nothing without bytes; else u32 spawn, player and entry ids, u8 level, u64 grow time,
    // u32 item id and count, i16 n, n {u32 player id, str name, u32 count}; then event 663.
    // The state changes only once the whole message is read.
    void LoadData(NetBuffer& packet);
};

class GangPlantOrderQuestInfo {
public:
    std::vector<uint32_t> questIDList;

    // u8 n, n u32 quest ids.
    void LoadData(NetBuffer& packet);
};
