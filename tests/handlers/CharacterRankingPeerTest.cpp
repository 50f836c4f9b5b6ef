// Every message of the character and ranking families from the scripted game server on
// 127.0.0.1, with bodies written here, through the whole opcode table: each is handled (no
// pending warning, no read error) and leaves its mark on the hero, a player, a dropped object
// and the activity state.
#include <chrono>
#include <thread>

#include "features/activities/ActivityMgr.h"
#include "handlers/FamilyTestSupport.h"
#include "handlers/GameSessionHandler.h"
#include "handlers/RankingArenaHandlers.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "world/StaticObject.h"

namespace characterrankingpeertest {

namespace {

using nlohmann::json;
using playertest::CastingPlayer;

// One body field as a [type, value] pair. The type string is what the peer is told to write, so
// the value may be a plain int even for "f64" or "u64".
template <class V> json F(const char* type, V value) { return json::array({type, value}); }

// One "send" step for the peer's script. Left out, the fields default to an empty array, so
// Send(431) is a message without a body.
json Send(uint16_t opcode, json fields = json::array()) {
    return {{"step", "send"}, {"opcode", opcode}, {"fields", std::move(fields)}};
}

// Takes the fields by value, appends the numbers 0 to count - 1 as f64 and returns the longer
// array. The caller's own array is not changed.
json Doubles(json fields, int count) {
    for (int i = 0; i < count; ++i) fields.push_back(F("f64", i));
    return fields;
}

// Adds a fresh ActivityMgr to the family fixture. It is one shared instance, so switches or ranks
// left by another test would otherwise show up in the checks here.
class CharacterRankingPeerTest : public handlertest::FamilyTest<RankingArenaHandlers> {
protected:
    void SetUp() override {
        FamilyTest::SetUp();
        ActivityMgr::Instance() = {};
    }
    void TearDown() override {
        ActivityMgr::Instance() = {};
        FamilyTest::TearDown();
    }
};

// Runs one scripted connection from login to close, then reads the effects. The hero, player 7 and
// object 5 must exist before the messages arrive, because several bodies name them.
TEST_F(CharacterRankingPeerTest, EveryMessageOfBothFamiliesIsHandled) {
    SpawnHero();
    Other(7);
    SpawnStatic(5);
    // The same ids that Other(7) and SpawnStatic(5) use, so messages carrying them reach those
    // objects.
    const uint64_t player = Id(10, 7).value, drop = Id(2, 5).value;
    const json playerRow = json::array({F("u32", 7), F("string", "Bob"), F("u32", 30), F("u8", 2), F("u32", 0), F("string", ""),
                            F("u32", 0), F("u32", 30), F("u64", 0)});
    json rankPage = json::array({F("u8", 1), F("u32", 0), F("u32", 10), F("bool", false)});
    // The row's nine fields are appended one by one, not as a nested array, so the page is a flat
    // list of 4 + 2 * 9 = 22 fields.
    for (int row = 0; row < 2; ++row) rankPage.insert(rankPage.end(), playerRow.begin(), playerRow.end());
    // The peer sends nothing until it has received opcode 9, and its last step waits for the
    // client to close. Message 324 carries 24 + 87 * 3 = 285 doubles, the number of hero
    // attributes checked at the end.
    json steps = json::array({
        {{"step", "expect"}, {"opcode", 9}},
        Send(324, Doubles(json::array({F("u32", 4)}), 24 + 87 * 3)),
        Send(431), Send(433, json::array({F("u32", 1)})), Send(445),
        Send(454, json::array({F("u64", player), F("bool", true), F("u32", 5), F("u32", 2), F("string", "Storm"), F("bool", true)})),
        Send(473, json::array({F("u32", 9), F("bool", false), F("u8", 0), F("u8", 1), F("u32", 100), F("u32", 2)})),
        Send(474, json::array({F("i32", 1)})), Send(476),
        Send(480, json::array({F("u16", 1), F("u32", 7), F("u32", 0)})),
        Send(481, json::array({F("u64", player), F("u32", 6)})), Send(483),
        Send(485, json::array({F("u32", 3)})), Send(497),
        Send(620, Doubles(json::array({F("u64", player), F("u32", 1), F("u32", 2), F("u64", 3)}), 24 + 87)),
        Send(621), Send(622), Send(623), Send(624),
        Send(853, json::array({F("u8", 0), F("i32", 2), F("i32", 0)})),
        Send(286, rankPage),
        Send(288, json::array({F("u8", 0), F("u32", 0), F("u32", 10), F("bool", false), F("u32", 3), F("string", "Guild"),
                   F("string", ""), F("u64", 0)})),
        Send(326), Send(327, json::array({F("bool", true)})), Send(328, json::array({F("u32", 0)})), Send(329, json::array({F("u32", 0)})),
        Send(330, json::array({F("i8", 1), F("bool", false)})),
        Send(334, json::array({F("u64", drop), F("u8", 2), F("u8", 1), F("u64", 800), F("u64", 0), F("u32", 0)})),
        Send(335, json::array({F("u64", Id(2, 6).value)})),
        Send(390, json::array({F("i64", 0), F("u32", 1), F("u32", 2), F("u32", 3)})),
        Send(393, json::array({F("u32", 1), F("u32", 2), F("bool", true)})),
        Send(395), Send(397),
        Send(401, json::array({F("u32", 5), F("bool", true)})),
        {{"step", "wait_close"}}});
    nettest::ScriptedPeer peer(json{{"steps", steps}}.dump());
    // Capturing starts before the session exists, so the error and warning counts below cover
    // connecting as well as the messages.
    plaf::LogCapture log;
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    session.ConnectServer("127.0.0.1", peer.Port());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // ARENA_START is the sign that the script has been worked through. If it never comes, the loop
    // gives up after ten seconds and the assertion below fails with the peer's output instead of
    // hanging.
    while (!CountOf(MPETypes::ARENA_START) && std::chrono::steady_clock::now() < deadline) {
        session.Update();
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The client has to close first: the script ends in wait_close, so the peer cannot finish
    // while the connection is open.
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    ASSERT_EQ(CountOf(MPETypes::ARENA_START), 1u) << peer.Output();
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "not built yet"), 0u);

