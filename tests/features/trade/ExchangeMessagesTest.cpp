// The duel stake requests round-trip and refuse their truncations.
#include <gtest/gtest.h>

#include "features/trade/exchange/DuelMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class M> class DuelMessage : public ::testing::Test {};
template <class... A> struct DuelTestTypes;
template <class... A> struct DuelTestTypes<netmsg::TypeList<A...>> {
    using Types = ::testing::Types<A...>;
};
TYPED_TEST_SUITE(DuelMessage, DuelTestTypes<DuelMessageTypes>::Types);

TYPED_TEST(DuelMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

} // namespace
