// Auto-way of the hero against the game server on 127.0.0.1: the walk to a point with its path
// start, the path syncs by the frame's real time, the stop, pause and awake hooks, a
// destination on another map, and the off-mesh links (light-skill jump and pause).
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "control/ControlModule.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/HeroOnPeer.h"
#include "control/MoveProver.h"
#include "data/rows/SpellEnums.h"
#include "features/quests/QuestLog.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "scene/MapState.h"
#include "world/HeroTestSupport.h"
#include "world/PathMoveComponent.h"
#include "world/UnitControllerTestSupport.h"

namespace {

// Drives the hero's automatic walking on a small hand-made mesh and judges it by the singletons'
// state and by the frames the peer logged. A test places the hero, starts a run through the hero
// controller or GameState, advances time with Step, and then counts or decodes what arrived.
// MoveToAction carries the target stage, any further stages and the closing callback, while
// PathMoveComponent holds the corners being walked. Frame counts grow over a whole test, so later
// phases compare with an earlier count. The derived fixtures swap in another mesh or add spawn
// tables and keep the same set-up.
class AutoWayTest : public controltest::HeroOnPeerTest {
protected:
    // The ground, then beyond it the link areas: light-skill polygons on the south side and
    // pause polygons on the north side, each pair split by a gap at x 60..62.
    std::vector<plaf::NavMesh::Polygon> Mesh() const override {
        // Polygon areas are bit masks, so a link area number becomes one shifted bit; the ground
        // polygon uses mask 1, which is bit 0.
        const uint32_t jump = 1u << GameState::kQingGongLinkArea, pause = 1u << GameState::kPauseLinkArea;
        // The ground ends at x 50 and the link polygons begin at x 52, so no ground walk can run
        // onto them. The jump and pause polygons of one column meet at z 0, which lets a link
        // start in one area and end in the other.
        return {{{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, 1},
                {{{52, 0, -50}, {60, 0, -50}, {60, 0, 0}, {52, 0, 0}}, jump},
                {{{62, 0, -50}, {70, 0, -50}, {70, 0, 0}, {62, 0, 0}}, jump},
                {{{52, 0, 0}, {60, 0, 0}, {60, 0, 50}, {52, 0, 50}}, pause},
                {{{62, 0, 0}, {70, 0, 0}, {70, 0, 50}, {62, 0, 50}}, pause}};
    }
    std::vector<Json> SpellRows() const override { return {SpellRow(GameState::kQingGongSpellId)}; }
    // A fatal assertion in the base set-up returns only from that function, so its failure has to
    // be asked for here before the state is touched. The instance is set before a test starts a
    // run, because whether a stage is on this map is judged against it.
    void SetUp() override {
        HeroOnPeerTest::SetUp();
        if (HasFatalFailure()) return;
        GameState::Instance().InstanceGuid = kHere;
        Step(kFrame);
    }

    // Decoded fields of the frames of one opcode.
    std::vector<Json> Decoded(int opcode) {
        // Reads the whole log anew on each call and does not wait for frames on their way, so
        // callers settle or pump first. Parsing without exceptions turns a broken line into a
        // discarded value, which the is_object test skips. A frame without decoded fields adds a
        // null entry.
        std::vector<Json> out;
        for (const std::string& line : peer.ReadLines("frames.jsonl")) {
            Json frame = Json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == opcode) out.push_back(frame.value("decoded", Json()));
        }
        return out;
    }
    // Settles the server before counting, so that a count of zero or an unchanged count really
    // means nothing was sent. The result covers the whole test so far, not the time since the last
    // call.
    size_t Sent(int opcode) {
        EXPECT_TRUE(server.Settle(0.15)) << peer.Output();
        return Opcodes(opcode).size();
    }
    static constexpr InstGUID kHere = InstGUID::MakeInstGuid(1, 5, 3);
};


// Opcode 35 is the path start, 36 the sync and 37 the stop. Time past the tenth is not carried
// over: after the 0.25 s frame a kept rest of 0.05 s would make 0.11 s on the next frame and sync
// there, yet the second sync comes only at 0.06 + 0.06 = 0.12 s.
TEST_F(AutoWayTest, AWalkToAPointSendsTheStartThenOneSyncPerTenthOfASecond) {
    hero->SetPositionReal({0, 0, 0});
    hero->RunMoveToPosition(kHere, {0, 0, 20}, 0, {});
    GameState& state = GameState::Instance();
    ASSERT_TRUE(state.MoveToAction);
    ASSERT_TRUE(state.IsAutoWay());
    EXPECT_EQ(Sent(35), 1u);
    Step(0.25);
    EXPECT_EQ(Sent(36), 1u) << "one frame of 0.25 s: one sync";
    Step(0.06);
    EXPECT_EQ(Sent(36), 1u);
    Step(0.06);
    EXPECT_EQ(Sent(36), 2u) << "two frames of 0.06 s: one sync on the second";
}

// Only the map number differs from the hero's instance, 6 against 5. That is enough for the action
// to be cleared within the call, before a path start goes out.
TEST_F(AutoWayTest, ADestinationOnAnotherMapIsDropped) {
    hero->SetPositionReal({0, 0, 0});
    auto action = std::make_shared<MoveToAction>();
    // The stage's fields in order are object type, object id, instance, target position and keep
    // distance.
    action->SetStage({1, 0xFFFFFFFFu, InstGUID::MakeInstGuid(1, 6, 3), {0, 0, 20}, 0});
    GameState::Instance().RunMoveToAction(action);
    EXPECT_FALSE(GameState::Instance().MoveToAction);
    EXPECT_FALSE(GameState::Instance().IsAutoWay());
    EXPECT_EQ(Sent(35), 0u);
}

// The target does lie on the mesh, on the pause polygon from x 52 to 60, but no polygon joins it
// to the ground. The start must therefore fail as a whole, leaving neither a stored action nor a
// walking state.
TEST_F(AutoWayTest, AnUnreachableDestinationDropsTheActionAndSendsNothing) {
    hero->SetPositionReal({0, 0, 0});
    auto action = std::make_shared<MoveToAction>();
    // Beyond the gap: the path is partial and its continuation from the last corner too.
    action->SetStage({1, 0xFFFFFFFFu, kHere, {55, 0, 20}, 0});
    GameState::Instance().RunMoveToAction(action);
    EXPECT_FALSE(GameState::Instance().MoveToAction);
    EXPECT_FALSE(GameState::Instance().IsAutoWay());
    EXPECT_EQ(Sent(35), 0u);
}

TEST_F(AutoWayTest, AnotherLineOfThisMapStillWalks) {
    hero->SetPositionReal({0, 0, 0});
    auto action = std::make_shared<MoveToAction>();
    action->SetStage({1, 0xFFFFFFFFu, InstGUID::MakeInstGuid(1, 5, 9), {0, 0, 20}, 0});
    GameState::Instance().RunMoveToAction(action);
    EXPECT_TRUE(GameState::Instance().IsAutoWay());
}

// The order matters: the awake comes while a walk runs but nothing is suspended, the first pause
// ends that walk, and the second finds none to end. One start and one stop must be all that the
// server sees.
TEST_F(AutoWayTest, PauseSendsTheStopWithItsFlagAndAnAwakeWithoutSuspendSendsNothing) {
    GameState& state = GameState::Instance();
    hero->SetPositionReal({0, 0, 0});
    ASSERT_TRUE(state.RunAutoFindWay({0, 0, 20}, 0));
    state.AwakeAutoWay4Control();
    state.PauseAutoWay4Control(true);
    state.PauseAutoWay4Control(true);  // nothing runs any more
    ASSERT_EQ(Sent(37), 1u);
    EXPECT_EQ(Sent(35), 1u) << "the awake without a suspend sent nothing";
    // The pause's argument travels as this field of the stop frame. The fatal count check above
    // guarantees that the first entry exists.
    EXPECT_EQ(Decoded(37).at(0).value("keep_server_moving", false), true) << Decoded(37).at(0);
}

// The result tells whether the link was taken over as a jump or a pause. It needs both ends in the
// same link area and a blocked straight line between them.
TEST_F(AutoWayTest, OffMeshLinksByTheirArea) {
    GameState& state = GameState::Instance();
    struct Case {
        const char* name;
        plaf::Vector3 from, to;
        bool handled;
    };
    // From x 58 to 64 at z -10 both ends are jump polygons and the gap at 60..62 blocks the ray,
    // so the link is handled. From z -10 to -40 at x 55 the line stays inside one polygon, so it
    // is not. The mixed case crosses z 0 from the jump side to the pause side and is refused
    // despite the gap.
    const Case cases[] = {
        {"light-skill pair across the gap", {58, 0, -10}, {64, 0, -10}, true},
        {"light-skill pair with a clear ray", {55, 0, -10}, {55, 0, -40}, false},
        {"light-skill start, pause end: the pause is not tried", {58, 0, -1}, {64, 0, 5}, false},
        {"pause pair across the gap", {58, 0, 10}, {64, 0, 10}, true},
        {"pause pair with a clear ray", {55, 0, 10}, {55, 0, 40}, false},
        {"ground to ground", {0, 0, 0}, {10, 0, 0}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(state.TraverseOffMeshLink(c.from, c.to), c.handled) << c.name;
}

TEST_F(AutoWayTest, ALightSkillJumpRefusedCancelledOrCompleted) {
    GameState& state = GameState::Instance();
    PathMoveComponent& path = Hero::Instance().GetPathMoveComponent();
    const plaf::Vector3 from{58, 0, -10}, to{64, 0, -10};
    // A fatal assertion inside a lambda leaves only the lambda, so a walk that fails to start is
    // reported but the test goes on.
    auto walk = [&] {
        hero->SetPositionReal({0, 0, 0});
        ASSERT_TRUE(state.RunAutoFindWay({0, 0, 20}, 0));
    };
    walk();
    // A non-zero serial number marks a cast still waiting. The link still counts as handled; the
    // refusal shows in the walk having ended after the next frame.
    MapState::Instance().SetFgSpellSNCasting(99);  // a cast waits for its answer: refused
    ASSERT_TRUE(state.TraverseOffMeshLink(from, to));
    Step(kFrame);
    EXPECT_FALSE(path.IsMoving()) << "refused: the auto-way ends";

    // Without this reset the next jump would be refused as well.
    MapState::Instance().SetFgSpellSNCasting(0);
    walk();
    ASSERT_TRUE(state.TraverseOffMeshLink(from, to));
    Step(kFrame);
    // The log keeps the casts of earlier jumps, so the latest is taken. With no cast logged it
    // gives a null value, which the is_object check at the call catches.
    const auto lastCast = [&] {
        EXPECT_TRUE(server.Settle(0.15)) << peer.Output();
        const std::vector<Json> casts = Decoded(165);
        return casts.empty() ? Json() : casts.back();
    };
    Json cast = lastCast();
    ASSERT_TRUE(cast.is_object());
    EXPECT_EQ(cast.value("spell_id", 0u), GameState::kQingGongSpellId);
    EXPECT_TRUE(state.HasSuspendedAutoWay());
    // Taken after the walks above have sent their own starts, so that an equal count afterwards
    // proves the cancelled jump sent none.
    const size_t starts = Sent(35);
    // Stands in for the server's end of the cast, using the serial number that the hero itself
    // sent. The third argument tells a cancelled cast (true) from a completed one (false).
    hero->OnSpellCastStoped(cast.value("spell_sn", 0u), 0, true, SpellInterruptBy::None);
    EXPECT_FALSE(path.IsMoving()) << "cancelled: stands";
    EXPECT_EQ(Sent(35), starts) << "cancelled: no path start";

    walk();
    ASSERT_TRUE(state.TraverseOffMeshLink(from, to));
    Step(kFrame);
    // Counted after the third walk's own start, so the one extra frame below belongs to the
    // resumed path.
    const size_t before = Sent(35);
    cast = lastCast();
    hero->OnSpellCastStoped(cast.value("spell_sn", 0u), 0, false, SpellInterruptBy::None);
    EXPECT_TRUE(path.IsMoving()) << "completed: the path resumes";
    EXPECT_EQ(Sent(35), before + 1);
}

// --- move-to actions ---

TEST_F(AutoWayTest, TheArrivalRadiusIsTheKeepDistancePlusFourTenths) {
    struct Case {
        float keep, distance;
        InstGUID inst;
        bool reached;
    };
    // With keep 0 the limit is 0.4, so 0.4 is reached and 0.41 is not; with keep 2 it is 2.4, so
    // 2.45 falls outside. At distance 0 another map type still fails, while another line passes.
    const Case cases[] = {
        {0, 0.4f, kHere, true},  {0, 0.41f, kHere, false}, {2, 2.4f, kHere, true},
        {2, 2.45f, kHere, false}, {0, 0, InstGUID::MakeInstGuid(2, 5, 3), false},  // another map type
        {0, 0, InstGUID::MakeInstGuid(1, 5, 8), true},                             // another line
    };
    // Arrival is measured from the hero's net position. With that at the origin, a target's x is
    // its distance.
    Hero::Instance().RelocateNetTransform({0, 0, 0}, {0, 0, 1});
    for (const Case& c : cases) {
        MoveToAction action;
        action.SetStage({1, 0, c.inst, {c.distance, 0, 0}, c.keep});
        EXPECT_EQ(action.IsStageReached(), c.reached) << c.keep << " " << c.distance;
        EXPECT_EQ(action.IsAllReached(), c.reached);
        // A waiting stage makes the whole run unfinished even where the current stage is reached.
        action.questNavDataList.push_back({});
        EXPECT_FALSE(action.IsAllReached()) << "a further stage";
    }
    EXPECT_FALSE(MoveToAction().IsStageReached()) << "no stage";
}

TEST_F(AutoWayTest, AFinishNotAllReachedChangesNothingAndAQuestGuideSends102Once) {
    int actions = 0;
    QuestLog log(41, 7001);
    MoveToAction action;
    // Ties the action to the log entry with key 41 and type 7001, the two values read back from
    // the guide frame below.
    action.ServeQuest(log);
    action.questNavIdx = MoveToAction::kQuestGuideNavIdx;
    action.SetStage({1, 0, kHere, {}, 0});  // a guide-type stage: no object
    action.questAction = [&] { ++actions; };
    // An unfinished walk must leave the guide index in place, so that a later successful finish
    // can still send the guide.
    action.OnMoveFinished(false);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(action.questNavIdx, MoveToAction::kQuestGuideNavIdx);

    // The first successful finish only uses up the guide stage: it resets the index to 0, marks
    // the action pending and holds the callback back. The second finish finds index 0 and runs the
    // callback.
    action.OnMoveFinished(true);
    EXPECT_TRUE(action.isPending);
    EXPECT_EQ(action.questNavIdx, 0);
    EXPECT_EQ(actions, 0) << "the guide stage ends the finish";
    action.OnMoveFinished(true);
    EXPECT_EQ(actions, 1) << "then the type handling and the action";
    // Waits for the frame to reach the log; the settled count that follows then shows that the
    // second finish sent no other guide.
    ASSERT_TRUE(PumpUntil([&] { return !Decoded(102).empty(); })) << peer.Output();
    EXPECT_EQ(Sent(102), 1u);
    const Json guide = Decoded(102).at(0);
    EXPECT_EQ(guide.value("obj_guid", -1), 0);
    EXPECT_EQ(guide.value("quest_type", 0), 7001);
    EXPECT_EQ(guide.value("quest_key", 0), 41);
}

TEST_F(AutoWayTest, TheContinuationAtAWorldEntryByItsResult) {
    const InstGUID elsewhere = InstGUID::MakeInstGuid(1, 6, 3);
    const QuestNavData here{1, 0, kHere, {0, 0, 20}, 0}, there{1, 0, elsewhere, {0, 0, 20}, 0};
    struct Case {
        const char* name;
        bool stage, pending;
        std::vector<QuestNavData> further;
        QuestNavData current;
        int result;
    };
    // Results: -1 without a stage, 3 for a pending action, 1 when the last stage is on this map,
    // and 0 when the next stage is elsewhere. 2 covers both a next stage here and a last stage
    // elsewhere. Further stages are used from the back: {there, here} yields here and gives 2,
    // while {here, there} yields there and gives 0.
    const Case cases[] = {
        {"no stage", false, false, {}, here, -1},
        {"pending", true, true, {there}, there, 3},
        {"a further stage here", true, false, {there, here}, there, 2},
        {"a further stage elsewhere", true, false, {here, there}, here, 0},
        {"the last stage here", true, false, {}, here, 1},
        {"the last stage elsewhere", true, false, {}, there, 2},
    };
    for (const Case& c : cases) {
        MoveToAction action;
        if (c.stage) action.SetStage(c.current);
        action.isPending = c.pending;
        action.questNavDataList = c.further;
        EXPECT_EQ(action.Continue4OnHeroPushToWorld(), c.result) << c.name;
        // The pending case is left out, since its answer does not depend on the further stages.
        if (!c.further.empty() && !c.pending) {
            EXPECT_EQ(action.questNavDataList.size(), c.further.size() - 1) << c.name << ": taken from the end";
        }
    }
    MoveToAction loose;
    loose.SetStage(here);
    // A height of 3.0e9 marks a stage without a fixed position. Once taken, its target becomes the
    // hero's net position, so x turns from 3 into 7.
    loose.questNavDataList.push_back({1, 0, kHere, {3, 3.0e9f, 4}, 0});
    Hero::Instance().RelocateNetTransform({7, 0, 8}, {0, 0, 1});
    EXPECT_EQ(loose.Continue4OnHeroPushToWorld(), 2);
    EXPECT_NEAR(loose.questNavData.tgtPos.x, 7, 1e-4) << "no fixed position: the hero's net position";
}

TEST_F(AutoWayTest, TheHeroControllerActsOnTheContinuation) {
    GameState& state = GameState::Instance();
    hero->SetPositionReal({0, 0, 0});
    // 3: pending, run again from the start.
    auto pending = std::make_shared<MoveToAction>();
    pending->SetStage({1, 0xFFFFFFFFu, kHere, {0, 0, 20}, 0});
    state.PendMoveToAction(pending);
    // Configuring the hero asks the stored action for its continuation and acts on the result.
    hero->ConfigComponent();
    EXPECT_FALSE(pending->isPending);
    EXPECT_TRUE(state.IsAutoWay());
    EXPECT_EQ(state.MoveToAction, pending);
    // 0: a further stage on another map: the run ends as not finished.
    state.StopAutoWay4Control();
    auto far = std::make_shared<MoveToAction>();
    far->SetStage({1, 0, kHere, {0, 0, 20}, 0});
    far->questNavDataList.push_back({1, 0, InstGUID::MakeInstGuid(1, 6, 3), {0, 0, 20}, 0});
    // Planned rather than pended, so the continuation goes on to the further stage, finds map 6
    // and returns 0.
    state.PlanMoveToAction(far);
    hero->ConfigComponent();
    EXPECT_FALSE(state.MoveToAction);
}

TEST_F(AutoWayTest, AWalkEndReachedRunsTheActionAndDropsIt) {
    hero->SetPositionReal({0, 0, 0});
    int done = 0;
    hero->RunMoveToPosition(kHere, {0, 0, 2}, 0, [&] { ++done; });
    ASSERT_TRUE(GameState::Instance().IsAutoWay());
    // The frame limit keeps a walk that never ends from hanging the test; the check after the loop
    // then fails instead.
    for (int i = 0; i < 40 && GameState::Instance().IsAutoWay(); ++i) Step(kFrame);
    EXPECT_FALSE(GameState::Instance().IsAutoWay());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(GameState::Instance().MoveToAction);
    EXPECT_GE(Sent(37), 1u) << "the walk's end sends the path stop";
}

// --- a mesh whose searches reach only four polygons ---

// A strip of six squares of 10 along z (x -5..5, z 0..60); a search follows at most four of
// them, so a far target gives a partial path whose continuation may be complete.
class AutoWayStripTest : public AutoWayTest {
protected:
    // Neighbouring squares share a full edge, so the strip is connected from z 0 to 60 and only
    // the search limit can cut a path short.
    std::vector<plaf::NavMesh::Polygon> Mesh() const override {
        std::vector<plaf::NavMesh::Polygon> strip;
        for (float z = 0; z < 60; z += 10) strip.push_back({{{-5, 0, z}, {5, 0, z}, {5, 0, z + 10}, {-5, 0, z + 10}}, 1});
        return strip;
    }
    // The limit is set on the current mesh, so the base set-up has to come first. It also holds
    // for the searches a test makes directly.
    void SetUp() override {
        AutoWayTest::SetUp();
        if (HasFatalFailure()) return;
        plaf::NavMesh::Current()->SetMaxCorridor(4);
    }
};

TEST_F(AutoWayStripTest, APartialPathJoinsItsCompleteContinuation) {
    hero->SetPositionReal({0, 0, 5});
    plaf::NavMeshPath first;
    // Confirms first that the limit bites: four squares from z 0 end at z 40, short of the target
    // at 55.
    ASSERT_TRUE(plaf::NavMesh::CalculatePath({0, 0, 5}, {0, 0, 55}, plaf::NavMesh::AllAreas, first));
    ASSERT_EQ(first.status, plaf::NavMeshPathStatus::PathPartial) << "the search stops four squares on";
    hero->RunMoveToPosition(kHere, {0, 0, 55}, 0, {});
    ASSERT_TRUE(GameState::Instance().IsAutoWay());
    // The first search gives 5 to 40 and the second 40 to 55. Joining them keeps both end corners,
    // which is why z 40 appears twice and the path has four points.
    const std::vector<plaf::Vector3> joined = {{0, 0, 5}, {0, 0, 40}, {0, 0, 40}, {0, 0, 55}};
    const std::vector<plaf::Vector3>& path = Hero::Instance().GetPathMoveComponent().GetMovePath();
    ASSERT_EQ(path.size(), joined.size());
    for (size_t i = 0; i < joined.size(); ++i) EXPECT_NEAR((path[i] - joined[i]).Magnitude(), 0, 1e-3) << i;
    ASSERT_EQ(Sent(35), 1u);
    const Json start = Decoded(35).at(0);
    // The joined path goes out as a single start with all four points; the index pair reads the z
    // of the last one.
    EXPECT_EQ(start.value("n", 0), 4) << start;
    EXPECT_NEAR(start["points"][3][2].get<double>(), 55, 1e-3) << start;
}

// --- the spawn and creature runs ---

class AutoWaySpawnTest : public AutoWayTest {
protected:
    static constexpr uint32_t kDeer = 501, kHerb = 301;
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base tables go in first, so the spawn tables are added to them and do not replace
        // them.
        AutoWayTest::AddTables(layouts, tables, texts);
        layouts.push_back("creatures.layout");
        layouts.push_back("spawns.layout");
        tables.push_back({"CharPrototype", {{{"charTypeId", kDeer}, {"interactiveBestDist", 2.5}}}});
        tables.push_back({"SObjPrototype", {{{"sobjTypeId", kHerb}, {"interactiveBestDist", 1.5}}}});
        // A spawn's entry names its prototype, whose interactiveBestDist becomes the keep
        // distance: spawn 40 leads to type 501 and 2.5. Entry 999 has no prototype row, so spawn
        // 41 keeps 0.
        tables.push_back({"CreatureSpawn", {{{"spawnId", 40}, {"entry", kDeer}, {"map_type", 1}, {"map_id", 5},
                                             {"x", 0.0}, {"y", 0.0}, {"z", 20.0}},
                                            {{"spawnId", 41}, {"entry", 999}, {"map_type", 1}, {"map_id", 5},
                                             {"x", 10.0}, {"y", 0.0}, {"z", 0.0}}}});
        tables.push_back({"StaticObjectSpawn", {{{"spawnId", 60}, {"entry", kHerb}, {"map_type", 1}, {"map_id", 6},
                                                 {"x", 4.0}, {"y", 0.0}, {"z", 4.0}}}});
    }
};

TEST_F(AutoWaySpawnTest, SpawnAndCreatureRunsByTheirRows) {
    GameState& state = GameState::Instance();
    // A spawn row names a map type and a map but no line, so the stage made from it carries this
    // value in the line's place.
    const InstGUID anyOfHere = InstGUID::MakeInstGuid(1, 5, 0xFFFFFFFFu);
    struct Case {
        const char* name;
        std::function<void()> run;
        bool made, walks;
        QuestNavData stage;
    };
    const Case cases[] = {
        {"a creature spawn of this map walks, keeping the prototype's distance",
         [&] { hero->RunMoveToCreatureSpawn(40); }, true, true, {2, 40, anyOfHere, {0, 0, 20}, 2.5f}},
        {"a spawn of a creature without a prototype keeps no distance",
         [&] { hero->RunMoveToCreatureSpawn(41); }, true, true, {2, 41, anyOfHere, {10, 0, 0}, 0}},
        {"a static-object spawn of a map the world map does not know is not run",
         [&] { hero->RunMoveToStaticObjectSpawn(60); }, false, false,
         {3, 60, InstGUID::MakeInstGuid(1, 6, 0xFFFFFFFFu), {4, 0, 4}, 1.5f}},
        {"a creature type waits for the server's path first", [&] { hero->RunMoveToCreature(kDeer); }, false, false,
         {11, kDeer, InstGUID{}, {}, 0}},
        {"a missing creature spawn does nothing", [&] { hero->RunMoveToCreatureSpawn(77); }, false, false, {}},
        {"a missing static-object spawn does nothing", [&] { hero->RunMoveToStaticObjectSpawn(77); }, false, false, {}},
    };
    for (const Case& c : cases) {
        // Both calls are needed between cases: an action left over from the previous one would
        // count as made by the next.
        state.StopAutoWay4Control();
        state.ClearMoveToAction();
        hero->SetPositionReal({0, 0, 0});
        c.run();
        // Fatal, because the stage is read through this pointer below.
        ASSERT_EQ(state.MoveToAction != nullptr, c.made) << c.name;
        EXPECT_EQ(state.IsAutoWay(), c.walks) << c.name;
        if (!c.made) continue;
        const QuestNavData& got = state.MoveToAction->questNavData;
        EXPECT_EQ(state.MoveToAction->MoveType, MoveToAction::MoveToType::MOVE_TO_SPAWN_POINT) << c.name;
        EXPECT_EQ(got.objType, c.stage.objType) << c.name;
        EXPECT_EQ(got.objID, c.stage.objID) << c.name;
        EXPECT_EQ(got.instGuid, c.stage.instGuid) << c.name;
        EXPECT_EQ(got.tgtPos, c.stage.tgtPos) << c.name;
        EXPECT_FLOAT_EQ(got.keepDist, c.stage.keepDist) << c.name;
    }
}

} // namespace
