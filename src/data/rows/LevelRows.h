// Level scales of the character: experience per level and its decay by level difference,
// the wealth and VIP thresholds, the rebirth steps, the career transfer stages and the
// homestead bonus.
#pragma once

#include "data/rows/RowFamily.h"

// Experience per character level.
class PlayerAttribute : public RowRecord {
#define PLAYERATTRIBUTE_FIELDS(F) \
    F(level, uint32)              \
    F(lvUpExp, uint64)            \
    F(baseAwardExp, uint64)       \
    F(logExpMax, uint64)
    ROW_RECORD(PlayerAttribute, PLAYERATTRIBUTE_FIELDS)
    ROW_TABLE("auto_player_attribute", Hash, level)
};

// Experience factor by level difference; the key is signed (not loaded).
class ExpShuaiJian : public RowRecord {
#define EXPSHUAIJIAN_FIELDS(F) \
    F(ChaLv, int32)            \
    F(Factor, float32)
    ROW_RECORD(ExpShuaiJian, EXPSHUAIJIAN_FIELDS)
    ROW_TABLE("auto_ExpShuaiJian", Hash, ChaLv)
};

// One row per level number, shared by the wealth and VIP scales.
class LvSummary : public RowRecord {
#define LVSUMMARY_FIELDS(F) \
    F(Level, uint32)        \
    F(HorseExp, uint32)     \
    F(Wealth, float64)      \
    F(VipExp, uint32)       \
    F(NeedProcess, uint32)  \
    F(LowBookExp, uint32)   \
    F(MidBookExp, uint32)   \
    F(HighBookExp, uint32)
    ROW_RECORD(LvSummary, LVSUMMARY_FIELDS)
    ROW_TABLE("auto_LvSummary", Sort, Level)
};

// The rich value of a wealth level (not loaded).
class WealthLv : public RowRecord {
#define WEALTHLV_FIELDS(F) \
    F(Lv, uint32)          \
    F(Wealth, uint32)
    ROW_RECORD(WealthLv, WEALTHLV_FIELDS)
    ROW_TABLE("auto_WealthLv", Hash, Lv)
};

// A rebirth step: it applies from rebornNum up to the next row's count.
class PlayerReborn : public RowRecord {
#define PLAYERREBORN_FIELDS(F)        \
    F(rebornNum, uint32)              \
    F(level, uint32)                  \
    F(moneyType, list<uint32>)        \
    F(moneyNum, list<uint32>)         \
    F(itemId, list<uint32>)           \
    F(itemNum, list<uint32>)          \
    F(potentialTotal, uint32)         \
    F(potentialDelta, uint32)         \
    F(chooseItemID, list<uint32>)     \
    F(chooseItemNum, uint32)          \
    F(gemItemId, list<uint32>)        \
    F(gemItemNum, list<uint32>)       \
    F(gemType, list<uint32>)          \
    F(gemNum, list<uint32>)           \
    F(reduceLevel, uint32)
    ROW_RECORD(PlayerReborn, PLAYERREBORN_FIELDS)
    ROW_TABLE("auto_player_reborn", Sort, rebornNum)
};

// A career transfer stage; id = Career x 1000 + transferNum.
class PlayerTransfer : public RowRecord {
#define PLAYERTRANSFER_FIELDS(F)     \
    F(id, uint32)                    \
    F(Career, uint32)                \
    F(transferNum, uint32)           \
    F(Scale, float32)                \
    F(HeadName, string)              \
    F(ChestName, string)             \
    F(HandName, string)              \
    F(LegName, string)               \
    F(FootName, string)              \
    F(professionalAvatar, uint32)    \
    F(Hair, uint32)                  \
    F(Killed, uint32)                \
    F(Controlled, uint32)
    ROW_RECORD(PlayerTransfer, PLAYERTRANSFER_FIELDS)
    ROW_TABLE("auto_player_transfer", Hash, id)
};

// The bonus of a homestead level.
class JiaYuanJiaCheng : public RowRecord {
#define JIAYUANJIACHENG_FIELDS(F) \
    F(Level, uint32)              \
    F(ExJiaCheng, uint32)
    ROW_RECORD(JiaYuanJiaCheng, JIAYUANJIACHENG_FIELDS)
    ROW_TABLE("auto_JiaYuanJiaCheng", Sort, Level)
};
