// Follower elves on a stepped clock: the loader's model, root placement and re-placement, the
// rows it cannot show and a failed load; the controller's base data, wander draws, one-step
// arrival and ground probe; and the loot pick-up as the scripted game server receives it
// (tests/peers/game_server.py over 127.0.0.1): never from another player's elf or in a safe
// zone, once on arrival and again only after a second from the local player's.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "data/MoreRowChecks.h"
#include "data/ObjectProperties.h"
#include "data/rows/CreatureRows.h"
#include "data/rows/ResourceRows.h"
#include "fixtures/BundleTrees.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "presentation/LoaderTest.h"
#include "presentation/appearance/ClientShow_ElvesController.h"
#include "presentation/appearance/ClientShow_ElvesLoader.h"
#include "resources/AssetBundleRefHolder.h"
#include "world/Hero.h"
#include "world/Player.h"
#include "world/StaticObjectController.h"
#include "world/UnitController.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

namespace elvestest {
namespace {

using nlohmann::json;
using Show = ClientShow_ElvesShowType;

// The second prototype is a copy of the first with another id and model, and no bundle is written
// for that model.
constexpr uint32_t kElfProto = 700, kLostProto = 701;
constexpr uint32_t kWanderElf = 9001;  // wanders, picks up the coin, offset (1, 0.5, -1)
constexpr uint32_t kPerchElf = 9002;   // sits on the model's "ELve" node
constexpr uint32_t kStillElf = 9003;   // itemAttach 0
constexpr uint32_t kNoRowElf = 9004;
constexpr uint32_t kGroundElf = 9005;  // circles, keeps to the ground
constexpr uint32_t kLostElf = 9006;    // its model has no bundle
constexpr uint32_t kHeroUid = 1, kOwnerUid = 40;
// Goes into the prototype row and also into the limits the wander test checks, so the two cannot
// drift apart.
constexpr float kPatrol = 4;
// Computed while the program starts, before any test has loaded its tables.
const uint32_t kCoin = DataManager::GetChequeItemTypeID(0, true);

// The owner of an elf: a unit controller holding a player record.
class ElfOwner : public UnitController {
public:
    void SetData(std::shared_ptr<Locatable> data) { m_locatable = std::move(data); }
};

// Compares by distance, as positions that went through a rotation are seldom exact to the last
// bit.
bool Near(const plaf::Vector3& a, const plaf::Vector3& b, float eps = 1e-4f) { return (a - b).Magnitude() <= eps; }

// Sets up generated tables, one model bundle, an owner with a skeleton, and a hero who is someone
// else. Loader tests go through LoadElve and let frames pass until the model arrives; controller
// tests build a disabled controller and call its steps themselves. Tables come before the
// application, and the objects go before the tables and the global physics and navigation state.
class ElvesTest : public effecttest::AppLoaderTest {
protected:
    void SetUp() override {
        // The second argument is the way the elf is shown: 3 wanders near its owner, 1 perches, 2
        // circles and 0 shows nothing. The last is the list of items it picks up.
        json elves = json::array({
            Elf(kWanderElf, 3, {1, 0.5f, -1}, false, {kCoin}),
            Elf(kPerchElf, 1, {0, 1, 0}, false, {}),
            Elf(kStillElf, 0, {0, 0, 0}, false, {}),
            Elf(kGroundElf, 2, {0, 0, 3}, true, {}),
            {{"ItemID", kLostElf}, {"modelId", kLostProto}, {"itemAttach", 2}, {"elfoffset", {0, 0, 0}},
             {"isground", false}, {"isautopick", json::array()}},
        });
        json proto = {{"charTypeId", kElfProto}, {"modelId", 150},   {"modelScale", 0.5},      {"speedWalk", 2},
                      {"speedRun", 4},           {"speedWalkTurn", 90}, {"speedRunTurn", 180}, {"patrolRange", kPatrol}};
        json lost = proto;
        // Everything else stays equal to the first prototype, so a failed load can be put down to
        // the missing bundle alone.
        lost["charTypeId"] = kLostProto;
        lost["modelId"] = 151;
        morerows::LoadGenerated(
            db, {"system_tables.layout", "resources.layout", "creatures.layout"},
            {{"GlobalValue", json::array({{{"Id", 293}, {"value", 500}}})},
             {"BundleDir", json::array({{{"minid", 100}, {"maxid", 200}, {"dir", "Creature/"}}})},
             {"ResourceModel", json::array({{{"Id", 150}, {"strFile", "Models/elf_01.prefab"}},
                                            {{"Id", 151}, {"strFile", "Models/lost_01.prefab"}}})},
             {"ElfConfig", elves},
             {"CharPrototype", json::array({proto, lost})}});
        MakeApp();
        // Model 150 lies in the BundleDir range 100 to 200, so Models/elf_01.prefab is looked for
        // as Creature/elf_01. Model 151 leads to Creature/lost_01 in the same way, which is not
        // written.
        effecttest::WriteBundles({{"Creature/elf_01", fixturegen::SingleAssetBundle("elf_01", {{"name", "Elf"}})}});

        // The hero's id differs from the owner's, so at the start the elf belongs to another
        // player. The pick-up test changes this later.
        Hero::Instance().SetGuid(ObjGUID::MakeGuid(1, 10, kHeroUid));
        plaf::GameObject* ownerObject = plaf::GameObject::Create("Player", app->_UnitRoot);
        owner = ownerObject->AddComponent<ElfOwner>();
        owner->Guid = ObjGUID::MakeGuid(1, 10, kOwnerUid);
        player = std::make_shared<Player>(ObjectDef::OBJECT_TYPE::TYPE_PLAYER);
        owner->SetData(player);
        ownerObject->GetTransform().SetPosition({10, 0, 10});
        ownerObject->GetTransform().SetRotation(plaf::Euler(0, 90, 0));
        skeleton = plaf::GameObject::Create("skeleton", ownerObject);
        plaf::GameObject* perch = plaf::GameObject::Create("ELve", plaf::GameObject::Create("Spine", skeleton));
        // The perch is inactive on purpose: the loader has to find the node by name all the same.
        perch->SetActive(false);
        driver.Step(0.1);
    }
    void TearDown() override {
        loader.reset();
        // Both maps can name coins that live below the unit root, so they are emptied before that
        // root is destroyed. Physics, navigation mesh and hero are global and would otherwise
        // carry over into the next test.
        app->m_Dir.clear();
        app->m_DropItemDir.clear();
        plaf::GameObject::DestroyImmediate(app->_UnitRoot);
        DropApp();
        plaf::Physics::Clear();
        plaf::NavMesh::SetCurrent(nullptr);
        Hero::ResetInstanceForTests();
    }
    static json Elf(uint32_t item, uint32_t attach, std::vector<float> offset, bool ground, std::vector<uint32_t> pick) {
        return {{"ItemID", item},     {"modelId", kElfProto}, {"itemAttach", attach},
                {"elfoffset", offset}, {"isground", ground},   {"isautopick", pick}};
    }
    void Frames(int count, double dt = 0.1) {
        for (int i = 0; i < count; ++i) driver.Step(dt);
    }
    // A controller of its own (disabled: the test calls its steps) for the elf row `item`.
    ClientShow_ElvesController* Controller(uint32_t item, const plaf::Vector3& at) {
        plaf::GameObject* object = plaf::GameObject::Create("elf", app->_UnitRoot);
        object->GetTransform().SetPosition(at);
        auto* controller = object->AddComponent<ClientShow_ElvesController>();
        controller->SetEnabled(false);
        const ElfConfig* cfg = db.tblElfConfig->GetEntry(item);
        // The offset is read with at(), so a row with fewer than three numbers throws instead of
        // reading past the end.
        controller->SetBaseInfo(static_cast<Show>(cfg->itemAttach), owner, db.tblCharPrototype->GetEntry(kElfProto), cfg,
                                {cfg->elfoffset.at(0), cfg->elfoffset.at(1), cfg->elfoffset.at(2)});
        // A fixed seed makes the wander points the same in every run.
        controller->SetRandom(plaf::Random(7));
        return controller;
    }
    // A coin on the ground at `at`, registered as dropped loot anyone may pick up.
    StaticObjectController* Coin(uint32_t uid, const plaf::Vector3& at) {
        plaf::GameObject* object = plaf::GameObject::Create("Coin", app->_UnitRoot);
        auto* coin = object->AddComponent<StaticObjectController>();
        coin->Guid = ObjGUID::MakeGuid(1, 2, uid);
        worldwire::LootFields loot;
        loot.kind = 2;
        loot.amount = 10;
        worldwire::BodyWriter block;
        block.PropertyBody(2).LocatablePart({}).StaticPart(301, 88, 2.5f, loot);
        NetBuffer packet = worldtest::Packet(block);
        // The coin gets its loot by reading a packet body. Its position is set afterwards, so the
        // location part of the packet cannot override it.
        coin->LoadFormPacket(packet);
        object->GetTransform().SetPosition(at);
        // The coin is entered in the general object map and in the map of dropped items, under the
        // same id.
        app->m_Dir[coin->Guid] = coin;
        app->m_DropItemDir[coin->Guid] = CDropItemData{};
        return coin;
    }

