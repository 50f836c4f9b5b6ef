// What the stage presentation asks of the map state, the hero's controller and the unit's
// animation and appearance; the player control and animation subsystems fill these. Each
// default does nothing (the spell state reads as none).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/rows/SpellEnums.h"
#include "platform/HookSlot.h"

class SpellPrototype;
class UnitController;

struct SpellExhibitionHooks : plaf::HookGroupOf<SpellExhibitionHooks> {
    SpellExhibitionHooks() : HookGroupOf("SpellExhibitionHooks") {}
    // MapState::SyncFgSpellCasting: the hero's foreground cast (instance id, stage).
    HOOK_SLOT(SyncFgSpellCasting, void(uint64_t spellInstGuid, SpellStageType stage));
    // HeroController::StartSpellCharge.
    HOOK_SLOT(StartSpellCharge, void(const SpellPrototype& spell));
    // HeroController::OnSpellCastStoped: runs and drops the callbacks under the serial
    // number and under the instance id.
    HOOK_SLOT(OnSpellCastStoped, void(uint32_t spellSN, uint64_t spellInstGuid, bool isCanceled, SpellInterruptBy by));
    // AnimationComponent::PlaySpellAnim(STATE_GO, id, isBuff, speed) of a moveable controller
    // that has one.
    HOOK_SLOT(PlaySpellAnim, void(UnitController& controller, const std::string& animId, bool isBuff, float speed));
    // AnimationComponent::SpellState (an ESpellState); none without an animation component.
    HOOK_SLOT(GetSpellState, std::optional<int32_t>(UnitController& controller));
    // Sets AnimationComponent::SpellState to ESpellState::None when there is a component.
    HOOK_SLOT(SetSpellStateNone, void(UnitController& controller));
    // FashionComponet::ShowWeapon of a player controller with a fashion component.
    HOOK_SLOT(ShowWeapon, void(UnitController& controller, bool show));
    // FashionComponet::SkeletonName of a player controller's model (the buff effects' bone
    // base); empty (the model root) without one.
    HOOK_SLOT(SkeletonName, std::string(UnitController& controller));
};
HOOK_GROUP_EXTERN(SpellExhibitionHooks);
