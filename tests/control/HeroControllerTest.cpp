// The hero's controller across creates (the one-time touch input, the reset of later
// creates, the follow camera), the end of its path walks, and the server-driven players'
// controller (its data object and its grounded placement).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <nlohmann/json.hpp>

#include "control/AutoPlayerController.h"
#include "control/ControlModule.h"
#include "control/input/Joystick.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Bundle.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiRegistration.h"
#include "ui/FormManager.h"
#include "control/PlayerControllerFixture.h"
#include "control/TouchInput.h"
#include "control/DialogueWindowStage.h"
#include "features/quests/npc/NpcBubble.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "ui/GeneratedBundle.h"
#include "ui/UiHooks.h"
#include "ui/UiRootSetUp.h"
#include "ui/lists/RedDotManager.h"
#include "platform/Camera.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "scene/camera/CameraController.h"
#include "world/AutoPlayer.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace {

using plaf::Vector3;

// Adds nothing to the player fixture but a suite name of its own. The spawn helpers, the event bus
// and the frame stepping used below come from the base class.
class HeroControllerTest : public playertest::PlayerControllerTest {};

} // namespace

// Two creates with the same guid are compared. The first sets up the touch input and camera, and
// the second has to keep both objects and clear the pressed-spell state.
TEST_F(HeroControllerTest, FirstCreateSetsUpOnceLaterCreatesReset) {
    plaf::GameObject* mainCamera = plaf::GameObject::Create("Main Camera");
    mainCamera->AddComponent<plaf::Camera>()->isMainCamera = true;
    CameraController* camera = mainCamera->AddComponent<CameraController>();
    // The camera starts on Camera_None, so finding Camera_Follow after the spawn shows that the
    // create switched it. The camera has to exist before SpawnHero for that.
    camera->SetType(CameraCtrlType::Camera_None);
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->IsFirstEnterPlayer);
    TouchInput* touch = hero->GetTouchInput();
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->MouseMoveRegion, (plaf::Vector2{0.25f, 0.5f}));
    EXPECT_TRUE(touch->isShowJoy);
    EXPECT_EQ(touch->processGO.Get(), hero->GetGameObject());
    EXPECT_EQ(CameraController::Instance, camera);
    EXPECT_EQ(camera->Type(), CameraCtrlType::Camera_Follow);

    // Both fields get values other than their reset state, so false and 0 after the second create
    // prove a reset and not a default.
    hero->m_bIsPressedCastSpellToChoosedTarget = true;
    hero->m_nPressedCastSpellId = 7;
    NetBuffer again = worldtest::Packet(herotest::HeroBlock());
    app->SpawnGameObject(kHero, again);  // a later create of the same hero
    EXPECT_EQ(app->GetController<HeroController>(kHero), hero);
    EXPECT_EQ(hero->GetTouchInput(), touch);  // no second touch input
    EXPECT_FALSE(hero->m_bIsPressedCastSpellToChoosedTarget);
    EXPECT_EQ(hero->m_nPressedCastSpellId, 0u);
}

// Every create of the hero reads into a reset hero and ends with the benefit update (247)
// that the welfare and benefit pages wait for.
TEST_F(HeroControllerTest, EachCreateResetsTheHeroBeforeItsReadAndRaisesTheBenefitUpdate) {
    // The handler counts into this local by reference, so it has to be removed from the bus before
    // the test returns.
    int benefitUpdates = 0;
    bus.AddEventHandlerOfObj(this, MPETypes::BENEFIT_UPDATE, [&](const MPEventArgs&) { ++benefitUpdates; });
    Hero& hero = Hero::Instance();
    for (int create = 1; create <= 2; ++create) {
        SCOPED_TRACE(create);
        // Set anew on each pass: the first create leaves -1 in both fields, which would hide a
        // second create that resets nothing.
        hero.waitMailProcessItem = 3;  // a mail's item and money still waiting
        hero.waitMailProcessMoney = 4;
        NetBuffer packet = worldtest::Packet(herotest::HeroBlock());
        app->SpawnGameObject(kHero, packet);
        ASSERT_NE(app->GetController<HeroController>(kHero), nullptr);
        EXPECT_EQ(hero.waitMailProcessItem, -1);
        EXPECT_EQ(hero.waitMailProcessMoney, -1);
        // The count is read after the bus has been updated. Expecting exactly 1 and then 2 also
        // catches a create that raises the event twice.
        bus.Update();
        EXPECT_EQ(benefitUpdates, create);
    }
    bus.RemoveAllMPEventHandlerOfObj(this);
}

