// The unique skill (JueXue), cultivation limit and skill experience tables of the server's
// skill growth systems; the client reads none of them.
#pragma once

#include "data/rows/RowFamily.h"

// A unique skill at one level.
class JueXueDesign : public RowRecord {
#define JUEXUEDESIGN_FIELDS(F)  \
    F(Id, uint32)               \
    F(INDEX, uint32)            \
    F(MAGIC_TYPE, uint32)       \
    F(Lv, uint32)               \
    F(IS_SUITE, uint32)         \
    F(AttrType, list<uint32>)   \
    F(AttrValue, list<float64>) \
    F(Name, uint32)             \
    F(Icon, uint32)             \
    F(CostType, list<uint32>)   \
    F(CostNum, list<uint32>)    \
    F(Process, uint32)
    ROW_RECORD(JueXueDesign, JUEXUEDESIGN_FIELDS)
    ROW_TABLE("auto_JueXueDesign", Hash, Id)
};

// Unique skill weights.
class JueXueWeight : public RowRecord {
#define JUEXUEWEIGHT_FIELDS(F) \
    F(Id, uint32)              \
    F(Weight, list<uint32>)    \
    F(Value, list<uint32>)
    ROW_RECORD(JueXueWeight, JUEXUEWEIGHT_FIELDS)
    ROW_TABLE("auto_JueXueWeight", Hash, Id)
};

// The price of a cultivation point count.
class JuexueXiuWei : public RowRecord {
#define JUEXUEXIUWEI_FIELDS(F) \
    F(PiontNum, uint32)        \
    F(Price, uint32)
    ROW_RECORD(JuexueXiuWei, JUEXUEXIUWEI_FIELDS)
    ROW_TABLE("auto_JuexueXiuWei", Hash, PiontNum)
};

// Cultivation limits for a range of character levels; not loaded by the client.
class XiuLianZhuLimit : public RowRecord {
#define XIULIANZHULIMIT_FIELDS(F) \
    F(LvMin, uint32)              \
    F(LvMax, uint32)              \
    F(ExpLimit, uint32)           \
    F(XiuWeiLimt, uint32)
    ROW_RECORD(XiuLianZhuLimit, XIULIANZHULIMIT_FIELDS)
    ROW_TABLE("auto_XiuLianZhuLimit", Sort, LvMin)
};

// Skill experience per skill and level; not loaded by the client.
class SkillExp : public RowRecord {
#define SKILLEXP_FIELDS(F) \
    F(Id, uint32)          \
    F(SkillId, uint32)     \
    F(SkillLv, uint32)     \
    F(SkillUpExp, uint32)  \
    F(Type, uint32)        \
    F(ItemId, uint32)      \
    F(ItemNum, uint32)     \
    F(ItemExp, uint32)
    ROW_RECORD(SkillExp, SKILLEXP_FIELDS)
    ROW_TABLE("auto_SkillExp", Hash, Id)
};

// The five-element skills' experience: the same fields as SkillExp.
class WuXingJueSkillExp : public RowRecord {
#define WUXINGJUESKILLEXP_FIELDS(F) \
    F(Id, uint32)                   \
    F(SkillId, uint32)              \
    F(SkillLv, uint32)              \
    F(SkillUpExp, uint32)           \
    F(Type, uint32)                 \
    F(ItemId, uint32)               \
    F(ItemNum, uint32)              \
    F(ItemExp, uint32)
    ROW_RECORD(WuXingJueSkillExp, WUXINGJUESKILLEXP_FIELDS)
    ROW_TABLE("auto_WuXingJueSkillExp", Hash, Id)
};
