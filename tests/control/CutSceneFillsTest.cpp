// The cutscene players' calls into the hero: the freeze and release of its movement (its walk
// stopped and the stop sent each time), the animation state, the tutorial trigger of a
// transport's end, and the touch input's transport test.
#include <gtest/gtest.h>

#include "control/HeroOnPeer.h"
#include "control/input/TouchInputHooks.h"
#include "control/MovementComponent.h"
#include "scene/TransportManager.h"
#include "scene/cutscene/CutSceneHooks.h"

namespace {

class CutSceneFillsTest : public controltest::HeroOnPeerTest {
protected:
    void TearDown() override {
        TransportManager::Instance().Reset();
        HeroOnPeerTest::TearDown();
    }
};

TEST_F(CutSceneFillsTest, TheHeroIsFrozenAndReleasedAndTheTouchInputSeesTheTransport) {
    auto& hooks = CutSceneHooks::Get();
    ASSERT_TRUE(hooks.HeroEnterCutScene && hooks.HeroLeaveCutScene && hooks.HeroEnterAnimState);
    // A hero walking a find-way stops where it stands, and the server hears the stop.
    MovementComponent& movement = *hero->Movement();
    movement.SetMoveDis({1, 0, 0}, true);
    movement.SwitchMoveMethod(MovementComponent::MOVE_MEHTOD::CHAR_NAV);
    const size_t stops = Opcodes(41).size();
    hooks.HeroEnterCutScene();
    EXPECT_FALSE(movement.Enabled());
    EXPECT_EQ(movement.MoveMethod(), MovementComponent::MOVE_MEHTOD::CHAR_CONTROL);
    EXPECT_EQ(movement.GetMoveDis().SqrMagnitude(), 0);
    EXPECT_TRUE(PumpUntil([&] { return Opcodes(41).size() == stops + 1; })) << "the stop at the entry";
    hooks.HeroLeaveCutScene();
    EXPECT_TRUE(movement.Enabled());
    EXPECT_TRUE(PumpUntil([&] { return Opcodes(41).size() == stops + 2; })) << "and again at the end";
    EXPECT_EQ(hooks.HeroForward(), hero->GetGameObject()->GetTransform().Forward());

    EXPECT_FALSE(TouchInputHooks::Get().IsTransportPlaying());
    TransportManager::Instance().m_nCutSceneId = 31;
    TransportManager::Instance().m_loadComplete = true;
    EXPECT_TRUE(TouchInputHooks::Get().IsTransportPlaying());
}

} // namespace
