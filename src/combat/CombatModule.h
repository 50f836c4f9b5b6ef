// The combat folder's module entry points: Install puts the spell model behind the look-up
// slots, adds the cooldown store at start-up and takes the hero's create-block cooldowns;
// Uninstall empties them and drops the model.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace CombatModule {
void Install();
void Uninstall();
// SpellSyncHooks.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace CombatModule
