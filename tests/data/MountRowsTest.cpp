/*
 * Passes nine record names from one layout to the shared DBMgr check and compares the table order
 * it returns with a fixed list.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/MountRows.h"

namespace {
const std::vector<std::string> kLayouts{"mounts.layout"};
}

TEST(MountRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"MountPrototype", "MountSkill", "HorseQiCheng", "MaJuAttr", "MaJuWeight", "HorseGenGu", "HorseGenGuWeight", "HorseSkill", "HorseSkillHole"});
    // Load order differs from request order: MountPrototype is asked for first, yet its table
    // comes eighth.
    EXPECT_EQ(order, (std::vector<std::string>{"auto_HorseQiCheng", "auto_HorseGenGu", "auto_HorseGenGuWeight", "auto_HorseSkillHole", "auto_HorseSkill", "auto_MaJuWeight", "auto_MaJuAttr", "auto_mount_prototype", "auto_mount_skill"}));
}
