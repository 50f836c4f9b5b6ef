// What the follow camera asks of the subsystems after the scene folder (the hero, its
// controller, the in-world state, the device settings). An empty slot gives the default
// named beside it.
#pragma once

#include <string>
#include <vector>

#include "platform/HookSlot.h"
#include "platform/Math.h"

namespace plaf {
class Component;
class GameObject;
}

struct CameraHooks : plaf::HookGroupOf<CameraHooks> {
    CameraHooks() : HookGroupOf("CameraHooks") {}

    // The hero controller's object; default null (no hero controller).
    HOOK_SLOT(HeroControllerObject, plaf::GameObject*());
    // HeroController::IsShowingSpellHint; default false.
    HOOK_SLOT(IsShowingSpellHint, bool());
    // The hero controller's m_bIsInFashionViewState; default false.
    HOOK_SLOT(IsInFashionViewState, bool());
    // Whether the hero's unit is in combat; default false.
    HOOK_SLOT(IsHeroInCombat, bool());
    // GameState::CameraDistance, read and written; default 0 and nothing.
    HOOK_SLOT(CameraDistance, float());
    HOOK_SLOT(SetCameraDistance, void(float distance));
    // GameState::LoadMapPosition; default zero.
    HOOK_SLOT(LoadMapPosition, plaf::Vector4());
    // GameSetting::m_bIs3DCamera_save; default false.
    HOOK_SLOT(Is3DCameraSave, bool());
    // Whether the appearance of the object's player controller is still loading; default false.
    HOOK_SLOT(IsAppearanceLoading, bool(plaf::GameObject& target));
    // PlayerController::ResetPlayerShowOrHide on the object's player controller, when it has one.
    HOOK_SLOT(ResetPlayerShowOrHide, void(plaf::GameObject& target, bool hide));
    // The animation-event commands: AudioManager::Play(name, UI), and the NPC animation task
    // with the event's parts.
    HOOK_SLOT(PlayUiSound, void(const std::string& name));
    // The object's LocatableController, as a component; default null.
    HOOK_SLOT(LocatableControllerOf, plaf::Component*(plaf::GameObject& object));
    // UnitIcon2DManager's ShowForm(true).
    HOOK_SLOT(ShowUnitIcons, void());
};
HOOK_GROUP_EXTERN(CameraHooks);
