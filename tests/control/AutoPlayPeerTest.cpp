// Auto play on the stepped clock with the game-server peer on 127.0.0.1 recording what the hero
// sends. The auto trigger: the walk to the nearest matching static object, at most one object
// interaction (134) a second within its interaction distance and the margin, an object no walk
// reaches, and the frames on which it waits (an auto-way runs, the hero casts, the quest is not
// the open auto-quested one). Team-leader follow: the walk back to the anchor (40s, then a
// final 41 at the hero's keep distance).
#include <gtest/gtest.h>

#include <memory>

#include "control/GameState.h"
#include "control/HeroOnPeer.h"
#include "control/MovementComponent.h"
#include "data/rows/QuestRows.h"
#include "features/guild/Team.h"
#include "features/quests/QuestFeed.h"
#include "features/quests/QuestLog.h"
#include "features/quests/QuestStorage.h"
#include "world/ControllerClasses.h"
#include "world/StaticObjectController.h"
#include "world/WorldBodyWriter.h"

namespace autoplaypeertest {

namespace {

using V = plaf::Vector3;

constexpr uint32_t kChest = 60, kQuest = 400, kOtherQuest = 401;
constexpr uint32_t kByPrototype = 5;  // quest object type: a static object by prototype
// Written into the chest's table row as its interaction distance, and used by the tests to place a
// chest just within reach or to tell how far a walk may have come.
constexpr float kBest = 2;

// A hero at the origin who holds one open quest under key 1, already marked as the auto-quested
// one. Tests add chests, start the trigger and read from the peer's record what was sent.
class AutoTriggerPeer : public controltest::HeroOnPeerTest {
protected:
    AutoTriggerPeer() : HeroOnPeerTest(nettest::ReadPeerScript("follow_leader.json")) {}
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   Json& texts) override {
        // The base adds its own tables first; the rows below are appended to them, not put in
        // their place.
        HeroOnPeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("creatures.layout");
        tables.push_back({"SObjPrototype", {{{"sobjTypeId", kChest}, {"triggerSpellID", 1}, {"interactiveBestDist", kBest}}}});
        // One condition not reached: the quest is not finished.
        layouts.push_back("quests.layout");
        const Json condition = {{"conditionType", 19}, {"conditionIds", Json::array()}, {"conditionNum", 1},
                                {"conditionArgs", Json::array()}, {"conditionFlags", Json::array()},
                                {"forNavInfo", {{"objType", 0}, {"objID", 0}, {"objMinLv", 0}, {"objMaxLv", 0}}}};
        const Json quest = {{"questTypeID", kQuest}, {"questConditions", Json::array({condition})}};
        tables.push_back({"QuestPrototype", Json::array({quest})});
    }
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        // A failed ASSERT in the base's SetUp() returns from that function alone. Without this
        // check the lines below would go on with a hero that may not exist.
        if (HasFatalFailure()) return;
        ControllerClasses::Register(2, ControllerClassOf<StaticObjectController>("StaticObjectController"));
        GameState& state = GameState::Instance();
        state.InstanceGuid = InstGUID::MakeInstGuid(1, 5, 3);
        Hero& me = Hero::Instance();
        me.m_QuestStorage = std::make_shared<QuestStorage>(&me);
        questfeed::Accept(*me.m_QuestStorage, 1, kQuest, {0});
        log = me.m_QuestStorage->GetQuestLogByKey(1);
        ASSERT_NE(log, nullptr);
        // The quest is marked by writing the two fields directly. No auto-quest run is started
        // this way, so a walk seen in a test comes from the trigger or from the test itself.
        state.m_pQuestProto4AutoQuesting = log->GetQuestProto();
        state.m_questUniqueKey4AutoQuesting = 1;
        hero->SetPositionReal({0, 0, 0});
        ctrltest::ControllerTest::hero = hero;  // the local player a click is sent for
        Step(kFrame);
    }
    void TearDown() override {
        // The storage was built around the Hero singleton, which outlives the test, so it is
        // dropped here. The log pointer belongs to that storage and must not be used afterwards.
        Hero::Instance().m_QuestStorage.reset();
        HeroOnPeerTest::TearDown();
    }
    StaticObjectController* Chest(uint32_t uid, V pos) { return SpawnStatic(kChest, uid, pos); }
    // The objects the peer was asked to interact with, in order.
    std::vector<uint64_t> Clicks() {
        // Gives the peer time to write down what is still on its way. The record is then read from
        // its beginning, so the result counts all clicks of the test so far and not those since
        // the last call.
        EXPECT_TRUE(server.Settle(0.1)) << peer.Output();
        std::vector<uint64_t> targets;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            // Parsing without exceptions turns a line that is not valid JSON into a discarded
            // value, which fails is_object() below and is skipped.
            Json frame = Json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == 134) targets.push_back(frame["decoded"]["target"].get<uint64_t>());
        }
        return targets;
    }
    void StepFor(double seconds) {
        // The small margin absorbs rounding in the summed time. Ten additions of 0.1, for
        // instance, give slightly less than 1, and without the margin an eleventh frame would run.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Step(kFrame);
    }

    // The quest's progress message (114) with the IsFinished bit or without.
    void Finished(bool finished) {
        // The progress stays at 0 and just the last argument changes, so the rows of a test differ
        // in the finished bit alone.
        questfeed::Progress(*Hero::Instance().GetQuestStorage(), 1, kQuest, {0}, finished ? 1 : 0);
    }
    QuestLog* log = nullptr;
};

