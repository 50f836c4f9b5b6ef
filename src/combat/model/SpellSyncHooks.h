// What the local player's spell timing asks of its player controller (the player control
// subsystem fills these) and of the hero's animation (the animation subsystem).
#pragma once

#include <cstdint>

#include "combat/model/SpellState.h"
#include "platform/HookSlot.h"

class PlayerController;

struct SpellSyncHooks : plaf::HookGroupOf<SpellSyncHooks> {
    SpellSyncHooks() : HookGroupOf("SpellSyncHooks") {}
    // The spell the controller keeps for attacking its target to death (0: none).
    HOOK_SLOT(NextSpellForKill, uint32_t(PlayerController& controller));
    // Chooses the target and turns the hero for a basic attack.
    HOOK_SLOT(ComboBasicAttack, void(PlayerController& controller));
    // The controller's unit no longer casts.
    HOOK_SLOT(StopCasting, void(PlayerController& controller));
    // The hero's animation spell state, read and set (the spell handler's cancel).
    HOOK_SLOT(HeroSpellState, ESpellState());
    HOOK_SLOT(SetHeroSpellState, void(ESpellState state));
};
HOOK_GROUP_EXTERN(SpellSyncHooks);
