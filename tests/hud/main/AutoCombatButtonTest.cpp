// The main window's auto-combat button over the targeting scene: switched on, it starts the
// auto combat and plays the ring on the hero, as large as the character's auto-combat
// distance, half a unit above the hero once loaded; switched off, it only stops.
#include <gtest/gtest.h>

#include "control/TargetingFixture.h"
#include "hud/main/MainWindow.h"
#include "hud/main/MainWindowNeighbours.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/EffectProxy.h"

namespace {

class AutoCombatButton : public targettest::TargetingTest {};

TEST_F(AutoCombatButton, OnItStartsTheAutoCombatAndPlaysTheRingOnTheHero) {
    setting->m_AutoCombatDistance_save = 10;
    me->SetPositionReal({4, 1, 2});
    int starts = 0, stops = 0;
    MainWindowNeighbours& hooks = MainWindowNeighbours::Get();
    hooks.StartAutoCombat = [&](uint32_t, uint32_t, bool, bool) {
        ++starts;
        app->SetIsAutoControl(true);
    };
    hooks.StopAutoCombatState = [&] { ++stops; };
    auto* window = plaf::GameObject::Create("MainWindow")->AddComponent<MainWindow>();
    effecttest::WriteEffects({"sfx_guaiji01"});
    Step();

    window->OnClickAutoCombat();
    ASSERT_EQ(effecttest::LiveCount("sfx_guaiji01"), 1u);
    EffectProxy* ring = effecttest::LastLive("sfx_guaiji01");
    EXPECT_EQ(ring->GetGameObject()->Parent(), me->GetGameObject()) << "it follows the hero";
    EXPECT_FLOAT_EQ(ring->GetTransform().LocalScale().x, 3);
    for (int i = 0; i < 16 && !ring->IsLoadFinish(); ++i) Step();
    ASSERT_TRUE(ring->IsLoadFinish()) << "the ring's template arrived";
    EXPECT_FLOAT_EQ(ring->GetTransform().Position().y, 1.5f);

    window->OnClickAutoCombat();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(effecttest::LiveCount("sfx_guaiji01"), 1u) << "switching off plays nothing";
    hooks.StartAutoCombat = nullptr;
    hooks.StopAutoCombatState = nullptr;
}

} // namespace
