// The move and missile messages round-trip and refuse their truncations; a missile start for
// several targets reads them to the end of the message.
#include <gtest/gtest.h>

#include "combat/presentation/SpellPresentationMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class... Messages> struct Types;
template <class... Messages> struct Types<netmsg::TypeList<Messages...>> {
    using List = ::testing::Types<Messages...>;
};

template <class M> class SpellPresentationMessage : public ::testing::Test {};
TYPED_TEST_SUITE(SpellPresentationMessage, Types<SpellPresentationMessageTypes>::List);

} // namespace

TYPED_TEST(SpellPresentationMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}
