// The game connection's module: the session (GameSession::Instance(), made by the host)
// subscribes to the event bus when the root starts and drains its packets every frame; the
// reconnect manager of the run is made here and lives until Uninstall.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace NetModule {

// Makes the run's reconnect manager (once; a second Install keeps it) and fills the slots.
void Install();
// Empties the slots Install filled and ends the reconnect manager. The slots of the folder's
// own groups are emptied by the modules that fill them (a later folder's Uninstall), so that
// taking the connection's module out and back in keeps them.
void Uninstall();
// GameSessionHooks, XGameSessionHooks, FormatArgsHooks.
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace NetModule
