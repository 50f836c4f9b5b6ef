// The local player's controller as the lower folders reach it: the core's hero controller and
// the removal of its object before the login scene, the windows' controller and the player a
// controller shows, the map music chosen again, and the player-visibility check.
#pragma once

#include "platform/HookSlot.h"

namespace LocalPlayerFills {

// Fills those slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace LocalPlayerFills
