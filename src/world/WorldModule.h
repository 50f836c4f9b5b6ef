// The world objects' module: Install fills what the folder owns (the local player's slots
// in the core, the device settings, the window framework, the update code, the network
// layer and the world objects' own look-ups; the controller classes and the registry's
// steps); Uninstall empties them and every slot of the folder's own groups.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace WorldModule {
void Install();
void Uninstall();
// WorldHooks, HeroHooks, ControllerHooks.
std::vector<plaf::HookGroup*> SlotGroups();
} // namespace WorldModule