    ElfOwner* owner = nullptr;
    std::shared_ptr<Player> player;
    plaf::GameObject* skeleton = nullptr;
    // Built with the fixture, so each test starts with a loader that holds no item.
    std::unique_ptr<ClientShow_ElvesLoader> loader = std::make_unique<ClientShow_ElvesLoader>();
};

TEST_F(ElvesTest, TheLoaderShowsTheElfBesideItsOwnerAndTheSameItemOnlyReplacesIt) {
    int loaded = 0;
    EXPECT_TRUE(loader->LoadElve(owner, kWanderElf, skeleton, "40", [&] { ++loaded; }));
    plaf::GameObject* root = loader->m_elveRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "ClientShow_ElveRoot_40");
    EXPECT_EQ(root->Parent(), app->_UnitRoot);
    // The owner at (10, 0, 10) faces +x: the offset (1, 0.5, -1) turns to (-1, 0.5, -1).
    EXPECT_TRUE(Near(root->GetTransform().Position(), {9, 0.5f, 9}));
    // The scale is the prototype's modelScale and is set on the root, before the model itself is
    // there.
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FALSE(loader->m_elveController->Enabled()) << "still while the model loads";
    Frames(4);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(loader->m_elveController->Enabled());
    ASSERT_NE(loader->m_elveBundleHolder.Get(), nullptr);
    EXPECT_EQ(loader->m_elveBundleHolder->AssetInsGameObject->Parent(), root);

