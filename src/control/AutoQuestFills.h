// Auto questing's entry points: the hero's quest tracking starting it and the quest storage's
// reports of quest changes, handed to GameState and the hero controller; the map type and
// instance, the map's team rule and a creature's quest dialogue.
#pragma once

#include "platform/HookSlot.h"

namespace AutoQuestFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);

} // namespace AutoQuestFills
