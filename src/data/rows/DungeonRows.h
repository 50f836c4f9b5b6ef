// The dungeons: level sets and rewards of the level dungeons and the thousand-layer tower
// with its guardian, the secret place and the party dice rewards, the refine tower stages
// and statues, and the maze maps and rewards. Reward triples are parallel lists (item type
// ids, counts, flags words); a probability list holds one chance per entry beside it.
#pragma once

#include "data/rows/RowFamily.h"

// ---- tables read by the client

// A maze map, ten cells wide: cell (r, c), counted from 1, has the number (r-1)*10 + (c-1).
// startPoint and endPoint: row, then column. mazeMapData: per cell in cell-number order its
// passage bits (bit d: passage d open), then its room id.
class MazeMapData : public RowRecord {
#define MAZEMAPDATA_FIELDS(F)       \
    F(ID, uint32)                   \
    F(startPoint, list<uint32>)     \
    F(endPoint, list<uint32>)       \
    F(mazeMapData, list<uint32>)
    ROW_RECORD(MazeMapData, MAZEMAPDATA_FIELDS)
    ROW_TABLE("auto_Maze_Map_Data", Hash, ID)
};

// A maze difficulty (1 the first); the first rewardBox entry is the reward shown.
class MazeReward : public RowRecord {
#define MAZEREWARD_FIELDS(F)          \
    F(layers, uint32)                 \
    F(integral, uint32)               \
    F(rewardBox, list<uint32>)        \
    F(rewardBoxRad, list<uint32>)     \
    F(monsterLevel, uint32)           \
    F(tasks, list<uint32>)            \
    F(weights, list<uint32>)
    ROW_RECORD(MazeReward, MAZEREWARD_FIELDS)
    ROW_TABLE("auto_maze_reward", Hash, layers)
};

// A stage of the refine tower (1 to 4); the sum of monsterNumber is its monster count.
class RefineTower : public RowRecord {
#define REFINETOWER_FIELDS(F)               \
    F(id, uint32)                           \
    F(monsterId, list<uint32>)              \
    F(monsterNumber, list<uint32>)          \
    F(bossId, list<uint32>)                 \
    F(bossNumber, list<uint32>)             \
    F(isTogether, bool)                     \
    F(lastTime, uint32)                     \
    F(refreshInterval, uint32)              \
    F(bossPosition, list<float32>)          \
    F(insidePosition, list<float32>)        \
    F(monsterPosition, list<float32>)       \
    F(monsterRadius, list<float32>)
    ROW_RECORD(RefineTower, REFINETOWER_FIELDS)
    ROW_TABLE("auto_refine_tower", Hash, id)
};

// ---- loaded, with no reader in the client

// Win, loss and extra reward triples of a tower guardian challenge.
class levelGuardian : public RowRecord {
#define LEVELGUARDIAN_FIELDS(F)               \
    F(Id, uint32)                             \
    F(Map_Id, uint32)                         \
    F(win_Award_Type, list<uint32>)           \
    F(win_Award_Basic_Num, list<uint32>)      \
    F(win_Award_Flags, list<uint32>)          \
    F(lose_Award_Type, list<uint32>)          \
    F(lose_Award_Basic_Num, list<uint32>)     \
    F(lose_Award_Flags, list<uint32>)         \
    F(Extra_Award_Type, list<uint32>)         \
    F(Extra_Award_Num, list<uint32>)          \
    F(Extra_Award_Flags, list<uint32>)
    ROW_RECORD(levelGuardian, LEVELGUARDIAN_FIELDS)
    ROW_TABLE("auto_levelGuardian", Hash, Id)
};

class levelSeniorFB : public RowRecord {
#define LEVELSENIORFB_FIELDS(F) \
    F(Id, uint32)               \
    F(Player_Level, uint32)     \
    F(Picture_Name, string)
    ROW_RECORD(levelSeniorFB, LEVELSENIORFB_FIELDS)
    ROW_TABLE("auto_levelSeniorFB", Hash, Id)
};

class levelSeniorFB_set : public RowRecord {
#define LEVELSENIORFB_SET_FIELDS(F)                    \
    F(Id, uint32)                                      \
    F(Map_Id, uint32)                                  \
    F(Level_Award_Condition, list<uint32>)             \
    F(Level_Award_Type, list<uint32>)                  \
    F(Level_Award_Num, list<uint32>)                   \
    F(Level_Award_Flags, list<uint32>)                 \
    F(Level_Award_Probability, list<float32>)          \
    F(Level_UnboundAward_Condition, list<uint32>)      \
    F(Level_UnboundAward_ItemId, uint32)               \
    F(Level_UnboundAward_Type, list<uint32>)           \
    F(Level_UnboundAward_Num, list<uint32>)            \
    F(Level_UnboundAward_Flags, list<uint32>)          \
    F(Level_UnboundAward_Probability, list<float32>)   \
    F(Level_Landing_point, list<float32>)
    ROW_RECORD(levelSeniorFB_set, LEVELSENIORFB_SET_FIELDS)
    ROW_TABLE("auto_levelSeniorFB_set", Hash, Id)
};

