// The combat records' module entry points: Install fills what the folder owns, Uninstall
// empties its look-up slot again.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace CombatRecordsModule {
void Install();
void Uninstall();
// SpellPrototypeLookup.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace CombatRecordsModule
