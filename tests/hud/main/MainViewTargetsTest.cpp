// The main view's target button over the targeting scene, with the player control's fills:
// the live units within 3 units, players first, then the nearest; a list per burst of clicks;
// and the sit button down to the hero controller's sit spell.
#include <gtest/gtest.h>

#include "control/MainViewFills.h"
#include "control/TargetingFixture.h"
#include "hud/mainview/MainView.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"

namespace {

// Presses the main view's target and sit buttons over a scene with a real hero, monsters and a
// rival player. SetUp connects the view's actions to the player control and then creates the view,
// so a click runs through to the target frame or the hero's spell cast. The tests read the outcome
// from frameTarget, from the view's own target list and from the hero's spell counter.
class MainViewTargets : public targettest::TargetingTest {
protected:
    void SetUp() override {
        TargetingTest::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the check stops
        // this one from building a view on a half-made scene.
        if (HasFatalFailure()) return;
        MainViewFills::InstallActions(fills);
        view = plaf::GameObject::Create("MainView")->AddComponent<MainView>();
        Step();
    }
    std::vector<targettest::TestSpell> Spells() const override { return {{MainView::kSitSpell}}; }
    MainView* view = nullptr;
};

TEST_F(MainViewTargets, TwoMonstersComeNearestFirstThenAFreshListAndNeverOneBeyondThree) {
    CreatureController* near = Beast(1, kWolf, {0, 0, 1});
    CreatureController* second = Beast(2, kWolf, {0, 0, 2});
    CreatureController* beyond = Beast(3, kWolf, {0, 0, 3.5f});
    ASSERT_TRUE(near && second && beyond);

    std::vector<LocatableController*> chosen;
    for (int i = 0; i < 3; ++i) {
        view->OnClickChangeTargetBtn();
        chosen.push_back(frameTarget);
        Step(0.5);
    }
    // The first two clicks use up the list of two; the third finds it empty, builds it again and
    // takes the nearest, which leaves one entry, the second monster.
    EXPECT_EQ(chosen, (std::vector<LocatableController*>{near, second, near}))
        << "the emptied list is built again; the monster at 3.5 is never offered";
    EXPECT_EQ(view->m_TargetList.size(), 1u);
    Step(3.5);
    EXPECT_TRUE(view->m_TargetList.empty()) << "forgotten 3 s after the last click";
}

TEST_F(MainViewTargets, APlayerWithinReachComesBeforeANearerMonsterAndClearingDropsTheSelection) {
    PkAnyone(true);
    CreatureController* wolf = Beast(1, kWolf, {0, 0, 1});
    PlayerController* rival = Rival(2, {0, 0, 2.5f});
    ASSERT_TRUE(wolf && rival);
    view->OnClickChangeTargetBtn();
    // The wolf stands at 1 and the rival at 2.5, so distance alone would pick the wolf.
    EXPECT_EQ(frameTarget, rival);
    EXPECT_EQ(view->mLastPkMode, 4);
    view->ClearTargetList();
    EXPECT_TRUE(view->m_TargetList.empty());
    EXPECT_EQ(frameTarget, nullptr) << "the hero's selection is cleared";
}

} // namespace

namespace {

TEST_F(MainViewTargets, TheSitButtonCastsTheSitSpellThroughTheHeroController) {
    JoinSpells();
    plaf::GameObject* sit = plaf::GameObject::Create("btnSit");
    auto* binding = sit->AddComponent<plaf::ButtonMessage>();
    binding->target = view->GetGameObject();
    binding->functionName = "OnClickSit";
    view->m_btnSit = sit;
    plaf::UiInput::Click(sit);
    // The counter rises by one per cast, so 1 after the click means one cast, and the same 1 after
    // the hidden button's click means no second one.
    EXPECT_EQ(me->m_SpellSNSeed, 1u) << "the sit spell was cast";

    sit->SetActive(false);
    // The handler is called directly here, so the refusal must come from OnClickSit itself and not
    // from the input system skipping a hidden object.
    view->OnClickSit();
    EXPECT_EQ(me->m_SpellSNSeed, 1u) << "a hidden sit button casts nothing";
}

} // namespace
