// The player appearance as the lower folders reach it: the model reload of the world's
// load queue, the walk-only check, the shape-shift, the fishing rod, the weapons during a
// spell, the camera's question whether a model still loads and an equipped item's growth level.
#pragma once

#include "platform/HookSlot.h"

namespace AppearanceFills {

// Fills the appearance slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace AppearanceFills
