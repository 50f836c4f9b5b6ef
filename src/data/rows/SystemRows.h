// Settings, named constants, function unlocking and the calendar and name tables.
#pragma once

#include <cstdint>

#include "data/rows/RowFamily.h"

// The row ids of "configure" that the client knows.
enum class configure_Id : uint32_t {
    BornPosition = 1,
    ActionType = 2,
    SpellActions = 3,
    StoreShopType = 4,
    MountSpellActions = 5,
    BowAndArrowDie = 6,
    EquipHornSFX = 7,
    PlayerNameIncludeRange = 8,
    PlayerNameExcludeRange = 9,
    SmoothActionName = 10,
    SmoothActionTime = 11,
};

// Client settings as packed text; GameConfig parses them after the load.
class Configure : public RowRecord {
#define CONFIGURE_FIELDS(F) \
    F(cfgID, uint32)        \
    F(cfgVal, string)       \
    F(cfgDesc, string)
    ROW_RECORD(Configure, CONFIGURE_FIELDS)
    ROW_TABLE("configure", Hash, cfgID)
};

// One named game constant per row; Id is a global_value_Id.
class GlobalValue : public RowRecord {
#define GLOBALVALUE_FIELDS(F) \
    F(Id, uint32)             \
    F(key, uint32)            \
    F(value, uint32)          \
    F(u32Vals, list<uint32>)  \
    F(strDesc, string)
    ROW_RECORD(GlobalValue, GLOBALVALUE_FIELDS)
    ROW_TABLE("global_value", Hash, Id)
};

// The unlock rule of a function (window or tab), by function id.
class functionlock : public RowRecord {
#define FUNCTIONLOCK_FIELDS(F)            \
    F(Index, uint32)                      \
    F(ShowType, uint32)                   \
    F(Condition_sever_opentime, uint32)   \
    F(Condition_questId, uint32)          \
    F(Condition_level, uint32)            \
    F(Show_level, uint32)                 \
    F(Enable, uint32)                     \
    F(SpriteName, string)                 \
    F(Unlock_order, uint32)               \
    F(scriptFile, string)
    ROW_RECORD(functionlock, FUNCTIONLOCK_FIELDS)
    ROW_TABLE("auto_functionlock", Hash, Index)
};

// The timing of a timed activity.
class GameTime : public RowRecord {
#define GAMETIME_FIELDS(F)      \
    F(Id, uint32)               \
    F(startDays, uint32)        \
    F(cycleType, uint8)         \
    F(limitType, uint8)         \
    F(limitDays, list<uint8>)   \
    F(actvtDays, list<uint8>)   \
    F(actvtHours, list<uint8>)  \
    F(strTimes, string)         \
    F(strDesc, string)
    ROW_RECORD(GameTime, GAMETIME_FIELDS)
    ROW_TABLE("game_time", Hash, Id)
};

// Parts of random character names; INT1 is the kind (1 to 5).
class randomname : public RowRecord {
#define RANDOMNAME_FIELDS(F) \
    F(INT, uint32)           \
    F(STRING, string)        \
    F(INT1, uint32)
    ROW_RECORD(randomname, RANDOMNAME_FIELDS)
    ROW_TABLE("auto_randomname", Hash, INT)
};

// Server data; never loaded by the client.
class keywordfilter : public RowRecord {
#define KEYWORDFILTER_FIELDS(F) \
    F(id, uint32)               \
    F(keyword, string)
    ROW_RECORD(keywordfilter, KEYWORDFILTER_FIELDS)
    ROW_PLAIN_TABLE("auto_keywordfilter")
};
