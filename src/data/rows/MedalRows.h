// The medal (XunZhang), seal (WuXing) and spirit tables.
#pragma once

#include "data/rows/RowFamily.h"

// An enchantment stone (Id = its item type id) and the attributes it gives.
class XunZhangFuMo : public RowRecord {
#define XUNZHANGFUMO_FIELDS(F)  \
    F(Id, uint32)               \
    F(Value, uint32)            \
    F(AttrType, list<uint32>)   \
    F(AttrValue, list<float64>) \
    F(BuyItem, uint32)          \
    F(BuyItemNum, uint32)       \
    F(ReputType, uint32)        \
    F(ReputLv, uint32)          \
    F(SkillId, uint32)          \
    F(SkillLv, uint32)
    ROW_RECORD(XunZhangFuMo, XUNZHANGFUMO_FIELDS)
    ROW_TABLE("auto_XunZhangFuMo", Hash, Id)
};

// Medal attributes by level (not read by the client).
class XunZhangAttr : public RowRecord {
#define XUNZHANGATTR_FIELDS(F) \
    F(Id, uint32)              \
    F(Level, uint32)           \
    F(AttrType, uint32)        \
    F(AttrValue, uint32)
    ROW_RECORD(XunZhangAttr, XUNZHANGATTR_FIELDS)
    ROW_TABLE("auto_XunZhangAttr", Hash, Id)
};

// Medal progress by level (not read by the client).
class XunZhangProcess : public RowRecord {
#define XUNZHANGPROCESS_FIELDS(F) \
    F(Level, uint32)              \
    F(NeedProcess, uint32)        \
    F(CostItemnum, uint32)        \
    F(CostItem, uint32)           \
    F(ProcessMin, uint32)         \
    F(ProcessMax, uint32)
    ROW_RECORD(XunZhangProcess, XUNZHANGPROCESS_FIELDS)
    ROW_TABLE("auto_XunZhangProcess", Hash, Level)
};

// The value of a seal attribute at a level.
class WuXingProcess : public RowRecord {
#define WUXINGPROCESS_FIELDS(F) \
    F(Level, uint32)            \
    F(UpgardeExp, uint32)       \
    F(Value, float32)           \
    F(AttrValue, uint32)
    ROW_RECORD(WuXingProcess, WUXINGPROCESS_FIELDS)
    ROW_TABLE("auto_WuXingProcess", Hash, Level)
};

// Seal advancement (not read by the client).
class WuXingJinJie : public RowRecord {
#define WUXINGJINJIE_FIELDS(F) \
    F(WuXingYinId, uint32)     \
    F(CostItem, uint32)        \
    F(CostNum, uint32)         \
    F(JinJieId, uint32)
    ROW_RECORD(WuXingJinJie, WUXINGJINJIE_FIELDS)
    ROW_TABLE("auto_WuXingJinJie", Hash, WuXingYinId)
};

// Spirit attribute models (not read by the client).
class SpiritAttributeModel : public RowRecord {
#define SPIRITATTRIBUTEMODEL_FIELDS(F) \
    F(spiritTypeID, uint32)            \
    F(HandType, uint32)                \
    F(attTypes, list<uint32>)          \
    F(attValues, list<float64>)        \
    F(itemModel, uint32)               \
    F(itemAttach, uint32)
    ROW_RECORD(SpiritAttributeModel, SPIRITATTRIBUTEMODEL_FIELDS)
    ROW_TABLE("auto_spirit_attribute_model", Hash, spiritTypeID)
};

// The item types of a spirit suit (not read by the client).
class SpiritSuit : public RowRecord {
#define SPIRITSUIT_FIELDS(F)    \
    F(pieceSetID, uint32)       \
    F(itemTypeID, list<uint32>)
    ROW_RECORD(SpiritSuit, SPIRITSUIT_FIELDS)
    ROW_TABLE("auto_spirit_suit", Hash, pieceSetID)
};

// Spirit suit attributes by pieces worn (not read by the client).
class SpiritSuitAttr : public RowRecord {
#define SPIRITSUITATTR_FIELDS(F)      \
    F(ID, uint32)                     \
    F(pieceSetID, uint32)             \
    F(piece, uint32)                  \
    F(pieceSet_Att, list<uint32>)     \
    F(pieceSet_values, list<float64>)
    ROW_RECORD(SpiritSuitAttr, SPIRITSUITATTR_FIELDS)
    ROW_TABLE("auto_spirit_suit_attr", Sort, ID)
};
