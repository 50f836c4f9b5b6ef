// The unit animation's part of the presentation module: the animation component added to
// the world's moving objects and to the window models, their render effects, the sprite
// model of 2D units, the shared clip table and clip list built at start-up and after the
// table load, and the controllers' display switch.
#pragma once

#include <string>

#include "platform/HookSlot.h"

namespace AnimationFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

// The dump's line of the hero's animation: "hero_animation state=<STATE_ID> action=<GActions>
// spell=<ESpellState>", or "" while the hero's object has no animation component.
std::string DumpHeroAnimation();

} // namespace AnimationFills
