// The reputation and title tables.
#pragma once

#include "data/rows/RowFamily.h"

// The reputation attribute ids of a kind of equipment: Id = attach type, or for weapons
// itemElemType * 100 + 1000 * m + 6 (m 0 for an outer-attack career, else 1).
class ReputAttDesign : public RowRecord {
#define REPUTATTDESIGN_FIELDS(F) \
    F(Id, uint32)                \
    F(EquipType1, uint32)        \
    F(AttrType, list<uint32>)
    ROW_RECORD(ReputAttDesign, REPUTATTDESIGN_FIELDS)
    ROW_TABLE("auto_ReputAttDesign", Hash, Id)
};

// Reputation attribute ranges by level (not read by the client).
class ReputAtt : public RowRecord {
#define REPUTATT_FIELDS(F) \
    F(Id, uint32)          \
    F(Level, uint32)       \
    F(AttrType, uint32)    \
    F(MA1Min, float64)     \
    F(MA1Max, float64)     \
    F(MA2, float64)
    ROW_RECORD(ReputAtt, REPUTATT_FIELDS)
    ROW_TABLE("auto_ReputAtt", Sort, Id)
};

// Reputation attribute costs (not read by the client).
class ReputCost : public RowRecord {
#define REPUTCOST_FIELDS(F) \
    F(AttribLevel, uint32)  \
    F(ReputeLevel, uint32)  \
    F(ReputeValue, uint32)  \
    F(Cost, uint32)         \
    F(Value, uint32)        \
    F(ItemID, list<uint32>) \
    F(Num, list<uint32>)    \
    F(Success, float32)
    ROW_RECORD(ReputCost, REPUTCOST_FIELDS)
    ROW_TABLE("auto_ReputCost", Hash, AttribLevel)
};

// A level of a reputation kind (not read by the client).
class Reputation_Lvl : public RowRecord {
#define REPUTATION_LVL_FIELDS(F)       \
    F(ID, uint32)                      \
    F(Type_ID, uint32)                 \
    F(Reputation_Stage, uint32)        \
    F(Lvl, uint32)                     \
    F(Reputation_Exp, uint32)          \
    F(Show_item, uint32)               \
    F(Contrast_Equip_Position, uint32) \
    F(Show_Tips_Id, uint32)
    ROW_RECORD(Reputation_Lvl, REPUTATION_LVL_FIELDS)
    ROW_TABLE("auto_Reputation_Lvl", Sort, ID)
};

// Reputation tips (not read by the client).
class Reputation_Show_Tips : public RowRecord {
#define REPUTATION_SHOW_TIPS_FIELDS(F) \
    F(Show_Tips_Id, uint32)            \
    F(Picture_ID, uint32)              \
    F(Star_Lvl, uint32)                \
    F(Contrast_Equip_Position, uint32) \
    F(Colour, uint32)                  \
    F(Double_Value, list<uint32>)
    ROW_RECORD(Reputation_Show_Tips, REPUTATION_SHOW_TIPS_FIELDS)
    ROW_TABLE("auto_Reputation_Show_Tips", Hash, Show_Tips_Id)
};

// A reputation kind (not read by the client).
class Reputation_prototype : public RowRecord {
#define REPUTATION_PROTOTYPE_FIELDS(F) \
    F(Type_ID, uint32)                 \
    F(Reputation_Item, list<uint32>)   \
    F(Command_Url, string)
    ROW_RECORD(Reputation_prototype, REPUTATION_PROTOTYPE_FIELDS)
    ROW_TABLE("auto_Reputation_prototype", Hash, Type_ID)
};

// A title. activation_condition: element 0 the condition within activation_type,
// element 1 the amount needed.
class ChengHaoDesign : public RowRecord {
#define CHENGHAODESIGN_FIELDS(F)          \
    F(id, uint32)                         \
    F(index, uint32)                      \
    F(type, uint32)                       \
    F(show_type, uint32)                  \
    F(show_id, uint32)                    \
    F(show_sfx, string)                   \
    F(color_str, string)                  \
    F(run_type, uint32)                   \
    F(activation_type, uint32)            \
    F(activation_condition, list<uint32>) \
    F(use_time, uint32)                   \
    F(is_show, uint32)
    ROW_RECORD(ChengHaoDesign, CHENGHAODESIGN_FIELDS)
    ROW_TABLE("auto_ChengHaoDesign", Sort, id)
};

// Title attributes by wealth level (not read by the client).
class Attr_Title : public RowRecord {
#define ATTR_TITLE_FIELDS(F)         \
    F(index, uint32)                 \
    F(wealth_lv, uint32)             \
    F(Use_ItemID, uint32)            \
    F(Use_ItemValue, uint32)         \
    F(attribute_type, list<uint32>)  \
    F(attribute_value, list<uint32>)
    ROW_RECORD(Attr_Title, ATTR_TITLE_FIELDS)
    ROW_TABLE("auto_Attr_Title", Sort, index)
};
