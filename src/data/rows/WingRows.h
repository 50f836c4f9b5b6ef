// Wings: their prototype, forging (rates are fractions), forge-level data, additions,
// element stages and synthesis recipes.
#pragma once

#include "data/rows/RowFamily.h"

// One row per wing item type.
class ItemWingPrototype : public RowRecord {
// Each entry is a name and type pair, and F decides what is made of it, so one list can serve the
// members and the reading and writing code alike. The list doesn't tie attTypes to attValues in
// length, so code that walks both by one index needs each to be long enough.
#define ITEMWINGPROTOTYPE_FIELDS(F)         \
    F(itemTypeID, uint32)                   \
    F(attTypes, list<uint32>)               \
    F(attValues, list<float64>)             \
    F(itemModel, uint32)                    \
    F(excellentWeight, list<uint32>)        \
    F(excellentAttKey, list<uint32>)        \
    F(excellentAttValue, list<float64>)     \
    F(excellentAttWeight, list<uint32>)     \
    F(itemOccupationLimit, list<int32>)     \
    F(Durability, uint32)                   \
    F(LuckyWeight, list<uint32>)            \
    F(LuckyAttKey, list<uint32>)            \
    F(LuckyAttValue, list<float64>)         \
    F(LuckyAttWeight, list<uint32>)         \
    F(excellentAttKeys2, list<uint32>)      \
    F(excellentAttValues2, list<float64>)   \
    F(wearLevels, uint32)
    // ROW_RECORD gets the macro's bare name, which stays unexpanded until it is applied to an F. A
    // record declared here also needs its ROW_RECORD_INSTANCE line in WingRows.cpp, where its
    // reading and writing code is emitted.
    ROW_RECORD(ItemWingPrototype, ITEMWINGPROTOTYPE_FIELDS)
    ROW_TABLE("auto_item_wing_prototype", Hash, itemTypeID)
};

// Forging a wing from forge level `level` to the next.
class WingForge : public RowRecord {
// The row is chosen by the level the wing has before the attempt: going from 6 to 7 reads row 6.
// Chances are fractions, so a luckySpellChance of 0.25 is 25 percent and must not be divided by
// 100 again.
#define WINGFORGE_FIELDS(F)          \
    F(level, uint32)                 \
    F(qhitemId, list<uint32>)        \
    F(qhitemNum, list<uint32>)       \
    F(moneyType, uint32)             \
    F(qhmoney, uint32)               \
    F(qhpercent, list<float32>)      \
    F(luckySpell, uint32)            \
    F(luckySpellChance, float32)     \
    F(luckyNum, uint32)              \
    F(protectSpell, uint32)          \
    F(protectSpellNum, uint32)       \
    F(protectDropLevel, uint32)      \
    F(failedDestroy, float32)        \
    F(isPick, uint32)
    ROW_RECORD(WingForge, WINGFORGE_FIELDS)
    ROW_TABLE("auto_wing_forge", Hash, level)
};

// A wing type at a forge level; id = itemTypeID * 100 + level.
class WingForgeAtt : public RowRecord {
// Type 5001 at level 7 has id 500107. Levels must stay below 100: level 100 of type 5001 would
// give 500200, which is type 5002 at level 0. The id must also fit uint32, so with levels up to 99
// itemTypeID can't exceed 42949671.
#define WINGFORGEATT_FIELDS(F)            \
    F(id, uint32)                         \
    F(itemTypeID, uint32)                 \
    F(level, uint32)                      \
    F(wearLevels, uint32)                 \
    F(attTypes, list<uint32>)             \
    F(attValues, list<float64>)           \
    F(Durability, uint32)                 \
    F(excellentAttKey, list<uint32>)      \
    F(excellentAttValue, list<float64>)   \
    F(luckyAttType, list<uint32>)         \
    F(luckyAttValue, list<float64>)
    // Sorting by id puts the levels of one wing type side by side, 500100, 500101 and so on, ahead
    // of the next type's rows.
    ROW_RECORD(WingForgeAtt, WINGFORGEATT_FIELDS)
    ROW_TABLE("auto_wing_forge_att", Sort, id)
};

