// The declared activity requests and the service counter record round-trip and refuse their
// truncations.
#include <gtest/gtest.h>

#include "features/activities/ActivityMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class... M> struct AsTypes;
template <class... M> struct AsTypes<netmsg::TypeList<M...>> {
    using Types = ::testing::Types<M...>;
};

template <class M> class ActivityMessage : public ::testing::Test {};
TYPED_TEST_SUITE(ActivityMessage, AsTypes<ActivityMessageTypes>::Types);

} // namespace

TYPED_TEST(ActivityMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

TEST(ActivityMessageLayout, TheServiceRecordIsTwentyEightBytes) {
    NetBuffer buffer;
    nettest::Sample<VipServiceInfo>().Write(buffer);
    EXPECT_EQ(buffer.ReadableBytes().size(), VipServiceInfo::kSize);
}
