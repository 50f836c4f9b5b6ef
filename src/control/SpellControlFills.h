// The player control's answers to the cast bar and the local player's spell timing.
#pragma once

#include "platform/HookSlot.h"

namespace SpellControlFills {

// Fills SpellButtonHooks, CastbarHooks, SpellSyncHooks, the hero-cast slots of SpellExhibitionHooks and the
// hero controller's sit-clean and listener-clear slots of HeroHooks through `fills`.
void Install(plaf::HookFills& fills);

} // namespace SpellControlFills
