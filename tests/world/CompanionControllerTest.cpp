// The companions' controllers through the registry on a stepped clock: the eagle's six
// statuses with one move rule, its rush and its orders to the server (against the scripted
// game server over 127.0.0.1), the spirit's birth, weapons and bubbles, the pet's model and
// shadow matrices, and the hiding of other players' spirits and pets.
#include <algorithm>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "app/MPEventArgs.h"
#include "frontend/settings/PlayerSetting.h"
#include "net/PeerHarness.h"
#include "platform/Layers.h"
#include "platform/LegacyAnimation.h"
#include "platform/Renderer.h"
#include "platform/Transform.h"
#include "world/ControllerHooks.h"
#include "world/CreatureTestSupport.h"
#include "world/EagleController.h"
#include "world/PetController.h"
#include "world/SpiritController.h"
#include "world/WorldHooks.h"

namespace companioncontrollertest {

using nlohmann::json;
using ctrltest::Journal;
using creaturetest::Proto;
using unitctrl::FakeAnimation;
using unitctrl::TestUnitController;
using UP = ObjectDef::UNIT_PROPERTIES;

namespace {

constexpr uint32_t kSpiritModel = 153;  // "Creature/spirit_01": a birth clip, a left hand, a renderer
constexpr uint32_t kArmedSpirit = 6001;   // left fox, right wolf (no right hand on the model)
constexpr uint32_t kBareSpirit = 6002;    // both weapon ids 0
constexpr uint32_t kPetProto = 6003;      // the spirit model at prototype scale 2
constexpr uint32_t kEagleProto = 6004;    // no model
// SetUp gives the hero the guid built from this uid, so a companion whose master has it counts as
// the local player's own.
constexpr uint32_t kHeroUid = 1;
// The uid of some other player. Companions with this master are the ones the hide settings and the
// order checks treat as foreign.
constexpr uint32_t kMasterUid = 40;

// A player controller as the eagle's look-ups see it.
class TestPlayerController : public TestUnitController {
public:
    bool IsPlayerController() const override { return true; }
};

// Compares the length of the difference with `eps`, the bound included, so the tolerance covers
// the whole vector and not each axis on its own.
bool Near(const plaf::Vector3& a, const plaf::Vector3& b, float eps = 1e-4f) { return (a - b).Magnitude() <= eps; }

// Adds to the unit controller fixture a spirit model, the companion controller classes, their
// table rows and journals of effects, plates and bubbles. The tests spawn companions from wire
// bytes, step the clock and read the journals or the scene.
class CompanionControllerTest : public unitctrl::UnitControllerTest {
protected:
    void SetUp() override {
        UnitControllerTest::SetUp();
        WriteModelBundles();
        using restest::Comp;
        using restest::Node;
        // The model has a left hand node but no right one, and a single renderer, so the tests can
        // tell an attached weapon from one left loose and can expect exactly one entry in
        // mRenderer.
        json clips = json::array({{{"name", "idle"}, {"length", 1}}, {{"name", "Birthact"}, {"length", 1}}});
        json model = Node("Spirit", json::array(),
                          json::array({Node("Body", json::array({Comp("Animation", {{"clips", clips}})})),
                                       Node("zuoshou"), Node("Mesh", json::array({Comp("Renderer", json::object())}))}));
        WritePersistentBundle("Creature/spirit_01", restest::BundleSpec(json::array({restest::TemplateAsset("spirit_01", model)})));
        // The numbers are the object types that the spawn helpers pass on. Type 10 must map to
        // TestPlayerController, because SpawnMaster casts its result to that class without a
        // check.
        ControllerClasses::Register(6, ControllerClassOf<PetController>("PetController"));
        ControllerClasses::Register(7, ControllerClassOf<EagleController>("EagleController"));
        ControllerClasses::Register(8, ControllerClassOf<SpiritController>("SpiritController"));
        ControllerClasses::Register(10, ControllerClassOf<TestPlayerController>("PlayerController"));
        auto name = [](const LocatableController& c) { return c.GetGameObject()->Name(); };
        ControllerHooks& slots = ControllerHooks::Get();
        // The hooks write plain text lines with the object's name, so a test can count what
        // happened to one companion among several.
        slots.ShowUnitIconByOp = [this, name](LocatableController& c) { hooks.push_back("ShowUnitIconByOp " + name(c)); };
        slots.PopMsgBox = [this](ObjGUID, const std::string& text, plaf::GameObject& go, float seconds, float height,
                                 float offset) {
            bubbles.push_back(text + " over " + go.Name() + " " + Num(seconds) + " " + Num(height) + " " + Num(offset));
        };
        UnitControllerHooks::Get().PlayEffectOn = [this](const std::string& effect, plaf::GameObject& target, bool follow) {
            hooks.push_back("effect " + effect + " on " + target.Name() + (follow ? " following" : ""));
            return int64_t{1};
        };
        // The controller's own object stands in as the skeleton, so nodes that a test creates
        // directly under the master, such as "wing", can be found as perches.
        WorldHooks::Get().PlayerSkeleton = [](LocatableController& c) { return c.GetGameObject(); };
        Hero::Instance().SetGuid(Id(10, kHeroUid));
    }
    void TearDown() override {
        // Drops the cached player settings between tests, since one of them stores a last eagle
        // action that would otherwise carry over to the next.
        PlayerSetting::ResetInstanceCache();
        UnitControllerTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        layouts.push_back("creatures.layout");
        layouts.push_back("item_kinds.layout");
        // The text id is 60000 plus the prototype id, here 66001. This line is what the armed
        // spirit says in its bubble.
        texts.push_back(Text(60000 + kArmedSpirit, "Well met"));
        // The model row goes into the ResourceModel table that is already in the list, next to the
        // rows the other models use, instead of adding a second table of the same class.
        for (fixtures::TableValues& table : tables)
            if (table.cls == "ResourceModel")
                table.rows.push_back({{"Id", kSpiritModel}, {"strFile", "Models/spirit_01.prefab"}, {"defaultScale", 1}});
        // The key 250 is the speed bonus in hundredths: an eagle returning to a master with speed
        // 6 flies at 6 + 2.5 = 8.5.
        tables.push_back({"GlobalValue", json::array({{{"Id", 208}, {"key", 250}, {"value", 0}}})});
        tables.push_back({"ItemEquipPrototype", json::array()});
        tables.push_back({"CharPrototype",
                          json::array({Proto(kArmedSpirit, 0, kSpiritModel, {{"weaponLModelId", ctrltest::kFoxModel},
                                                                             {"weaponRModelId", ctrltest::kWolfModel}}),
                                       Proto(kBareSpirit, 0, kSpiritModel),
                                       Proto(kPetProto, 0, kSpiritModel, {{"modelScale", 2}}),
                                       Proto(kEagleProto, 0, 0)})});
    }

