// The update's module: the download manager among the long-lived managers of the start-up,
// and the update window (its component class and its window kind). It declares the slots
// through which the update reaches later subsystems (UpdateHooks).
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace UpdateModule {

void Install();
// Empties the slots Install filled, the update window's kind and every slot of UpdateHooks.
void Uninstall();
// UpdateHooks.
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace UpdateModule
