// The player control's answers to the cast bar and the spell timing: the auto-play wait in the
// game state, the hero placed and turned, the idle state after a chant, a cast stopped.
#include <gtest/gtest.h>

#include "combat/model/CastbarHooks.h"
#include "combat/model/SpellSyncHooks.h"
#include "control/PlayerControllerFixture.h"
#include "control/SpellControlFills.h"

namespace {

class SpellControlFillsTest : public playertest::PlayerControllerTest {
protected:
    void SetUp() override {
        PlayerControllerTest::SetUp();
        SpellControlFills::Install(fills);
    }
    void TearDown() override {
        fills.ClearAll();
        PlayerControllerTest::TearDown();
    }
    plaf::HookFills fills;
};

TEST_F(SpellControlFillsTest, WithoutAHeroControllerOnlyTheGameStateChanges) {
    CastbarHooks& bar = CastbarHooks::Get();
    RunHook(bar.SetAutoPlayWait, int64_t{1700000123});
    GameState& state = GameState::Instance();
    EXPECT_TRUE(state.isCastbarCD);
    EXPECT_FALSE(state.isOnclickStaticObj);
    EXPECT_EQ(state.CDtime, 1700000123);
    // No hero controller yet: the hero's answers do nothing.
    RunHook(bar.PauseAutoCombat, 3.0f);
    RunHook(bar.PlaceHero, plaf::Vector3{1, 0, 1}, plaf::Vector3{2, 0, 2});
    RunHook(bar.StopAutoWay);
    RunHook(bar.SetHeroIdle, false);
}

TEST_F(SpellControlFillsTest, TheHeroIsPlacedTurnedAndSetIdle) {
    HeroController* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    Hero::Instance().Controller(hero);  // the binding of the hero's create block
    CastbarHooks& bar = CastbarHooks::Get();
    // Turned along the flattened way to the destination, at once.
    RunHook(bar.PlaceHero, plaf::Vector3{4, 0, 4}, plaf::Vector3{4, 7, 9});
    worldtest::ExpectNear(hero->PositionReal(), {4, 0, 4});
    worldtest::ExpectNear(hero->Forward(), {0, 0, 1});
    // A destination on the spot keeps the facing.
    RunHook(bar.PlaceHero, plaf::Vector3{6, 0, 4}, plaf::Vector3{6, 0, 4});
    worldtest::ExpectNear(hero->PositionReal(), {6, 0, 4});
    worldtest::ExpectNear(hero->Forward(), {0, 0, 1});

    auto* animation = dynamic_cast<unitctrl::FakeAnimation*>(hero->GetAnimationComponent());
    ASSERT_NE(animation, nullptr);
    animation->state = STATE_ID::ACTION_STATE_RUN;
    RunHook(bar.SetHeroIdle, true);  // not chanting: stays
    EXPECT_EQ(animation->state, STATE_ID::ACTION_STATE_RUN);
    animation->chant = true;
    RunHook(bar.SetHeroIdle, true);
    EXPECT_EQ(animation->state, STATE_ID::ACTION_STATE_IDLE);
    animation->chant = false;
    animation->state = STATE_ID::ACTION_STATE_RUN;
    RunHook(bar.SetHeroIdle, false);
    EXPECT_EQ(animation->state, STATE_ID::ACTION_STATE_IDLE);
    Hero::Instance().Controller(nullptr);
}

TEST_F(SpellControlFillsTest, TheSpellTimingStopsTheControllersCast) {
    playertest::CastingPlayer* other = Other(7);
    ASSERT_NE(other, nullptr);
    Unit& unit = *other->GetLocatable<Unit>();
    unit.SetIsCastSpell(true, 40, 1);
    ASSERT_TRUE(unit.IsCastSpell());
    RunHook(SpellSyncHooks::Get().StopCasting, static_cast<PlayerController&>(*other));
    EXPECT_FALSE(unit.IsCastSpell());
}

} // namespace
