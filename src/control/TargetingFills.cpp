/*
 * Routes target selection, the selection ring, the attack test and the basic attack to the player
 * controllers. The world's slots pass general controllers, which are narrowed to players first; a
 * call for another kind is ignored. The attack test instead looks up the hero itself and answers
 * false without one, while the spell timing slots use the player they are given.
 */
#include "control/TargetingFills.h"

#include "combat/model/SpellSyncHooks.h"
#include "control/HeroController.h"
#include "world/ControllerHooks.h"
#include "world/Hero.h"
#include "world/HeroAutoWayHooks.h"
#include "world/UnitControllerHooks.h"
#include "world/UnitIconHooks.h"

namespace TargetingFills {

namespace {

PlayerController* AsPlayer(LocatableController& controller) { return dynamic_cast<PlayerController*>(&controller); }

} // namespace

void Install(plaf::HookFills& fills) {
    ControllerHooks& controllers = ControllerHooks::Get();
    fills.Fill(controllers.ShowChoosedEffect,
               [](LocatableController& hero, LocatableController& target, bool display, bool force) {
                   if (PlayerController* player = AsPlayer(hero)) player->ShowChoosedEffect(&target, display, force);
               });
    fills.Fill(controllers.ResetChoosedRingSize, [](LocatableController& hero, LocatableController& target) {
        if (PlayerController* player = AsPlayer(hero)) player->ResetChoosedRingSize(target);
    });
    fills.Fill(UnitControllerHooks::Get().SelectedTarget,
               [](LocatableController& hero, LocatableController& target, bool display, bool force) {
                   if (PlayerController* player = AsPlayer(hero)) player->SelectedTarget(&target, display, force);
               });
    // Clears by showing a null target with display off and force on.
    fills.Fill(HeroAutoWayHooks::Get().ClearChoosedEffect,
               [](HeroController& hero) { hero.ShowChoosedEffect(nullptr, false, true); });
    // The cast gives null for a target that is no unit, and that null is passed on to the hero's
    // test.
    fills.Fill(UnitIconHooks::Get().CheckUnitCanAttack, [](LocatableController& target) {
        HeroController* hero = Hero::Instance().Controller();
        return hero && hero->CheckUnitCanAttack(dynamic_cast<UnitController*>(&target));
    });
    SpellSyncHooks& sync = SpellSyncHooks::Get();
    fills.Fill(sync.NextSpellForKill, [](PlayerController& controller) { return controller.m_attack2DieNextSpellID; });
    // The target is updated before the direction, so that the turn follows the target of this
    // strike and not the previous one.
    fills.Fill(sync.ComboBasicAttack, [](PlayerController& controller) {
        controller.UpdateTargetForCommonAttack();
        controller.ChangeDirectionForCommonAttack();
    });
}

} // namespace TargetingFills