// Both chests match the trigger, one exactly at the interaction distance and one 20 metres behind
// the hero, so the clicks show which was chosen.
TEST_F(AutoTriggerPeer, WithinReachTheNearestObjectIsClickedAtMostOnceASecond) {
    StaticObjectController* near = Chest(7, {0, 0, kBest});
    StaticObjectController* far = Chest(8, {0, 0, -20});
    ASSERT_TRUE(near && far);
    GameState& state = GameState::Instance();
    state.StartAutoTrigger(kByPrototype, kChest, kQuest);
    // Stops on the frame that brought the first click, within 40 frames at most. The times below
    // are therefore counted from that click.
    for (int frame = 0; frame < 40 && Clicks().empty(); ++frame) Step(kFrame);
    ASSERT_EQ(Clicks(), std::vector<uint64_t>{near->Guid.value});
    EXPECT_FALSE(state.IsAutoWay());
    StepFor(0.9);
    EXPECT_EQ(Clicks().size(), 1u) << "not again within the second";
    // Together with the 0.9 seconds above this makes 1.1, so the second click must fall between
    // 0.9 and 1.1 seconds after the first.
    StepFor(0.2);
    EXPECT_EQ(Clicks(), (std::vector<uint64_t>{near->Guid.value, near->Guid.value}));
}

TEST_F(AutoTriggerPeer, OutOfReachTheHeroWalksToTheObject) {
    StaticObjectController* chest = Chest(7, {0, 0, 20});
    ASSERT_NE(chest, nullptr);
    GameState& state = GameState::Instance();
    // More than a second passes before the start, so the limit of one click a second has no hold
    // on the single frame tested below.
    StepFor(1.2);
    state.StartAutoTrigger(kByPrototype, kChest, kQuest);
    Step(kFrame);
    EXPECT_TRUE(state.IsAutoWay());
    EXPECT_EQ(state.m_autoTriggerTargetGuid, chest->Guid);
    StepFor(0.5);
    // After half a second the hero must be between z = 1 and z = 18, that is 20 minus the
    // interaction distance of 2: clearly moving, but not yet where it could click.
    EXPECT_LT(hero->PositionReal().z, 20 - kBest) << "on its way";
    EXPECT_GT(hero->PositionReal().z, 1.0f);
    EXPECT_TRUE(Clicks().empty());
}

