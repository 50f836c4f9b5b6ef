/*
 * Passes eleven ornament record names from one layout to the shared DBMgr check and compares the
 * table order it returns with a fixed list.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/OrnamentRows.h"

namespace {
const std::vector<std::string> kLayouts{"ornaments.layout"};
}

TEST(OrnamentRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order = morerows::LoadThroughDBMgr(kLayouts, {"ShiPinYangCheng", "ShiPinYangChengAttr", "ShiPinHunYu", "ShiPinHunYuAttr", "ShiPinHunYuSuit", "ShiPinXiLian", "ShiPinXiLianAttr", "ShiPinXiLianCost", "ShiPinXiLianQuality", "ShiPinJianDin", "ShiPinSuiPian"});
    // ShiPinJianDin is requested tenth but loads first, so sorting this list to match the request
    // would break the test.
    EXPECT_EQ(order, (std::vector<std::string>{"auto_ShiPinJianDin", "auto_ShiPinSuiPian", "auto_ShiPinYangCheng", "auto_ShiPinYangChengAttr", "auto_ShiPinXiLian", "auto_ShiPinXiLianAttr", "auto_ShiPinXiLianCost", "auto_ShiPinXiLianQuality", "auto_ShiPinHunYu", "auto_ShiPinHunYuAttr", "auto_ShiPinHunYuSuit"}));
}
