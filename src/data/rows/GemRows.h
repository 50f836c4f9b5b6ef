// Holes and gems, fluorescent gems, gem refining and the compose recipes.
#pragma once

#include "data/rows/RowFamily.h"

// A hole design: the attribute kinds a gem in it yields, each with a factor.
class HoleDesign : public RowRecord {
#define HOLEDESIGN_FIELDS(F)     \
    F(Index, uint32)             \
    F(Type, list<uint32>)        \
    F(nType, uint32)             \
    F(Factor, list<float64>)     \
    F(Distribut, uint32)         \
    F(Special, uint32)
    ROW_RECORD(HoleDesign, HOLEDESIGN_FIELDS)
    ROW_TABLE("auto_HoleDesign", Hash, Index)
};

// Base attribute of a gem kind at a gem level; Id = kind * 10 + gem level.
class HoleAtt : public RowRecord {
#define HOLEATT_FIELDS(F) \
    F(Id, uint32)         \
    F(Type, uint32)       \
    F(Level, uint32)      \
    F(Attr, float64)
    ROW_RECORD(HoleAtt, HOLEATT_FIELDS)
    ROW_TABLE("auto_HoleAtt", Hash, Id)
};

// Cost of opening a hole; loaded, not read.
class HoleCost : public RowRecord {
#define HOLECOST_FIELDS(F) \
    F(HoleIndex, uint32)   \
    F(CostCoin, uint32)    \
    F(CostItem, uint32)    \
    F(ItemID, uint32)
    ROW_RECORD(HoleCost, HOLECOST_FIELDS)
    ROW_TABLE("auto_HoleCost", Hash, HoleIndex)
};

// Gem set bonuses; loaded, not read.
class HoleSuit : public RowRecord {
#define HOLESUIT_FIELDS(F)         \
    F(SuiteLevel, uint32)          \
    F(Level, uint32)               \
    F(Count, uint32)               \
    F(AttrType, list<uint32>)      \
    F(SuiteAttr, list<float64>)
    ROW_RECORD(HoleSuit, HOLESUIT_FIELDS)
    ROW_TABLE("auto_HoleSuit", Sort, SuiteLevel)
};

// Fluorescent gem rules per equipment category and the lucky inlay bonuses;
// Id = cls * 1000 + serial.
class FluorescenceLuckyAtt : public RowRecord {
#define FLUORESCENCELUCKYATT_FIELDS(F) \
    F(Id, uint32)                      \
    F(cls, uint32)                     \
    F(mosaicOrder, list<uint32>)       \
    F(attrtype, list<uint32>)          \
    F(attrvalue, list<float64>)        \
    F(chance, float32)
    ROW_RECORD(FluorescenceLuckyAtt, FLUORESCENCELUCKYATT_FIELDS)
    ROW_TABLE("auto_fluorescence_lucky_att", Sort, Id)
};

// Attributes a fluorescent gem adds when inlaid.
class FluorescentGemAtt : public RowRecord {
#define FLUORESCENTGEMATT_FIELDS(F) \
    F(itemId, uint32)               \
    F(attType, list<uint32>)        \
    F(attValue, list<float64>)
    ROW_RECORD(FluorescentGemAtt, FLUORESCENTGEMATT_FIELDS)
    ROW_TABLE("auto_fluorescent_gem_att", Hash, itemId)
};

// Enhancing a fluorescent gem into a better one.
class FluorescentGemEnhancement : public RowRecord {
#define FLUORESCENTGEMENHANCEMENT_FIELDS(F) \
    F(currentItem, uint32)                  \
    F(getItem, uint32)                      \
    F(consumeItems, list<uint32>)           \
    F(consumeNum, list<uint32>)             \
    F(rateOfSuccess, float32)
    ROW_RECORD(FluorescentGemEnhancement, FLUORESCENTGEMENHANCEMENT_FIELDS)
    ROW_TABLE("auto_fluorescent_gem_enhancement", Hash, currentItem)
};

// Server data; never loaded by the client.
class FluorescentGemSynthesis : public RowRecord {
#define FLUORESCENTGEMSYNTHESIS_FIELDS(F) \
    F(Id, uint32)                         \
    F(type, uint32)                       \
    F(weight, uint32)                     \
    F(itemId, uint32)
    ROW_RECORD(FluorescentGemSynthesis, FLUORESCENTGEMSYNTHESIS_FIELDS)
    ROW_TABLE("auto_fluorescent_gem_synthesis", Sort, Id)
};

