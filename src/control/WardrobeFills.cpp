/*
 * Gives the wardrobe access to the local hero's controller through hook slots. Each function looks
 * up HeroController::Local() when it is called and holds no pointer, so a replaced or missing
 * controller needs no new Install. Without a controller the actions do nothing and the queries
 * answer false or null.
 */
#include "control/WardrobeFills.h"

#include "control/HeroController.h"
#include "features/pets/attributes/WardrobeHooks.h"
#include "world/AnimationComponent.h"

namespace WardrobeFills {

void Install(plaf::HookFills& fills) {
    WardrobeHooks& hooks = WardrobeHooks::Get();
    fills.Fill(hooks.HeroHasController, [] { return HeroController::Local() != nullptr; });
    fills.Fill(hooks.HeroHasAnimation, [] {
        HeroController* hero = HeroController::Local();
        // True only if both the controller and its animation component exist, the same two
        // conditions EnterIdle needs to have an effect.
        return hero && hero->GetAnimationComponent();
    });
    fills.Fill(hooks.SetTouchRotateOnly, [] {
        if (HeroController* hero = HeroController::Local()) hero->SetTouchRotateOnly();
    });
    fills.Fill(hooks.ResetTouchPos, [] {
        if (HeroController* hero = HeroController::Local()) hero->ResetTouchPos();
    });
    fills.Fill(hooks.StopAllAction, [] {
        if (HeroController* hero = HeroController::Local()) hero->StopAllAction();
    });
    fills.Fill(hooks.ResetAppearce, [] {
        if (HeroController* hero = HeroController::Local()) hero->ResetAppearce();
    });
    fills.Fill(hooks.ResetWeaponEffect, [](bool isSpecialEquip) {
        if (HeroController* hero = HeroController::Local()) hero->ResetWeaponEffect(isSpecialEquip);
    });
    fills.Fill(hooks.EnterIdle, [] {
        HeroController* hero = HeroController::Local();
        if (AnimationComponent* animation = hero ? hero->GetAnimationComponent() : nullptr)
            animation->EnterState(STATE_ID::ACTION_STATE_IDLE);
    });
    // The return type is written out so that the slot yields a plain component pointer, null when
    // there is no local controller.
    fills.Fill(hooks.HeroFashion, []() -> FashionComponet* {
        HeroController* hero = HeroController::Local();
        return hero ? hero->Fashion() : nullptr;
    });
}

} // namespace WardrobeFills
