// The player control's answers about the local player's targets and its basic attack: the
// selection ring and the selection asked for by the world objects, the attack test of the
// head plates, and the follow-up strike of the spell timing.
#pragma once

#include "platform/HookSlot.h"

namespace TargetingFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace TargetingFills
