// The reading and writing code of the records of DungeonRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/DungeonRows.h"

ROW_RECORD_INSTANCE(MazeMapData)
ROW_RECORD_INSTANCE(MazeReward)
ROW_RECORD_INSTANCE(RefineTower)
ROW_RECORD_INSTANCE(levelGuardian)
ROW_RECORD_INSTANCE(levelSeniorFB)
ROW_RECORD_INSTANCE(levelSeniorFB_set)
ROW_RECORD_INSTANCE(levelThousandLayerTower_set)
ROW_RECORD_INSTANCE(levelXYG)
ROW_RECORD_INSTANCE(levelXYG_set)
ROW_RECORD_INSTANCE(levelYJFB)
ROW_RECORD_INSTANCE(levelYJFB_set)
ROW_RECORD_INSTANCE(Dungeons_PartyReward)
ROW_RECORD_INSTANCE(dungeons_SecretPlace)
ROW_RECORD_INSTANCE(RefineTowerStatue)
