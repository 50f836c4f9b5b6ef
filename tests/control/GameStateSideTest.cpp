// The in-world state's side records: fighter records, unlocked functions, chat throttles and
// the random-name pools.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"
#include "control/GameStateFixture.h"
#include "data/ports/PromptPort.h"
#include "platform/Clock.h"

namespace controltest {
namespace {

// Little-endian bytes of the fighter replies, written by hand.
struct Bytes {
    std::vector<uint8_t> b;
    // The template type sets the width and the low byte goes first, so Put<uint16_t>(2) appends 2
    // and then 0. Callers name the type because a bare literal would be written as a four-byte
    // int.
    template <class T> Bytes& Put(T v) {
        for (size_t i = 0; i < sizeof(T); ++i) b.push_back(static_cast<uint8_t>(uint64_t(v) >> (8 * i)));
        return *this;
    }
    // The bit pattern is copied into an integer and written as eight bytes. Passing the double to
    // Put would convert its value instead, and 2.5 would be written as the integer 2.
    Bytes& Double(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return Put(bits);
    }
    // Id, bound flag, one limit, one spell.
    Bytes& Fighter(uint32_t id) {
        // The limit is stored under key 3 with value 2.5, and the spell id is 900 plus the
        // fighter's id. Fighter 7 therefore carries spell 907, which shows whose record was read.
        return Put<uint32_t>(id).Put<uint8_t>(1).Put<uint8_t>(1).Put<uint32_t>(3).Double(2.5).Put<uint8_t>(1).Put<uint32_t>(
            900 + id).Put<uint32_t>(2);
    }
    // An actor reply with k inner-core entries whose values are `value`.
    Bytes& Actor(uint8_t k, uint32_t value) {
        // The leading 1 says that an actor follows; a reply with 0 here ends at once.
        Put<uint8_t>(1).Fighter(1);
        Put<uint16_t>(2).Put<uint8_t>('H').Put<uint8_t>('i').Put<uint8_t>(0);  // name "Hi", not fighting
        Put<uint8_t>(1).Put<uint32_t>(4).Double(8.0);                           // attrs
        Put<uint8_t>(1).Put<uint32_t>(5).Put<uint8_t>(200);                     // attrXLTemps
        Put<uint8_t>(k);
        // Each entry is four 32-bit values, all the same, so checking the last of the four also
        // shows that the reader is still in step.
        for (uint8_t i = 0; i < k; ++i)
            for (int j = 0; j < 4; ++j) Put<uint32_t>(value);
        return *this;
    }
    NetBuffer Buffer() const { return NetBuffer(b, 0, static_cast<int>(b.size())); }
};

// Each test gets a fresh GameState over a small generated database, with the clock held at 100
// seconds and prompts collected in a vector. Replies are built with Bytes and handed to the state
// as the buffers it parses.
class SideStateTest : public ::testing::Test {
protected:
    SideStateTest()
        : tables({{"functionlock", {{{"Index", 20}}}},
                  {"GlobalValue", {{{"Id", 10016}, {"value", 0}}, {{"Id", 10010}, {"value", 10}}}},
                  {"randomname",
                   {{{"INT", 1}, {"INT1", 1}, {"STRING", "Li"}},
                    {{"INT", 2}, {"INT1", 4}, {"STRING", "Mei"}},
                    {{"INT", 3}, {"INT1", 6}, {"STRING", "ignored"}},
                    {{"INT", 4}, {"INT1", 5}, {"STRING", "~"}}}},
                  {"string_text_list",
                   {{{"stringID", (uint64_t{1} << 32) | 1052}, {"stringEN", "wait {0} s"}, {"stringCN", "wait {0} s"},
                     {"stringVN", "wait {0} s"}}}}}) {
        plaf::Clock::UseFake(100.0);
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { prompts.push_back(text); };
    }
    ~SideStateTest() override {
        // The prompt port outlives the test and its callback captures this fixture, so it is
        // emptied here.
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        plaf::Clock::UseReal();
    }

