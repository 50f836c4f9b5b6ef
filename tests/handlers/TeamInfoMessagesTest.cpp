// The team window's settings requests round-trip and refuse their truncations; the team info
// carries its level range only when the window gives one.
#include <gtest/gtest.h>

#include "features/guild/team/TeamInfoRequests.h"
#include "net/DeclaredMessageTest.h"

namespace teaminfomessagestest {
DECLARED_MESSAGE_TESTS(TeamInfo, TeamInfoMessageTypes)
} // namespace teaminfomessagestest

TEST(TeamInfoMessageLayout, TheLevelsFollowTheTextOnlyWhenGiven) {
    CMsgTeamUpdateTeamInfo info;
    info.goalId = 2;
    info.goalText = "abc";
    NetBuffer bare;
    info.Write(bare);
    EXPECT_EQ(bare.ReadableBytes().size(), 4u + 2u + 3u) << "goal and text only";
    info.lowestLevel = 10;
    info.highestLevel = 400;
    NetBuffer ranged;
    info.Write(ranged);
    ASSERT_EQ(ranged.ReadableBytes().size(), 17u);
    CMsgTeamUpdateTeamInfo back;
    back.Read(ranged);
    EXPECT_EQ(back, info);
}
