// What the cast bar asks of the player control and the game state; the player control
// subsystem fills these.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"
#include "platform/Math.h"

struct CastbarHooks : plaf::HookGroupOf<CastbarHooks> {
    CastbarHooks() : HookGroupOf("CastbarHooks") {}
    // HeroController::PauseAutoCombat(seconds).
    HOOK_SLOT(PauseAutoCombat, void(float seconds));
    // The auto-play wait: GameState isCastbarCD = true, isOnclickStaticObj = false, CDtime.
    HOOK_SLOT(SetAutoPlayWait, void(int64_t cdTime));
    // Puts the hero at `pos` and turns it, without delay, towards the auto-way's `destination`.
    HOOK_SLOT(PlaceHero, void(const plaf::Vector3& pos, const plaf::Vector3& destination));
    // Stops the hero's running auto-way.
    HOOK_SLOT(StopAutoWay, void());
    // The hero's animation goes to idle; `onlyFromChant`: only when it is in the chant state.
    HOOK_SLOT(SetHeroIdle, void(bool onlyFromChant));
};
HOOK_GROUP_EXTERN(CastbarHooks);