TEST_F(HeroControllerTest, FirstCreateMakesTheHiddenSwimHoldersAndListensForRedDots) {
    // A fresh manager has to register its listener during this test. One left from an earlier test
    // might already have done so, and the recorder below would see nothing.
    RedDotManager::ResetInstance();
    std::vector<const void*> listeners;
    // The recorder keeps the owner's address and drops the callback, so attribute changes reach no
    // one while it is installed. It writes to a local vector and therefore has to be cleared
    // before the test ends.
    UiHooks::Get().AddHeroAttrHandler = [&](const void* owner, std::function<void(uint32_t)>) {
        listeners.push_back(owner);
    };
    Hero::Instance().m_bAutoOpenedPurchaseView = true;
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    EXPECT_FALSE(Hero::Instance().m_bAutoOpenedPurchaseView) << "the first entry may open the purchase view again";
    EXPECT_NE(std::find(listeners.begin(), listeners.end(), &RedDotManager::Instance()), listeners.end())
        << "the red dots listen to the hero's attributes";
    plaf::GameObject* main = app->_UnitRoot->FindChild("InWaterMain");
    ASSERT_NE(main, nullptr) << "under the unit root";
    struct Holder {
        const char* name;
        const char* effect;
    };
    // Each holder is paired with the effect it should carry. Both are inactive but already have
    // their effect attached, so showing one is a matter of activating it.
    for (const Holder& h : {Holder{"swimIdle", "sfx_youyong_daiji"}, Holder{"swimRun", "sfx_youyong_yundong"}}) {
        plaf::GameObject* holder = main->FindChild(h.name);
        ASSERT_NE(holder, nullptr) << h.name;
        EXPECT_FALSE(holder->ActiveSelf()) << h.name;
        EXPECT_EQ(holder->GetTransform().LocalPosition(), (Vector3{})) << h.name;
        // Effects are matched by name and by parent, so one playing under the other holder or
        // elsewhere is not counted. Exactly one per holder rules out a missing or doubled effect.
        int plays = 0;
        for (const EffectProxy* effect : effecttest::LiveEffects(h.effect))
            if (effect->GetGameObject()->Parent() == holder) ++plays;
        EXPECT_EQ(plays, 1) << h.name;
    }
    // The total is taken before the second create and compared afterwards, so the check holds
    // whatever number of these effects was live.
    const size_t played = effecttest::LiveCount("sfx_youyong_daiji") + effecttest::LiveCount("sfx_youyong_yundong");
    NetBuffer again = worldtest::Packet(herotest::HeroBlock());
    app->SpawnGameObject(kHero, again);
    EXPECT_EQ(app->_UnitRoot->FindChild("InWaterMain"), main) << "a later create makes no second set";
    EXPECT_EQ(effecttest::LiveCount("sfx_youyong_daiji") + effecttest::LiveCount("sfx_youyong_yundong"), played);
    UiHooks::Get().AddHeroAttrHandler = nullptr;
    RedDotManager::ResetInstance();
}

// Distances from the hero at the origin are 5 for NPC 1, 1.3 for NPC 2 and 1 for NPC 3. NPC 3 is
// nearer, yet NPC 2 is expected: order decides, not distance, and a distance of exactly 1.3 still
// counts.
TEST_F(HeroControllerTest, TheNpcBubbleShowsTheFirstNpcWithinReach) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    hero->SetPositionReal({0, 0, 0});
    // Puts a bare controller straight into the NPC directory without a create packet. The guid has
    // to be set before the insertion because it is the key.
    auto npc = [&](uint32_t uid, Vector3 pos) {
        auto* c = plaf::GameObject::Create("npc")->AddComponent<LocatableController>();
        c->Guid = Id(9, uid);
        c->SetPositionReal(pos);
        app->m_NpcDir[c->Guid] = c;
        return c;
    };
    npc(1, {5, 0, 0});
    EXPECT_EQ(hero->CheckNpcPosition(), nullptr);
    EXPECT_EQ(NpcBubble::Instance().GetUnitController(), nullptr) << "no NPC near: the button serves none";
    LocatableController* first = npc(2, {1.3f, 0, 0});
    npc(3, {0, 0, 1});
    EXPECT_EQ(hero->CheckNpcPosition(), first) << "the first in NPC order within 1.3";
    EXPECT_EQ(NpcBubble::Instance().GetUnitController(), first);
    // The bubble is a singleton and would keep pointing at this test's NPC, so it is given null
    // after the directory is emptied.
    app->m_NpcDir.clear();
    NpcBubble::Instance().ShowBuble(nullptr);
}

