// What the combat button panel asks of the hero's controller and the in-world state, built
// after the combat. The player control fills these; empty slots answer the defaults named
// beside them (no controller: every press is refused silently).
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"

class SpellPrototype;

struct SpellButtonHooks : plaf::HookGroupOf<SpellButtonHooks> {
    SpellButtonHooks() : HookGroupOf("SpellButtonHooks") {}

    // The hero's controller exists; default false.
    HOOK_SLOT(HasHeroController, bool());
    // PlayerController::IsFlying, IsInWater, IsShapeShift of the hero; default false.
    HOOK_SLOT(IsHeroFlying, bool());
    HOOK_SLOT(IsHeroInWater, bool());
    HOOK_SLOT(IsHeroShapeShift, bool());
    // UnitController::IsInCombat of the hero's controller; default false.
    HOOK_SLOT(IsHeroInCombat, bool());
    // PlayerController::IsInAutoCombat; default false.
    HOOK_SLOT(IsInAutoCombat, bool());
    // PlayerController::BreakAutoCombat(endSpell, setAutoInternal).
    HOOK_SLOT(BreakAutoCombat, void(bool endSpell, bool setAutoInternal));
    // PlayerController::ResetCurCombatPosCircle: the auto-combat anchor moves to the hero.
    HOOK_SLOT(ResetCurCombatPosCircle, void());
    // GameState::UseSkillAutoCombat: auto combat pauses for a manual cast.
    HOOK_SLOT(UseSkillAutoCombat, void());
    // GameState::ManualPressSpell: queues the spell for the hero's next combat step.
    HOOK_SLOT(ManualPressSpell, bool(const SpellPrototype* spell));
    // PlayerController::ManulPressCombo, ManulReleaseCombp, CastSpellByPressCheckChoose.
    HOOK_SLOT(ManulPressCombo, void(uint32_t spellId));
    HOOK_SLOT(ManulReleaseCombp, void());
    HOOK_SLOT(CastSpellByPressCheckChoose, void(uint32_t spellId));
};
HOOK_GROUP_EXTERN(SpellButtonHooks);