    owner->GetTransform().SetPosition({20, 0, 20});
    // False means that no new load was started. The owner's rotation has not changed, so the
    // turned offset (-1, 0.5, -1) is added to (20, 0, 20).
    EXPECT_FALSE(loader->LoadElve(owner, kWanderElf, skeleton, "40", [&] { ++loaded; }));
    EXPECT_TRUE(Near(root->GetTransform().Position(), {19, 0.5f, 19})) << "re-placed";
    Frames(4);
    EXPECT_EQ(loaded, 1) << "no second load";
    // Counts the holders below the root, inactive ones too: a second load would have left another
    // one here.
    EXPECT_EQ(root->GetComponentsInChildren<AssetBundleRefHolder>(true).size(), 1u);

    loader->LoadElve(owner, 0, skeleton, "40", nullptr);
    EXPECT_EQ(loader->m_elveRoot.Get(), nullptr) << "no item: the root goes too";
    EXPECT_EQ(loader->m_elveItemID, 0u);
}

TEST_F(ElvesTest, APerchingElfSitsOnTheModelsNodeAndRowsItCannotShowLoadNothing) {
    EXPECT_TRUE(loader->LoadElve(owner, kPerchElf, skeleton, "40", nullptr));
    plaf::GameObject* root = loader->m_elveRoot.Get();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->Parent(), nullptr);
    EXPECT_EQ(root->Parent()->Name(), "ELve") << "found though inactive";
    // The configured offset is used as a local position below the node, without the turn by the
    // owner's rotation that a wandering elf gets.
    EXPECT_EQ(root->GetTransform().LocalPosition(), (plaf::Vector3{0, 1, 0}));

