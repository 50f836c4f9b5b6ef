// The in-world state's module: fills the slots and ports through which the lower folders read
// GameState, and clears the in-world flag when the game connection is lost.
#pragma once

namespace ControlModule {

void Install();
void Uninstall();

} // namespace ControlModule
