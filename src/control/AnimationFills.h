// The animation slots that name the player control's and the combat's classes: the hero
// controller's animation for the hero's small state, and the spell animations and spell
// state that the combat presentation and the spell handler play and read; the water and
// move lock of a player controller that the animation events ask for.
#pragma once

#include "platform/HookSlot.h"

namespace ControlAnimationFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace ControlAnimationFills
