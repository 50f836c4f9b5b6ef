// The declared siege, devil-land and player-kill mode requests round-trip and refuse their
// truncations; the mode travels as one signed byte.
#include <gtest/gtest.h>

#include "features/guild/siege/SiegeMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class... M> struct AsTypes;
template <class... M> struct AsTypes<netmsg::TypeList<M...>> {
    using Types = ::testing::Types<M...>;
};

template <class M> class SiegeMessage : public ::testing::Test {};
TYPED_TEST_SUITE(SiegeMessage, AsTypes<SiegeMessageTypes>::Types);

} // namespace

TYPED_TEST(SiegeMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

TEST(SiegeMessageLayout, TheModeIsOneSignedByteAndTheChargeNineBytes) {
    CMsgChangePkMode mode;
    mode.mode = -1;
    NetBuffer a;
    mode.Write(a);
    EXPECT_EQ(a.ReadableBytes().size(), 1u);
    CMsgMagicTrialMosterSetCharge charge;
    charge.status = 2;
    charge.expense = 5000000000ull;
    NetBuffer b;
    charge.Write(b);
    ASSERT_EQ(b.ReadableBytes().size(), 9u);
    EXPECT_EQ(b.ReadableBytes()[0], 2u);
}