// The counter separates three cases: without a main layer it rises at once, with the layer but
// dialogue 0 it rises at once too, and with dialogue 12 it stays at 2 until the conversation ends.
TEST_F(HeroControllerTest, ADialogueWithoutAnIdOnlyRunsItsCallbackAndAnotherOpensTheWindow) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    int done = 0;
    hero->StartDialogue(5, 0, [&] { ++done; }, false);
    EXPECT_EQ(done, 1) << "no main layer: the callback runs";
    // From here on the window can open, so the repeated call with dialogue 0 tests the id alone
    // and no longer the lack of a layer.
    controltest::DialogueWindowStage window;
    hero->StartDialogue(5, 0, [&] { ++done; }, false);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(window.Open(), nullptr) << "dialogue 0 opens nothing";
    const ObjGUID npc = ObjGUID::MakeGuid(1, 9, 4);
    hero->StartDialogue(5, 12, [&] { ++done; }, true, npc);
    ASSERT_NE(window.Open(), nullptr);
    EXPECT_EQ(window.QuestTypeId(), 5u);
    EXPECT_EQ(window.DialogueId(), 12u);
    EXPECT_TRUE(window.IsTalkPause());
    EXPECT_EQ(window.NpcGuid(), npc);
    EXPECT_EQ(done, 2) << "the callback waits for the conversation's end";
    EXPECT_TRUE(window.End());
    EXPECT_EQ(done, 3);
}

TEST_F(HeroControllerTest, AMissingPositionIsTheLargestFloat) {
    // The literal rounds to the largest finite float, so exact equality is right here. Code that
    // tests for a missing position can rely on this value.
    EXPECT_EQ(HeroController::Vector3_INVALID.y, 3.4028235e38f);
}

TEST_F(HeroControllerTest, EscrowPlayerIsAnAutoPlayerPlacedOnTheGround) {
    // The class for guid type 12 has to be registered before the spawn, which looks up the
    // controller class by that type.
    ControllerClasses::Register(12, ControllerClassOf<AutoPlayerController>("AutoPlayerController"));
    worldwire::BodyWriter block;
    block.PropertyBody(11).LocatablePart({}).UnitPart({}).PlayerPart({});
    NetBuffer packet = worldtest::Packet(block);
    app->SpawnGameObject(Id(12, 4), packet);
    auto* escrow = app->GetController<AutoPlayerController>(Id(12, 4));
    ASSERT_TRUE(escrow);
    auto* data = escrow->GetLocatable<AutoPlayer>();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsType(ObjectDef::OBJECT_TYPE::TYPE_AUTOPLAYER));

    // With false the position is taken as given, so y stays 5 with no ground below. With true the
    // ground is looked for, and a miss refuses the whole move: x and z keep their old values as
    // well.
    escrow->SetPosition({1, 5, 1}, false);
    escrow->SetPosition({3, 5, 3}, true);  // a hole: nothing below on the two layers
    EXPECT_EQ(escrow->PositionReal(), (Vector3{1, 5, 1}));
    // A level plane at y = 2 on the Default layer now lies under the target, so the same call that
    // was refused succeeds and lowers y from 5 to 2.
    plaf::Physics::AddPlane({0, 2, 0}, {0, 1, 0}, plaf::LayerMask::NameToLayer("Default"));
    escrow->SetPosition({3, 5, 3}, true);
    EXPECT_EQ(escrow->PositionReal(), (Vector3{3, 2, 3}));
}

// The stick from the gui fixture's "Joystick" template, placed under the window root.
TEST_F(HeroControllerTest, TouchInputInitMakesTheJoystickWindow) {
    // The component types and the control module have to be in place before the template is
    // instantiated, or the window would lack its Joystick component.
    plaf::RegisterUiComponents(plaf::ComponentFactory::Instance());
    ControlModule::Install();
    const std::shared_ptr<plaf::AssetBundle> gui = uitest::GuiBundle();
    ASSERT_TRUE(gui && gui->Contains("Joystick"));
    // The template source and the window root both come before Init, which creates the window from
    // the one and hangs it under the other.
    uitest::UseTemplates({uitest::BundleTemplates(gui)});
    uitest::MakeUiRoot();

    TouchInput input;
    input.isShowJoy = true;
    input.Init();
    Joystick* stick = input.GetJoystick();
    ASSERT_NE(stick, nullptr);
    plaf::GameObject* window = stick->GetGameObject();
    EXPECT_EQ(window->Name(), "Joystick");
    EXPECT_EQ(window->Parent(), CodeShare::FormManager::Instance()->QueryRoot());
    EXPECT_EQ(window->GetTransform().LocalPosition(), (Vector3{-698, -257, 0}));
    EXPECT_FLOAT_EQ(stick->Radius(), 80.0f);
    // rfind with start 0 can match at the beginning alone, so this is a prefix test. What follows
    // "knob=" is left open.
    EXPECT_EQ(stick->DumpLine().rfind("Joystick position=(-698, -257, 0) radius=80 knob=", 0), 0u) << stick->DumpLine();
    // The template source and the module are global, so both are taken back here, after the input
    // that used them is destroyed.
    input.Destroy();
    CodeShare::FormManager::SetTemplateSource(nullptr);
    ControlModule::Uninstall();
}