    // A companion of `type` for `master` through message 62; an eagle gets `status`.
    template <class C>
    C* SpawnCompanion(uint16_t type, uint32_t uid, uint32_t entry, uint32_t masterUid, uint8_t status = 0,
                      std::array<float, 3> position = {0, 0, 0}) {
        // The block is written in the order in which it is read: body, locatable, unit and master
        // parts, then the status for an eagle alone. Writing a status for another type would leave
        // bytes the reader does not expect. The controller is then looked up under the same guid
        // that was spawned.
        worldwire::UnitFields unit;
        unit.entry = entry;
        worldwire::LocatableFields located;
        for (int i = 0; i < 3; ++i) located.position[i] = position[static_cast<size_t>(i)];
        worldwire::BodyWriter block;
        block.PropertyBody(type).LocatablePart(located).UnitPart(unit).MasterPart(Id(10, masterUid).value, "Owner");
        if (type == 7) block.EagleStatus(status, 0);
        NetBuffer packet = worldtest::Packet(block);
        app->SpawnGameObject(Id(type, uid), packet);
        return app->GetController<C>(Id(type, uid));
    }
    // The uid is always 70, so a test can have one eagle from this helper at a time. A second one
    // needs its own uid through SpawnCompanion.
    EagleController* SpawnEagle(uint32_t masterUid, Eagle::Status status, std::array<float, 3> position = {0, 0, 0}) {
        return SpawnCompanion<EagleController>(7, 70, kEagleProto, masterUid, static_cast<uint8_t>(status), position);
    }
    // Another player at `position` running at 6, with the perch "wing" and the landing point
    // "ying" one unit above its origin.
    TestPlayerController* SpawnMaster(plaf::Vector3 position) {
        TestPlayerController* master = static_cast<TestPlayerController*>(SpawnUnit(10, kMasterUid, {position.x, position.y, position.z}));
        master->unit().SetF32Value(static_cast<uint32_t>(UP::UNIT_FLOAT_MOVE_SPEED), 6);
        wing = plaf::GameObject::Create("wing", master->GetGameObject());
        // The offset and the quarter turn both differ from the master's origin, so a test sees
        // whether the eagle takes the perch's place and turn or the master's.
        wing->GetTransform().SetLocalPosition({1, 2, 3});
        wing->GetTransform().SetLocalEulerAngles({0, 90, 0});
        plaf::GameObject::Create("ying", master->GetGameObject())->GetTransform().SetLocalPosition({0, 1, 0});
        return master;
    }
    // Writes the attach target straight into the eagle's data, so a test can change the perch
    // without another packet. The node name may be one that does not exist.
    static void Perch(EagleController& eagle, ObjGUID on, const std::string& node) {
        eagle.SelfEagle()->m_attachGuid = on;
        eagle.SelfEagle()->m_attachNode = node;
    }
    // Puts the eagle at `at` for the next step's start.
    void Place(EagleController& eagle, const plaf::Vector3& at) {
        // The remembered last position has to move together with the real one, or the next step
        // would still start from the old place.
        eagle.SetPositionReal(at);
        eagle.m_lastPos = at;
    }