    const Player* bob = app->GetController<CastingPlayer>(Id(10, 7))->GetLocatable<Player>();
    // The ride name comes from message 454 and the title 6 from message 481, both addressed to
    // player 7.
    EXPECT_EQ(bob->pMountData.rideName, "Storm");
    EXPECT_EQ(bob->m_ShowTitleId, 6u);
    EXPECT_EQ(Hero::Instance().heroAtributes().size(), 24u + 87 * 3);
    EXPECT_TRUE(GameState::Instance().allUnlockFunctions.count(3));
    // Message 853 carries 0, 2, 0, which must leave the single entry 2 -> 0.
    EXPECT_EQ(ActivityMgr::Instance().m_activitySwitches, (std::map<int32_t, int32_t>{{2, 0}}));
    EXPECT_EQ(ActivityMgr::Instance().arenaPlayer.weekrank, 3u);
    // Message 334 names object 5 and message 335 names object 6, so the entry for 5 must still be
    // there after both.
    EXPECT_EQ(app->m_DropItemDir.count(Id(2, 5)), 1u);
    // These events may be raised by more than one message, so one or more is enough. The rank list
    // is counted exactly after the loop.
    for (MPETypes type : {MPETypes::RefreshHeroAttributes, MPETypes::MASK_WEAR_RIDE, MPETypes::RIDE_MOUNT_UPDATE,
                          MPETypes::PLAYER_UPDATE_GANG_NAME, MPETypes::FUNCTION_UNLOCK,
                          MPETypes::ORNAMENT_UPDATE_HOLE_INFO, MPETypes::GetPlayerAttributeData, MPETypes::EXAM_RANK_LIST,
                          MPETypes::BOSS_RANK_UPDATE, MPETypes::ENTER_BOSS_AREA, MPETypes::LEAVE_BOSS_AREA,
                          MPETypes::ARENA_INFO_UPDATE, MPETypes::ARENA_UPDATEBATTLELOGS})
        EXPECT_GE(CountOf(type), 1u) << static_cast<int>(type);
    EXPECT_EQ(CountOf(MPETypes::EXAM_RANK_LIST), 2u);
}

} // namespace

} // namespace characterrankingpeertest
