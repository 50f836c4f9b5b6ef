// The device settings' module entry points: Install fills the core's and the table
// database's slots that the settings own, Uninstall empties them and the settings' own hooks.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace SettingsModule {
void Install();
void Uninstall();
// GameSettingHooks.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace SettingsModule
