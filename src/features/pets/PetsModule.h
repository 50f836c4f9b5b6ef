// The pets module: the pets', guards' and eidolons' windows and cells.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace PetsModule {
void Install();
void Uninstall();
// EidolonData (filled by player control) and WardrobeHooks (player control and quests).
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace PetsModule