    EXPECT_FALSE(loader->LoadElve(owner, kNoRowElf, skeleton, "40", nullptr));
    EXPECT_EQ(loader->m_elveItemID, 0u) << "an item without a row is not kept";
    EXPECT_FALSE(loader->LoadElve(owner, kStillElf, skeleton, "40", nullptr));
    // The id tells the two refusals apart: an unknown item resets it to 0, a known row without a
    // display stays remembered.
    EXPECT_EQ(loader->m_elveItemID, kStillElf) << "a row that shows nothing is kept";
    EXPECT_EQ(loader->m_elveBundleHolder.Get(), nullptr);

    // The call returns true because the load does start; the failure comes during the frames after
    // it, writes one error line and clears both root and item.
    EXPECT_TRUE(loader->LoadElve(owner, kLostElf, skeleton, "40", nullptr));
    Frames(4);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load elve failed : " + std::to_string(kLostElf)), 1u);
    EXPECT_EQ(loader->m_elveRoot.Get(), nullptr);
    EXPECT_EQ(loader->m_elveItemID, 0u);
}

TEST_F(ElvesTest, TheBaseInfoTakesTheLootRangeFromGlobalValue293AndTheGroundLayers) {
    ClientShow_ElvesController* elf = Controller(kWanderElf, {0, 0, 0});
    // The GlobalValue row holds 500 and the range is a hundredth of that, 5.0.
    EXPECT_FLOAT_EQ(elf->m_autoPickRange, 5.0f);
    EXPECT_EQ(elf->m_canMoveLayer, plaf::LayerMask::GetMask({"RoadLayer", "Default", "ReflectLayer", "RefractLayer"}));
    // Counting as arrived from the start, the elf chooses a target in its first step.
    EXPECT_TRUE(elf->m_isReached);
}

TEST_F(ElvesTest, AWanderingElfDrawsItsNextPointWithinHalfThePatrolRange) {
    const plaf::Vector3 home{10, 0, 10};
    ClientShow_ElvesController* elf = Controller(kWanderElf, home);
    std::vector<plaf::Vector3> draws;
    for (int i = 0; i < 20; ++i) {
        // Half a unit from home is well inside the patrol range of 4, so each round takes the
        // branch that draws a new point. The arrival flag has to be set again each time for the
        // same reason.
        elf->GetTransform().SetPosition(home + plaf::Vector3{0.5f, 0, 0});
        elf->m_isReached = true;
        elf->StartType_FollowPlayer_MoveItself();
        const plaf::Vector3 d = elf->m_tgtPos - home;
        // With a range of 4 each axis may differ by at most 2, measured from the owner and not
        // from the elf's own position.
        EXPECT_LE(std::fabs(d.x), kPatrol / 2);
        EXPECT_LE(std::fabs(d.z), kPatrol / 2);
        EXPECT_EQ(d.y, 0.0f);
        draws.push_back(d);
    }
    EXPECT_FALSE(Near(draws[0], draws[1])) << "a new point each arrival";

    // Beyond the patrol range it heads for the owner himself; on the way, for its offset.
    elf->GetTransform().SetPosition(home + plaf::Vector3{6, 0, 0});
    elf->m_isReached = true;
    elf->StartType_FollowPlayer_MoveItself();
    EXPECT_EQ(elf->m_tgtPos, home);
    elf->m_isReached = false;
    elf->StartType_FollowPlayer_MoveItself();
    // The owner at (10, 0, 10) plus the turned offset (-1, 0.5, -1) gives this point.
    EXPECT_TRUE(Near(elf->m_tgtPos, {9, 0.5f, 9}));
}

