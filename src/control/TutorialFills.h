// The guides' calls into the player control and back: the hero controller's tutorial
// component behind the window, scene, update and activity slots, and the settings, auto-way
// and touch input behind the guides' own slots.
#pragma once

#include "platform/HookSlot.h"

namespace TutorialFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace TutorialFills
