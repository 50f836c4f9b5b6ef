// What the animation events ask of the player controllers, which come after the
// presentation folder. An empty slot gives the default named beside it.
#pragma once

#include <optional>

#include "platform/HookSlot.h"

namespace plaf {
class GameObject;
}

struct AnimEventHooks : plaf::HookGroupOf<AnimEventHooks> {
    AnimEventHooks() : HookGroupOf("AnimEventHooks") {}
    // The water height of the player controller on `object` while it is in water; default
    // none (no player controller, or not in water).
    HOOK_SLOT(PlayerWaterHeight, std::optional<float>(plaf::GameObject& object));
    // PlayerController::PreventMove(seconds) of the player controller on `object`; nothing
    // without one.
    HOOK_SLOT(PreventMove, void(plaf::GameObject& object, float seconds));
};
