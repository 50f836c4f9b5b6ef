// The cutscene players' calls into the hero: the freeze and release of its movement, the
// animation state, the tutorial trigger of a transport's end, and the touch input's
// transport test.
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
    hooks.HeroEnterCutScene();
    EXPECT_FALSE(hero->Movement()->Enabled());
    hooks.HeroLeaveCutScene();
    EXPECT_TRUE(hero->Movement()->Enabled());
    EXPECT_EQ(hooks.HeroForward(), hero->GetGameObject()->GetTransform().Forward());

    EXPECT_FALSE(TouchInputHooks::Get().IsTransportPlaying());
    TransportManager::Instance().m_nCutSceneId = 31;
    TransportManager::Instance().m_loadComplete = true;
    EXPECT_TRUE(TouchInputHooks::Get().IsTransportPlaying());
}

} // namespace
