// Where an item comes from and what it turns into: source links, decomposition, exchange,
// lottery prizes, the currency-to-item mapping, and the small item records that other
// records embed (ItemInfo, FItemInfo, ChequeInfo).
#pragma once

#include "data/rows/RowFamily.h"

class jumpsource : public RowRecord {
#define JUMPSOURCE_FIELDS(F) \
    F(id, uint32)            \
    F(type, uint32)          \
    F(sourceitem, list<uint32>)
    ROW_RECORD(jumpsource, JUMPSOURCE_FIELDS)
    ROW_TABLE("auto_jumpsource", Hash, id)
};

// The class loaded for "auto_jumpsourceitem".
class JumpSourceItem : public RowRecord {
#define JUMPSOURCEITEM_FIELDS(F) \
    F(id, uint32)                \
    F(sourcetype, uint32)        \
    F(iconid, uint32)            \
    F(checklockid, uint32)       \
    F(checklocktype, uint32)     \
    F(needlevel, uint32)         \
    F(formfirstname, string)     \
    F(formsecondname, string)    \
    F(formfirsttype, uint32)     \
    F(formsecondtype, uint32)    \
    F(extvalue, uint32)          \
    F(paramtype, uint32)
    ROW_RECORD(JumpSourceItem, JUMPSOURCEITEM_FIELDS)
    ROW_TABLE("auto_jumpsourceitem", Hash, id)
};

// The older shape of "auto_jumpsourceitem" (iconid is text); not loaded by the client.
class jumpsourceitem : public RowRecord {
#define JUMPSOURCEITEM_OLD_FIELDS(F) \
    F(id, uint32)                    \
    F(iconid, string)                \
    F(checklockid, uint32)           \
    F(checklocktype, uint32)         \
    F(needlevel, uint32)             \
    F(formfirstname, string)         \
    F(formsecondname, string)        \
    F(formfirsttype, uint32)         \
    F(formsecondtype, uint32)        \
    F(extvalue, uint32)              \
    F(paramtype, uint32)
    ROW_RECORD(jumpsourceitem, JUMPSOURCEITEM_OLD_FIELDS)
    ROW_TABLE("auto_jumpsourceitem", Hash, id)
};

// id = itemClass x 100000 + item level x 10000 + itemSubClass x 1000 + item3rdClass x 10
// + kind (1 suit, 2 excellent, 3 other).
class equipDecompose : public RowRecord {
#define EQUIPDECOMPOSE_FIELDS(F)   \
    F(id, uint32)                  \
    F(itemID, uint32)              \
    F(itemClass, uint32)           \
    F(itemSubClass, uint32)        \
    F(item3rdClass, uint32)        \
    F(strengthenLevel, uint32)     \
    F(addLevel, uint32)            \
    F(quality, uint32)             \
    F(moneyType, uint32)           \
    F(moneyNums, uint32)           \
    F(itemNums, list<uint32>)      \
    F(itemWeight, list<uint32>)    \
    F(equipLevel, uint32)
    ROW_RECORD(equipDecompose, EQUIPDECOMPOSE_FIELDS)
    ROW_TABLE("auto_equip_decompose", Sort, id)
};

class item_Decompose : public RowRecord {
#define ITEM_DECOMPOSE_FIELDS(F)   \
    F(id, uint32)                  \
    F(itemClass, uint32)           \
    F(itemSubClass, uint32)        \
    F(itemUseNum, uint32)          \
    F(isSelfPrice, bool)           \
    F(awardType, list<uint32>)     \
    F(awardNum, list<uint32>)      \
    F(awardFlags, list<uint32>)
    ROW_RECORD(item_Decompose, ITEM_DECOMPOSE_FIELDS)
    ROW_TABLE("auto_item_Decompose", Hash, id)
};

class item_Exchange : public RowRecord {
#define ITEM_EXCHANGE_FIELDS(F)      \
    F(id, uint32)                    \
    F(type, uint32)                  \
    F(awardMethod, uint32)           \
    F(everydayExchangeNum, uint32)   \
    F(totalExchangeNum, uint32)      \
    F(itemUseID, uint32)             \
    F(itemUseNum, uint32)            \
    F(costType, uint32)              \
    F(costNum, uint32)               \
    F(awardType, list<uint32>)       \
    F(awardNum, list<uint32>)        \
    F(awardFlags, list<uint32>)
    ROW_RECORD(item_Exchange, ITEM_EXCHANGE_FIELDS)
    ROW_TABLE("auto_item_Exchange", Hash, id)
};

class LotteryProps : public RowRecord {
#define LOTTERYPROPS_FIELDS(F)   \
    F(Id, uint32)                \
    F(itemTypeID, uint32)        \
    F(itemNum, uint32)           \
    F(Weight, uint32)            \
    F(WeightIncrement, uint32)   \
    F(isGrandPrize, bool)        \
    F(isLamp, bool)
    ROW_RECORD(LotteryProps, LOTTERYPROPS_FIELDS)
    ROW_TABLE("auto_lotteryprops", Hash, Id)
};

// Not loaded by the client.
class ReseRelevant : public RowRecord {
#define RESERELEVANT_FIELDS(F)      \
    F(ReseNum, uint32)              \
    F(ReseMoney, uint32)            \
    F(ReseExpZoom, float32)         \
    F(ReseItem, list<uint32>)       \
    F(ReseItemNum, list<uint32>)
    ROW_RECORD(ReseRelevant, RESERELEVANT_FIELDS)
    ROW_TABLE("auto_rese_relevant", Hash, ReseNum)
};

class ChequeMappingItem : public RowRecord {
#define CHEQUEMAPPINGITEM_FIELDS(F) \
    F(chequeID, uint32)             \
    F(itemID, uint32)
    ROW_RECORD(ChequeMappingItem, CHEQUEMAPPINGITEM_FIELDS)
    ROW_TABLE("auto_ChequeMappingItem", Hash, chequeID)
};

// An item type and a count.
class ItemInfo : public RowRecord {
#define ITEMINFO_FIELDS(F) \
    F(id, uint32)          \
    F(num, uint32)
    ROW_RECORD(ItemInfo, ITEMINFO_FIELDS)
};

// An item type, a count and flags, read in place inside purchase and activity records.
class FItemInfo : public RowRecord {
#define FITEMINFO_FIELDS(F) \
    F(id, uint32)           \
    F(num, uint32)          \
    F(flags, uint32)
    ROW_RECORD(FItemInfo, FITEMINFO_FIELDS)
};

// A currency amount: all 64 bits of value are kept.
class ChequeInfo : public RowRecord {
#define CHEQUEINFO_FIELDS(F) \
    F(type, uint8)           \
    F(value, uint64)
    ROW_RECORD(ChequeInfo, CHEQUEINFO_FIELDS)
};
