// The declared gain, quest-answer and cue messages round-trip and refuse their truncations.
#include <gtest/gtest.h>

#include "features/items/ItemGainMessages.h"
#include "features/quests/QuestCueMessages.h"
#include "net/MessageSamples.h"

namespace {

template <class... Lists> struct Join;
template <class... A, class... B> struct Join<netmsg::TypeList<A...>, netmsg::TypeList<B...>> {
    using Types = ::testing::Types<A..., B...>;
};

using Declared = Join<ItemGainMessageTypes, QuestCueMessageTypes>::Types;

template <class M> class ItemQuestMessage : public ::testing::Test {};
TYPED_TEST_SUITE(ItemQuestMessage, Declared);

} // namespace

TYPED_TEST(ItemQuestMessage, SampleRoundTripsAndEveryTruncationIsRefused) {
    nettest::CheckCodec(nettest::Sample<TypeParam>());
    nettest::CheckCodec(TypeParam{});
}