// Addition of a wing type; id = wing item type id.
class WingAddition : public RowRecord {
// The key is the wing type alone, and itemNum, Money and probability are single values, so a row
// can't express a price or chance that changes with the addition level. WingForge can, having a
// row for each level.
#define WINGADDITION_FIELDS(F)      \
    F(id, uint32)                   \
    F(attId, list<uint32>)          \
    F(attIdWeight, list<uint32>)    \
    F(step, list<float64>)          \
    F(maxLevel, uint32)             \
    F(itemId, uint32)               \
    F(itemNum, uint32)              \
    F(MoneyType, uint32)            \
    F(Money, uint32)                \
    F(probability, float32)         \
    F(failLevel, uint32)
    ROW_RECORD(WingAddition, WINGADDITION_FIELDS)
    ROW_TABLE("auto_wing_addition", Hash, id)
};

// Element stages of wings; loaded, not read.
class WingErtlAttr : public RowRecord {
// The key is wingLevel without a wing type, so a row can't tell one type from another. Some field
// names also occur in WingForge, but a change to one list doesn't reach the other.
#define WINGERTLATTR_FIELDS(F)       \
    F(wingLevel, uint32)             \
    F(attrIds, list<uint32>)         \
    F(attrValues, list<float64>)     \
    F(consumeItem, list<uint32>)     \
    F(consumeNum, list<uint32>)      \
    F(probability, float32)          \
    F(luckySpell, uint32)            \
    F(luckySpellChance, float32)     \
    F(protectDropLevel, uint32)
    ROW_RECORD(WingErtlAttr, WINGERTLATTR_FIELDS)
    ROW_TABLE("auto_wing_ertl_attr", Hash, wingLevel)
};

// A recipe that makes a wing; id = the wing item type produced.
class WingSynthesis : public RowRecord {
// The key is the product, so the recipe of a known wing is a direct lookup, while finding recipes
// by demandItem means walking the rows.
#define WINGSYNTHESIS_FIELDS(F)                 \
    F(id, uint32)                               \
    F(itemId, uint32)                           \
    F(Type, uint32)                             \
    F(isSwitch, bool)                           \
    F(demandItem, list<uint32>)                 \
    F(demandNum, list<uint32>)                  \
    F(moneyType, uint32)                        \
    F(moneyNums, list<uint32>)                  \
    F(special4wingType, list<uint32>)           \
    F(occupation, uint32)                       \
    F(special4equipType, list<uint32>)          \
    F(itemsType, list<uint32>)                  \
    F(itemsLevels, list<uint32>)                \
    F(specialForge, list<uint32>)               \
    F(specialAdd, list<uint32>)                 \
    F(maxProbability, float32)                  \
    F(xorItems, list<uint32>)                   \
    F(liftingProbabilityItem, list<uint32>)     \
    F(liftingProbability, list<float32>)        \
    F(maxItemPro, list<float32>)                \
    F(maxLiPro, float32)                        \
    F(maxSynPro, float32)                       \
    F(getID, list<uint32>)                      \
    F(getWeight, list<uint32>)                  \
    F(probability, float32)                     \
    F(bind, bool)                               \
    F(assistEquipType, list<uint32>)            \
    F(assistItemIype, list<uint32>)             \
    F(assistEquipLevel, list<uint32>)           \
    F(assistEquipForge, list<uint32>)           \
    F(assistEquipAdd, list<uint32>)             \
    F(equipBaseRate, float32)                   \
    F(equipLevelRate, list<float32>)            \
    F(equipForgeRate, list<float32>)            \
    F(equipAddRate, list<float32>)
    ROW_RECORD(WingSynthesis, WINGSYNTHESIS_FIELDS)
    ROW_TABLE("auto_wing_synthesis", Sort, id)
};
