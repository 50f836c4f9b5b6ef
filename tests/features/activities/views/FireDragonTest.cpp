// The dragon invasion over generated global rows: the red and gold dragons of its
// configuration (a single pair is the gold one), the model a map's sub-types choose, the map
// list from the status reply of the scripted server (asked as a map entry asks; another kind
// dropped), the end message, and the pooled flights on a listed map with a seeded random
// source.
#include "TimedEventsFixture.h"

#include "control/GameState.h"
#include "control/HeroController.h"
#include "platform/Matrix4x4.h"
#include "platform/Random.h"
#include "presentation/shows/ClientShow_FireDragonFly.h"
#include "scene/SceneSetUpHooks.h"
#include "world/Hero.h"

namespace timedeventtest {
namespace {

// These tests drive the single FireDragonWarMgr instance through its members: first the
// configuration it holds from the tables, then the list of maps with dragons, then the flight
// objects it launches. FireDragon takes the base tables as they are, while FireDragonOnePair
// rewrites one row of them. The map list comes in from a scripted reply or straight through
// SetDragonFireMapList, and OnDragonFireEnd takes entries out of it. The flight test sets the
// hero, the instance guid and the map list before it calls ResetDragonFireRunState, and clears the
// hero's controller and the guid at its end because those singletons outlive the test.
class FireDragon : public TimedEvents {};

// Global value 205 with a single pair.
class FireDragonOnePair : public TimedEvents {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        // The base call has to come first: the loop below edits a row that the base has pushed,
        // and would find nothing to change before it.
        TimedEvents::AddTables(layouts, tables, texts);
        for (auto& table : tables)
            if (table.cls == "GlobalValue")
                for (auto& row : table.rows)
                    if (row["Id"] == 205) row["u32Vals"] = {9, 109};
    }
};

TEST_F(FireDragonOnePair, ASinglePairIsTheGoldDragonAndNoRedOne) {
    FireDragonWarMgr& dragons = FireDragonWarMgr::instance();
    EXPECT_TRUE(dragons.m_redDragonDic.empty());
    // The sub-type stands first and the model second, so a map listing sub-type 9 gets model 109
    // below.
    EXPECT_EQ(dragons.m_glodDragonID, (std::pair<uint32_t, uint32_t>{9, 109}));
    EXPECT_EQ(dragons.DragonModel({9}), 109u);
    EXPECT_EQ(dragons.DragonModel({1}), 0u) << "no red dragon listed";
}

TEST_F(FireDragon, TheConfigurationsLastPairIsTheGoldDragonAndAMapsListChoosesTheModel) {
    FireDragonWarMgr& dragons = FireDragonWarMgr::instance();
    EXPECT_EQ(dragons.m_redDragonDic, (std::map<uint32_t, uint32_t>{{1, 101}, {2, 102}}));
    EXPECT_EQ(dragons.m_glodDragonID, (std::pair<uint32_t, uint32_t>{9, 109}));
    EXPECT_FLOAT_EQ(dragons.m_newDragonInterval, 1);
    EXPECT_FLOAT_EQ(dragons.m_createDragonChance, 1);
    EXPECT_FLOAT_EQ(dragons.m_flySpeed, 15);
    EXPECT_FLOAT_EQ(dragons.m_sfxFlySpeed, 10);
    EXPECT_EQ(dragons.DragonModel({2, 9}), 109u) << "gold wins";
    // The order of the argument decides, not the order of the red map: sub-type 1 sorts first
    // there, yet {2, 1} gives 102.
    EXPECT_EQ(dragons.DragonModel({2, 1}), 102u) << "the first listed";
    EXPECT_EQ(dragons.DragonModel({}), 0u);

    // The flight's direction: the (0, -100, 0) rotation of the forward axis.
    const plaf::Vector3 forward = dragons.m_dragonRotateMatrix.MultiplyVector({0, 0, 1});
    // Turning (0, 0, 1) by -100 degrees about the y axis gives (sin -100, 0, cos -100), about
    // (-0.985, 0, -0.174).
    EXPECT_NEAR(forward.x, -std::sin(100 * 3.14159265f / 180), 1e-4);
    EXPECT_NEAR(forward.y, 0, 1e-4);
    EXPECT_NEAR(forward.z, std::cos(100 * 3.14159265f / 180), 1e-4);
}

TEST_F(FireDragon, TheStatusReplyOfTheEventsKindReplacesTheMapsAndTheEndEditsThem) {
    // Both requests ask for kind 4. The first reply says kind 5 and must be dropped. The second
    // says kind 4 and carries the pairs 7/1, 8/2 and 7/9, so map 7 appears twice and must collect
    // both sub-types.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "ignore": [9], "opcode": 834, "rpc": true, "layout": [["kind", "u32"]], "checks": {"kind": 4}},
        {"step": "reply_rpc", "fields": [["u32", 5], ["u8", 0], ["u8", 7], ["u32", 1]]},
        {"step": "expect", "ignore": [9], "opcode": 834, "rpc": true},
        {"step": "reply_rpc", "fields": [["u32", 4], ["u8", 0], ["u8", 7], ["u32", 1], ["u8", 8], ["u32", 2], ["u8", 7], ["u32", 9]]},
        {"step": "close"}]})");
    Connect(peer);
    FireDragonWarMgr& dragons = FireDragonWarMgr::instance();
    RunHook(SceneSetUpHooks::Get().SendGetFireDragonOpenStatus);  // what every map entry runs
    dragons.SendGetFireDragonOpenStatus();
    // The list is still empty after the dropped reply, so this wait lasts until the second one.
    // Had the first been taken, the wait could end early with map 7 holding only sub-type 1.
    ASSERT_TRUE(Pump([&] { return !dragons.m_worldBossDic.empty(); })) << peer.Output();
    EXPECT_EQ(dragons.m_worldBossDic, (FireDragonWarMgr::MapList{{7, {1, 9}}, {8, {2}}})) << "the other kind's reply changed nothing";
    // A sub-type other than 0 removes just that entry, and map 7 stays listed for its remaining 9.
    dragons.OnDragonFireEnd(7, 1);
    EXPECT_EQ(dragons.m_worldBossDic, (FireDragonWarMgr::MapList{{7, {9}}, {8, {2}}}));
    // Sub-type 0 empties the whole list, even though map 99 is not in it.
    dragons.OnDragonFireEnd(99, 0);
    EXPECT_TRUE(dragons.m_worldBossDic.empty());
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(FireDragon, OnAListedMapFlightsLaunchEverySecondFromAPoolAndTheEndEmptiesIt) {
    plaf::Random::InitState(7);
    plaf::GameObject* body = plaf::GameObject::Create("hero");
    HeroController* hero = body->AddComponent<HeroController>();
    Hero::Instance().Controller(hero);
    Hero::Instance().SetGuid(Id(4, 1));
    GameState::Instance().InstanceGuid = InstGUID(static_cast<uint64_t>(7) << 48);
    // The list's keys are u8, so the map id is cut to its low byte to match them.
    const uint32_t map = GameState::Instance().MAPID() & 0xFF;
    FireDragonWarMgr& dragons = FireDragonWarMgr::instance();
    dragons.m_createDragonChance = 0;  // fire only
    dragons.SetDragonFireMapList({{static_cast<uint8_t>(map), {1}}});
    dragons.ResetDragonFireRunState();
    EXPECT_EQ(dragons.m_activeObj.size(), 1u) << "one fire at the start";
    ASSERT_TRUE(dragons.m_activeObj[0].Get());
    EXPECT_EQ(dragons.m_activeObj[0]->GetGameObject()->Name(), "fireDragon 1");
    // 1/32 is exact in binary, so 32 steps add up to one second without rounding; the extra step
    // after the loop carries the clock past the one-second interval.
    for (int i = 0; i < 32; ++i) Step(1.0 / 32);
    Step(1.0 / 32);
    EXPECT_EQ(dragons.m_activeObj.size(), 2u) << "one more after a second";

    // Stop moves the flight from the active list to the idle one, so index 0 no longer names the
    // same object afterwards.
    dragons.m_activeObj[0]->Stop();
    EXPECT_EQ(dragons.m_activeObj.size(), 1u);
    ASSERT_EQ(dragons.m_inactiveObj.size(), 1u);
    ClientShow_FireDragonFly* idle = dragons.m_inactiveObj[0].Get();
    EXPECT_FALSE(idle->GetGameObject()->ActiveSelf());
    dragons.AddFireDragon2Scene(true);
    EXPECT_TRUE(dragons.m_inactiveObj.empty()) << "the idle object is reused";
    EXPECT_EQ(dragons.m_activeObj.back().Get(), idle);

    dragons.OnDragonFireEnd(map, 0);
    EXPECT_TRUE(dragons.m_activeObj.empty()) << "every flight stopped";
    EXPECT_TRUE(dragons.m_inactiveObj.empty()) << "no map left: the pool goes";
    const size_t before = dragons.m_activeObj.size();
    // 40 steps make 1.25 seconds, longer than the launch interval, so a task still running would
    // have added a flight.
    for (int i = 0; i < 40; ++i) Step(1.0 / 32);
    EXPECT_EQ(dragons.m_activeObj.size(), before) << "the tasks stopped";
    // The controller is a component of body, so the hero lets go of it before body is destroyed.
    Hero::Instance().Controller(nullptr);
    GameState::Instance().InstanceGuid = InstGUID();
    plaf::GameObject::DestroyImmediate(body);
}

} // namespace
} // namespace timedeventtest
