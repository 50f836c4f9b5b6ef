#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/NpcFunctionRows.h"

namespace {
const std::vector<std::string> kLayouts{"npc_functions.layout"};
}

TEST(NpcFunctionRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"npc_function", "npc_function_branch", "ProductionMake",
                                                      "ProductionSkills", "ExamQuestionBank", "ExamRankAward"});
    EXPECT_EQ(order, (std::vector<std::string>{"auto_ExamQuestionBank", "auto_ExamRankAward", "auto_npc_function",
                                               "auto_npc_function_branch", "auto_ProductionSkills",
                                               "auto_ProductionMake"}));
}

TEST(NpcFunctionRows, UnloadedTablesRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<NpcTraveller>(kLayouts, "NpcTraveller");
    morerows::CheckRecordFile<LowBookExp>(kLayouts, "LowBookExp");
}
