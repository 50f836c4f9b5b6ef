// The player control's answers to the cast bar and the local player's spell timing.
#pragma once

#include "platform/HookSlot.h"

namespace SpellControlFills {

// Fills CastbarHooks and SpellSyncHooks through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace SpellControlFills
