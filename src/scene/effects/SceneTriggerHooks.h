// What the scene's trigger components ask of the player control, which is built after the
// scene folder. An empty slot does nothing.
#pragma once

#include "platform/HookSlot.h"

namespace plaf {
class GameObject;
}

struct SceneTriggerHooks : plaf::HookGroupOf<SceneTriggerHooks> {
    SceneTriggerHooks() : HookGroupOf("SceneTriggerHooks") {}

    // PlayerController::EnterWater(height) / LeaveWater on the object's player controller;
    // nothing when the object carries none.
    HOOK_SLOT(EnterWater, void(plaf::GameObject& playerObject, float waterHeight));
    HOOK_SLOT(LeaveWater, void(plaf::GameObject& playerObject));
};
HOOK_GROUP_EXTERN(SceneTriggerHooks);
