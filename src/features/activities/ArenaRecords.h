// The arena's records as the arena replies carry them: the local player's own ranks, an
// opponent, a battle-log entry and a glory row. Each reader reads front to back; a record cut
// short throws NetBufferOutOfRange at the first missing field.
#pragma once

#include <cstdint>
#include <string>

#include "app/ObjGUID.h"
#include "data/rows/ArenaRows.h"
#include "data/rows/CommonCharInfo.h"

class NetBuffer;

// The local player's arena ranks.
class ArenaPlayerInfo {
public:
    // Every rank and the refresh time 0.
    void Rest() { *this = ArenaPlayerInfo(); }
    // i64 lastRefshTime, u32 rtrank, u32 dayrank, u32 weekrank.
    void LoadPlayerInfo(NetBuffer& packet);

    int64_t lastRefshTime = 0;
    uint32_t rtrank = 0;
    uint32_t dayrank = 0;
    uint32_t weekrank = 0;
};

// One opponent the arena offers: a player or a stand-in fighter.
class ArenaMember {
public:
    // u32 RankVal, bool isPlayer, bool isFighting, u32 objId; for a player then string name,
    // u8 gender, i64 lastFightingValue, string allEffectItems.
    void LoadOpponentsInfo(NetBuffer& packet);

    uint32_t RankVal = 0;
    bool isPlayer = false;
    bool isFighting = false;
    uint32_t objId = 0;
    std::string name;
    uint8_t gender = 0;
    int64_t lastFightingValue = 0;
    // The packed appearance items (slot key and item record pairs up to ';' or the end), for
    // the arena window's models.
    std::string allEffectItems;
};

// One battle of the local player's arena log, with the opponent's character when the
// opponent was a player.
class BattleLogContent {
public:
    // The log row, then the character record when its isTargetPlayer is set.
    void Load(NetBuffer& packet);

    arena_battle_log arena_Battle_;
    CommonCharInfo CommonChar;
};

// One row of the arena's glory list.
class ArenaGloriesInfo {
public:
    // u32 rank, ObjGUID, string name, u32 lastlevel, u8 career, u8 gender, bool isonline,
    // i64 lastonlinetime, string allEffectItems.
    void LoadInfo(NetBuffer& packet);

    uint32_t rank = 0;
    ObjGUID guid;
    std::string name;
    uint32_t lastlevel = 0;
    uint8_t career = 0;
    uint8_t gender = 0;
    bool isonline = false;
    int64_t lastonlinetime = 0;
    std::string allEffectItems;
};
