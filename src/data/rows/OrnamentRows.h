// The ornament growth tables (ornament slot = attach type - 34, so 1 to 6): cultivation,
// soul jades, re-rolling, identification and fragments.
#pragma once

#include "data/rows/RowFamily.h"

// One cultivation line of an ornament slot; id = slot * 10 + line index (0 to 5).
class ShiPinYangCheng : public RowRecord {
#define SHIPINYANGCHENG_FIELDS(F) \
    F(id, uint32)                 \
    F(ShiPinType, uint32)         \
    F(Index, uint32)              \
    F(AttrType, uint32)           \
    F(Factor, uint32)             \
    F(ItemId, uint32)             \
    F(ItemNum, uint32)            \
    F(ProcessValue, uint32)       \
    F(Value, uint32)
    ROW_RECORD(ShiPinYangCheng, SHIPINYANGCHENG_FIELDS)
    ROW_TABLE("auto_ShiPinYangCheng", Hash, id)
};

// The value of an attribute at a cultivation level; Id = AttrType * 1000 + Level.
class ShiPinYangChengAttr : public RowRecord {
#define SHIPINYANGCHENGATTR_FIELDS(F) \
    F(Id, uint32)                     \
    F(AttrType, uint32)               \
    F(Level, uint32)                  \
    F(MA1Min, float64)
    ROW_RECORD(ShiPinYangChengAttr, SHIPINYANGCHENGATTR_FIELDS)
    ROW_TABLE("auto_ShiPinYangChengAttr", Hash, Id)
};

// A soul-jade item (HunYuId = its item type id) and its jade type.
class ShiPinHunYu : public RowRecord {
#define SHIPINHUNYU_FIELDS(F)   \
    F(HunYuId, uint32)          \
    F(HunYuLv, uint32)          \
    F(FightPower, float32)      \
    F(ItemValue, float32)       \
    F(HunYuType, uint32)        \
    F(SpecialHunYu, uint32)     \
    F(HunYuFenBu, list<uint32>)
    ROW_RECORD(ShiPinHunYu, SHIPINHUNYU_FIELDS)
    ROW_TABLE("auto_ShiPinHunYu", Hash, HunYuId)
};

// The attributes of a set jade; Id = HunYuType * 10 + the jade item's phase.
class ShiPinHunYuAttr : public RowRecord {
#define SHIPINHUNYUATTR_FIELDS(F)    \
    F(Id, uint32)                    \
    F(HunYuType, uint32)             \
    F(AttrLv, uint32)                \
    F(HunYuAttrType, list<uint32>)   \
    F(HunYuAttrValue, list<float64>)
    ROW_RECORD(ShiPinHunYuAttr, SHIPINHUNYUATTR_FIELDS)
    ROW_TABLE("auto_ShiPinHunYuAttr", Hash, Id)
};

// A jade suit level (not read by the client).
class ShiPinHunYuSuit : public RowRecord {
#define SHIPINHUNYUSUIT_FIELDS(F) \
    F(Id, uint32)                 \
    F(SuitLevel, uint32)          \
    F(NeedCount, uint32)          \
    F(HunYuType, uint32)
    ROW_RECORD(ShiPinHunYuSuit, SHIPINHUNYUSUIT_FIELDS)
    ROW_TABLE("auto_ShiPinHunYuSuit", Sort, Id)
};

// Re-roll attribute weights (not read by the client).
class ShiPinXiLian : public RowRecord {
#define SHIPINXILIAN_FIELDS(F)  \
    F(Type, uint32)             \
    F(AttrType, list<uint32>)   \
    F(AttrWeight, list<uint32>)
    ROW_RECORD(ShiPinXiLian, SHIPINXILIAN_FIELDS)
    ROW_TABLE("auto_ShiPinXiLian", Hash, Type)
};

// Re-roll attribute values by level (not read by the client).
class ShiPinXiLianAttr : public RowRecord {
#define SHIPINXILIANATTR_FIELDS(F) \
    F(Id, uint32)                  \
    F(AttrType, uint32)            \
    F(Level, uint32)               \
    F(Attr, float64)
    ROW_RECORD(ShiPinXiLianAttr, SHIPINXILIANATTR_FIELDS)
    ROW_TABLE("auto_ShiPinXiLianAttr", Hash, Id)
};

// Re-roll costs (not read by the client).
class ShiPinXiLianCost : public RowRecord {
#define SHIPINXILIANCOST_FIELDS(F) \
    F(Id, uint32)                  \
    F(DETAIL, uint32)              \
    F(LEVEL, uint32)               \
    F(NEEDMONEY, list<uint32>)     \
    F(MONEYTYPE, list<uint32>)
    ROW_RECORD(ShiPinXiLianCost, SHIPINXILIANCOST_FIELDS)
    ROW_TABLE("auto_ShiPinXiLianCost", Hash, Id)
};

// Re-roll quality weights (not read by the client).
class ShiPinXiLianQuality : public RowRecord {
#define SHIPINXILIANQUALITY_FIELDS(F) \
    F(Id, uint32)                     \
    F(DETAIL, uint32)                 \
    F(LEVEL, uint32)                  \
    F(ATTRIBQUALITY, list<uint32>)    \
    F(ATTRIBWeight, list<uint32>)
    ROW_RECORD(ShiPinXiLianQuality, SHIPINXILIANQUALITY_FIELDS)
    ROW_TABLE("auto_ShiPinXiLianQuality", Hash, Id)
};

// Identification of an unidentified ornament kind (not read by the client).
class ShiPinJianDin : public RowRecord {
#define SHIPINJIANDIN_FIELDS(F) \
    F(WeiJianDingId, uint32)    \
    F(Name, string)             \
    F(JianDingType, uint32)     \
    F(JianDingCost, uint32)     \
    F(JianDingItem, uint32)
    ROW_RECORD(ShiPinJianDin, SHIPINJIANDIN_FIELDS)
    ROW_TABLE("auto_ShiPinJianDin", Hash, WeiJianDingId)
};

// An ornament fragment kind (not read by the client).
class ShiPinSuiPian : public RowRecord {
#define SHIPINSUIPIAN_FIELDS(F) \
    F(SuiPianId, uint32)        \
    F(Name, string)             \
    F(SuiPianNum, uint32)       \
    F(WeiJianDingId, uint32)    \
    F(SuiPianType, uint32)      \
    F(SuiPianName, uint32)      \
    F(ItemID, list<uint32>)     \
    F(Num, list<uint32>)
    ROW_RECORD(ShiPinSuiPian, SHIPINSUIPIAN_FIELDS)
    ROW_TABLE("auto_ShiPinSuiPian", Hash, SuiPianId)
};
