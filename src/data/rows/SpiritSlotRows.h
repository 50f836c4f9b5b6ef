// The equipment spirit slot (YunLing) tables: the slot design per equipment position,
// cultivation values, and the refining, progress, star, activation and weight tables.
#pragma once

#include "data/rows/RowFamily.h"

// The spirit slots of an equipment position (EquipPos = item attach type); element i of
// AttrType belongs to the instance's i-th slot record.
class YunLingDesign : public RowRecord {
#define YUNLINGDESIGN_FIELDS(F)     \
    F(EquipPos, uint32)             \
    F(UnlockCostCoin, list<uint32>) \
    F(UnlockCostJH, uint32)         \
    F(AttrType, list<uint32>)       \
    F(ClearCost, uint32)            \
    F(ClearNum, uint32)             \
    F(CultivateCost, uint32)        \
    F(CultivateNum, uint32)
    ROW_RECORD(YunLingDesign, YUNLINGDESIGN_FIELDS)
    ROW_TABLE("auto_YunLingDesign", Hash, EquipPos)
};

// The value a cultivation level adds; Id = TypeAttr * 1000 + Level.
class YunLingGrowAtt : public RowRecord {
#define YUNLINGGROWATT_FIELDS(F) \
    F(Id, uint32)                \
    F(Level, uint32)             \
    F(TypeAttr, uint32)          \
    F(MA1, float64)              \
    F(MA2, float64)
    ROW_RECORD(YunLingGrowAtt, YUNLINGGROWATT_FIELDS)
    ROW_TABLE("auto_YunLingGrowAtt", Hash, Id)
};

// Refined value range per attribute (not read by the client).
class YunLingClearAtt : public RowRecord {
#define YUNLINGCLEARATT_FIELDS(F) \
    F(TypeAttr, uint32)           \
    F(MA1Min, float64)            \
    F(MA1Max, float64)
    ROW_RECORD(YunLingClearAtt, YUNLINGCLEARATT_FIELDS)
    ROW_TABLE("auto_YunLingClearAtt", Hash, TypeAttr)
};

// Cultivation progress per level (not read by the client).
class YunLingGrowProcess : public RowRecord {
#define YUNLINGGROWPROCESS_FIELDS(F) \
    F(Level, uint32)                 \
    F(Process, uint32)
    ROW_RECORD(YunLingGrowProcess, YUNLINGGROWPROCESS_FIELDS)
    ROW_TABLE("auto_YunLingGrowProcess", Sort, Level)
};

// Star bounds per attribute and grade (not read by the client).
class YunLingStar : public RowRecord {
#define YUNLINGSTAR_FIELDS(F) \
    F(Id, uint32)             \
    F(AttrType, uint32)       \
    F(nGrade, uint32)         \
    F(nMinLevel, float64)     \
    F(nMaxLevel, float64)
    ROW_RECORD(YunLingStar, YUNLINGSTAR_FIELDS)
    ROW_TABLE("auto_YunLingStar", Hash, Id)
};

// Activation and cultivation values per position (not read by the client).
class YunLingValue : public RowRecord {
#define YUNLINGVALUE_FIELDS(F) \
    F(EquipPos, uint32)        \
    F(ActiveValue, uint32)     \
    F(CultivateValue, uint32)
    ROW_RECORD(YunLingValue, YUNLINGVALUE_FIELDS)
    ROW_TABLE("auto_YunLingValue", Hash, EquipPos)
};

// Weights for a level range; a table the client does not load.
class YunLingWeight : public RowRecord {
#define YUNLINGWEIGHT_FIELDS(F) \
    F(LvMin, uint32)            \
    F(LvMax, uint32)            \
    F(weight, list<uint32>)
    ROW_RECORD(YunLingWeight, YUNLINGWEIGHT_FIELDS)
    ROW_PLAIN_TABLE("auto_YunLingWeight")
};
