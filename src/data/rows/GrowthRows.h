// Equipment growth: forging, addition, regeneration, strengthening, rich value and
// star rating, excellent synthesis and element items. Several keys are built from
// parts in decimal places; the composition is noted on each class.
#pragma once

#include "data/rows/RowFamily.h"

// Forging from forge level `level` to the next. Rates are whole percents.
class EquipForge : public RowRecord {
#define EQUIPFORGE_FIELDS(F)          \
    F(level, uint32)                  \
    F(qhitemId, list<uint32>)         \
    F(qhitemNum, list<uint32>)        \
    F(moneyType, uint32)              \
    F(qhmoney, uint32)                \
    F(qhpercent, list<uint32>)        \
    F(xbpercent, list<uint32>)        \
    F(jzpercent, list<uint32>)        \
    F(luckySpell, uint32)             \
    F(luckySpellChance, uint32)       \
    F(luckyNum, uint32)               \
    F(protectSpell, uint32)           \
    F(protectSpellNum, uint32)        \
    F(protectDropLevel, uint32)       \
    F(attLuckySpell, uint32)          \
    F(attLuckySpellChance, uint32)    \
    F(attLuckyNum, uint32)            \
    F(attProtectSpell, uint32)        \
    F(attProtectNum, uint32)          \
    F(attProtectDropLevel, uint32)    \
    F(isPick, uint32)
    ROW_RECORD(EquipForge, EQUIPFORGE_FIELDS)
    ROW_TABLE("auto_equip_forge", Hash, level)
};

// Attributes, requirements and durability of an equipment type at a forge level;
// id = itemTypeID * 100 + level.
class EquipForgeAtt : public RowRecord {
#define EQUIPFORGEATT_FIELDS(F)          \
    F(id, uint32)                        \
    F(itemTypeID, uint32)                \
    F(level, uint32)                     \
    F(attTypes, list<uint32>)            \
    F(attValues, list<float64>)          \
    F(reqAttTypes, list<uint32>)         \
    F(reqAttValues, list<uint32>)        \
    F(bestAttTypes, list<uint32>)        \
    F(bestAttValues, list<float64>)      \
    F(bestReqAttTypes, list<uint32>)     \
    F(bestReqAttValues, list<uint32>)    \
    F(DurabilityPT, uint32)              \
    F(DurabilityJP, uint32)
    ROW_RECORD(EquipForgeAtt, EQUIPFORGEATT_FIELDS)
    ROW_TABLE("auto_equip_forge_att", Sort, id)
};

// Slot effect of forged equipment; id = Type * 1000 + equipLevels, Type = quality + 1.
class EquipForgeSfx : public RowRecord {
#define EQUIPFORGESFX_FIELDS(F) \
    F(id, uint32)               \
    F(equipLevels, uint32)      \
    F(Type, uint32)             \
    F(sfxId, string)
    ROW_RECORD(EquipForgeSfx, EQUIPFORGESFX_FIELDS)
    ROW_TABLE("auto_equip_forge_sfx", Sort, id)
};

// Addition per equipment kind; id = itemSubClass * 100 + item3rdClass.
class EquipAddition : public RowRecord {
#define EQUIPADDITION_FIELDS(F)    \
    F(id, uint32)                  \
    F(propsCategorySubcls, uint32) \
    F(propsCategoryRdcls, uint32)  \
    F(attId, uint32)               \
    F(step, float64)               \
    F(maxLevel, uint32)            \
    F(itemId, uint32)              \
    F(itemNum, uint32)             \
    F(MoneyType, uint32)           \
    F(Money, uint32)               \
    F(probability, float32)        \
    F(failLevel, uint32)
    ROW_RECORD(EquipAddition, EQUIPADDITION_FIELDS)
    ROW_TABLE("auto_equip_addition", Hash, id)
};

// Regeneration, evolution (jh) and restoration (hy) of the random extra attribute;
// ID = regeneration type * 1000 + forge level.
class EquipRegenerate : public RowRecord {
#define EQUIPREGENERATE_FIELDS(F)  \
    F(ID, uint32)                  \
    F(categories, uint32)          \
    F(level, uint32)               \
    F(attNums, uint32)             \
    F(attIndex, list<uint32>)      \
    F(attType, list<uint32>)       \
    F(weight, list<uint32>)        \
    F(attValue, list<float32>)     \
    F(attJhValue, list<float32>)   \
    F(zsItem, uint32)              \
    F(zsNum, uint32)               \
    F(zsMoneyType, uint32)         \
    F(zsMoney, uint32)             \
    F(zsPercent, float32)          \
    F(jhItem, uint32)              \
    F(jhNum, uint32)               \
    F(jhMoneyType, uint32)         \
    F(jhMoney, uint32)             \
    F(jhPercent, float32)          \
    F(hyItem, uint32)              \
    F(hyNum, uint32)               \
    F(hyMoneyType, uint32)         \
    F(hyMoney, uint32)             \
    F(hyPercent, float32)
    ROW_RECORD(EquipRegenerate, EQUIPREGENERATE_FIELDS)
    ROW_TABLE("auto_equip_regenerate", Hash, ID)
};

