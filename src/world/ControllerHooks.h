// The calls of the world objects' controllers into subsystems built after them: the camera,
// the hero's controller, the appearance and animation components, the render effects and
// the head-plate manager. Each later subsystem fills its slots when it is installed; tests
// fill them with recorders. An empty slot does nothing, and a query left empty gives the
// default named beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class FashionComponetBase;
class LocatableController;
class SpriteRendererComponent;
namespace plaf {
class GameObject;
}

struct ControllerHooks : plaf::HookGroupOf<ControllerHooks> {
    ControllerHooks() : HookGroupOf("ControllerHooks") {}

    // --- the camera (CameraController::Instance) ---
    // The follow camera's CullingMask; default none: there is no camera controller.
    HOOK_SLOT(CameraCullingMask, std::optional<int32_t>());

    // --- the hero's controller (HeroController) ---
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
    // Creates the controller's plate when it has none and shows it.
    HOOK_SLOT(ShowUnitIconByOp, void(LocatableController& controller));

    // --- the 2D sprite model and the NPC bubbles ---
    // Adds the sprite model component to `object` and gives it; default none.
    HOOK_SLOT(AddSpriteRendererComponent, SpriteRendererComponent*(plaf::GameObject& object));
    // NpcBubblingManager::PopMsgBox without a close callback: `text` in a bubble over `go`
    // for `seconds`, at `height` raised by `offsetY`, reusing the owner's bubble.
    HOOK_SLOT(PopMsgBox, void(ObjGUID owner, const std::string& text, plaf::GameObject& go, float seconds, float height,
                              float offsetY));
};
HOOK_GROUP_EXTERN(ControllerHooks);
