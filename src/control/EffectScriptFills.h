// The effect scripts' question to the world objects: where a server hit on a watched unit came
// from (the combat log's defender and attacker controllers).
#pragma once

#include "platform/HookSlot.h"

namespace EffectScriptFills {

// Fills EffectScriptHooks::ServerHitFacing through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace EffectScriptFills