TEST_F(ElvesTest, ATargetWithinOneStepIsReachedInPlaceAndAGroundElfKeepsToTheGround) {
    // The plane lies half a unit below the elf, so a height of -0.5 afterwards can only come from
    // the ground probe.
    plaf::Physics::AddPlane({0, -0.5f, 0}, {0, 1, 0}, plaf::LayerMask::NameToLayer("Default"));
    // Walking at 2 per second in frames of 0.1 s: a step of 0.2.
    struct Case {
        uint32_t item;
        float distance;
        bool reached;
        plaf::Vector3 after;
    } cases[] = {
        {kWanderElf, 0.15f, true, {0, 0, 0}},
        {kWanderElf, 5.0f, false, {0, 0, 0.2f}},
        {kGroundElf, 5.0f, false, {0, -0.5f, 0.2f}},
    };
    for (const Case& c : cases) {
        ClientShow_ElvesController* elf = Controller(c.item, {0, 0, 0});
        // No frame is stepped in this loop: the step length comes from the 0.1 s frame at the end
        // of SetUp, and 2 times 0.1 gives 0.2.
        elf->ResetSpeed();
        elf->m_tgtPos = {0, 3, c.distance};  // the height does not count
        // Starts as the opposite of the expected answer, so a call that left it untouched would
        // fail.
        bool reached = !c.reached;
        elf->MoveToTgtPosition(reached);
        EXPECT_EQ(reached, c.reached) << c.item << " at " << c.distance;
        // At 0.15 the target is nearer than one step and the elf stays where it is. At 5 it moves
        // by 0.2 along z, and the wandering elf does not climb towards the target's height of 3.
        EXPECT_TRUE(Near(elf->GetTransform().Position(), c.after)) << c.item << " at " << c.distance;
        plaf::GameObject::DestroyImmediate(elf->GetGameObject());
    }
}

TEST_F(ElvesTest, ANavigatingElfFollowsThePathOfItsOwnersAreas) {
    // Three squares in an L: A (0..2, 0..2), B (2..4, 0..2) of area 2 east of it, C (2..4, 2..4)
    // north of B; A and C meet only at a corner.
    auto square = [](float x0, float z0, float x1, float z1, uint32_t area) {
        return plaf::NavMesh::Polygon{{{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}}, area};
    };
    plaf::NavMesh::SetCurrent(std::make_shared<plaf::NavMesh>(
        std::vector<plaf::NavMesh::Polygon>{square(0, 0, 2, 2, 1), square(2, 0, 4, 2, 2), square(2, 2, 4, 4, 1)}));
    ClientShow_ElvesController* elf = Controller(kWanderElf, {1, 0, 1});
    elf->m_moveSpeed = 2;
    // At 0.1 s a frame this allows a full turn of 360 degrees, so turning costs no frames and the
    // frame count below depends on distance alone.
    elf->m_rotateSpeed = 3600;  // faces each corner at once
    elf->m_tgtPos = {3, 0, 3};
    bool reached = false;
    int frames = 0;
    // Sixty frames bound the loop in case the target is never reached.
    for (; frames < 60 && !reached; ++frames) {
        driver.Step(0.1);
        elf->MoveToTgtByNav(reached);
    }
    EXPECT_TRUE(reached);
    EXPECT_LT((elf->GetTransform().Position() - plaf::Vector3{3, 0, 3}).Magnitude(), 0.2f + 1e-4f);
    // The way from (1, 1) to (3, 3) is at least 2.83 long. Thirteen steps of 0.2 cover 2.6 and
    // leave more than one step, so fewer than 14 frames would mean that the elf moved too fast.
    EXPECT_GE(frames, 14) << "at 0.2 a frame";

    // Without B in the owner's areas the path cannot reach C.
    player->SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_NAV_PHYSICS_FLAGS), 2);
    elf->GetTransform().SetPosition({1, 0, 1});
    elf->m_tgtPos = {3.5f, 0, 3.5f};
    elf->CalMovePath();
    // An unreachable target still gives a path, one that ends inside the reachable part.
    ASSERT_FALSE(elf->m_navPath.empty());
    // Square A ends at x = 2, so a last point beyond that would lie on B or C.
    EXPECT_LE(elf->m_navPath.back().x, 2.0f + 1e-4f) << "the path stays on A";
}

