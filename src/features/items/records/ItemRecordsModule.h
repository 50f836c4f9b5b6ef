// The item records' module entry points: nothing to fill; Uninstall empties the reader slot.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace ItemRecordsModule {
void Install();
void Uninstall();
// ItemRecordHooks.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace ItemRecordsModule
