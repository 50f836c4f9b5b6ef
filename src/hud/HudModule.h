// The HUD's module: registers its window classes (the waiting box, the login queue box, the
// prompt windows) and fills the prompt slots of the folders before it.
#pragma once

#include <vector>

#include "platform/HookSlot.h"

namespace HudModule {

void Install();
// Empties what Install filled and the HUD's own slot groups.
void Uninstall();
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace HudModule
