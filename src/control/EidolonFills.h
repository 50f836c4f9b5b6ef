// The eidolon pages' view of the game state: the hero's eidolon, the offspring cells and the
// unlocked kinds behind the EidolonData slots, and the 455 and 456 readers.
#pragma once

#include "platform/HookSlot.h"

namespace EidolonFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace EidolonFills
