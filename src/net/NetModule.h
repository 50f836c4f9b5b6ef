// The game connection's module: the session (GameSession::Instance(), made by the host)
// subscribes to the event bus when the root starts and drains its packets every frame.
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace NetModule {

void Install();
// Empties the slots Install filled. The slots of the folder's own groups are emptied by the
// modules that fill them (a later folder's Uninstall), so that taking the connection's
// module out and back in keeps them.
void Uninstall();
// GameSessionHooks, XGameSessionHooks, FormatArgsHooks.
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace NetModule
