// Team-leader follow of the local player: the back-to-team button's conditions, the team
// target mirrored and fought with the first affordable slot spell (the casts reaching the
// game-server peer on 127.0.0.1), the pause while a skill button is held, the ends of both
// follows, and the auto-combat reports of the input code. The walk back is in
// AutoPlayPeerTest.cpp.
#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/AppGame.h"
#include "combat/model/SpellSync.h"
#include "control/RecordedSession.h"
#include "control/TargetingFixture.h"
#include "features/guild/Team.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/JsonParse.h"
#include "platform/NavMesh.h"

namespace targettest {
namespace {

using V = plaf::Vector3;

constexpr uint32_t kFollowStrike = 301;  // the basic attack
constexpr uint32_t kFollowSlot = 302;    // slots 1 to 4: 302 to 305, cast distance 40
constexpr uint32_t kLeaderMap = 5;

// The hero stands at the origin in a team of three and is connected to a scripted peer. Tests
// drive the follow through me, then look at two records: the peer's received frames, read by
// Frames and Casts, for what was sent, and the event journal, counted by Posted, for what was
// announced inside the client.
class FollowLeader : public TargetingTest {
protected:
    std::vector<TestSpell> Spells() const override {
        std::vector<TestSpell> spells = {{kFollowStrike, {}, 2, 3}};
        for (uint32_t i = 0; i < 4; ++i) spells.push_back({kFollowSlot + i, {}, 2, 40});
        return spells;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TargetingTest::AddTables(layouts, tables, texts);
        layouts.push_back("maps.layout");
        // This is the one map row added here, so kLeaderMap + 1 can serve as a map that the table
        // does not know.
        tables.push_back({"MapInfo", {{{"Id", kLeaderMap}, {"type", 1}, {"strName", "Five"}}}});
    }
    void SetUp() override {
        TargetingTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked before the tables and the hero are used.
        if (HasFatalFailure()) return;
        JoinSpells();
        for (const TestSpell& s : Spells()) Learn(s.id);
        // With 60 mana the hero cannot pay 80 for spell 302 but can pay 10 for 303, 304 and 305.
        // The first affordable slot spell is therefore 303, which the casts are compared with.
        Mutable(kFollowSlot).MPCost = 80;  // more than the hero has
        for (uint32_t i = 1; i < 4; ++i) Mutable(kFollowSlot + i).MPCost = 10;
        Hero& h = Hero::Instance();
        h.SetS64Value(5, 60);  // mana
        // The basic attack takes index 0, which puts the four slot spells at indexes 1 to 4.
        h.m_RealEquipedCastSpells = {static_cast<int32_t>(kFollowStrike), static_cast<int32_t>(kFollowSlot),
                                     static_cast<int32_t>(kFollowSlot + 1), static_cast<int32_t>(kFollowSlot + 2),
                                     static_cast<int32_t>(kFollowSlot + 3)};
        Aim(GameSetting::AttackAim::Monster);
        // The walkable square runs from -50 to 50 on x and z. The wolves at z 30 and z -45 both
        // stand on it, so a follower that stays put does so by choice and not for lack of ground.
        plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(
            std::vector<plaf::NavMesh::Polygon>{{{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, 1}}));
        // The team: the leader on a known map, a member ranked before the hero, the hero.
        team.m_leaderGuid = kLeader;
        // The leader's map is read from this instance guid, so the leader is the one member that
        // needs a real one.
        Member(kLeader, InstGUID::MakeInstGuid(1, kLeaderMap, 1));
        Member(kEarly, {});
        Member(kHero, {});
        h.m_Team = &team;
        Connect();
        RecordEvents();
    }
    void TearDown() override {
        // The hero is a shared instance while the team is a member of this fixture, so the pointer
        // has to be dropped before the fixture goes.
        Hero::Instance().m_Team = nullptr;
        // The session is closed before the peer is asked to finish, so the peer does not wait on
        // an open connection.
        session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
        plaf::NavMesh::SetCurrent(nullptr);
        TargetingTest::TearDown();
    }
    void Member(ObjGUID guid, InstGUID inst) {
        auto member = std::make_shared<wupa_TeamMemberData>();
        member->objGUID = guid;
        member->instGUID = inst;
        member->isOnline = true;
        team.m_newMembers[guid] = member;
    }
    // The row belongs to the shared spell manager, so an edit is seen by all code that looks the
    // spell up afterwards. The id must be a loaded spell, because the pointer is dereferenced
    // directly.
    static SpellPrototype& Mutable(uint32_t id) {
        return const_cast<SpellPrototype&>(*SpellMgr::Instance().GetSpellPrototype(id));
    }
    // Returning from ConnectServer is not taken as being connected: the helper waits until the
    // peer has recorded a frame with opcode 9. Tests can then count casts on a working session.
    void Connect() {
        session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
        session.ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(PumpUntil([&] { return !Frames(9).empty(); })) << peer.Output();
    }
    // The wait runs on real time, since the peer answers over a real socket, while Step(0) runs
    // frames without advancing game time. The condition is tested first, so one that already holds
    // returns true without a single frame. On timeout the result is false and the caller decides
    // whether that is a failure.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            session.Update();
            Step(0);
        }
        return true;
    }
    // The decoded frames of `opcode` the peer received, in order.
    std::vector<nlohmann::json> Frames(int opcode) {
        // The whole record is read again on each call, so the result covers everything since the
        // connection, not just what is new. Lines that are not JSON objects are skipped.
        std::vector<nlohmann::json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            nlohmann::json frame = plaf::ParseJson(line);
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame.value("decoded", nlohmann::json()));
        }
        return out;
    }
    std::vector<uint32_t> Casts() {
        // The condition is never true on purpose: this runs frames for the full 0.15 seconds so
        // that the follow has time to cast. The false result is expected and ignored.
        PumpUntil([] { return false; }, 0.15);
        // Frames already sent may not be in the peer's file yet, so the list is read only after
        // this wait.
        EXPECT_TRUE(nettest::AwaitRecorded(session, peer)) << peer.Output();
        std::vector<uint32_t> ids;
        for (const nlohmann::json& cast : Frames(165)) ids.push_back(cast.value("spell_id", 0u));
        return ids;
    }
    size_t Posted(MPETypes type) const {
        // The trailing space ends the number: without it, a search for event 1 would also count
        // the lines of event 12.
        const std::string prefix = "event " + std::to_string(static_cast<int>(type)) + " ";
        return static_cast<size_t>(std::count_if(journal.begin(), journal.end(),
                                                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }
    void Follow() {
        // The tests using this helper need the fixture's default team, where the hero is a member
        // and the leader's map is known.
        me->StartFollowLeader();
        ASSERT_TRUE(Hero::Instance().IsFollowLeader());
    }

    static constexpr ObjGUID kLeader = ObjGUID::MakeGuid(1, 10, 50);
    static constexpr ObjGUID kEarly = ObjGUID(1);  // ranked before the hero among the online members
    Team team;
    // The peer is declared before the session, so the session is destroyed first and its port
    // exists when Connect asks for it.
    nettest::ScriptedPeer peer{nettest::ReadPeerScript("follow_leader.json")};
    GameSession session;
};

// The refused cases come before the accepted one, because IsFollowLeader keeps its value between
// calls. Once it were true, a later refusal could not be told from success.
TEST_F(FollowLeader, TheBackToTeamButtonNeedsAMemberWhoIsNotTheLeaderAndAKnownLeaderMap) {
    Hero& h = Hero::Instance();
    h.m_Team = nullptr;
    me->StartFollowLeader();
    EXPECT_FALSE(h.IsFollowLeader()) << "no team";
    h.m_Team = &team;
    team.m_leaderGuid = kHero;
    me->StartFollowLeader();
    EXPECT_FALSE(h.IsFollowLeader()) << "the leader";
    team.m_leaderGuid = kLeader;
    team.m_newMembers[kLeader]->instGUID = InstGUID::MakeInstGuid(1, kLeaderMap + 1, 1);
    me->StartFollowLeader();
    EXPECT_FALSE(h.IsFollowLeader()) << "the leader's map is not in the map table";
    team.m_newMembers[kLeader]->instGUID = InstGUID::MakeInstGuid(1, kLeaderMap, 1);
    me->StartFollowLeader();
    EXPECT_TRUE(h.IsFollowLeader());
    EXPECT_EQ(team.GetMenberIndexByGuid(kHero), 2);
}

TEST_F(FollowLeader, TheFollowerFightsTheTeamTargetWithItsFirstAffordableSlotSpellWithinCastDistance) {
    Follow();
    // At distance 30 this wolf is within the slot spells' cast distance of 40; the other one, at
    // 45, is just outside it.
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 30});
    CreatureController* far = Beast(2, kWolf, {0, 0, -45});
    ASSERT_TRUE(wolf && far);
    team.m_TargetGuid = G(wolf);
    me->UpdateAutoCombat(0.05f);
    EXPECT_EQ(me->GetChoosedTargetId(), G(wolf));
    EXPECT_EQ(me->TargetGuidNew(), G(wolf));
    // Each frame of the follow presses again; the server's cooldowns space the casts out.
    const std::vector<uint32_t> casts = Casts();
    // The comparison below builds its expected list from the number of casts, as that number
    // depends on timing. An empty list would equal itself, so it is ruled out here.
    ASSERT_FALSE(casts.empty());
    EXPECT_EQ(casts, std::vector<uint32_t>(casts.size(), kFollowSlot + 1))
        << "the first slot spell costs more mana than the hero has";

    team.m_TargetGuid = G(far);
    me->UpdateAutoCombat(0.05f);
    EXPECT_EQ(me->GetChoosedTargetId(), G(far));
    // The first call lets casts at the near wolf that are still under way arrive and be counted.
    // The second runs another 0.15 seconds, and an unchanged total shows that nothing was cast at
    // the far one.
    const size_t sent = Casts().size();
    EXPECT_EQ(Casts().size(), sent) << "beyond the cast distance nothing is cast";
    EXPECT_FALSE(me->Movement()->InAutoNaving()) << "and the follower does not walk to it";
    EXPECT_EQ(me->PositionReal(), (V{0, 0, 0}));

    team.m_TargetGuid = ObjGUID::ObjGUID_NULL;
    me->UpdateAutoCombat(0.05f);
    EXPECT_EQ(me->GetChoosedTargetId(), ObjGUID::ObjGUID_NULL) << "no team target, no selection";
}

