// The team window's settings requests round-trip and refuse their truncations; the team info
// carries its level range only when the window gives one.
#include <gtest/gtest.h>

#include "features/guild/team/TeamInfoRequests.h"
#include "net/MessageSamples.h"

namespace {

template <class... M> struct TeamInfoTypes;
template <class... M> struct TeamInfoTypes<netmsg::TypeList<M...>> {
    using Types = ::testing::Types<M...>;
};

template <class M> class TeamInfoMessage : public ::testing::Test {};
TYPED_TEST_SUITE(TeamInfoMessage, TeamInfoTypes<TeamInfoMessageTypes>::Types);

} // namespace

TYPED_TEST(TeamInfoMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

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
