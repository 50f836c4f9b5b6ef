#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/DungeonRows.h"

namespace {
const std::vector<std::string> kLayouts{"dungeons.layout"};
}

TEST(DungeonRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(
        kLayouts, {"MazeMapData", "MazeReward", "RefineTower", "levelGuardian", "levelSeniorFB", "levelSeniorFB_set",
                   "levelThousandLayerTower_set", "levelXYG", "levelXYG_set", "levelYJFB", "levelYJFB_set",
                   "Dungeons_PartyReward"});
    EXPECT_EQ(order, (std::vector<std::string>{
                         "auto_levelGuardian", "auto_levelThousandLayerTower_set", "auto_levelXYG", "auto_levelXYG_set",
                         "auto_levelYJFB", "auto_levelYJFB_set", "auto_levelSeniorFB", "auto_levelSeniorFB_set",
                         "auto_Dungeons_PartyReward", "auto_Maze_Map_Data", "auto_maze_reward", "auto_refine_tower"}));
}

TEST(DungeonRows, ServerTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<dungeons_SecretPlace>(kLayouts, "dungeons_SecretPlace");
    morerows::CheckRecordFile<RefineTowerStatue>(kLayouts, "RefineTowerStatue");
}