    // A model instance sits under the controller's model holder.
    static bool HoldsModel(const LocatableController& c) {
        // A companion that has no model, or no holder, gives false. A model that exists but hangs
        // somewhere else gives false as well.
        plaf::GameObject* model = c.mModleParent.Get();
        return model && c.m_MeshObject.Get() && model->Parent() == c.m_MeshObject.Get();
    }

    plaf::GameObject* wing = nullptr;
    Journal bubbles;
};

// --- the eagle ---

TEST_F(CompanionControllerTest, TheEagleFliesEachStatusTowardItsTargetWithoutOvershooting) {
    TestPlayerController* master = SpawnMaster({10, 0, 0});
    EagleController* eagle = SpawnEagle(kMasterUid, Eagle::Status::Attach);
    ASSERT_NE(eagle, nullptr);
    EXPECT_EQ(eagle->GetGameObject()->Name(), "EagleController70");
    ASSERT_NE(eagle->m_pCfg, nullptr);
    Eagle& data = *eagle->SelfEagle();
    constexpr double dt = 0.1;
    auto fly = [&](int frames) {
        for (int i = 0; i < frames; ++i) Step(dt);
    };

    // Attach: the perch's place and turn; without a perch the eagle stays.
    Perch(*eagle, master->Guid, "wing");
    // The master stands at (10, 0, 0) and the perch is offset by (1, 2, 3), which gives (11, 2,
    // 3). The perch's 90 degree turn about y carries forward from +z to +x.
    Step(dt);
    EXPECT_TRUE(Near(eagle->PositionReal(), {11, 2, 3}));
    EXPECT_TRUE(Near(plaf::Rotate(eagle->RotationReal(), {0, 0, 1}), {1, 0, 0}));
    EXPECT_EQ(AnimationOf(*eagle)->state, STATE_ID::ACTION_STATE_IDLE);
    Perch(*eagle, master->Guid, "no such node");
    // The eagle is put away from the former perch, so staying here cannot be confused with still
    // sitting at (11, 2, 3).
    Place(*eagle, {4, 4, 4});
    Step(dt);
    EXPECT_TRUE(Near(eagle->PositionReal(), {4, 4, 4}));

    // WaitAttach: 6 + 250 / 100 = 8.5 a second toward the landing point (10, 1, 0), never past it.
    data.CurStatus = Eagle::Status::WaitAttach;
    Perch(*eagle, master->Guid, "ying");
    // The start is 10 straight above the landing point, so one step of 0.1 seconds lowers the
    // eagle by 0.85 to 10.15 and turns it to face down.
    Place(*eagle, {10, 11, 0});
    Step(dt);
    EXPECT_TRUE(Near(eagle->PositionReal(), {10, 11 - 0.85f, 0}, 1e-3f)) << Vec(eagle->PositionReal());
    EXPECT_EQ(AnimationOf(*eagle)->state, STATE_ID::ACTION_STATE_FLY);
    EXPECT_TRUE(Near(plaf::Rotate(eagle->RotationReal(), {0, 0, 1}), {0, -1, 0}, 1e-3f)) << "facing along the step";
    // At 0.85 a frame, 20 frames would cover 17, but only 9.15 is left, so the eagle must stop on
    // the point instead of flying through it.
    fly(20);
    EXPECT_TRUE(Near(eagle->PositionReal(), {10, 1, 0}));

    // WaitDetach: 3 above the master.
    data.CurStatus = Eagle::Status::WaitDetach;
    // The eagle now has a speed of its own. At 5 a second a step of 0.1 seconds covers 0.5, the
    // distance the EnterPatrol check below relies on.
    data.SetF32Value(static_cast<uint32_t>(UP::UNIT_FLOAT_MOVE_SPEED), 5);
    fly(20);
    EXPECT_TRUE(Near(eagle->PositionReal(), {10, 3, 0}));

    // LeavePatrol: behind and above the master along its turn.
    master->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 90, 0});
    data.CurStatus = Eagle::Status::LeavePatrol;
    fly(20);
    EXPECT_TRUE(Near(eagle->PositionReal(), {9, 1, 0}, 1e-3f));