class levelThousandLayerTower_set : public RowRecord {
#define LEVELTHOUSANDLAYERTOWER_SET_FIELDS(F)   \
    F(Id, uint32)                               \
    F(Map_Id, uint32)                           \
    F(Basic_Award_Type, list<uint32>)           \
    F(Basic_Award_Num, list<uint32>)            \
    F(Basic_Award_Flags, list<uint32>)          \
    F(Extra_Award_Type, list<uint32>)           \
    F(Extra_Award_Num, list<uint32>)            \
    F(Extra_Award_Flags, list<uint32>)          \
    F(Extra_Award_Probability, list<float32>)
    ROW_RECORD(levelThousandLayerTower_set, LEVELTHOUSANDLAYERTOWER_SET_FIELDS)
    ROW_TABLE("auto_levelThousandLayerTower_set", Hash, Id)
};

// Weighted choice of levelXYG_set rows.
class levelXYG : public RowRecord {
#define LEVELXYG_FIELDS(F)               \
    F(Id, uint32)                        \
    F(Level_Set_Id, list<uint32>)        \
    F(Level_Set_Weight, list<uint32>)
    ROW_RECORD(levelXYG, LEVELXYG_FIELDS)
    ROW_TABLE("auto_levelXYG", Hash, Id)
};

// The level-set rewards shared by levelXYG_set and levelYJFB_set.
#define LEVEL_SET_AWARD_FIELDS(F)               \
    F(Id, uint32)                               \
    F(Map_Id, uint32)                           \
    F(Basic_Award_Type, list<uint32>)           \
    F(Basic_Award_Num, list<uint32>)            \
    F(Basic_Award_Flags, list<uint32>)          \
    F(Basic_Award_Probability, list<float32>)   \
    F(Extra_Award_Condition, list<uint32>)      \
    F(Extra_Award_Type, list<uint32>)           \
    F(Extra_Award_Num, list<uint32>)            \
    F(Extra_Award_Flags, list<uint32>)          \
    F(Extra_Award_Probability, list<float32>)

class levelXYG_set : public RowRecord {
#define LEVELXYG_SET_FIELDS(F)   \
    LEVEL_SET_AWARD_FIELDS(F)    \
    F(Level_lv, uint32)          \
    F(Award_Special_Show, uint32)
    ROW_RECORD(levelXYG_set, LEVELXYG_SET_FIELDS)
    ROW_TABLE("auto_levelXYG_set", Hash, Id)
};

// Weighted choice of levelYJFB_set rows by player level.
class levelYJFB : public RowRecord {
#define LEVELYJFB_FIELDS(F)              \
    F(Id, uint32)                        \
    F(Player_Level, uint32)              \
    F(Level_Set_Id, list<uint32>)        \
    F(Level_Set_Weight, list<uint32>)
    ROW_RECORD(levelYJFB, LEVELYJFB_FIELDS)
    ROW_TABLE("auto_levelYJFB", Hash, Id)
};

class levelYJFB_set : public RowRecord {
#define LEVELYJFB_SET_FIELDS(F)  \
    LEVEL_SET_AWARD_FIELDS(F)    \
    F(Picture_Name, string)
    ROW_RECORD(levelYJFB_set, LEVELYJFB_SET_FIELDS)
    ROW_TABLE("auto_levelYJFB_set", Hash, Id)
};

// Party rewards by dice result.
class Dungeons_PartyReward : public RowRecord {
#define DUNGEONS_PARTYREWARD_FIELDS(F)     \
    F(index, uint32)                       \
    F(dice_number, list<uint32>)           \
    F(reward_itemID, list<uint32>)         \
    F(reward_itemValue, list<uint32>)      \
    F(reward_Flags, list<uint32>)          \
    F(monster_prototype, list<uint32>)
    ROW_RECORD(Dungeons_PartyReward, DUNGEONS_PARTYREWARD_FIELDS)
    ROW_TABLE("auto_Dungeons_PartyReward", Hash, index)
};

// ---- never loaded by the client

class dungeons_SecretPlace : public RowRecord {
#define DUNGEONS_SECRETPLACE_FIELDS(F) \
    F(play_lv, uint32)                 \
    F(creature_ordinaryID, uint32)     \
    F(creature_eliteID, uint32)
    ROW_RECORD(dungeons_SecretPlace, DUNGEONS_SECRETPLACE_FIELDS)
    ROW_TABLE("auto_dungeons_SecretPlace", Sort, play_lv)
};

class RefineTowerStatue : public RowRecord {
#define REFINETOWERSTATUE_FIELDS(F)     \
    F(id, uint32)                       \
    F(monsterId, list<uint32>)          \
    F(bossPosition, list<float32>)      \
    F(rotation, list<float32>)
    ROW_RECORD(RefineTowerStatue, REFINETOWERSTATUE_FIELDS)
    ROW_TABLE("auto_refinetower_statue", Hash, id)
};
