// The world objects' requests against the scripted game server over 127.0.0.1
// (tests/peers/world_objects.json): the NPC quest query (its request, a reply with pairs, one
// without, an error) and the eagle's order; a static object's touch and loot pick-up
// (tests/peers/static_objects.json).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/AppGameFixture.h"
#include "app/AppWorldHooks.h"
#include "net/PeerHarness.h"
#include "world/Creature.h"
#include "world/Eagle.h"
#include "world/SceneObjectHooks.h"
#include "world/StaticObjectController.h"
#include "world/UnitTestSupport.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"
#include "world/WorldModule.h"

namespace {

class WorldObjectPeer : public ::testing::Test {
protected:
    // A frozen clock: a request ends only by its reply; the root's tasks run every frame.
    apptest::SharedStateReset reset;
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    nettest::Client client;
    plaf::FrameDriver driver;
    AppGame* root = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();

    void TearDown() override { WorldModule::Uninstall(); }

    // Session and root frames until `done` holds (10 s of real time at most).
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.Frame();
            driver.Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
};

} // namespace

TEST_F(WorldObjectPeer, TheQuestQueryAndTheEagleOrderReachTheServer) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("world_objects.json"));
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return client.connects == 1; })) << peer.Output();

    Creature creature;
    creature.SetGuid(ObjGUID::MakeGuid(1, 9, 77));
    std::vector<Creature::WatchQuests> calls;
    auto record = [&](const Creature::WatchQuests& quests) { calls.push_back(quests); };

    // Pairs with one id twice (and a cut pair at the end): one call, the last status kept.
    creature.QueryNPCWatchQuests(record);
    ASSERT_TRUE(PumpUntil([&] { return !calls.empty(); })) << peer.Output();
    EXPECT_EQ(calls[0], (Creature::WatchQuests{{5, QUEST_STATUS::QMGR_QUEST_FINISHED},
                                               {7, QUEST_STATUS::QMGR_QUEST_AVAILABLELOW_LEVEL}}));

    // A reply without pairs and an error reply call nothing.
    creature.QueryNPCWatchQuests(record);
    creature.QueryNPCWatchQuests(record);
    ASSERT_TRUE(PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    for (int i = 0; i < 3; ++i) {
        client.Frame();
        driver.Step(0);
    }
    EXPECT_EQ(calls.size(), 1u);

    Eagle eagle;
    eagle.SendChangeAction(Eagle::Action::FollowAttack);
    // Time for the one-way order to leave before the session shuts.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    PumpUntil([&] { return std::chrono::steady_clock::now() > until; });
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(WorldObjectPeer, AStaticObjectsTouchAndPickUpReachTheServer) {
    unittest::WorldData data;
    data.Load({{"SObjPrototype", {{{"sobjTypeId", 301}, {"triggerSpellID", 9}}}}});
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("static_objects.json"));
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return client.connects == 1; })) << peer.Output();

    plaf::GameObject* heroObject = plaf::GameObject::Create("Hero", root->_UnitRoot);
    auto* hero = heroObject->AddComponent<LocatableController>();
    hero->SetPositionReal({4.5f, -1, 2});
    hero->SetDirectionReal({0, 0, 1});
    AppWorldHooks::Get().HeroController = [hero] { return hero; };
    SceneObjectHooks::Get().SpeedSyncInstance = [] { return 77u; };

    plaf::GameObject* go = plaf::GameObject::Create("Herb", root->_UnitRoot);
    auto* herb = go->AddComponent<StaticObjectController>();
    herb->Guid = ObjGUID::MakeGuid(1, 2, 77);
    worldwire::BodyWriter block;
    block.PropertyBody(2).LocatablePart({}).StaticPart(301, 88, 2.5f, {});
    NetBuffer packet = worldtest::Packet(block);
    herb->LoadFormPacket(packet);
    herb->ConfigComponent();
    ASSERT_TRUE(herb->CanTouch());

    herb->OnClick();
    herb->SendPickUpLoot();
    ASSERT_TRUE(PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    for (int i = 0; i < 3; ++i) {
        client.Frame();
        driver.Step(0);
    }
    // The reply is not read: the object keeps its state and stays without a prize.
    EXPECT_EQ(herb->staticObject->state, StaticObject::MINE_IDLE_STATE);
    EXPECT_EQ(herb->staticObject->GetLootPrizesId(), 0u);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    AppWorldHooks::Get().HeroController = nullptr;
}