    // EnterPatrol: no move within 0.1 of the network point, a move from farther.
    data.CurStatus = Eagle::Status::EnterPatrol;
    // The point is only 0.05 away, inside the 0.1 limit. The tolerance of 0.001 is far smaller
    // than that gap, so even this short move would be noticed.
    data.SetNetPosition({9, 1.05f, 0});
    data.SetMoveDirty(false);
    Step(dt);
    EXPECT_TRUE(Near(eagle->PositionReal(), {9, 1, 0}, 1e-3f));
    // The point is now 5 above, so the eagle does fly, but just one step of 0.5, from 1 to 1.5.
    data.SetNetPosition({9, 6, 0});
    data.SetMoveDirty(false);
    Step(dt);
    EXPECT_TRUE(Near(eagle->PositionReal(), {9, 1.5f, 0}, 1e-3f));

    // A status outside the six, and a master that is gone: the eagle stands still.
    data.CurStatus = static_cast<Eagle::Status>(9);
    Step(dt);
    EXPECT_TRUE(Near(eagle->PositionReal(), {9, 1.5f, 0}, 1e-3f));
    data.CurStatus = Eagle::Status::WaitDetach;
    app->RemoveGameObject(master->Guid);
    fly(40);  // the master fades out for 3 seconds before its object goes
    // The 40 frames last 4 seconds, longer than the fade, so the position is taken once the master
    // is gone. The steps after it then show that the eagle no longer moves.
    plaf::Vector3 left = eagle->PositionReal();
    Steps(3);
    EXPECT_TRUE(Near(eagle->PositionReal(), left)) << Vec(eagle->PositionReal());
}

