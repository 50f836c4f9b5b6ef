// The offline hang-up and the auto-combat settings windows: their classes for the window
// templates, and the settings window's hang-up questions answered by the hang-up manager.
#pragma once

#include "platform/HookSlot.h"

namespace HangupFills {

// Registers the window classes and fills the settings window's hang-up slots through `fills`.
void Install(plaf::HookFills& fills);

} // namespace HangupFills
