/*
 * Connects the spell buttons, skill bar, aiming hints, cast bar and spell exhibition to the player
 * control. Install fills the slots group by group, and most of them forward to the hero's
 * controller, the game state or the map state. The controller is looked up anew at each call and
 * not kept in a slot, so a slot filled before the hero exists works once he does. Without a
 * controller, commands to it do nothing and yes-or-no questions about it answer false.
 */
#include "control/SpellControlFills.h"

#include "combat/input/SkillGroupHooks.h"
#include "combat/input/SpellButtonHooks.h"
#include "combat/input/SpellHintHooks.h"
#include "combat/model/CastbarHooks.h"
#include "combat/model/SpellSyncHooks.h"
#include "combat/presentation/SpellExhibitionHooks.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/MovementComponent.h"
#include "presentation/appearance/FashionComponet.h"
#include "scene/MapState.h"
#include "world/HeroHooks.h"
#include "world/AnimationComponent.h"
#include "world/Hero.h"
#include "world/Unit.h"

namespace SpellControlFills {

namespace {

// Returns null while the hero has no controller, so every caller here tests the result before
// using it.
HeroController* TheHeroController() { return Hero::Instance().Controller(); }

// A slot filler that runs `call` with the hero's controller and the slot's arguments; nothing
// without a controller.
template <class Call> auto OnController(Call call) {
    // The returned lambda keeps its own copy of `call`, since it outlives this function. Its
    // arguments are taken by value, so a direction passed by reference is copied once here. It
    // returns nothing, which makes it fit only for slots that expect no answer.
    return [call](auto... args) {
        if (HeroController* controller = TheHeroController()) call(*controller, args...);
    };
}

// Moves the hero to `pos` and turns him towards `destination`. The direction is taken from `pos`
// and not from where the controller ends up: with pos (10, 0, 5) and destination (13, 0, 9) it is
// (3, 0, 4).
void PlaceHero(const plaf::Vector3& pos, const plaf::Vector3& destination) {
    HeroController* controller = TheHeroController();
    if (!controller) return;
    controller->SetPosition(pos, false);
    // SetDirection flattens the direction and ignores one too short to turn by.
    controller->SetDirection(destination - pos, true);
}

// Puts the hero's animation into the idle state. With `onlyFromChant` set this happens only out of
// the chant state, so another animation that has already taken over is not cut short; without it,
// idle is entered from any state.
void SetHeroIdle(bool onlyFromChant) {
    HeroController* controller = TheHeroController();
    AnimationComponent* animation = controller ? controller->GetAnimationComponent() : nullptr;
    if (!animation || (onlyFromChant && !animation->IsInChantSpellState())) return;
    animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
}

// The combat panel's questions about the hero's controller and its casts.
void InstallSpellButtons(plaf::HookFills& fills) {
    SpellButtonHooks& buttons = SpellButtonHooks::Get();
    // Turns a const query of the player controller into a slot filler. The member pointer is
    // captured by value, and the && keeps it from being called on a null controller.
    auto ask = [](bool (PlayerController::*query)() const) {
        return [query] {
            const HeroController* controller = TheHeroController();
            return controller && (controller->*query)();
        };
    };
    fills.Fill(buttons.HasHeroController, [] { return TheHeroController() != nullptr; });
    fills.Fill(buttons.IsHeroFlying, ask(&PlayerController::IsFlying));
    fills.Fill(buttons.IsHeroInWater, ask(&PlayerController::IsInWater));
    fills.Fill(buttons.IsHeroShapeShift, ask(&PlayerController::IsShapeShift));
    fills.Fill(buttons.IsInAutoCombat, ask(&PlayerController::IsInAutoCombat));
    // Follows the same rule as the queries above: no controller means not in combat.
    fills.Fill(buttons.IsHeroInCombat, [] {
        const HeroController* controller = TheHeroController();
        return controller && controller->IsInCombat();
    });
    fills.Fill(buttons.BreakAutoCombat, [](bool endSpell, bool setAutoInternal) {
        if (HeroController* controller = TheHeroController()) controller->BreakAutoCombat(endSpell, setAutoInternal);
    });
    // The auto-combat anchor moves to the hero and the pending auto-way is dropped.
    fills.Fill(buttons.ResetCurCombatPosCircle, [] {
        if (HeroController* controller = TheHeroController()) controller->ResetCurCombatPosCircle();
    });
    // This and the next slot go to the game state directly, so they are passed on even when the
    // hero has no controller. The result of ManualPressSpell is handed back to the button.
    fills.Fill(buttons.UseSkillAutoCombat, [] { GameState::Instance().UseSkillAutoCombat(); });
    fills.Fill(buttons.ManualPressSpell, [](const SpellPrototype* spell) { return GameState::Instance().ManualPressSpell(spell); });
    fills.Fill(buttons.ManulPressCombo, [](uint32_t spellId) {
        if (HeroController* controller = TheHeroController()) controller->ManulPressCombo(spellId);
    });
    fills.Fill(buttons.ManulReleaseCombp, [] {
        if (HeroController* controller = TheHeroController()) controller->ManulReleaseCombp();
    });
    // Only the spell id is passed on; the checks and the choice of a target are left to the
    // controller.
    fills.Fill(buttons.CastSpellByPressCheckChoose, [](uint32_t spellId) {
        if (HeroController* controller = TheHeroController()) controller->CastSpellByPressCheckChoose(spellId);
    });
}

// The skill bar's weapon check, held charge spells and the auto-combat lists.
void InstallSkillBar(plaf::HookFills& fills) {
    SkillGroupHooks& bar = SkillGroupHooks::Get();
    // The weapon is judged by the hero's fashion component. Without a controller or that component
    // the check fails, so a missing hero counts as not having the weapon.
    fills.Fill(bar.CheckWeapon, [](uint32_t weaponLimits) {
        const HeroController* controller = TheHeroController();
        const FashionComponet* fashion = controller ? controller->Fashion() : nullptr;
        return fashion && fashion->CheckWeapon(weaponLimits);
    });
    fills.Fill(bar.CancelEndCharge, OnController([](HeroController& c) { c.CancelEndCharge(); }));
    fills.Fill(bar.ForceEndSpellCharge, OnController([](HeroController& c) { c.ForceEndSpellCharge(); }));
    fills.Fill(bar.UpdateSpellInfos, [] { GameState::Instance().UpdateSpellInfos(); });
}

// The directional cast's ground hint and manual aim on the hero's controller.
void InstallSpellHints(plaf::HookFills& fills) {
    SpellHintHooks& hints = SpellHintHooks::Get();
    fills.Fill(hints.ShowSpellHintEffect, OnController([](HeroController& c, uint32_t id) { c.ShowSpellHintEffect(id); }));
    fills.Fill(hints.HideSpellHintEffect, OnController([](HeroController& c) { c.HideSpellHintEffect(); }));
    // The lambda names its parameters' types, so the slot's arguments must convert to a direction
    // and a float in this order.
    fills.Fill(hints.SetSpellHint, OnController([](HeroController& c, const plaf::Vector3& dir, float percent) {
                   c.SetSpellHint(dir, percent);
               }));
    fills.Fill(hints.SetSpellHintColorRight, OnController([](HeroController& c, bool force) { c.SetSpellHintColorRight(force); }));
    fills.Fill(hints.SetSpellHintColorError, OnController([](HeroController& c) { c.SetSpellHintColorError(); }));
    fills.Fill(hints.SetPlayerDirBySpellHint, OnController([](HeroController& c) { c.SetPlayerDirBySpellHint(); }));
    // Writes the controller's flag directly, with no further action; it keeps its value until
    // something sets it again.
    fills.Fill(hints.SetManualAim, OnController([](HeroController& c, bool on) { c.InManulControll = on; }));
}

} // namespace

// Registers everything through the caller's `fills`, which must outlive the use of the slots
// because they are cleared with it. The three group helpers touch different hook sets, so their
// order does not matter.
void Install(plaf::HookFills& fills) {
    InstallSpellButtons(fills);
    InstallSkillBar(fills);
    InstallSpellHints(fills);
    CastbarHooks& bar = CastbarHooks::Get();
    // The controller's own auto combat never runs in this client (nothing starts it), so a
    // pause of it changes nothing; the slot is answered so the bar's call lands.
    fills.Fill(bar.PauseAutoCombat, [](float) {});
    // Records the cast bar's cooldown in the game state: the flag goes up, the static object click
    // is dropped, and the time is stored as it came, without conversion.
    fills.Fill(bar.SetAutoPlayWait, [](int64_t cdTime) {
        GameState& state = GameState::Instance();
        state.isCastbarCD = true;
        state.isOnclickStaticObj = false;
        state.CDtime = cdTime;
    });
    fills.Fill(bar.PlaceHero, &PlaceHero);
    // Needs both the controller and its movement component; if either is missing there is no way
    // to stop.
    fills.Fill(bar.StopAutoWay, [] {
        HeroController* controller = TheHeroController();
        if (MovementComponent* movement = controller ? controller->Movement() : nullptr) movement->StopFindWay();
    });
    fills.Fill(bar.SetHeroIdle, &SetHeroIdle);
    // Works on the controller it is given and not on the hero's, so the caller decides whose cast
    // ends. A controller without a unit is skipped.
    fills.Fill(SpellSyncHooks::Get().StopCasting, [](PlayerController& controller) {
        if (Unit* unit = controller.GetLocatable<Unit>()) unit->SetIsCastSpell(false, 0, 1);
    });

    // The hero's casts: the foreground cast's stages, the charge and the cast-stopped listeners.
    SpellExhibitionHooks& exhibition = SpellExhibitionHooks::Get();
    // The stage goes to the map state and not to the controller, so it is recorded even while the
    // hero has none.
    fills.Fill(exhibition.SyncFgSpellCasting, [](uint64_t spellInstGuid, SpellStageType stage) {
        MapState::Instance().SyncFgSpellCasting(spellInstGuid, stage);
    });
    fills.Fill(exhibition.StartSpellCharge, [](const SpellPrototype& spell) {
        if (HeroController* controller = TheHeroController()) controller->StartSpellCharge(spell);
    });
    fills.Fill(exhibition.OnSpellCastStoped, [](uint32_t spellSN, uint64_t spellInstGuid, bool isCanceled, SpellInterruptBy by) {
        if (HeroController* controller = TheHeroController()) controller->OnSpellCastStoped(spellSN, spellInstGuid, isCanceled, by);
    });
    HeroHooks& hero = HeroHooks::Get();
    // These two slots receive the controller from their caller, so no lookup or null test is
    // needed.
    fills.Fill(hero.FristEnterSitstateClean, [](HeroController& controller) { controller.FristEnterSitstateClean(); });
    fills.Fill(hero.ClearSpellCastStopeds, [](HeroController& controller) { controller.ClearSpellCastStopeds(); });
}

} // namespace SpellControlFills
