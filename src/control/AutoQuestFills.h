// Auto questing's entry points: the hero's quest tracking starting it and the quest storage's
// reports of quest changes, handed to GameState and the hero controller; the map type and
// instance, the map's team rule and a creature's quest dialogue; the quest actions' calls into
// the hero controller (QuestActionHooks).
#pragma once

#include "platform/HookSlot.h"

namespace AutoQuestFills {

// Fills the slots through `fills` (cleared with them).
void Install(plaf::HookFills& fills);
// Only the QuestActionHooks slots (part of Install).
void FillQuestActions(plaf::HookFills& fills);

} // namespace AutoQuestFills
