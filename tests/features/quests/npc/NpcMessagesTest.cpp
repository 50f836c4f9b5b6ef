// The NPC dialog requests round-trip and refuse their truncations.
#include <gtest/gtest.h>

#include "features/quests/npc/NpcMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class... A> ::testing::Types<A...> AsTestTypes(netmsg::TypeList<A...>);
template <class M> class NpcMessage : public ::testing::Test {};
TYPED_TEST_SUITE(NpcMessage, decltype(AsTestTypes(NpcMessageTypes{})));

} // namespace

TYPED_TEST(NpcMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}