TEST_F(FollowLeader, HoldingASkillButtonPausesTheStepUntilTheFrameAfterRelease) {
    Follow();
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 30});
    ASSERT_NE(wolf, nullptr);
    team.m_TargetGuid = G(wolf);
    me->InManulControll = true;
    me->UpdateAutoCombat(0.05f);
    // The empty selection shows that the held button stops the step before the team target is
    // taken over, not merely before the cast.
    EXPECT_EQ(me->GetChoosedTargetId(), ObjGUID::ObjGUID_NULL);
    me->InManulControll = false;
    me->UpdateAutoCombat(0.05f);
    EXPECT_EQ(me->GetChoosedTargetId(), G(wolf));
}

TEST_F(FollowLeader, EndingTheFollowsPostsTheirEventsAndLeavesAutoPlay) {
    Follow();
    // Starting the follow may post events of its own, so the journal is emptied before the end is
    // measured.
    journal.clear();
    me->EndFollowLeader();
    Step();
    EXPECT_FALSE(Hero::Instance().IsFollowLeader());
    EXPECT_GE(Posted(MPETypes::AUTO_COMBAT_STATE_CHANGE), 1u);
    journal.clear();
    me->EndFollowLeader();
    Step();
    EXPECT_EQ(Posted(MPETypes::AUTO_COMBAT_STATE_CHANGE), 0u) << "only while following";

    // With an argument this sets the flag; without one, as below, it reads it. The follow is set
    // up by hand here, flag and member guid together.
    Hero::Instance().IsFollowTeamMember(true);
    team.m_FollowMemberGuid = kEarly;
    // Auto play is started first, as the check that it has been left would otherwise hold from the
    // beginning.
    GameState::Instance().StartAutoTrigger(5, 9, 100);
    me->EndFollowTeamMember();
    Step();
    EXPECT_FALSE(Hero::Instance().IsFollowTeamMember());
    EXPECT_EQ(team.m_FollowMemberGuid, ObjGUID::ObjGUID_NULL);
    EXPECT_FALSE(GameState::Instance().IsAutoTrigger()) << "auto play is left";
    EXPECT_EQ(Posted(MPETypes::TEAM_LIST_UPDATE), 1u);
}

TEST_F(FollowLeader, BreakingIntoTheAutoCombatReportsItAndEndingItSwitchesItOffOnce) {
    app->SetIsAutoControl(true);
    me->m_bIsPressedCastSpellToChoosedTarget = true;
    // Events from switching auto combat on are delivered in this frame and then cleared, so the
    // count below belongs to the break alone.
    Step();
    journal.clear();
    me->BreakAutoCombat(true, true);
    Step();
    EXPECT_EQ(Posted(MPETypes::AUTO_COMBAT_STATE_CHANGE), 1u);
    EXPECT_FALSE(me->m_bIsPressedCastSpellToChoosedTarget);
    EXPECT_TRUE(me->IsInAutoCombat()) << "the report does not switch it off";

    journal.clear();
    me->EndAutoCombat(true);
    // The second call finds auto combat already off and must add no event, which is why exactly
    // one is expected after both.
    me->EndAutoCombat(true);
    Step();
    EXPECT_FALSE(me->IsInAutoCombat());
    EXPECT_EQ(Posted(MPETypes::END_AUTO_COMBAT), 1u);
}

} // namespace
} // namespace targettest
