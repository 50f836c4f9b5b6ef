/*
 * Runs the shared record check on five row classes against tasks.layout, inside a registry scope.
 * No table cache is loaded here.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/TaskRows.h"

namespace taskrowstest {

namespace {
const std::vector<std::string> kLayouts{"tasks.layout"};
}

TEST(TaskRows, UnloadedTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<FamilyTask>(kLayouts, "FamilyTask");
    morerows::CheckRecordFile<FishQuest>(kLayouts, "FishQuest");
    morerows::CheckRecordFile<JiangHuDaDaoQuest>(kLayouts, "JiangHuDaDaoQuest");
    morerows::CheckRecordFile<VolunteerArmyQuest>(kLayouts, "VolunteerArmyQuest");
    morerows::CheckRecordFile<CommerceQuestSet>(kLayouts, "CommerceQuestSet");
    // A default FishQuest must answer 0 as its key, so a fresh record never reports a leftover
    // value.
    EXPECT_EQ(FishQuest{}.GetTableKeyValue(), 0u);
}

} // namespace taskrowstest
