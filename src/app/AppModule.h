// The application core's module. The core fills no slot: it declares the slot groups
// through which it calls the subsystems built after it, and their modules fill them.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace AppModule {

// Nothing to fill: the core is only called.
void Install();
// Empties every slot of the core's groups (the modules above have done with them).
void Uninstall();
// StartUpHooks, GameStartHooks, FrameHooks, SettingsHooks, AppUiHooks, SceneHooks,
// AudioHooks, SessionHooks, AppWorldHooks, DataLoadHooks, TextHooks.
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace AppModule
