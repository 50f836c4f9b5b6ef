// What the effect scripts ask of the world objects and the effect pool, which come after the
// scene folder. An empty slot gives the default named beside it.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "platform/HookSlot.h"
#include "platform/Math.h"

namespace plaf {
class GameObject;
}

// Where a server hit on a watched unit came from: the real positions of the defender's and of
// the attacker's controllers.
struct HitFacing {
    plaf::Vector3 defender{};
    plaf::Vector3 attacker{};
};

struct EffectScriptHooks : plaf::HookGroupOf<EffectScriptHooks> {
    EffectScriptHooks() : HookGroupOf("EffectScriptHooks") {}
    // The first parameter of a damage event (its combat log): when the hit is server damage on
    // the unit whose controller sits on `watched` and its attacker has a controller, the two
    // positions; default none.
    HOOK_SLOT(ServerHitFacing, std::optional<HitFacing>(const std::any& combatLog, const plaf::GameObject& watched));
    // Plays an effect of the pool at a place with no rotation; `onLoaded` runs with its
    // instance once loaded.
    HOOK_SLOT(PlayEffectAt, void(const std::string& name, const plaf::Vector3& position,
                                 std::function<void(plaf::GameObject& instance)> onLoaded));
    // The effect instance on `effect`'s object lasts `duration` seconds.
    HOOK_SLOT(SetEffectDuration, void(plaf::GameObject& effect, float duration));
};
HOOK_GROUP_EXTERN(EffectScriptHooks);