TEST_F(ElvesTest, OnlyTheLocalPlayersElfOutsideASafeZoneAsksForTheLootOnArrivalAndAfterASecond) {
    // The peer records the frames it gets in a file, and the test counts requests there instead of
    // asking the client what it sent. After the first expected message it merely waits for the
    // connection to close.
    nettest::ScriptedPeer peer(R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})");
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
    session.ConnectServer("127.0.0.1", peer.Port());
    auto pickUps = [&] {
        size_t count = 0;
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (line.find("\"opcode\": 336") != std::string::npos) ++count;
        return count;
    };
    // Frames of 0.1 s, with time for the requests to reach the peer.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            session.Update();
            driver.Step(0.1);
            // The game clock is stepped but the connection runs in real time, so each frame also
            // needs a short real pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    auto until = [&](const std::function<bool()>& done) {
        // The deadline is real time, while the frames inside are stepped by 0. Waiting for the
        // peer therefore does not use up any of the second between two requests.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            session.Update();
            driver.Step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    ASSERT_TRUE(until([&] { return peer.ReadLines("frames.jsonl").size() >= 2; })) << peer.Output();

    // The owner stands at (10, 0, 10), so the coin is about 2.24 away, inside the pick-up range of
    // 5.
    const plaf::Vector3 spot{12, 0, 11};  // within 5 of the owner
    Coin(77, spot);
    // The elf starts on the coin itself and has no way to go, which keeps the timing of the
    // arrival simple.
    ClientShow_ElvesController* elf = Controller(kWanderElf, spot);
    elf->SetEnabled(true);

    frames(5);
    EXPECT_TRUE(elf->AutoPickupMoney()) << "another player's elf goes for the coin";
    EXPECT_TRUE(Near(elf->GetTransform().Position(), spot)) << "and stays at it";

    // With the owner's id the hero becomes the elf's owner, so from here on only the safe zone
    // holds the request back.
    Hero::Instance().SetGuid(owner->Guid);
    player->SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PVP_FLAGS), 8);
    EXPECT_FALSE(elf->AutoPickupMoney()) << "a safe zone";
    frames(5);
    player->SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PVP_FLAGS), 0);
    // During the safe zone frames the elf was free to wander off, so it is put back on the coin.
    elf->GetTransform().SetPosition(spot);
    // Looks at the client's own queue as well, since a request already made might not have reached
    // the peer's record yet.
    EXPECT_EQ(session.PendingRequestCount(), 0u) << "nothing asked so far";
    EXPECT_EQ(pickUps(), 0u);

    frames(5);  // arrival, then half a second at the coin
    EXPECT_TRUE(until([&] { return pickUps() >= 1; })) << peer.Output();
    EXPECT_EQ(pickUps(), 1u);
    // Five and seven frames make 1.2 s since the arrival, enough for a second request.
    frames(7);  // past the second
    EXPECT_TRUE(until([&] { return pickUps() >= 2; })) << peer.Output();
    // Two more frames make 1.4 s, short of another full second, so the count must stay at two.
    frames(2);
    EXPECT_EQ(pickUps(), 2u);
    // Closing the session lets the peer finish its last step, wait_close; Finish is called after
    // that.
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
} // namespace elvestest
