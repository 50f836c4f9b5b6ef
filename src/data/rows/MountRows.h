// The mount and horse tables: mount prototypes by type and level, mount skills, mount
// appearance items, harness attributes, and the horse bone, skill and harness weight
// tables that the client loads without reading.
#pragma once

#include "data/rows/RowFamily.h"

// A mount type at one level; Id = mountId * 1000 + level. Attribute lists are parallel;
// pointtype/pointmodulus add a potential's share to the shown value.
class MountPrototype : public RowRecord {
#define MOUNTPROTOTYPE_FIELDS(F)   \
    F(Id, uint32)                  \
    F(mountId, uint32)             \
    F(level, uint32)               \
    F(costValue, uint32)           \
    F(reqLevel, uint32)            \
    F(attTypes, list<uint32>)      \
    F(attValues, list<float64>)    \
    F(pointtype, list<uint32>)     \
    F(pointmodulus, list<float64>) \
    F(itemModel, uint32)           \
    F(spellIds, list<uint32>)      \
    F(attDisplay, list<uint32>)    \
    F(Durability, uint32)          \
    F(isinvincible, bool)          \
    F(disabledmapid, list<uint32>)
    ROW_RECORD(MountPrototype, MOUNTPROTOTYPE_FIELDS)
    ROW_TABLE("auto_mount_prototype", Hash, Id)
};

// A mount skill: the careers that may use it.
class MountSkill : public RowRecord {
#define MOUNTSKILL_FIELDS(F)            \
    F(spellID, uint32)                  \
    F(itemOccupationLimit, list<int32>) \
    F(actName, list<int32>)
    ROW_RECORD(MountSkill, MOUNTSKILL_FIELDS)
    ROW_TABLE("auto_mount_skill", Hash, spellID)
};

// A mount appearance item (attach type 27) and the model it shows.
class HorseQiCheng : public RowRecord {
#define HORSEQICHENG_FIELDS(F)      \
    F(Id, uint32)                   \
    F(ItemValue, uint32)            \
    F(ReqPropLevel, uint32)         \
    F(RidePropType, list<uint32>)   \
    F(RidePropValue, list<float64>) \
    F(ItemId, uint32)               \
    F(ModelId, uint32)
    ROW_RECORD(HorseQiCheng, HORSEQICHENG_FIELDS)
    ROW_TABLE("auto_HorseQiCheng", Hash, Id)
};

// Harness attributes; Id = harness level + attach type * 100 (saddle 41, rein 42,
// stirrup 43).
class MaJuAttr : public RowRecord {
#define MAJUATTR_FIELDS(F)     \
    F(Id, uint32)              \
    F(DetailType, uint32)      \
    F(Level, uint32)           \
    F(MagicName, list<uint32>) \
    F(MA1Min, list<float64>)   \
    F(QualityLevel, uint32)    \
    F(CostValue, uint32)       \
    F(JieBangCost, uint32)     \
    F(Value, uint32)
    ROW_RECORD(MaJuAttr, MAJUATTR_FIELDS)
    ROW_TABLE("auto_MaJuAttr", Sort, Id)
};

// Harness weights (not read by the client).
class MaJuWeight : public RowRecord {
#define MAJUWEIGHT_FIELDS(F) \
    F(Type, uint32)          \
    F(CostItem, uint32)      \
    F(CostNum, uint32)       \
    F(Weight, list<uint32>)  \
    F(Value, list<uint32>)
    ROW_RECORD(MaJuWeight, MAJUWEIGHT_FIELDS)
    ROW_TABLE("auto_MaJuWeight", Hash, Type)
};

// Horse bone attributes per level (not read by the client).
class HorseGenGu : public RowRecord {
#define HORSEGENGU_FIELDS(F)   \
    F(Level, uint32)           \
    F(MagicName, list<uint32>) \
    F(MAMin, list<float64>)    \
    F(Process, uint32)
    ROW_RECORD(HorseGenGu, HORSEGENGU_FIELDS)
    ROW_TABLE("auto_HorseGenGu", Hash, Level)
};

// Horse bone weights per cost item (not read by the client).
class HorseGenGuWeight : public RowRecord {
#define HORSEGENGUWEIGHT_FIELDS(F) \
    F(CostItem, uint32)            \
    F(CostNum, uint32)             \
    F(Weight, list<uint32>)        \
    F(Value, list<uint32>)
    ROW_RECORD(HorseGenGuWeight, HORSEGENGUWEIGHT_FIELDS)
    ROW_TABLE("auto_HorseGenGuWeight", Hash, CostItem)
};

// A horse skill and its slot (not read by the client).
class HorseSkill : public RowRecord {
#define HORSESKILL_FIELDS(F) \
    F(SkillId, uint32)       \
    F(Slot, uint32)          \
    F(UpGrade, list<uint32>) \
    F(SkillBook, uint32)
    ROW_RECORD(HorseSkill, HORSESKILL_FIELDS)
    ROW_TABLE("auto_HorseSkill", Hash, SkillId)
};

// The cost of a horse skill slot (not read by the client).
class HorseSkillHole : public RowRecord {
#define HORSESKILLHOLE_FIELDS(F) \
    F(Slot, uint32)              \
    F(Cost, uint32)              \
    F(CostItem, uint32)          \
    F(CostNum, uint32)           \
    F(RequireLv, uint32)
    ROW_RECORD(HorseSkillHole, HORSESKILLHOLE_FIELDS)
    ROW_TABLE("auto_HorseSkillHole", Hash, Slot)
};
