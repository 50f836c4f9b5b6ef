// The main screen's module: registers the main window class and fills the calls of the
// folders before it into the main window.
#pragma once

#include <vector>

#include "platform/HookSlot.h"

namespace HudMainModule {

void Install();
// Empties what Install filled and the module's own slot groups.
void Uninstall();
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace HudMainModule
