// The world objects' module: Install fills what the folder owns; Uninstall empties it and
// every slot of WorldHooks and ControllerHooks, the folder's calls into later subsystems.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace WorldModule {
void Install();
void Uninstall();
// WorldHooks and ControllerHooks.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace WorldModule