// Server data the client loads but does not read.
class EquipStrenAtt : public RowRecord {
#define EQUIPSTRENATT_FIELDS(F) \
    F(ID, uint32)               \
    F(Level, uint32)            \
    F(MagicName, uint32)        \
    F(MA1Min, float64)          \
    F(MA1Max, float64)          \
    F(MA2, float64)
    ROW_RECORD(EquipStrenAtt, EQUIPSTRENATT_FIELDS)
    ROW_TABLE("auto_EquipStrenAtt", Hash, ID)
};

// Cost of the next grow level; ID = root class * 1000 + grow level.
class EquipStrenCost : public RowRecord {
#define EQUIPSTRENCOST_FIELDS(F) \
    F(ID, uint32)                \
    F(Type, uint32)              \
    F(Level, uint32)             \
    F(ItemID, uint32)            \
    F(ItemNum, uint32)           \
    F(Success, float32)
    ROW_RECORD(EquipStrenCost, EQUIPSTRENCOST_FIELDS)
    ROW_TABLE("auto_EquipStrenCost", Sort, ID)
};

// Server data the client loads but does not read.
class EquipUpgrade : public RowRecord {
#define EQUIPUPGRADE_FIELDS(F) \
    F(ID, uint32)              \
    F(Type, uint32)            \
    F(Level, uint32)           \
    F(Coin, uint32)            \
    F(ItemID, list<uint32>)    \
    F(Num, list<uint32>)       \
    F(Success, float32)
    ROW_RECORD(EquipUpgrade, EQUIPUPGRADE_FIELDS)
    ROW_TABLE("auto_EquipUpgrade", Hash, ID)
};

// Server data the client loads but does not read.
class EquipZhenFa : public RowRecord {
#define EQUIPZHENFA_FIELDS(F) \
    F(ZhenId, uint32)         \
    F(NearSkillId, uint32)    \
    F(MapSkillId, uint32)     \
    F(LevelRequire, uint32)
    ROW_RECORD(EquipZhenFa, EQUIPZHENFA_FIELDS)
    ROW_TABLE("auto_EquipZhenFa", Hash, ZhenId)
};

// Rich value added per grow level; Id = itemAttachType * 100 + level.
class StrenValue : public RowRecord {
#define STRENVALUE_FIELDS(F) \
    F(Id, uint32)            \
    F(EquipPos, uint32)      \
    F(Lv, uint32)            \
    F(Value, uint32)
    ROW_RECORD(StrenValue, STRENVALUE_FIELDS)
    ROW_TABLE("auto_StrenValue", Sort, Id)
};

// Server data the client loads but does not read.
class StoneValue : public RowRecord {
#define STONEVALUE_FIELDS(F) \
    F(Lv, uint32)            \
    F(NormalStone, uint32)   \
    F(SpecialStone, float64)
    ROW_RECORD(StoneValue, STONEVALUE_FIELDS)
    ROW_TABLE("auto_StoneValue", Hash, Lv)
};

// Server data the client loads but does not read.
class UpgradeValue : public RowRecord {
#define UPGRADEVALUE_FIELDS(F) \
    F(Id, uint32)              \
    F(EquipPos, uint32)        \
    F(Lv, uint32)              \
    F(Value, uint32)
    ROW_RECORD(UpgradeValue, UPGRADEVALUE_FIELDS)
    ROW_TABLE("auto_UpgradeValue", Hash, Id)
};

// Star rating and quality by rich value; Id = itemAttachType * 100 + serial, rows of
// one attach type in ascending threshold order. EquipLevel holds a threshold per phase.
class StarValue : public RowRecord {
#define STARVALUE_FIELDS(F)          \
    F(Id, uint32)                    \
    F(EquipType, uint32)             \
    F(name, string)                  \
    F(StarLevel, uint32)             \
    F(EquipLevel, list<float32>)     \
    F(Quality, uint32)               \
    F(Effect, string)                \
    F(StarEffect, uint32)
    ROW_RECORD(StarValue, STARVALUE_FIELDS)
    ROW_TABLE("auto_StarValue", Sort, Id)
};

// Synthesis of excellent equipment; id = number of excellent attributes of the main item.
class ExcellentEquipSyn : public RowRecord {
#define EXCELLENTEQUIPSYN_FIELDS(F) \
    F(id, uint32)                   \
    F(probability, float32)         \
    F(failNum, uint32)              \
    F(items, list<uint32>)          \
    F(itemNum, list<uint32>)        \
    F(moneyType, uint32)            \
    F(moneyValues, uint32)
    ROW_RECORD(ExcellentEquipSyn, EXCELLENTEQUIPSYN_FIELDS)
    ROW_TABLE("auto_excellent_equip_syn", Sort, id)
};

// Element item attributes and strengthening;
// ID = itemTypeID * 10000 + stage * 100 + level (64-bit).
class ErtlAttr : public RowRecord {
#define ERTLATTR_FIELDS(F)           \
    F(ID, uint64)                    \
    F(itemTypeID, uint32)            \
    F(stage, uint32)                 \
    F(level, uint32)                 \
    F(attrIds, list<uint32>)         \
    F(attrValues, list<float64>)     \
    F(weight, list<uint32>)          \
    F(consumeItems, list<uint32>)    \
    F(consumeNum, list<uint32>)      \
    F(attLuckySpell, uint32)         \
    F(chancePromote, float32)        \
    F(protectSpell, uint32)          \
    F(isExclusive, bool)             \
    F(decompose, uint32)
    ROW_RECORD(ErtlAttr, ERTLATTR_FIELDS)
    ROW_TABLE("auto_ertl_attr", Sort, ID)
};