TEST_F(CompanionControllerTest, APatrollingEagleShortOfOneStepStaysAndFacesTheNetworkDirection) {
    SpawnMaster({0, 0, 0});
    EagleController* eagle = SpawnEagle(kMasterUid, Eagle::Status::Patrol);
    Eagle& data = *eagle->SelfEagle();
    // A speed of 10 makes each step of 0.1 seconds exactly 1 long, against a network point 3 away.
    data.SetF32Value(static_cast<uint32_t>(UP::UNIT_FLOAT_MOVE_SPEED), 10);
    Place(*eagle, {0, 5, 0});
    data.SetNetPosition({3, 5, 0});
    // The network direction is at a right angle to the flight along +x, so the facing tells
    // whether the eagle flew or stayed in a frame.
    data.SetNetDirection({0, 0, -1});
    data.SetMoveDirty(false);
    Step(0.1);
    EXPECT_TRUE(Near(eagle->PositionReal(), {1, 5, 0}, 1e-3f));
    EXPECT_TRUE(Near(plaf::Rotate(eagle->RotationReal(), {0, 0, 1}), {1, 0, 0}, 1e-3f));
    // The second step goes from 1 to 2. In the third the remaining distance of 1 is no longer more
    // than a step, so the eagle stays at 2 and takes the network direction.
    Step(0.1);
    Step(0.1);
    EXPECT_TRUE(Near(eagle->PositionReal(), {2.0f, 5, 0}, 1e-3f)) << "the last step would reach the point";
    EXPECT_TRUE(Near(plaf::Rotate(eagle->RotationReal(), {0, 0, 1}), {0, 0, -1}, 1e-3f));
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "state 13"), 3) << "the fly state every patrol frame";
}

TEST_F(CompanionControllerTest, ARushHoldsTheEagleIdleAndItsEndReturnsToFlyingUnlessASpellIsCast) {
    SpawnMaster({0, 0, 0});
    TestUnitController* target = Creature(5, {0, 0, 20});
    EagleController* eagle = SpawnEagle(kMasterUid, Eagle::Status::Patrol);
    Step();
    eagle->StartRushToTarget(target->Guid, 4);
    EXPECT_TRUE(eagle->m_isRushToTgt);
    EXPECT_TRUE(eagle->IsRushing());
    EXPECT_EQ(AnimationOf(*eagle)->state, STATE_ID::ACTION_STATE_IDLE);
    // Clears the journal so that the count covers only the frames of the rush. A patrol frame
    // would enter the fly state again and show up here.
    moves.clear();
    Steps(3);
    EXPECT_EQ(std::count(moves.begin(), moves.end(), "state 13"), 0) << "no patrolling while rushing";
    eagle->StopRushToTarget();
    EXPECT_FALSE(eagle->m_isRushToTgt);
    EXPECT_EQ(AnimationOf(*eagle)->state, STATE_ID::ACTION_STATE_FLY);

    eagle->StartRushToTarget(target->Guid, 4);
    // The second rush has already put the eagle in the idle state, so with a spell animation
    // running, ending the rush must clear the flag without switching to flying.
    AnimationOf(*eagle)->spellAnim = true;
    eagle->StopRushToTarget();
    EXPECT_EQ(AnimationOf(*eagle)->state, STATE_ID::ACTION_STATE_IDLE) << "a spell keeps its animation";
}

TEST_F(CompanionControllerTest, AnotherPlayersEagleNeverChangesItsAnimationThroughChangeAction) {
    SpawnMaster({0, 0, 0});
    EagleController* eagle = SpawnEagle(kMasterUid, Eagle::Status::Attach);
    Step();
    moves.clear();
    // The eagle's master is not the hero, so the call must leave both the animation and the
    // remembered action as they were.
    eagle->ChangeAction(Eagle::Action::FollowAttack);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(eagle->m_lastAction, Eagle::Action::Patrol);
}

