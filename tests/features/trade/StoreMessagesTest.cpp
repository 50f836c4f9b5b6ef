// The store requests and reply records round-trip and refuse their truncations.
#include <gtest/gtest.h>

#include "features/trade/store/SellListReply.h"
#include "features/trade/store/StoreMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class... Lists> struct JoinStoreTypes;
template <class... A, class... B> struct JoinStoreTypes<netmsg::TypeList<A...>, netmsg::TypeList<B...>> {
    using Types = ::testing::Types<A..., B...>;
};

template <class M> class StoreMessage : public ::testing::Test {};
using StoreMessagesAndReplies = JoinStoreTypes<StoreMessageTypes, StoreReplyTypes>::Types;
TYPED_TEST_SUITE(StoreMessage, StoreMessagesAndReplies);

TYPED_TEST(StoreMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

} // namespace
