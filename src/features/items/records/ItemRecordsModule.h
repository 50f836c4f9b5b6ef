// The item records' module entry points: the records fill no slot and declare none.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace ItemRecordsModule {
void Install();
void Uninstall();
// None.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace ItemRecordsModule
