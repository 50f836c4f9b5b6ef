// The calls of the moveable and unit controllers into subsystems built after them: the
// components they own (animation, render effects, spell effects, the buff list, health), the
// effect pool, the afterimage trail, the player controllers, and the scene's layer masks.
// Each later subsystem fills its slots when it is installed; tests fill them with recorders.
// An empty slot does nothing, and a query or factory slot left empty gives the default named
// beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/HookSlot.h"
#include "platform/Math.h"
#include "world/AnimationComponentView.h"

class AnimationComponent;
class BuffDataList;
class HealthComponent;
class LocatableController;
class MoveableController;
class RenderSFXComponent;
class SpellEffectComponent;
class UnitController;
namespace plaf {
class GameObject;
class Transform;
}

struct UnitControllerHooks : plaf::HookGroupOf<UnitControllerHooks> {
    UnitControllerHooks() : HookGroupOf("UnitControllerHooks") {}

    // --- the components the controllers own ---
    // Adds the animation component to `object` and gives it; default none.
    HOOK_SLOT(AddAnimationComponent, AnimationComponent*(plaf::GameObject& object));
    // Default none.
    HOOK_SLOT(MakeRenderSFXComponent, std::unique_ptr<RenderSFXComponent>());
    // Default the plain one (shows nothing).
    HOOK_SLOT(MakeSpellEffectComponent, std::unique_ptr<SpellEffectComponent>());
    // Default the plain one (keeps the entries).
    HOOK_SLOT(MakeBuffDataList, std::unique_ptr<BuffDataList>());
    // The health component (a class of the health presentation) and its configuration for
    // a controller; default none.
    HOOK_SLOT(MakeHealthComponent, std::shared_ptr<HealthComponent>());
    HOOK_SLOT(ConfigHealthComponent, void(HealthComponent& health, UnitController& controller));

    // --- effects ---
    // EffectManager::PlayEffect(name, position, rotation, scale): the handle; default -1.
    HOOK_SLOT(PlayEffect, int64_t(const std::string& name, const plaf::Vector3& position,
                                  const plaf::Quaternion& rotation, const plaf::Vector3& scale));
    // EffectManager::PlayEffect(name, target, follow): an effect on `target`; the handle,
    // default -1.
    HOOK_SLOT(PlayEffectOn, int64_t(const std::string& name, plaf::GameObject& target, bool follow));
    // EffectManager::GetEffectById: the scene object of the effect instance; default none.
    HOOK_SLOT(GetEffectObject, plaf::GameObject*(int64_t handle));
    // Enables an animator below `object` and replays it from its first state.
    HOOK_SLOT(ReplayAnimator, void(plaf::GameObject& object));
    // The player's weapon model `index` (FashionComponet's weapon loader); default none.
    HOOK_SLOT(FashionWeapon, plaf::GameObject*(UnitController& controller, int32_t index));
    // GhostEffect::Play(go, relativeTo, rotateAround) of the ghost component on `holder`
    // (added when missing) when `onHolder`, else of the first one among its descendants;
    // whether one played. Default false.
    HOOK_SLOT(PlayGhostEffect, bool(plaf::GameObject& holder, bool onHolder, plaf::Transform& relativeTo,
                                    bool rotateAround));

    // --- movement ---
    // The movement components follow `path` at `speed` in the animation state `stateId`
    // and call MoveableController::OnFinishedMove at its end; default nothing.
    HOOK_SLOT(FollowPath, void(MoveableController& controller, const std::vector<plaf::Vector3>& path, float speed,
                               STATE_ID stateId));

    // --- the player controllers ---
    // MovementComponent::StopFindWay when `controller` is a player controller; nothing else.
    HOOK_SLOT(StopFindWay, void(MoveableController& controller));
    // PlayerController::SelectedTarget(target, display, force) of the hero's controller.
    HOOK_SLOT(SelectedTarget, void(LocatableController& hero, LocatableController& target, bool display, bool force));

    // --- the scene ---
    // SceneProxyManager::GetWallLayerMask / GetGroundLayerMask; default 0 (nothing is hit).
    HOOK_SLOT(WallLayerMask, int32_t());
    HOOK_SLOT(GroundLayerMask, int32_t());
};
HOOK_GROUP_EXTERN(UnitControllerHooks);
