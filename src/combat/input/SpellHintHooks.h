// What the directional cast asks of the hero's controller (built after the combat): the
// hero's ground hint of a spell and the manual-aim flag. The player control fills these;
// empty slots do nothing.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"
#include "platform/Math.h"

struct SpellHintHooks : plaf::HookGroupOf<SpellHintHooks> {
    SpellHintHooks() : HookGroupOf("SpellHintHooks") {}

    // PlayerController::ShowSpellHintEffect, HideSpellHintEffect.
    HOOK_SLOT(ShowSpellHintEffect, void(uint32_t spellId));
    HOOK_SLOT(HideSpellHintEffect, void());
    // PlayerController::SetSpellHint: the hint along a world direction at a strength 0..1.
    HOOK_SLOT(SetSpellHint, void(const plaf::Vector3& direction, float percent));
    // PlayerController::SetSpellHintColorRight(force), SetSpellHintColorError.
    HOOK_SLOT(SetSpellHintColorRight, void(bool force));
    HOOK_SLOT(SetSpellHintColorError, void());
    // PlayerController::SetPlayerDirBySpellHint: the hero turns along the hint.
    HOOK_SLOT(SetPlayerDirBySpellHint, void());
    // Sets or clears the controller's manual-aim flag (InManulControll).
    HOOK_SLOT(SetManualAim, void(bool on));
};
HOOK_GROUP_EXTERN(SpellHintHooks);