// The orders of the local player's eagle and of another player's, as the server receives them.
TEST_F(CompanionControllerTest, OnlyTheLocalPlayersEagleSendsItsActionsOnceEach) {
    // The peer waits for the opening message, then records whatever arrives until the session
    // closes, so unwanted orders land in the file too.
    nettest::ScriptedPeer peer(R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})");
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
    session.ConnectServer("127.0.0.1", peer.Port());
    // Picks the eagle orders out of the recorded frames and keeps the first payload byte of each
    // as two hex digits. The 16 is the length of the searched text up to the opening quote. A
    // frame without a payload yields "?", so it is counted and fails the comparison instead of
    // vanishing.
    auto frames = [&] {
        std::vector<std::string> actions;
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (line.find("\"opcode\": 844") != std::string::npos) {
                auto at = line.find("\"payload_hex\": \"");
                actions.push_back(at == std::string::npos ? "?" : line.substr(at + 16, 2));
            }
        return actions;
    };
    // Runs the network session and the stepped clock side by side until the condition holds or 10
    // seconds of real time pass. The short sleep gives the peer, which runs in real time, a chance
    // to answer. The condition is asked once more at the end, so success at the deadline still
    // counts.
    auto pump = [&](const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            session.Update();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    ASSERT_TRUE(pump([&] { return peer.ReadLines("frames.jsonl").size() >= 2; })) << peer.Output();

    // The saved choice must be in place before the local player's eagle spawns, because the eagle
    // picks it up by itself in the frames that follow.
    GameSetting::Instance().m_PlayerSetting()->m_lastEagleAction_save = static_cast<uint32_t>(Eagle::Action::FollowAttack);
    SpawnMaster({0, 0, 0});
    // The foreign eagle is present the whole time, so any order sent on its behalf would add a
    // frame to the list compared at the end.
    EagleController* other = SpawnEagle(kMasterUid, Eagle::Status::Patrol);
    ASSERT_NE(other, nullptr);
    EagleController* own = SpawnCompanion<EagleController>(7, 71, kEagleProto, kHeroUid, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->m_lastAction, Eagle::Action::Patrol);
    ASSERT_TRUE(pump([&] { return frames().size() >= 2; })) << peer.Output();
    EXPECT_EQ(own->m_lastAction, Eagle::Action::FollowAttack);
    // Both expected orders have arrived by now. These rounds last at least another 100
    // milliseconds, so an order repeated each frame would have time to reach the peer.
    for (int i = 0; i < 20; ++i) {
        session.Update();
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(frames(), (std::vector<std::string>{"00", "02"})) << "Patrol when configured, the saved choice once";
    // The script ends by waiting for the connection to close, so the session has to be shut down
    // before Finish is asked for the result.
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// --- the spirit ---

TEST_F(CompanionControllerTest, ASpiritIsBornWithItsAnimationEffectAndWeapons) {
    SpiritController* spirit = SpawnCompanion<SpiritController>(8, 80, kArmedSpirit, kHeroUid);
    ASSERT_NE(spirit, nullptr);
    EXPECT_EQ(spirit->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("CreatureLayer"));
    // The model and the weapons load over several frames, and the hand can only be searched once
    // the model is there.
    Steps(8);
    ASSERT_NE(spirit->mModleParent.Get(), nullptr);
    auto* birth = spirit->mModleParent->FindByPath("Body")->GetComponent<plaf::Animation>();
    ASSERT_NE(birth, nullptr);
    EXPECT_TRUE(birth->IsPlaying("Birthact"));
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "effect sfx_gjs05 on SpiritController80 following"), 1);
    plaf::GameObject* hand = spirit->mModleParent->FindChild("zuoshou");
    ASSERT_NE(hand, nullptr);
    plaf::GameObject* left = hand->FindChild("fox_01");
    ASSERT_NE(left, nullptr) << "the prototype's left weapon in the left hand";
    EXPECT_TRUE(Near(left->GetTransform().LocalScale(), {1, 1, 1}));
    // The search covers the whole spirit because the wolf weapon has no hand node to hang from. It
    // is still loaded and kept.
    EXPECT_NE(spirit->GetGameObject()->FindChild("wolf_01"), nullptr) << "no right hand: the weapon stays where it loaded";
    EXPECT_EQ(spirit->mRenderer.size(), 1u);

    // A second spirit on the same model but without weapon ids shows that the weapons come from
    // the prototype row and are no part of the model.
    SpiritController* bare = SpawnCompanion<SpiritController>(8, 81, kBareSpirit, kHeroUid);
    Steps(8);
    ASSERT_NE(bare->mModleParent.Get(), nullptr);
    EXPECT_EQ(bare->GetGameObject()->FindChild("fox_01"), nullptr);
    EXPECT_EQ(bare->GetGameObject()->FindChild("wolf_01"), nullptr);
    EXPECT_EQ(bare->mModleParent->FindByPath("zuoshou")->ChildCount(), 0u) << "both weapon ids 0 load nothing";
}

