/*
 * Loads the eight tables built from one layout through the database manager and checks the
 * sequence in which they report, as the row types must take their fields in that order.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/ReputationRows.h"

namespace {
const std::vector<std::string> kLayouts{"reputation.layout"};
}

TEST(ReputationRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"ReputAttDesign", "ReputAtt", "ReputCost", "Reputation_Lvl", "Reputation_Show_Tips", "Reputation_prototype", "ChengHaoDesign", "Attr_Title"});
    // Attr_Title is requested seventh after the others yet reports first.
    EXPECT_EQ(order, (std::vector<std::string>{"auto_Attr_Title", "auto_ReputAtt", "auto_ReputAttDesign", "auto_ReputCost", "auto_Reputation_prototype", "auto_Reputation_Lvl", "auto_Reputation_Show_Tips", "auto_ChengHaoDesign"}));
}
