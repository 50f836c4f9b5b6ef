// The cutscene and transport players' calls into the hero: its controller's cutscene
// freeze and release, its animation states, move method, ground shadow, mount and body
// fashion, head plates and tutorial, and the touch input's transport test.
#pragma once

#include "platform/HookSlot.h"

namespace CutSceneFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace CutSceneFills
