// The moveable controllers' calls into movement and the scene: a path move followed at its
// speed (the local player's find-way walks with its movement component), the end of a
// player's find-way, and the scene's wall and ground layers for the kill fly-out.
#pragma once

#include "platform/HookSlot.h"

namespace UnitControllerFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace UnitControllerFills
