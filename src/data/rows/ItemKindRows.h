// The second row of an item kind, keyed by the same item type id as ItemPrototype:
// equipment, amulets, books, cloaks, ornaments, formation items, seals and medals, the
// divine-weapon marker, fashion attributes, and the eagle companion's levels. In every
// ordy/best and pt/jp pair the first field is the ordinary grade, the second the highest.
#pragma once

#include "data/rows/RowFamily.h"

// Most properties are held once per grade. Some ordinary fields have no prefix: attTypes,
// attValues, reqAttTypes and reqAttValues are the counterparts of bestAttTypes, bestAttValues,
// bestReqAttTypes and bestReqAttValues. Code that picks a grade must switch the type list and the
// value list together.
class ItemEquipPrototype : public RowRecord {
// Lists are matched by index, such as attTypes with attValues. With holeNums 0, 1, 2 and
// holeWeights 50, 30, 20, two holes come up 20 times in 100. For random attributes, ptRandAttrNumW
// weighs how many there are and ptRandomAttrW which ones. Requirement values are uint32 but
// attribute values float64, so one routine for both must allow for two types. itemOccupationLimit
// is the only signed list; an unsigned copy would turn -1 into 4294967295.
#define ITEMEQUIPPROTOTYPE_FIELDS(F)           \
    F(itemTypeID, uint32)                      \
    F(HandType, uint32)                        \
    F(ActionType, uint32)                      \
    F(spellIDs, list<uint32>)                  \
    F(spellLevels, list<uint32>)               \
    F(spellPro, list<float32>)                 \
    F(attTypes, list<uint32>)                  \
    F(attValues, list<float64>)                \
    F(reqAttTypes, list<uint32>)               \
    F(reqAttValues, list<uint32>)              \
    F(bestAttTypes, list<uint32>)              \
    F(bestAttValues, list<float64>)            \
    F(bestReqAttTypes, list<uint32>)           \
    F(bestReqAttValues, list<uint32>)          \
    F(itemModel, list<uint32>)                 \
    F(itemAttach, uint32)                      \
    F(holeNums, list<uint32>)                  \
    F(holeWeights, list<uint32>)               \
    F(bestChance, float32)                     \
    F(itemOccupationLimit, list<int32>)        \
    F(reincarnationNum, uint32)                \
    F(ordyExcellentWeight, list<uint32>)       \
    F(ordyExcellentAttKey, list<uint32>)       \
    F(ordyExcellentAttValue, list<float64>)    \
    F(ordyExcellentAttWeight, list<uint32>)    \
    F(bestExcellentWeight, list<uint32>)       \
    F(bestExcellentAttKey, list<uint32>)       \
    F(bestExcellentAttValue, list<float64>)    \
    F(bestExcellentAttWeight, list<uint32>)    \
    F(ordyLuckyWeight, list<uint32>)           \
    F(ordyLuckyAttKey, list<uint32>)           \
    F(ordyLuckyAttValue, list<float64>)        \
    F(ordyLuckyAttWeight, list<uint32>)        \
    F(bestLuckyWeight, list<uint32>)           \
    F(bestLuckyAttKey, list<uint32>)           \
    F(bestLuckyAttValue, list<float64>)        \
    F(bestLuckyAttWeight, list<uint32>)        \
    F(ordyTopForgeWeight, list<uint32>)        \
    F(ordyTopForgeAttKey, list<uint32>)        \
    F(ordyTopForgeAttValue, list<float64>)     \
    F(ordyTopForgeAttWeight, list<uint32>)     \
    F(bestTopForgeWeight, list<uint32>)        \
    F(bestTopForgeAttKey, list<uint32>)        \
    F(bestTopForgeAttValue, list<float64>)     \
    F(bestTopForgeAttWeight, list<uint32>)     \
    F(isItUnique, bool)                        \
    F(DurabilityPT, uint32)                    \
    F(DurabilityJP, uint32)                    \
    F(ptRandAttrNumW, list<uint32>)            \
    F(ptRandomAttrW, list<uint32>)             \
    F(ptRandomAttrID, list<uint32>)            \
    F(ptRandomAttrV, list<float64>)            \
    F(jpRandAttrNumW, list<uint32>)            \
    F(jpRandomAttrW, list<uint32>)             \
    F(jpRandomAttrID, list<uint32>)            \
    F(jpRandomAttrV, list<float64>)            \
    F(isMaya, bool)                            \
    F(ModelID, uint32)
    // This row has no forge level. EquipForgeAtt repeats the attribute, requirement and durability
    // fields per level under itemTypeID * 100 + level, so item type 1234 at level 7 is row 123407
    // there.
    ROW_RECORD(ItemEquipPrototype, ITEMEQUIPPROTOTYPE_FIELDS)
    ROW_TABLE("auto_item_equip_prototype", Hash, itemTypeID)
};

// The key column is called itemID here, not itemTypeID, though it holds the same item type id, so
// code shared between item kinds cannot rely on the column name. holeMin and holeMax bound the
// hole count, where equipment uses weighted lists; equal values leave one possible count.
class ItemAmuletPrototype : public RowRecord {
#define ITEMAMULETPROTOTYPE_FIELDS(F) \
    F(itemID, uint32)                 \
    F(attTypes, list<uint32>)         \
    F(attValues, list<float64>)       \
    F(holeMin, uint32)                \
    F(holeMax, uint32)                \
    F(transactionNum, uint32)         \
    F(Durability, uint32)
    ROW_RECORD(ItemAmuletPrototype, ITEMAMULETPROTOTYPE_FIELDS)
    ROW_TABLE("auto_item_amulet_prototype", Hash, itemID)
};

