// The main window's auto-combat button over the targeting scene: switched on, it starts the
// auto combat and plays the ring on the hero, as large as the character's auto-combat
// distance, half a unit above the hero once loaded; switched off, it only stops.
#include <gtest/gtest.h>

#include "control/TargetingFixture.h"
#include "hud/main/MainWindow.h"
#include "hud/main/MainWindowNeighbours.h"
#include "presentation/EffectManager.h"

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
    Step();
    EffectManager& effects = EffectManager::Instance();
    effects.ClearPlays();

    window->OnClickAutoCombat();
    ASSERT_EQ(effects.Plays().size(), 1u);
    const EffectPlay& ring = effects.Plays()[0];
    EXPECT_EQ(ring.name, "sfx_guaiji01");
    EXPECT_EQ(ring.parent, me->GetGameObject());
    EXPECT_TRUE(ring.follow);
    EXPECT_FALSE(ring.isFlush);
    EXPECT_FLOAT_EQ(ring.scale.x, 3);
    Step();
    effects.Update(0);  // the pool's frame: the load callback
    const EffectProxy* proxy = effects.GetEffectById(ring.handle);
    ASSERT_TRUE(proxy && proxy->Loaded());
    EXPECT_FLOAT_EQ(const_cast<EffectProxy*>(proxy)->Transform()->Position().y, 1.5f);

    window->OnClickAutoCombat();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(effects.Plays().size(), 1u) << "switching off plays nothing";
    hooks.StartAutoCombat = nullptr;
    hooks.StopAutoCombatState = nullptr;
}

} // namespace