// Server data; never loaded by the client.
class FluorescenceCombinationAtt : public RowRecord {
#define FLUORESCENCECOMBINATIONATT_FIELDS(F) \
    F(Id, uint32)                            \
    F(fluorescenceAtt, list<uint32>)         \
    F(fluorescenceNum, list<uint32>)         \
    F(attrtype, list<uint32>)                \
    F(attrvalue, list<float64>)
    ROW_RECORD(FluorescenceCombinationAtt, FLUORESCENCECOMBINATIONATT_FIELDS)
    ROW_TABLE("auto_fluorescence_combination_att", Hash, Id)
};

// Refining one gem (or refine stone) into another.
class GemProcess : public RowRecord {
#define GEMPROCESS_FIELDS(F)   \
    F(demandProps, uint32)     \
    F(demandNum, uint32)       \
    F(getProps, uint32)        \
    F(getNum, uint32)          \
    F(probability, float32)    \
    F(goldCost, uint32)
    ROW_RECORD(GemProcess, GEMPROCESS_FIELDS)
    ROW_TABLE("auto_gem_process", Hash, demandProps)
};

// Gem synthesis; loaded, not read.
class GemstoneSynthesis : public RowRecord {
#define GEMSTONESYNTHESIS_FIELDS(F) \
    F(ItemId, uint32)               \
    F(ItemNum, uint32)              \
    F(CostType, list<uint32>)       \
    F(CostNum, list<uint32>)        \
    F(FinalItemId, uint32)          \
    F(FinalItemNum, uint32)         \
    F(SuccessRate, float32)         \
    F(ReturnItemID, uint32)         \
    F(ReturnNum, uint32)
    ROW_RECORD(GemstoneSynthesis, GEMSTONESYNTHESIS_FIELDS)
    ROW_TABLE("auto_GemstoneSynthesis", Hash, ItemId)
};

// Compose recipes, first version; loaded, not read.
class HeCheng : public RowRecord {
#define HECHENG_FIELDS(F)    \
    F(ItemId, uint32)        \
    F(ItemNum, uint32)       \
    F(CostType, uint32)      \
    F(CostNum, uint32)       \
    F(FinalItemId, uint32)   \
    F(FinalItemNum, uint32)  \
    F(UiFenLei, uint32)
    ROW_RECORD(HeCheng, HECHENG_FIELDS)
    ROW_TABLE("auto_HeCheng", Hash, ItemId)
};

// Compose recipes, second version; loaded, not read.
class HeChengNew : public RowRecord {
#define HECHENGNEW_FIELDS(F)          \
    F(ItemId, uint32)                 \
    F(ItemNum, uint32)                \
    F(isBind, uint32)                 \
    F(ChargeCostType, uint32)         \
    F(ChargeCostValue, uint32)        \
    F(CostItemIds, list<uint32>)      \
    F(CostItemNums, list<uint32>)     \
    F(CostMoneyIds, list<uint32>)     \
    F(CostMoneyNums, list<uint32>)    \
    F(Fenlei, uint32)
    ROW_RECORD(HeChengNew, HECHENGNEW_FIELDS)
    ROW_TABLE("auto_HeChengNew", Hash, ItemId)
};

// Compose recipes of the compose and book synthesis windows; a material id below 23
// is a currency type.
class SyntheticProps : public RowRecord {
#define SYNTHETICPROPS_FIELDS(F)   \
    F(getProps, uint32)            \
    F(getNum, uint32)              \
    F(synType, uint32)             \
    F(demandProps, list<uint32>)   \
    F(demandNum, list<uint32>)     \
    F(probability, float32)
    ROW_RECORD(SyntheticProps, SYNTHETICPROPS_FIELDS)
    ROW_TABLE("auto_synthetic_props", Hash, getProps)
};

// Treasure inlay of a piece of equipment.
class InlaidTreasureEquip : public RowRecord {
#define INLAIDTREASUREEQUIP_FIELDS(F) \
    F(currentItem, uint32)            \
    F(getItem, uint32)                \
    F(strengtheningLevel, uint32)     \
    F(mosaicHoleLocation, uint32)     \
    F(consumeItems, list<uint32>)     \
    F(consumeNum, list<uint32>)       \
    F(rateOfSuccess, float32)
    ROW_RECORD(InlaidTreasureEquip, INLAIDTREASUREEQUIP_FIELDS)
    ROW_TABLE("auto_inlaid_treasure_equip", Hash, currentItem)
};
