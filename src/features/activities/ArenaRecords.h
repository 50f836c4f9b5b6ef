// The arena's records as the arena replies carry them: the local player's own ranks, an
// opponent, a battle-log entry and a glory row. Each reader reads front to back; a record cut
// short throws NetBufferOutOfRange at the first missing field.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/ObjGUID.h"
#include "data/rows/ArenaRows.h"
#include "data/rows/CommonCharInfo.h"
#include "ui/UIItemData.h"

class Item;
class NetBuffer;

// Display items by their slot key, read from a record's packed appearance text by the
// handlers (the item model lives above this folder).
using ArenaItemMap = std::map<uint32_t, std::shared_ptr<Item>>;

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

// One opponent the arena offers: a player or a stand-in fighter; also a glory place of the
// honour view.
class ArenaMember : public CodeShare::UIItemData {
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
    int32_t career = 0;  // set by the honour view
    ObjGUID objGUID;     // set by the honour view
    ArenaItemMap EffectItemList;
    // The packed appearance items (slot key and item record pairs up to ';' or the end).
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
    CommonCharInfo commonChar;
    bool isonline = false;
    int64_t lastonlinetime = 0;
    ArenaItemMap equiList;
    std::string allEffectItems;
};
