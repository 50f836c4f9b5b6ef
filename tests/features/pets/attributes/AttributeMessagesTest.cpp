// The attribute requests and replies round-trip and refuse their truncations.
#include <gtest/gtest.h>

#include "features/pets/attributes/AttributeMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class List> struct AsTypes;
template <class... M> struct AsTypes<netmsg::TypeList<M...>> {
    using Types = ::testing::Types<M...>;
};

template <class M> class AttributeMessage : public ::testing::Test {};
TYPED_TEST_SUITE(AttributeMessage, AsTypes<AttributeMessageTypes>::Types);

TYPED_TEST(AttributeMessage, SampleRoundTripsAndEveryTruncationIsRefused) { nettest::CheckCodec(nettest::Sample<TypeParam>()); }

} // namespace
