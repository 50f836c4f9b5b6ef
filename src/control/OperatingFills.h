// The operating windows' reads of GameState's operating caches, and the request index the
// session's buy and claim builders store there.
#pragma once

#include "platform/HookSlot.h"

namespace OperatingFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace OperatingFills
