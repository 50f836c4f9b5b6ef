// Tables that hang off item types: equipment suits and their piece bonuses, amulet suit
// bonuses, use limits and special uses, nicknames, drop models, and membership lists of
// the bag pages, freight bank and token bank.
#pragma once

#include "data/rows/RowFamily.h"

// Rows are addressed by position in file order.
class ItemEquipSuit : public RowRecord {
#define ITEMEQUIPSUIT_FIELDS(F)                       \
    F(pieceSetID, uint32)                             \
    F(itemTypeID, list<uint32>)                       \
    F(numOfSets, uint32)                              \
    F(itemPackageAttr, list<uint32>)                  \
    F(itemPackageAttrMagnification, list<float64>)    \
    F(StrengLevel, list<uint32>)                      \
    F(effects, list<uint32>)
    ROW_RECORD(ItemEquipSuit, ITEMEQUIPSUIT_FIELDS)
    ROW_PLAIN_TABLE("auto_item_equip_suit")
};

// ID = pieceSetID x 1000 + serial (1, 2, ... without gaps).
class ItemEquipSuitAttr : public RowRecord {
#define ITEMEQUIPSUITATTR_FIELDS(F)      \
    F(ID, uint32)                        \
    F(pieceSetID, uint32)                \
    F(piece, uint32)                     \
    F(pieceSet_Att, list<uint32>)        \
    F(pieceSet_values, list<float64>)
    ROW_RECORD(ItemEquipSuitAttr, ITEMEQUIPSUITATTR_FIELDS)
    ROW_TABLE("auto_item_equip_suit_attr", Sort, ID)
};

// Id = itemTypeID x 10000 + group x 100 + serial.
class ItemAmuletSuit : public RowRecord {
#define ITEMAMULETSUIT_FIELDS(F)   \
    F(Id, uint64)                  \
    F(itemTypeID, uint32)          \
    F(attrGroup, uint32)           \
    F(attrGroupSN, uint32)         \
    F(holeReq, list<uint32>)       \
    F(stageReq, list<uint32>)      \
    F(levelReq, list<uint32>)      \
    F(attTypes, list<uint32>)      \
    F(attValues, list<float64>)
    ROW_RECORD(ItemAmuletSuit, ITEMAMULETSUIT_FIELDS)
    ROW_TABLE("auto_item_amulet_suit", Sort, Id)
};

class ItemUseDesign : public RowRecord {
#define ITEMUSEDESIGN_FIELDS(F)   \
    F(Id, uint32)                 \
    F(Group, uint32)              \
    F(DailyUseNum, uint32)        \
    F(WeeklyUseNum, uint32)       \
    F(AllGameUseNum, uint32)      \
    F(ConsumableUseNum, uint32)   \
    F(GainType, uint32)           \
    F(GainValue, uint32)          \
    F(GainLimit, uint32)          \
    F(UseLevel, uint32)           \
    F(ExtraUseType, uint32)       \
    F(ExtraUseNum, uint32)
    ROW_RECORD(ItemUseDesign, ITEMUSEDESIGN_FIELDS)
    ROW_TABLE("auto_ItemUseDesign", Hash, Id)
};

// Special uses in an item's tip window; the base ids are built from the item type or its
// classes.
class ItemUseInfo : public RowRecord {
#define ITEMUSEINFO_FIELDS(F)      \
    F(id, uint64)                  \
    F(type, uint32)                \
    F(itemClass, uint32)           \
    F(itemSubClass, uint32)        \
    F(item3rdClass, uint32)        \
    F(itemTypeID, uint32)          \
    F(arrayID, uint32)             \
    F(limitMap, list<uint32>)      \
    F(notLimitMap, list<uint32>)   \
    F(formId, uint32)              \
    F(formArgs, string)            \
    F(btnFuncName, string)         \
    F(filterFuncName, string)      \
    F(showNotUseTips, bool)
    ROW_RECORD(ItemUseInfo, ITEMUSEINFO_FIELDS)
    ROW_TABLE("auto_item_use_info", Sort, id)
};

class ItemBieCheng : public RowRecord {
#define ITEMBIECHENG_FIELDS(F) \
    F(ItemId, uint32)          \
    F(StrId, uint32)
    ROW_RECORD(ItemBieCheng, ITEMBIECHENG_FIELDS)
    ROW_TABLE("auto_itembiecheng", Hash, ItemId)
};

class Item_Special_Text : public RowRecord {
#define ITEM_SPECIAL_TEXT_FIELDS(F) \
    F(item_id, uint32)              \
    F(use_type, uint32)             \
    F(sub_type, uint32)
    ROW_RECORD(Item_Special_Text, ITEM_SPECIAL_TEXT_FIELDS)
    ROW_TABLE("auto_Item_Special_Text", Hash, item_id)
};

class DropItemModle : public RowRecord {
#define DROPITEMMODLE_FIELDS(F) \
    F(itemTypeID, uint32)       \
    F(resourceID, uint32)
    ROW_RECORD(DropItemModle, DROPITEMMODLE_FIELDS)
    ROW_TABLE("auto_dropitem_modle", Hash, itemTypeID)
};

class bag_config : public RowRecord {
#define BAG_CONFIG_FIELDS(F) \
    F(Page, uint32)          \
    F(Level, uint32)         \
    F(MoneyType, uint32)     \
    F(MoneyNum, uint32)      \
    F(Lattice, uint32)
    ROW_RECORD(bag_config, BAG_CONFIG_FIELDS)
    ROW_TABLE("auto_bag_config", Hash, Page)
};

// An item type belongs in the freight bank when it is a key here.
class Freightprops : public RowRecord {
#define FREIGHTPROPS_FIELDS(F) \
    F(Id, uint32)              \
    F(Name, string)            \
    F(superposition, uint32)
    ROW_RECORD(Freightprops, FREIGHTPROPS_FIELDS)
    ROW_TABLE("auto_Freightprops", Hash, Id)
};

// An item type belongs in the token bank when it is a key here.
class ShopWarehouse : public RowRecord {
#define SHOPWAREHOUSE_FIELDS(F) \
    F(Id, uint32)               \
    F(Name, string)             \
    F(superposition, uint32)
    ROW_RECORD(ShopWarehouse, SHOPWAREHOUSE_FIELDS)
    ROW_TABLE("auto_ShopWarehouse", Hash, Id)
};
