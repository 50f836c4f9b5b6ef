// The calls of the world objects' controllers into subsystems built after them: the camera,
// the hero's controller, the appearance and animation components, the render effects and
// the head-plate manager. Each later subsystem fills its slots when it is installed; tests
// fill them with recorders. An empty slot does nothing, and a query left empty gives the
// default named beside it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/HookSlot.h"

class FashionComponetBase;
class LocatableController;
namespace plaf {
class GameObject;
}

struct ControllerHooks : plaf::HookGroupOf<ControllerHooks> {
    ControllerHooks() : HookGroupOf("ControllerHooks") {}

    // --- the camera (CameraController::Instance) ---
    // The follow camera's CullingMask; default none: there is no camera controller.
    HOOK_SLOT(CameraCullingMask, std::optional<int32_t>());

    // --- the hero's controller (HeroController) ---
    // UnitController::FaceToTarget: the hero turns to face `target`.
    HOOK_SLOT(FaceToTarget, void(LocatableController& hero, LocatableController& target));
    // PlayerController::ShowChoosedEffect(target, display, force): the selection ring.
    HOOK_SLOT(ShowChoosedEffect, void(LocatableController& hero, LocatableController& target, bool display, bool force));
    // PlayerController::ResetChoosedRingSize: fits the ring to `target`'s model.
    HOOK_SLOT(ResetChoosedRingSize, void(LocatableController& hero, LocatableController& target));

    // --- appearance, animation and render effects ---
    // FashionComponet::ShowMesh of a player's model assembly.
    HOOK_SLOT(ShowFashionMesh, void(FashionComponetBase& fashion, bool show));
    // The AnimationComponent on `object`: when it has one whose first animation part exists,
    // EnableAnimation(show) and, when showing, ReEnterCurState(); true then. Default false:
    // the controller switches the legacy animations below the object instead.
    HOOK_SLOT(DisplayAnimation, bool(plaf::GameObject& object, bool show));
    // RenderSFXComponent::EnableShadow: shadow receiving of every mesh renderer below.
    HOOK_SLOT(EnableShadow, void(plaf::GameObject& object, bool isEnable));

    // --- the head-plate manager (UnitIcon2DManager; empty: there is no manager) ---
    HOOK_SLOT(AddUnitIcon, void(LocatableController& controller));
    HOOK_SLOT(RemoveUnitIcon, void(LocatableController& controller));
    // UnitIcon2DManager::ShowUnitIconByOp: AddUnitIcon, and the name shown when a plate came.
    HOOK_SLOT(ShowUnitIconByOp, void(LocatableController& controller));
};