TEST_F(CompanionControllerTest, TheBornEffectOfOthersSpiritsFollowsTheHideSummonsSetting) {
    struct Case {
        const char* what;
        uint32_t master;
        bool hide;
        int effects;
    } cases[] = {{"own, hidden others", kHeroUid, true, 1}, {"other, shown", kMasterUid, false, 1},
                 {"other, hidden", kMasterUid, true, 0}};
    uint32_t uid = 90;
    // Each case spawns under a new uid and therefore a new object name. The journal is not
    // cleared, so the name keeps the effects of the three spirits apart.
    for (const Case& c : cases) {
        GameSetting::Instance().m_bHideOtherSummon(c.hide);
        SpiritController* spirit = SpawnCompanion<SpiritController>(8, ++uid, kBareSpirit, c.master);
        // Calls the end of loading directly, without stepping, so the setting is checked at the
        // moment the effect would start. The temporary processor lives only until this statement
        // ends.
        spirit->LoadComplete(LoadedObject{}, *std::make_shared<LoadFinishedProcessor>());
        std::string effect = "effect sfx_gjs05 on " + spirit->GetGameObject()->Name() + " following";
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), effect), c.effects) << c.what;
    }
}

TEST_F(CompanionControllerTest, ASpiritSpeaksEveryThirtySecondsThenIdles) {
    SpiritController* spirit = SpawnCompanion<SpiritController>(8, 80, kArmedSpirit, kHeroUid);
    for (int i = 0; i < 29; ++i) Step(1);
    EXPECT_TRUE(bubbles.empty());
    // The spirit is put in another state first, so finding it idle afterwards proves that it was
    // changed and had not simply stayed idle.
    AnimationOf(*spirit)->state = STATE_ID::ACTION_STATE_FLY;
    Step(1);
    Step(1);
    // After 31 steps of a second there is exactly one bubble. The numbers in the line are its
    // duration, height and offset, in the order the hook writes them.
    EXPECT_EQ(bubbles, (Journal{"Well met over SpiritController80 2 2.7 0.2"}));
    EXPECT_EQ(AnimationOf(*spirit)->state, STATE_ID::ACTION_STATE_IDLE);
    // This brings the total to 62 seconds, past the second interval but well short of a third, so
    // the timer must have started again after the first bubble.
    for (int i = 0; i < 31; ++i) Step(1);
    EXPECT_EQ(bubbles.size(), 2u);
}

// --- the pet and the hiding ---