// The chest stands within reach throughout, so each row's silence can come from nothing but the
// one condition it changes. The click at the end proves that the same setup works once that
// condition is gone.
TEST_F(AutoTriggerPeer, NothingHappensWhileAnAutoWayRunsOrTheQuestIsNotTheOpenAutoQuestedOne) {
    StaticObjectController* chest = Chest(7, {0, 0, 2});
    ASSERT_NE(chest, nullptr);
    GameState& state = GameState::Instance();
    StepFor(1.2);
    struct Case {
        const char* name;
        uint32_t questType;
        bool finished, walking, casting;
    };
    const Case cases[] = {{"another quest type", kOtherQuest, false, false, false},
                          {"the quest is finished", kQuest, true, false, false},
                          {"the hero casts", kQuest, false, false, true},
                          {"an auto-way runs", kQuest, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Finished(c.finished);
        Hero::Instance().SetIsCastSpell(c.casting, c.casting ? 1 : 0, 1);
        if (c.walking) {
            // The way leads away from the chest, and it has to be running before the trigger
            // starts for the row to test what its name says.
            ASSERT_TRUE(state.RunAutoFindWay({0, 0, -30}, 0));
        }
        state.StartAutoTrigger(kByPrototype, kChest, c.questType);
        StepFor(0.2);
        // Stricter than the absence of clicks: while it waits, the trigger does not even pick a
        // target.
        EXPECT_EQ(state.m_autoTriggerTargetGuid, ObjGUID::ObjGUID_NULL);
        EXPECT_TRUE(Clicks().empty());
        // Undoes whatever the row set up, so that a walk, a trigger or a cast does not leak into
        // the next row.
        state.StopAutoWay4Control();
        state.StopAutoTrigger();
        Hero::Instance().SetIsCastSpell(false, 0, 1);
    }
    Finished(false);
    // The walking row moved the hero. Its transform and its real position are two separate values,
    // and both go back to the origin so that the chest is within reach again.
    hero->GetGameObject()->GetTransform().SetPosition({0, 0, 0});
    hero->SetPositionReal({0, 0, 0});
    StepFor(0.2);  // the hero stands again, which ends any auto trigger
    state.StartAutoTrigger(kByPrototype, kChest, kQuest);
    Step(kFrame);
    EXPECT_EQ(Clicks(), std::vector<uint64_t>{chest->Guid.value}) << "within reach the first frame clicks";
}

// Separates the target from the trigger: when no path is found the chosen object is dropped, while
// the trigger itself stays on.
TEST_F(AutoTriggerPeer, AnObjectNoWalkReachesIsForgotten) {
    StaticObjectController* chest = Chest(7, {0, 0, 90});  // off the ground mesh
    ASSERT_NE(chest, nullptr);
    GameState& state = GameState::Instance();
    state.StartAutoTrigger(kByPrototype, kChest, kQuest);
    Step(kFrame);
    EXPECT_FALSE(state.IsAutoWay());
    EXPECT_EQ(state.m_autoTriggerTargetGuid, ObjGUID::ObjGUID_NULL);
    EXPECT_TRUE(state.IsAutoTrigger()) << "it looks again next frame";
}

// The follower in a team of three, ranked third (keep distance 1 from its anchor).
class FollowLeaderPeer : public controltest::HeroOnPeerTest {
protected:
    FollowLeaderPeer() : HeroOnPeerTest(nettest::ReadPeerScript("follow_leader.json")) {}
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        if (HasFatalFailure()) return;
        GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, 5, 3);
        team.m_leaderGuid = Id(10, 50);
        // The leader, one more member and then the hero: counted from 0 the hero has rank 2, the
        // number used in the distance check of the test below.
        for (ObjGUID guid : {team.m_leaderGuid, ObjGUID(1), kHero}) {
            auto member = std::make_shared<wupa_TeamMemberData>();
            member->objGUID = guid;
            team.m_newMembers[guid] = member;
        }
        // The Hero singleton gets a bare pointer to the fixture's own team, so it has to be taken
        // back before the fixture is destroyed.
        Hero::Instance().m_Team = &team;
        Hero::Instance().IsFollowLeader(true);
        Step(kFrame);
    }
    void TearDown() override {
        // Following ends while the team is still set, then the pointer goes, and the base takes
        // the hero down last.
        Hero::Instance().IsFollowLeader(false);
        Hero::Instance().m_Team = nullptr;
        HeroOnPeerTest::TearDown();
    }
    void Place(V pos) {
        // The transform and the real position are set together. With just one of them changed,
        // distances could be measured from the old place.
        hero->GetGameObject()->GetTransform().SetPosition(pos);
        hero->SetPositionReal(pos);
    }
    std::vector<Json> Decoded(int opcode) {
        EXPECT_TRUE(server.Settle(0.1)) << peer.Output();
        std::vector<Json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            Json frame = Json::parse(line, nullptr, false);
            // A frame without a decoded body is still added, as a null value, so the number of
            // entries matches the number of frames with that opcode.
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame.value("decoded", Json()));
        }
        return out;
    }
    Team team;
};

TEST_F(FollowLeaderPeer, WithNothingToFightTheFollowerWalksBackToItsRanksKeepDistance) {
    const V anchor{5, 0, 5};
    Place(anchor);
    // Takes the place where the hero stands now as the anchor, which is why the hero is placed
    // before this call and moved away after it.
    hero->ResetCurCombatPosCircle();
    EXPECT_EQ(hero->m_AutoCombatPos, anchor);
    Place({5, 0, 15});
    Step(kFrame);
    EXPECT_FALSE(hero->Movement()->InAutoNaving()) << "exactly at the walk-back distance it stays";

    // The hero is off the anchor along z alone. At z = 15 the distance was exactly 10 and it
    // stayed; at 15.5 it is 10.5 and the walk back begins.
    Place({5, 0, 15.5f});
    Step(kFrame);
    ASSERT_TRUE(hero->Movement()->InAutoNaving());
    // The condition itself runs the frames, one each time it is asked, until the walk has ended.
    ASSERT_TRUE(PumpUntil([&] {
        Step(kFrame);
        return !hero->Movement()->InAutoNaving();
    }));
    EXPECT_NEAR((hero->PositionReal() - anchor).Magnitude(), 1.0f, 0.05f) << "rank 2 keeps 1 metre from the anchor";
    // The walk starts beyond 10 metres but ends at 1, so a hero that has just arrived is far from
    // setting off again. Ten more frames confirm that it stays.
    for (int frame = 0; frame < 10; ++frame) Step(kFrame);
    EXPECT_FALSE(hero->Movement()->InAutoNaving()) << "within the walk-back distance it stays";

    EXPECT_FALSE(Decoded(40).empty()) << "the walk is uploaded";
    const std::vector<Json> stops = Decoded(41);
    ASSERT_FALSE(stops.empty()) << peer.Output();
    ASSERT_TRUE(stops.back().contains("position")) << stops.back().dump();
    // The hero comes from the larger z, so it stops on that side of the anchor, at z = 5 + 1 = 6.
    // Index 2 of the position is z.
    EXPECT_NEAR(stops.back()["position"][2].get<float>(), anchor.z + 1.0f, 0.05f) << stops.back().dump();
}

} // namespace

} // namespace autoplaypeertest
