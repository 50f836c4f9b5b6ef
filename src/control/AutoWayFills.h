// The move-to runs of the windows, links and world objects handed to the hero controller,
// GameState's current action and the hero's own find-way to it.
#pragma once

#include "platform/HookSlot.h"

namespace AutoWayFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace AutoWayFills
