// What the skill bar asks of the hero's controller, its model and the game state, built
// after the combat. The player control fills these; empty slots answer the defaults named
// beside them.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

struct SkillGroupHooks : plaf::HookGroupOf<SkillGroupHooks> {
    SkillGroupHooks() : HookGroupOf("SkillGroupHooks") {}

    // FashionComponet::CheckWeapon(weaponLimits) of the hero's model: the class of its worn
    // right (else left) weapon is in the mask; default false.
    HOOK_SLOT(CheckWeapon, bool(uint32_t weaponLimits));
    // HeroController::CancelEndCharge and ForceEndSpellCharge of a held charge spell.
    HOOK_SLOT(CancelEndCharge, void());
    HOOK_SLOT(ForceEndSpellCharge, void());
    // GameState::UpdateSpellInfos: the auto-combat spell lists follow the bar.
    HOOK_SLOT(UpdateSpellInfos, void());
};
HOOK_GROUP_EXTERN(SkillGroupHooks);
