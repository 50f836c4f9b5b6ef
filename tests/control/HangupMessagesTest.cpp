// The offline hang-up and auto-combat messages: every one round-trips and refuses its
// truncations.
#include <gtest/gtest.h>

#include "control/hangup/HangupMessages.h"
#include "net/MessageSamples.h"

namespace hangupmessagestest {

namespace {

template <class... Messages> struct Types;
template <class... Messages> struct Types<netmsg::TypeList<Messages...>> {
    using List = ::testing::Types<Messages...>;
};

template <class M> class HangupMessage : public ::testing::Test {};
TYPED_TEST_SUITE(HangupMessage, Types<HangupMessageTypes>::List);

TYPED_TEST(HangupMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}

} // namespace

} // namespace hangupmessagestest
