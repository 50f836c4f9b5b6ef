/*
 * Loads generated medal and spirit tables through DBMgr and checks both their rows and the order
 * in which DBMgr lists them.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/MedalRows.h"

namespace {
const std::vector<std::string> kLayouts{"medals.layout"};
}

TEST(MedalRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"XunZhangFuMo", "XunZhangAttr", "XunZhangProcess", "WuXingProcess", "WuXingJinJie", "SpiritAttributeModel", "SpiritSuit", "SpiritSuitAttr"});
    // The order is DBMgr's, not the request's: XunZhangFuMo is asked for first but comes fifth.
    EXPECT_EQ(order, (std::vector<std::string>{"auto_WuXingJinJie", "auto_WuXingProcess", "auto_XunZhangAttr", "auto_XunZhangProcess", "auto_XunZhangFuMo", "auto_spirit_attribute_model", "auto_spirit_suit", "auto_spirit_suit_attr"}));
}
