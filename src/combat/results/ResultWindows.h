// The combat-result windows that the message manager opens: their classes, and the slots
// through which it hands them tips and revive markers, and the health component's tips.
#pragma once

#include "platform/HookSlot.h"

namespace ResultWindows {

// Registers the window classes and fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace ResultWindows