    GameStateTables tables;
    // The reference must be declared after the tables: their constructor replaces the GameState
    // instance, and a reference bound earlier would refer to the previous one.
    GameState& state = GameState::Instance();
    std::vector<std::string> prompts;
};

TEST_F(SideStateTest, PetFightersKeepTheirPositionsAndTheActorCoreResizesBothWays) {
    // Three slots follow the count, each starting with a presence byte. The middle slot is 0 and
    // has no record, so fighter 8 must land at index 2 and not move up to 1. The list after the
    // slots has a 16-bit count and the ids 7 and 8.
    NetBuffer pets = Bytes().Put<uint8_t>(3).Put<uint8_t>(1).Fighter(7).Put<uint8_t>(0).Put<uint8_t>(1).Fighter(8)
                         .Put<uint16_t>(2).Put<uint32_t>(7).Put<uint32_t>(8).Buffer();
    state.SetPetEnliveners(pets);
    ASSERT_EQ(state.PetEnlivener.size(), 3u);
    ASSERT_NE(state.GetEnlivener(0), nullptr);
    EXPECT_EQ(state.GetEnlivener(0)->Id, 7u);
    EXPECT_TRUE(state.GetEnlivener(0)->isBinding);
    EXPECT_EQ(state.GetEnlivener(0)->attrLimits.at(3), 2.5);
    EXPECT_EQ(state.GetEnlivener(0)->spells.at(0).id, 907u);
    EXPECT_EQ(state.GetEnlivener(1), nullptr);
    EXPECT_EQ(state.GetEnlivener(2)->Id, 8u);
    // Index 3 is one past the end; it and -1 give null just as the empty slot does.
    EXPECT_EQ(state.GetEnlivener(3), nullptr);
    EXPECT_EQ(state.GetEnlivener(-1), nullptr);
    EXPECT_EQ(state.AllEnlivener, (std::vector<uint32_t>{7, 8}));

    struct Case {
        uint8_t k;
        uint32_t value;
    };
    // The sizes go 3, 2, 4, so the list has to shrink and then grow. The value changes each time
    // as well, so an entry left from the previous reply would be noticed.
    for (const Case& c : {Case{3, 1}, Case{2, 5}, Case{4, 6}}) {
        NetBuffer reply = Bytes().Actor(c.k, c.value).Buffer();
        state.SetActor(reply);
        ASSERT_NE(state.HeroActor, nullptr);
        ASSERT_EQ(state.HeroActor->ndLvs.size(), c.k);
        for (const auto& entry : state.HeroActor->ndLvs) EXPECT_EQ(entry[3], c.value);
        // An empty buffer proves that the reader took exactly the bytes written; a field skipped
        // or read too wide would leave the two out of step.
        EXPECT_TRUE(reply.IsReadableEmpty());
    }
    EXPECT_EQ(state.HeroActor->name, "Hi");
    EXPECT_EQ(state.HeroActor->attrXLTemps.at(5), 200);
    NetBuffer absent = Bytes().Put<uint8_t>(0).Buffer();
    state.SetActor(absent);
    EXPECT_EQ(state.HeroActor->ndLvs.size(), 4u) << "a reply without an actor keeps the old one";
}

TEST_F(SideStateTest, UnlockPushAddsEveryPushedFunction) {
    // The full list starts with a 16-bit count, while the push below has none: its ids run to the
    // end of the buffer, eight bytes for two of them.
    NetBuffer full = Bytes().Put<uint16_t>(1).Put<uint32_t>(3).Buffer();
    state.LoadAllUnlockFunctions(full);
    NetBuffer push = Bytes().Put<uint32_t>(19).Put<uint32_t>(20).Buffer();
    state.OnPushUnlockFunctions(push);
    // Function 19 has no row in the functionlock table, which holds just 20, and is added all the
    // same.
    EXPECT_EQ(state.allUnlockFunctions, (std::set<uint32_t>{3, 19, 20}));
}

TEST_F(SideStateTest, ChannelThrottleOnASteppedClock) {
    using CT = ChatDef::ChannelType;
    std::map<CT, double> table;
    EXPECT_TRUE(state.CanSendMessageAndPromptError(CT::tWorld, table));
    // The table stores when the next message is allowed: now, 100, plus the interval of 10.
    EXPECT_DOUBLE_EQ(table[CT::tWorld], 110.0);
    plaf::Clock::Advance(3);
    // At 103 there are 110 - 103 = 7 seconds left, the number that the prompt shows.
    EXPECT_FALSE(state.CanSendMessageAndPromptError(CT::tWorld, table));
    EXPECT_EQ(prompts, (std::vector<std::string>{"wait 7 s"}));
    plaf::Clock::Advance(6.5);  // 9.5 s after the first: less than a second left
    // At 109.5 the remaining 0.5 counts as zero whole seconds, so the message passes although the
    // stored time has not been reached.
    EXPECT_TRUE(state.CanSendMessageAndPromptError(CT::tWorld, table));
    EXPECT_DOUBLE_EQ(table[CT::tWorld], 110.0) << "the entry does not move";
    plaf::Clock::Advance(1);
    EXPECT_TRUE(state.CanSendMessageAndPromptError(CT::tWorld, table));
    // The clock stands at 110.5 and its fraction is dropped: 110 + 10 gives 120, not 120.5.
    EXPECT_DOUBLE_EQ(table[CT::tWorld], 120.0) << "whole seconds of now plus the interval";

    // An interval of 0 never blocks, so three messages at the same instant all pass and the prompt
    // count below stays at one.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(state.CanSendMessageAndPromptError(CT::tTeam, table));
    EXPECT_EQ(GameState::GetChannelTimeByChannelType(CT::tTeam), 0u);
    EXPECT_EQ(GameState::GetChannelTimeByChannelType(CT::tGuild), 0u) << "no GlobalValue row";
    EXPECT_EQ(prompts.size(), 1u);

    state.RefreshSendMessageTime();
    EXPECT_TRUE(state.CanSendMessageAndPromptError());
}

TEST_F(SideStateTest, RandomNamePoolsIgnoreUnknownKinds) {
    // The old entry shows that InitRandomName rebuilds the pool and does not append to it.
    state.mMaleFirstName = {"old"};
    state.InitRandomName();
    EXPECT_EQ(state.mMaleFirstName, (std::vector<std::string>{"Li"}));
    // The INT1 column picks the pool: 1 gave Li, 4 gives Mei and 5 gives the symbol. Kind 6
    // matches none, so its name appears nowhere.
    EXPECT_EQ(state.mFamaleSecondName, (std::vector<std::string>{"Mei"}));
    EXPECT_EQ(state.mSymbols, (std::vector<std::string>{"~"}));
    EXPECT_TRUE(state.mMaleSecondName.empty());
    EXPECT_TRUE(state.mFamaleFirstName.empty());
}

TEST_F(SideStateTest, DuelStateAndOperatingCacheReset) {
    state.SetDuelTargetGuidAnDInsoloPk(ObjGUID(5), true);
    EXPECT_EQ(state.GetDuelTargetGuid(), ObjGUID(5));
    EXPECT_TRUE(state.GetInSoloPK());
    // Both the list and the hero's own value start out non-empty, so that the reset of each can be
    // seen.
    state.m_OperatingRankList = {OperatingRankItem{1, "Ann", 5}, OperatingRankItem{2, "Bob", 3}};
    state.OperatingSelfRankVal = 9;
    state.CleanOperatingCache();
    EXPECT_TRUE(state.m_OperatingRankList.empty());
    EXPECT_EQ(state.OperatingSelfRankVal, 0u);
}

} // namespace
} // namespace controltest
