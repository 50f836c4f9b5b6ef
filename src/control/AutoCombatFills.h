// The auto combat's answers to the layers below: the pause of the auto-control switch, the
// stand after a move, and the auto-way's start (the HUD's buttons are filled by its module).
#pragma once

#include "platform/HookSlot.h"

namespace AutoCombatFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace AutoCombatFills
