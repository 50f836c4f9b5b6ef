// The growth module: the windows that grow one item at a time (enhancement and the ones
// built like it) and the item class the growth requests pick their opcode by.
#pragma once

#include <vector>

#include "platform/HookSlot.h"

namespace GrowthModule {
void Install();
void Uninstall();
// The growth slot groups (GrowthHooks), filled by player control.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace GrowthModule