// baseAttr and growAttr are two plain uint32 lists, not a type list with a float64 value list, so
// the attribute handling of cloaks or ornaments does not fit them.
class ItemBookPrototype : public RowRecord {
#define ITEMBOOKPROTOTYPE_FIELDS(F) \
    F(itemTypeID, uint32)           \
    F(bindType, uint32)             \
    F(baseAttr, list<uint32>)       \
    F(growAttr, list<uint32>)       \
    F(skillID, uint32)              \
    F(mijiLevel, uint32)
    ROW_RECORD(ItemBookPrototype, ITEMBOOKPROTOTYPE_FIELDS)
    ROW_TABLE("item_book_prototype", Hash, itemTypeID)
};

// attrType and attrValue go together by index: types 3 and 5 with values 10 and 2.5 give 10 to
// attribute 3 and 2.5 to attribute 5. BeiDongId and BeiDongLv likewise form one pair.
class ItemCloakPrototype : public RowRecord {
#define ITEMCLOAKPROTOTYPE_FIELDS(F) \
    F(itemTypeID, uint32)            \
    F(attrType, list<uint32>)        \
    F(attrValue, list<float64>)      \
    F(BeiDongId, uint32)             \
    F(BeiDongLv, uint32)             \
    F(BaQi, uint32)                  \
    F(Model, uint32)                 \
    F(FightPower, uint32)
    ROW_RECORD(ItemCloakPrototype, ITEMCLOAKPROTOTYPE_FIELDS)
    ROW_TABLE("item_cloak_prototype", Hash, itemTypeID)
};

// The same columns as ItemFashionAttr but a table of its own, so the item's kind has to be known
// before choosing which of the two to query.
class ItemOrnaPrototype : public RowRecord {
#define ITEMORNAPROTOTYPE_FIELDS(F) \
    F(itemTypeID, uint32)           \
    F(attrType, list<uint32>)       \
    F(attrValue, list<float64>)
    ROW_RECORD(ItemOrnaPrototype, ITEMORNAPROTOTYPE_FIELDS)
    ROW_TABLE("item_ornament_prototype", Hash, itemTypeID)
};

// The one record of this header without an attribute list, so code that sums attributes over item
// kinds has nothing to read here.
class ItemPhalanxPrototype : public RowRecord {
#define ITEMPHALANXPROTOTYPE_FIELDS(F) \
    F(itemTypeID, uint32)              \
    F(zhenfaID, uint32)                \
    F(FightPower, uint32)              \
    F(ClassType, uint32)
    ROW_RECORD(ItemPhalanxPrototype, ITEMPHALANXPROTOTYPE_FIELDS)
    ROW_TABLE("item_phalanx_prototype", Hash, itemTypeID)
};

// attrType has no value list beside it: the row says which attributes apply but not how much, and
// a loop that pairs types with values cannot be used on it.
class ItemSealOrMedalPrototype : public RowRecord {
#define ITEMSEALORMEDALPROTOTYPE_FIELDS(F) \
    F(itemTypeID, uint32)                  \
    F(developLimit, uint32)                \
    F(attrType, list<uint32>)
    ROW_RECORD(ItemSealOrMedalPrototype, ITEMSEALORMEDALPROTOTYPE_FIELDS)
    ROW_TABLE("item_SealOrMedal_prototype", Hash, itemTypeID)
};

// An item type is divine-weapon equipment exactly when it has a row here.
class ItemShenWuAttr : public RowRecord {
// Because the row itself is the marker, a row with empty itemEnhName and itemEnhValue still makes
// the item a divine weapon, and removing a row changes the item's kind. The values are uint32
// here, not float64 as for cloaks.
#define ITEMSHENWUATTR_FIELDS(F)      \
    F(itemTypeID, uint32)             \
    F(itemWeaponType, uint32)         \
    F(itemEnhName, list<uint32>)      \
    F(itemEnhValue, list<uint32>)
    ROW_RECORD(ItemShenWuAttr, ITEMSHENWUATTR_FIELDS)
    ROW_TABLE("item_shenwu_attr", Hash, itemTypeID)
};

// attrValue is float64, so a fractional amount is lost if it is read through an integer.
class ItemFashionAttr : public RowRecord {
#define ITEMFASHIONATTR_FIELDS(F) \
    F(itemTypeID, uint32)         \
    F(attrType, list<uint32>)     \
    F(attrValue, list<float64>)
    ROW_RECORD(ItemFashionAttr, ITEMFASHIONATTR_FIELDS)
    ROW_TABLE("item_fashion_attr", Hash, itemTypeID)
};

// One row per eagle level, 1 to the row count.
class DarkravenPrototype : public RowRecord {
// The key is the level, not an item type id. As the row count serves as the highest level, the
// levels must have no gaps: rows 1, 2 and 4 would give a maximum of 3, which has no row, and put
// level 4 out of reach.
#define DARKRAVENPROTOTYPE_FIELDS(F)  \
    F(level, uint32)                  \
    F(costexp, uint32)                \
    F(dresslevel, uint32)             \
    F(dresspoint, uint32)             \
    F(attTypes, list<uint32>)         \
    F(attValues, list<float64>)       \
    F(itemModel, uint32)              \
    F(spellIds, list<uint32>)         \
    F(attDisplay, list<uint32>)       \
    F(Durability, uint32)
    ROW_RECORD(DarkravenPrototype, DARKRAVENPROTOTYPE_FIELDS)
    ROW_TABLE("auto_darkraven_prototype", Sort, level)
};
