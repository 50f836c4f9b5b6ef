// The codec check that runs over every declared message of the session, one test file per
// message family (<Family>MessagesTest.cpp, each with only its family's header): the filled
// sample and the empty message round-trip and refuse every truncation, and the sample's dump
// is one line that starts with the record's name. Every message type list of src/ is named by
// one DECLARED_MESSAGE_TESTS line of tests/ (DeclaredMessageListsTest.cpp checks it), in the
// test program of the list's folder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "MessageSamples.h"
#include "net/NetMessage.h"

namespace nettest {

// The families, in the order their tests are numbered: a family's typed tests are named
// DeclaredMessage/<100 * family + index>, so that the names stay unique across the files
// (ctest lists each by its type: DeclaredMessage.SampleRoundTripsAndEveryTruncationIsRefused<CMsgPing>).
enum class MessageFamily {
    Connection,
    WorldEntry,
    Request,
    WorldObject,
    Chat,
    GuildTrade,
    Commerce,
    MoveSpeed,
    MapEntry,
    Map,
    MainScreen,
    Revive,
    Item,
    Growth,
    Mail,
    Guild,
    Team,
    Auction,
    Protocol,  // the RPC trailers and the tests' own messages (NetMessageTest.cpp)
    // Then the lists added since, each tested in the program of its folder: those of the
    // folders above net/, and any new list (of net/ too), each new one at the end.
    SpellPresentation,
    ItemGain,
    QuestCue,
    Siege,
    Activity,
    Welfare,
    PlayerShop,
    Duel,
    Store,
    StoreReply,
    Teleport,
    QuestRequest,
    Npc,
    Soul,
    Pet,
    Eidolon,
    Attribute,
    Hangup,
    Movement,
    TeamInfo,
    Hosting,
    ContactPopup,
    ItemStorage,
    SpellCast,
    TeamHandler,
    SkillBook,
};

inline constexpr int kFamilyTestSpan = 100;

template <class List> struct DeclaredTypes;
template <class... Messages> struct DeclaredTypes<netmsg::TypeList<Messages...>> {
    using Types = ::testing::Types<Messages...>;
    static constexpr size_t kCount = sizeof...(Messages);
};

template <MessageFamily Family> struct DeclaredTestNames {
    template <class M> static std::string GetName(int index) {
        return std::to_string(static_cast<int>(Family) * kFamilyTestSpan + index);
    }
};

template <class M> void CheckDeclared() {
    CheckCodec(Sample<M>());
    CheckCodec(M{});
    std::string dump = Sample<M>().Dump();
    EXPECT_EQ(dump.find('\n'), std::string::npos) << dump;
    EXPECT_EQ(dump.rfind(M::kName, 0), 0u) << dump;
}

} // namespace nettest

// The typed test of one family, at the scope of its file's own namespace:
// DECLARED_MESSAGE_TESTS(Chat, ChatMessageTypes).
#define DECLARED_MESSAGE_TESTS(Family, List)                                                                   \
    static_assert(::nettest::DeclaredTypes<List>::kCount <= ::nettest::kFamilyTestSpan,                       \
                  "a family's tests are numbered within its span");                                            \
    template <class M> class DeclaredMessage : public ::testing::Test {};                                      \
    TYPED_TEST_SUITE(DeclaredMessage, ::nettest::DeclaredTypes<List>::Types,                                   \
                     ::nettest::DeclaredTestNames<::nettest::MessageFamily::Family>);                          \
    TYPED_TEST(DeclaredMessage, SampleRoundTripsAndEveryTruncationIsRefused) {                                 \
        ::nettest::CheckDeclared<TypeParam>();                                                                 \
    }
