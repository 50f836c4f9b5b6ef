// What the cutscene and transport players ask of the subsystems after the scene folder
// (the hero, its controller and components, the head plates, the effect pool, the
// tutorial). Each acts only when the hero and its controller exist; an empty slot does
// nothing, a query gives the default named beside it. The hero controller's object itself
// comes from CameraHooks::HeroControllerObject.
#pragma once

#include <cstdint>

#include "platform/HookSlot.h"
#include "platform/Math.h"

namespace plaf {
class GameObject;
}

struct CutSceneHooks : plaf::HookGroupOf<CutSceneHooks> {
    CutSceneHooks() : HookGroupOf("CutSceneHooks") {}

    // UnitIcon2DManager's window shown or hidden, when it exists.
    HOOK_SLOT(ShowHeadPlates, void(bool show));
    // PlayerController::EnterCutScene on the hero's controller.
    HOOK_SLOT(HeroEnterCutScene, void());
    // AnimationComponent::ReInit, the idle state (no spell animation, not a buff, speed 1),
    // then PlayerController::LeaveCutScene.
    HOOK_SLOT(HeroLeaveCutScene, void());
    // The hero controller's animation component enters the state (no spell animation, not
    // a buff, speed 1); false when the hero has no animation component (default).
    HOOK_SLOT(HeroEnterAnimState, bool(int32_t stateId));
    // EffectManager::RemoveEffect, when the effect pool exists.
    HOOK_SLOT(RemoveEffect, void(int64_t sfxId));
    // MovementComponent::SwitchMoveMethod on the hero.
    HOOK_SLOT(HeroSwitchMoveMethod, void(int32_t method));
    // The hero object's forward direction; default (0, 0, 1).
    HOOK_SLOT(HeroForward, plaf::Vector3());
    // Destroys the TransformClone component on the hero's object.
    HOOK_SLOT(HeroDestroyTransformClone, void());
    // LocatableController::CheckFakeShadow on the hero.
    HOOK_SLOT(HeroCheckFakeShadow, void());
    // UnitIcon2DManager::ShowUnitIcon(hero, show).
    HOOK_SLOT(ShowHeroHeadPlate, void(bool show));
    // PlayerController::DisMountInCutScene.
    HOOK_SLOT(HeroDisMountInCutScene, void());
    // Queues the body fashion (E_FP_Body) on the hero's fashion component and loads it.
    HOOK_SLOT(HeroLoadBodyFashion, void(int32_t fashionId));
    // TutorialComponent::TriggerTutorial(type, value, 0) on the hero controller's tutorial.
    HOOK_SLOT(TriggerTutorial, void(int32_t type, uint32_t value));
    // SceneFogSetter2::SetFogY on the object's scene fog setter; false when it has none
    // (default).
    HOOK_SLOT(SetSceneFogY, bool(plaf::GameObject& object, float fogY));
};
HOOK_GROUP_EXTERN(CutSceneHooks);
