/*
 * Drives a SpellSync by hand on a fake clock and checks three timed states: frozen spells, the
 * prospect spell and the combo chain. Run advances the frame driver and the sync by the same 0.1
 * s, while some tests call Update alone, so that no frame passes. Ending a chain shows up in the
 * StopCasting hook, which the fixture replaces with a counter.
 */
#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "combat/CombatModule.h"
#include "combat/model/SpellSync.h"
#include "combat/model/SpellSyncHooks.h"
#include "control/PlayerController.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"

namespace {

struct SpellSyncTest : ::testing::Test {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* root = plaf::GameObject::Create("AppGame");
    AppGame& app = *root->AddComponent<AppGame>();
    PlayerController& controller = *plaf::GameObject::Create("Player", root)->AddComponent<PlayerController>();
    SpellSync sync{controller};
    int stops = 0;

    // The hook captures this fixture, so it must not be called once the fixture is gone.
    SpellSyncTest() { SpellSyncHooks::Get().StopCasting = [this](PlayerController&) { ++stops; }; }
    ~SpellSyncTest() override {
        CombatModule::Uninstall();
        plaf::GameObject::DestroyImmediate(root);
    }
    // Steps in frames of 0.1 s until `seconds` have passed in all.
    void Run(double seconds) {
        // The added 0.5 rounds to the nearest frame count: 1.3 s gives 13.5, cut to 13 steps.
        // Without it, a product just below a whole number would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            driver.Step(0.1);
            sync.Update(0.1f);
        }
    }
};

TEST_F(SpellSyncTest, EachFreezeEndsItsOwnOccurrence) {
    sync.AddSpellFreeze(7, 1.0f);
    sync.AddSpellFreeze(7, 3.0f);
    Run(1.3);
    // The 1 s freeze is over by now; the 3 s one still holds the same spell.
    EXPECT_TRUE(sync.IsSpellFreezed(7));
    Run(1.8);  // 3.1 s
    EXPECT_TRUE(sync.IsSpellFreezed(7));
    Run(0.2);  // 3.3 s
    EXPECT_FALSE(sync.IsSpellFreezed(7));
    sync.RemoveSpellFreeze(7);  // no longer listed: nothing changes
    EXPECT_FALSE(sync.IsSpellFreezed(7));
}

TEST_F(SpellSyncTest, AProspectHoldsOnlyWhileItsSpellIsFrozen) {
    sync.SetProspect(5);
    EXPECT_TRUE(sync.HasProspectSpell());
    sync.Update(0.001f);
    EXPECT_FALSE(sync.HasProspectSpell()) << "not frozen: gone after one step";

    sync.AddSpellFreeze(5, 1.0f);
    sync.SetProspect(5);
    sync.m_bIsInComboSpell = true;  // a chain long past its window: skipped while the prospect holds
    sync.m_ComboTimeList = {0};
    sync.m_fComboStartTime = -10;
    // The two updates sum to 0.025 s, far below the 1 s freeze, so the prospect runs out while its
    // spell is still frozen.
    sync.Update(0.015f);
    EXPECT_TRUE(sync.HasProspectSpell());
    EXPECT_TRUE(sync.m_bIsInComboSpell);
    sync.Update(0.01f);
    EXPECT_FALSE(sync.HasProspectSpell());
    EXPECT_FALSE(sync.m_bIsInComboSpell);
    // The count spans the whole test: losing the prospect twice and ending the chain once add up
    // to one stop.
    EXPECT_EQ(stops, 1);
}

TEST_F(SpellSyncTest, AChainEndsWhenItsCurrentStepsWindowHasPassed) {
    driver.Step(10);
    sync.m_bIsInComboSpell = true;
    sync.m_fComboStartTime = 10;
    sync.m_ComboTimeList = {0, 0.5f, 1.0f};
    // Index 1 selects the 0.5 s entry. The chain outlives it at 0.6 s and is gone at 0.8 s, before
    // the last entry of 1.0 s.
    sync.m_nComboIndex = 1;
    Run(0.6);
    EXPECT_TRUE(sync.m_bIsInComboSpell);
    Run(0.2);  // 0.8 s
    EXPECT_FALSE(sync.m_bIsInComboSpell);
    EXPECT_EQ(stops, 1);
}

} // namespace
