/*
 * Loads the achievement table and the two notice tables through DBMgr from one layout and requires
 * their auto_ names back in the order they were asked for.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/rows/AchievementRows.h"

namespace {
const std::vector<std::string> kLayouts{"achievements.layout"};
}

TEST(AchievementRows, LoadedTablesFillTheirFieldsInLoadOrder) {
    auto order =
        morerows::LoadThroughDBMgr(kLayouts, {"achievement", "Public_NoticeServer", "Public_NoticePlayer"}, 3);
    EXPECT_EQ(order, (std::vector<std::string>{"auto_achievement", "auto_Public_NoticeServer",
                                               "auto_Public_NoticePlayer"}));
}
