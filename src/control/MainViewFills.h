// The main view's calls into the player control and the world: the map instance, the hero's
// bars, position and toggles, and the touch input's menu fold and the map entry's redraw.
#pragma once

#include "platform/HookSlot.h"

namespace MainViewFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);
// The buttons' actions (MainViewActionFills.cpp); Install runs it.
void InstallActions(plaf::HookFills& fills);

} // namespace MainViewFills