TEST_F(CompanionControllerTest, AShownPetWritesBothMatricesOfItsModelIntoEachRenderer) {
    PetController* pet = SpawnCompanion<PetController>(6, 60, kPetProto, kHeroUid, 0, {2, 0, 5});
    Steps(8);
    ASSERT_NE(pet->mModleParent.Get(), nullptr);
    EXPECT_FLOAT_EQ(pet->modelScale(), 1) << "pets show at scale 1";
    ASSERT_EQ(pet->mRenderer.size(), 1u);
    // The turn comes after the model has loaded, so the matrices compared below must have been
    // written again in the next step and cannot be those from loading.
    pet->GetGameObject()->GetTransform().SetLocalEulerAngles({0, 30, 0});
    Step();
    const plaf::Transform& model = pet->mModleParent->GetTransform();
    plaf::MaterialPropertyBlock block;
    pet->mRenderer[0]->GetPropertyBlock(block);
    EXPECT_EQ(block.GetMatrix("_World2Ground"), model.WorldToLocalMatrix());
    EXPECT_EQ(block.GetMatrix("_Ground2World"), model.LocalToWorldMatrix());
    // Guards the two comparisons above: if the model sat at the origin unturned, identity matrices
    // would match without showing that the real ones were written.
    EXPECT_FALSE(model.LocalToWorldMatrix().IsIdentity());
}

TEST_F(CompanionControllerTest, HidingOtherPlayersCompanionsReleasesTheirModelsAndPlatesAtOnce) {
    struct Case {
        const char* what;
        uint16_t type;
        MPETypes event;
        // A pointer to the setter lets pets and spirits run through the same body, each with its
        // own setting and event.
        void (GameSetting::*set)(bool);
    } cases[] = {{"pets", 6, MPETypes::OnHideOtherPetChanged, &GameSetting::m_bHideOtherPet},
                 {"spirits", 8, MPETypes::OnHideOtherSummonChanged, &GameSetting::m_bHideOtherSummon}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uint32_t entry = c.type == 6 ? kPetProto : kBareSpirit;
        auto* own = SpawnCompanion<UnitController>(c.type, 100 + c.type, entry, kHeroUid);
        auto* other = SpawnCompanion<UnitController>(c.type, 200 + c.type, entry, kMasterUid, 0, {1, 0, 1});
        Steps(8);
        ASSERT_NE(other->mModleParent.Get(), nullptr);
        std::string otherName = other->GetGameObject()->Name();
        // Drops the plate entries made while spawning, so the counts below belong to the hiding
        // and the showing alone.
        hooks.clear();

        (GameSetting::Instance().*c.set)(true);
        // The event is posted after the setting has changed, so a handler that reads the setting
        // sees the new value. A single step follows, which is what "at once" means here.
        bus.AddNewEvent(MPEventArgs(c.event, 0));
        Step();
        EXPECT_FALSE(other->IsVisibleByPlayer());
        EXPECT_FALSE(HoldsModel(*other)) << "the model is released";
        EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "RemoveUnitIcon " + otherName), 1);
        // The local player's own companion goes through the same event and must keep both its
        // visibility and its model.
        EXPECT_TRUE(own->IsVisibleByPlayer());
        EXPECT_TRUE(HoldsModel(*own));
        // The pet was spawned at (1, 0, 1) and gets a network point at (7, 0, 7). If its frames
        // still ran it would leave its place within these steps.
        if (c.type == 6) {
            // No frame work: the network position no longer reaches the scene.
            other->GetLocatable<Unit>()->SetNetPosition({7, 0, 7});
            Steps(3);
            EXPECT_TRUE(Near(other->PositionReal(), {1, 0, 1}));
        }

        (GameSetting::Instance().*c.set)(false);
        bus.AddNewEvent(MPEventArgs(c.event, 0));
        // Showing needs several steps where hiding took one, because the released model has to be
        // loaded again.
        Steps(8);
        EXPECT_TRUE(other->IsVisibleByPlayer());
        EXPECT_TRUE(HoldsModel(*other)) << "shown again, the model reloads";
        // At least one request for the plate is enough, since asking again for a shown plate is
        // allowed here, while the removal above is counted exactly.
        EXPECT_GE(std::count(hooks.begin(), hooks.end(), "ShowUnitIconByOp " + otherName), 1);
    }
}

} // namespace

} // namespace companioncontrollertest
