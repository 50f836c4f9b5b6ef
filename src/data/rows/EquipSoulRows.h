// The equipment soul (QiHun), divine equipment (ShenWu), refining value and amulet forging
// tables.
#pragma once

#include "data/rows/RowFamily.h"

// The bonus of an equipment soul by its level: Attr is added to each of the attribute
// ids 101 to 104.
class QiHunAtt : public RowRecord {
#define QIHUNATT_FIELDS(F) \
    F(SpirtLv, uint32)     \
    F(Attr, float64)       \
    F(ItemValue, float64)
    ROW_RECORD(QiHunAtt, QIHUNATT_FIELDS)
    ROW_TABLE("auto_QiHunAtt", Hash, SpirtLv)
};

// Composing equipment souls (not read by the client).
class QiHunCompose : public RowRecord {
#define QIHUNCOMPOSE_FIELDS(F) \
    F(ComposeItem, uint32)     \
    F(NeedCnt, uint32)         \
    F(Weight, list<uint32>)    \
    F(Item, list<uint32>)      \
    F(ItemNum, list<uint32>)   \
    F(Type, list<uint32>)
    ROW_RECORD(QiHunCompose, QIHUNCOMPOSE_FIELDS)
    ROW_TABLE("auto_QiHunCompose", Hash, ComposeItem)
};

// Recasting equipment souls (not read by the client).
class QiHunRecast : public RowRecord {
#define QIHUNRECAST_FIELDS(F) \
    F(RecastItem, uint32)     \
    F(Weight, list<uint32>)   \
    F(Type, list<uint32>)     \
    F(Item, list<uint32>)     \
    F(Number, list<uint32>)
    ROW_RECORD(QiHunRecast, QIHUNRECAST_FIELDS)
    ROW_TABLE("auto_QiHunRecast", Hash, RecastItem)
};

// Equipment soul suit attributes (not read by the client).
class QiHunSuitAttr : public RowRecord {
#define QIHUNSUITATTR_FIELDS(F) \
    F(Level, uint32)            \
    F(AttrType, list<uint32>)   \
    F(MA1, list<uint32>)
    ROW_RECORD(QiHunSuitAttr, QIHUNSUITATTR_FIELDS)
    ROW_TABLE("auto_QiHunSuitAttr", Sort, Level)
};

// A divine equipment exchange (not read by the client).
class ShenWuEquipDuiHuan : public RowRecord {
#define SHENWUEQUIPDUIHUAN_FIELDS(F) \
    F(Id, uint32)                    \
    F(EquipItem, list<uint32>)       \
    F(ItemNum, list<uint32>)         \
    F(itemFlags, uint32)
    ROW_RECORD(ShenWuEquipDuiHuan, SHENWUEQUIPDUIHUAN_FIELDS)
    ROW_TABLE("auto_ShenWuEquipDuiHuan", Hash, Id)
};

// Divine equipment tempering (not read by the client).
class ShenWuEquipJinCui : public RowRecord {
#define SHENWUEQUIPJINCUI_FIELDS(F) \
    F(Id, uint32)                   \
    F(EquipType, uint32)            \
    F(Serise, uint32)               \
    F(Quality, uint32)              \
    F(JinCuiLv, uint32)             \
    F(AttrType, list<uint32>)       \
    F(AttrValue, list<uint32>)      \
    F(CuiLianItemId, uint32)        \
    F(CuiLianItemNum, uint32)       \
    F(ShengJieItemId, uint32)       \
    F(ShengJieItemNum, uint32)
    ROW_RECORD(ShenWuEquipJinCui, SHENWUEQUIPJINCUI_FIELDS)
    ROW_TABLE("auto_ShenWuEquipJinCui", Hash, Id)
};

// Divine equipment strengthening (not read by the client).
class ShenWuEquipStrength : public RowRecord {
#define SHENWUEQUIPSTRENGTH_FIELDS(F) \
    F(Id, uint32)                     \
    F(Lv, uint32)                     \
    F(AttrType, uint32)               \
    F(AttrValue, uint32)
    ROW_RECORD(ShenWuEquipStrength, SHENWUEQUIPSTRENGTH_FIELDS)
    ROW_TABLE("auto_ShenWuEquipStrength", Hash, Id)
};

// Divine equipment suits (not read by the client).
class ShenWuEquipSuit : public RowRecord {
#define SHENWUEQUIPSUIT_FIELDS(F) \
    F(ID, uint32)                 \
    F(Type, uint32)               \
    F(Level, uint32)              \
    F(AttrType, list<uint32>)     \
    F(AttrValue, list<float64>)
    ROW_RECORD(ShenWuEquipSuit, SHENWUEQUIPSUIT_FIELDS)
    ROW_TABLE("auto_ShenWuEquipSuit", Hash, ID)
};

// Refining value by equipment position (not read by the client).
class LianHuaValue : public RowRecord {
#define LIANHUAVALUE_FIELDS(F) \
    F(EquipPos, uint32)        \
    F(Value, uint32)
    ROW_RECORD(LianHuaValue, LIANHUAVALUE_FIELDS)
    ROW_TABLE("auto_LianHuaValue", Hash, EquipPos)
};

// An anchor row of amulet forging; id = itemTypeID * 100 + level. Levels between two
// anchor rows of one amulet are interpolated by the reader.
class AmuletForgeAtt : public RowRecord {
#define AMULETFORGEATT_FIELDS(F) \
    F(id, uint32)                \
    F(itemTypeID, uint32)        \
    F(level, uint32)             \
    F(attTypes, list<uint32>)    \
    F(attValues, list<float64>)  \
    F(wearingLevels, uint32)     \
    F(Durability, uint32)
    ROW_RECORD(AmuletForgeAtt, AMULETFORGEATT_FIELDS)
    ROW_TABLE("auto_amulet_forge_att", Sort, id)
};
