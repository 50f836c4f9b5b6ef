// The in-world state's module: fills the slots and ports through which the lower folders read
// GameState, and clears the in-world flag when the game connection is lost.
#pragma once

#include <vector>

namespace plaf {
class HookGroup;
}

namespace ControlModule {

void Install();
void Uninstall();
// The player controllers' calls into later subsystems (PlayerControllerHooks).
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace ControlModule