// Against the scripted server: the first create's first-entry requests, then a later create
// on a story map sends only 314, and the end of a walk sends 37 with false.
TEST_F(HeroControllerTest, CreatesAndWalkEndAgainstThePeer) {
    // The peer plays a script from a file, and most of this test's checking is done there: Finish
    // at the end tells whether the exchange went as scripted.
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("hero_creates.json"));
    GameSession session;
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    // Besides counting, the variable's address serves as the handler's owner, which is the key for
    // removing it at the end.
    int connects = 0;
    bus.AddEventHandlerOfObj(&connects, MPETypes::OnConnected, [&](const MPEventArgs&) { ++connects; });
    session.ConnectServer("127.0.0.1", peer.Port());
    // Waits up to ten seconds of real time while stepping frames of zero length, so game timers do
    // not advance. The condition is tested once more at the end, so success on the last pass still
    // counts.
    const auto wait = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            session.Update();
            Step(0);
        }
        return done();
    };
    ASSERT_TRUE(wait([&] { return connects == 1; })) << peer.Output();

    HeroController* hero = SpawnHero();  // a map of type 0: no story mode
    ASSERT_TRUE(hero);
    Step();
    // The guid is changed for the second create alone and emptied right after, so the walk below
    // runs outside the story map.
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(2, 7, 1);
    NetBuffer again = worldtest::Packet(herotest::HeroBlock());
    app->SpawnGameObject(kHero, again);
    GameState::Instance().InstanceGuid = InstGUID{};
    // The path is empty, so there is nothing to walk and the first update ends the walk.
    Hero::Instance().GetPathMoveComponent().StartMoveFromNavPath4Hero({}, {}, 0);
    Hero::Instance().GetPathMoveComponent().UpdateMove(0.1f);

    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    bus.RemoveAllMPEventHandlerOfObj(&connects);
}

// Out of the world the hero controller's step runs nothing, not even the player controller's
// count-down of the follow prompt.
TEST_F(HeroControllerTest, OutOfTheWorldTheFrameStepRunsNothing) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    Step();
    // Set after an ordinary step so that the spawn's first frame cannot change it. A 0.2 s step
    // out of the world must leave 0.5 untouched, while the same step in the world has to lower it.
    hero->_CannotMoveHintTime = 0.5f;
    GameState::Instance().IsInWorld = false;
    Step(0.2);
    EXPECT_FLOAT_EQ(hero->_CannotMoveHintTime, 0.5f);
    GameState::Instance().IsInWorld = true;
    Step(0.2);
    EXPECT_LT(hero->_CannotMoveHintTime, 0.5f);
}

// Overlapping locks: the later one holds its full time.
TEST_F(HeroControllerTest, ALaterMovementLockHoldsItsFullTime) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    // The movement lock and the direction lock follow the same rule, so one body runs for both.
    for (bool dir : {false, true}) {
        auto lock = [&](float t) { dir ? hero->PreventDir(t) : hero->PreventMove(t); };
        // A reference to the hero's own member, not a copy, so each check below reads the value
        // left by the latest step.
        const bool& flag = dir ? hero->m_bPreventDir : hero->m_bPreventMove;
        // The first lock runs from 0 to 1.0 s and the second from 0.5 to 1.5 s. At 1.2 s the flag
        // must still be set, though the first lock is over, and at 1.6 s it must be clear.
        lock(1.0f);
        Step(0.5);
        lock(1.0f);
        Step(0.7);  // the first lock's time is over
        EXPECT_TRUE(flag) << dir;
        Step(0.4);
        EXPECT_FALSE(flag) << dir;
    }
}
