// The wardrobe's view of the hero's controller: touch, actions, idle state, appearance,
// weapon effect and model assembly behind the WardrobeHooks slots.
#pragma once

#include "platform/HookSlot.h"

namespace WardrobeFills {

// Fills the controller's slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace WardrobeFills
