// Spell-driven moves over the scripted game server: the net position along the line on the
// real clock, the rest at the end point, the hand-over of the server's end pose to the smooth
// move, the hero's position kept from the server meanwhile, and moves of unknown units.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/AppWorldHooks.h"
#include "combat/SpellEffectFixture.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/RegistryScope.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "world/Hero.h"
#include "world/SmoothMoveComponent.h"
#include "world/WorldHooks.h"

namespace animmovetest {

namespace {

// The hero, its controller and the HeroGuid hook all get this one guid, so a lookup by any of them
// lands on the same unit.
const ObjGUID kHero = ObjGUID::MakeGuid(0, 10, 7);

// One hand-over of the server's end pose, with the arguments exactly as StopMove4Net got them.
struct Stop {
    plaf::Vector3 pos, dir;
    bool moving;
};

// Stands in for the smooth move and notes each stop without calling the base class, so a stop
// leaves a record but starts no smooth movement that could shift the positions under test.
class RecordingSmooth : public SmoothMoveComponent {
public:
    RecordingSmooth(Unit& unit, std::vector<Stop>& s) : SmoothMoveComponent(unit), stops(s) {}
    void StopMove4Net(const plaf::Vector3& pos, const plaf::Vector3& dir, bool moving) override {
        stops.push_back({pos, dir, moving});
    }
    // Refers to the fixture's vector, because the component is made inside the factory hook and
    // the tests have no direct handle on it.
    std::vector<Stop>& stops;
};

struct AnimMoveTest : ::testing::Test, spellfx::EffectWorld {
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    GameSession session;
    GameSessionHandler handler;
    std::vector<Stop> stops;
    Hero* hero = nullptr;
    plaf::GameObject* heroObject = nullptr;

    AnimMoveTest() {
        // The factory captures this fixture, so the destructor has to clear the hook before the
        // fixture is gone.
        WorldHooks::Get().MakeSmoothMoveComponent = [this](Unit& u) { return std::make_unique<RecordingSmooth>(u, stops); };
        Hero::ResetInstanceForTests();
        hero = &Hero::Instance();
        hero->SetGuid(kHero);
        AppWorldHooks::Get().HeroGuid = [] { return kHero; };
        plaf::GameObject* object = heroObject = plaf::GameObject::Create("Hero", root);
        auto* controller = object->AddComponent<spellfx::TestUnitController>();
        controller->Guid = kHero;
        // The hero is a singleton that the shared pointer must not free, hence the deleter that
        // does nothing.
        controller->SetData(std::shared_ptr<Locatable>(hero, [](Locatable*) {}));
        app.AddGameObject(kHero, controller, object);
    }
    // Undoes the global state step by step: both hooks, the registered object, its game object and
    // the hero instance, so that the next test starts with a fresh hero.
    ~AnimMoveTest() override {
        AppWorldHooks::Get().HeroGuid = nullptr;
        WorldHooks::Get().MakeSmoothMoveComponent = nullptr;
        app.RemoveGameObject(kHero);
        plaf::GameObject::DestroyImmediate(heroObject);
        Hero::ResetInstanceForTests();
    }
};

// The peer plays the server's side from a script. The move covers 2.5 units in each quarter
// second, ends at x = 5 after half a second, and stays pending until the server's stop arrives.
TEST_F(AnimMoveTest, TheServersMoveCarriesTheUnitAlongItsLineUntilTheStop) {
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("spell_moves.json"));
    nettest::Client client;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return hero->IsAnimMoveNetMoving(); })) << peer.Output();
    EXPECT_TRUE(hero->IsAnimMoveMoving());
    EXPECT_FALSE(hero->CanSyncPosition2Server()) << "the hero keeps its position from the server";

    Frame(0.25f);
    EXPECT_NEAR(hero->GetNetPosition().x, 2.5f, 1e-4);
    EXPECT_EQ(hero->GetNetDirection(), (plaf::Vector3{1, 0, 0}));
    Frame(0.25f);
    EXPECT_NEAR(hero->GetNetPosition().x, 5.0f, 1e-4);
    EXPECT_FALSE(hero->IsAnimMoveMoving()) << "the client's part is over";
    EXPECT_TRUE(hero->IsAnimMoveNetMoving());
    // The time after the end of the line must not carry the unit further: at the same pace it
    // would reach x = 10 here.
    Frame(0.5f);
    EXPECT_NEAR(hero->GetNetPosition().x, 5.0f, 1e-4) << "it rests at the end point";
    EXPECT_FALSE(hero->CanSyncPosition2Server());

    // Sends the next request and pumps until the stop has come in. No frame is stepped in between,
    // so the change of state comes from the packets and not from the clock.
    client.session->SendGetCharacterList();
    ASSERT_TRUE(client.PumpUntil([&] { return !hero->IsAnimMoveNetMoving(); })) << peer.Output();
    ASSERT_EQ(stops.size(), 1u) << "the unknown unit's stop is ignored";
    // The recorded pose is the server's 5.5 and not the 5.0 where the client's move rested, and
    // the direction differs from the line's as well.
    EXPECT_EQ(stops[0].pos, (plaf::Vector3{5.5f, 0, 0}));
    EXPECT_EQ(stops[0].dir, (plaf::Vector3{0, 0, 1}));
    EXPECT_FALSE(stops[0].moving);
    EXPECT_TRUE(hero->CanSyncPosition2Server());
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(AnimMoveTest, AResetDropsTheMoveWithoutMovingTheUnit) {
    AnimMoveRecord move;
    // A direction of length 2 shows whether it gets normalised: 0.5 s at speed 1 gives 0.5 * 1 * 2
    // = 1.0 along z, where a unit vector would give 0.5.
    move.dir = {0, 0, 2};
    move.lifeTime = 1000;
    move.speed = 1;
    move.isSetDir = false;
    hero->GetAnimMoveComponent().Start(move);
    Frame(0.5f);
    EXPECT_NEAR(hero->GetNetPosition().z, 1.0f, 1e-4) << "the direction is not normalised";
    // The reset comes at half of the move's 1000 ms. The second half second then adds nothing to
    // z, and the smooth move is handed no end pose.
    hero->CleanMoveStatus();
    EXPECT_FALSE(hero->IsAnimMoveNetMoving());
    Frame(0.5f);
    EXPECT_NEAR(hero->GetNetPosition().z, 1.0f, 1e-4);
    EXPECT_TRUE(stops.empty());
}

} // namespace

} // namespace animmovetest
