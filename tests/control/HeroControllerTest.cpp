// The hero's controller across creates (the one-time touch input, the reset of later
// creates, the follow camera), the end of its path walks, and the server-driven players'
// controller (its data object and its grounded placement).
#include <gtest/gtest.h>

#include "control/AutoPlayerController.h"
#include "control/PlayerControllerFixture.h"
#include "control/TouchInput.h"
#include "platform/Camera.h"
#include "platform/Layers.h"
#include "platform/Physics.h"
#include "scene/camera/CameraController.h"
#include "world/AutoPlayer.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace {

using plaf::Vector3;

class HeroControllerTest : public playertest::PlayerControllerTest {};

} // namespace

TEST_F(HeroControllerTest, FirstCreateSetsUpOnceLaterCreatesReset) {
    plaf::GameObject* mainCamera = plaf::GameObject::Create("Main Camera");
    mainCamera->AddComponent<plaf::Camera>()->isMainCamera = true;
    CameraController* camera = mainCamera->AddComponent<CameraController>();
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

    hero->m_bIsPressedCastSpellToChoosedTarget = true;
    hero->m_nPressedCastSpellId = 7;
    NetBuffer again = worldtest::Packet(herotest::HeroBlock());
    app->SpawnGameObject(kHero, again);  // a later create of the same hero
    EXPECT_EQ(app->GetController<HeroController>(kHero), hero);
    EXPECT_EQ(hero->GetTouchInput(), touch);  // no second touch input
    EXPECT_FALSE(hero->m_bIsPressedCastSpellToChoosedTarget);
    EXPECT_EQ(hero->m_nPressedCastSpellId, 0u);
}

TEST_F(HeroControllerTest, APathWalksEndRunsTheHerosFinish) {
    HeroController* hero = SpawnHero();
    ASSERT_TRUE(hero);
    Step();  // the controller's start binds the walk's end
    PathMoveComponent& mover = Hero::Instance().GetPathMoveComponent();
    mover.StartMoveFromNavPath4Hero({}, {}, 0);
    mover.UpdateMove(0.1f);  // an empty walk ends at once
    EXPECT_EQ(hero->coachmanChecks, 1);
    mover.StartMoveFromNavPath4Hero({{1, 0, 0}}, {1, 0, 0}, 0);
    mover.StopMove4Control();
    EXPECT_EQ(hero->coachmanChecks, 2);
    EXPECT_EQ(HeroController::Vector3_INVALID.y, 3.4028235e38f);
}

TEST_F(HeroControllerTest, EscrowPlayerIsAnAutoPlayerPlacedOnTheGround) {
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

    escrow->SetPosition({1, 5, 1}, false);
    escrow->SetPosition({3, 5, 3}, true);  // a hole: nothing below on the two layers
    EXPECT_EQ(escrow->PositionReal(), (Vector3{1, 5, 1}));
    plaf::Physics::AddPlane({0, 2, 0}, {0, 1, 0}, plaf::LayerMask::NameToLayer("Default"));
    escrow->SetPosition({3, 5, 3}, true);
    EXPECT_EQ(escrow->PositionReal(), (Vector3{3, 2, 3}));
}
