// Tables about the character attributes themselves: how a career's primary values convert
// into combat values, which attributes the panels list, restraint relations (carried, not
// loaded), and the weights of the fight capacity score.
#pragma once

#include "data/rows/RowFamily.h"

// One row per career. The client reads only the skill-attack group (the last three fields).
class AttrConversion : public RowRecord {
// Most attribute groups are sets of lists, while the level rates and skillsBasics are single
// numbers. Nothing here ties the length of skillsAttrs to that of skillsAttrsMagn, so code that
// walks both by one index has to stay within the shorter.
#define ATTRCONVERSION_FIELDS(F)                            \
    F(Career, uint32)                                       \
    F(attackRateAttrNum, list<uint32>)                      \
    F(attackRateAttrID, list<uint32>)                       \
    F(attackRateAttrMaxRate, list<float64>)                 \
    F(attackRateAttrMinRate, list<float64>)                 \
    F(magicAttackAttrNum, list<uint32>)                     \
    F(magicAttackAttrID, list<uint32>)                      \
    F(magicAttackAttrMaxRate, list<float64>)                \
    F(magicAttackAttrMinRate, list<float64>)                \
    F(curseAttrNum, list<uint32>)                           \
    F(curseAttrID, list<uint32>)                            \
    F(curseAttrMaxRate, list<float64>)                      \
    F(curseAttrMinRate, list<float64>)                      \
    F(attackSuccessRateAttrIDPVE, list<uint32>)             \
    F(attackSuccessRateAttrRatePVE, list<float64>)          \
    F(attackSuccessRateLevelRatePVE, float64)               \
    F(attackSuccessRateAttrIDPVP, list<uint32>)             \
    F(attackSuccessRateAttrRatePVP, list<float64>)          \
    F(attackSuccessRateLevelrRatePVP, float64)              \
    F(blockRateAttrIDPVE, list<uint32>)                     \
    F(blockRateAttrRatePVE, list<float64>)                  \
    F(blockRateAttrIDPVP, list<uint32>)                     \
    F(blockRateAttrRatePVP, list<float64>)                  \
    F(blockRateLevelRatePVP, float64)                       \
    F(defenseAttrID, list<uint32>)                          \
    F(defenseAttrRate, list<float64>)                       \
    F(attackSpeedAttrID, list<uint32>)                      \
    F(attackSpeedRate, list<float64>)                       \
    F(magicSpeedAttrID, list<uint32>)                       \
    F(attackSpeedMagicRate, list<float64>)                  \
    F(AGAttrID, list<uint32>)                               \
    F(AGRate, list<float64>)                                \
    F(SDAttrID, list<uint32>)                               \
    F(SDRate, list<float64>)                                \
    F(MPAttrID, list<uint32>)                               \
    F(MPRate, list<float64>)                                \
    F(MPLevelRate, float64)                                 \
    F(HPAttrID, list<uint32>)                               \
    F(HPRate, list<float64>)                                \
    F(HPLevelRate, float64)                                 \
    F(skillsBasics, float64)                                \
    F(skillsAttrs, list<uint32>)                            \
    F(skillsAttrsMagn, list<float64>)
    // The class name and the field list are passed together, and the same class name must appear
    // in a ROW_RECORD_INSTANCE line of AttributeRows.cpp, where the reading and writing code is
    // emitted. A new record here needs its line there too.
    ROW_RECORD(AttrConversion, ATTRCONVERSION_FIELDS)
    ROW_TABLE("auto_attr_conversion", Hash, Career)
};

// id = type x 1000000 + Career x 10000 + line position.
class AttrDisplay : public RowRecord {
// Type 2, Career 3 and position 5 give id 2030005. Positions must stay below 10000 and careers
// below 100, or they carry into the part to their left and two different lines could share an id.
#define ATTRDISPLAY_FIELDS(F) \
    F(id, uint32)             \
    F(type, uint32)           \
    F(arrtID, uint32)         \
    F(Career, uint32)
    // The table is sorted by id, which puts the lines of one type and career next to each other in
    // position order. For type 2 and Career 3 they lie from 2030000 up to, but not including,
    // 2040000.
    ROW_RECORD(AttrDisplay, ATTRDISPLAY_FIELDS)
    ROW_TABLE("auto_attr_display", Sort, id)
};

// Not loaded by the client.
class AttrRestraint : public RowRecord {
// The ratios form a list of float64 while the other fields are single uint32 values, so one row
// can carry several ratios for its attrID.
#define ATTRRESTRAINT_FIELDS(F)          \
    F(attrID, uint32)                    \
    F(jonker, uint32)                    \
    F(weakGram, uint32)                  \
    F(sameAttr, uint32)                  \
    F(coverJonker, uint32)               \
    F(coverWeakGram, uint32)             \
    F(restraintRatio, list<float64>)
    // Filed by hash on attrID, which suits looking up one exact attribute; no order of rows can be
    // relied on.
    ROW_RECORD(AttrRestraint, ATTRRESTRAINT_FIELDS)
    ROW_TABLE("auto_attr_restraint", Hash, attrID)
};

// Searched from the start by Type for every query (rows by position).
class FightCapacity : public RowRecord {
// Type is an ordinary field, not a key, so nothing here keeps it unique. If two rows share a Type,
// a search from the start meets the earlier one first, which makes row order matter. Factor is a
// float64, so weights may be fractional.
#define FIGHTCAPACITY_FIELDS(F) \
    F(Type, uint32)             \
    F(Factor, float64)
    // Unlike the three records above, this one goes with a plain table that names no key field, so
    // a row cannot be fetched by key and each query costs time in proportion to the rows passed.
    ROW_RECORD(FightCapacity, FIGHTCAPACITY_FIELDS)
    ROW_PLAIN_TABLE("auto_FightCapacity")
};
