// The window framework's module: registers the framework's component classes (and the
// toolkit's) with the component factory, and fills the application core's window slots:
// the window manager made at start and initialised on the root's first frame, and the
// main-stack calls, the red-dot refresh and the icon port. It declares the slots through
// which the framework reaches later subsystems (UiHooks, the ports in ui/ports/) and the
// window kinds by name (FormRegister).
#pragma once

#include <vector>

namespace plaf { class HookGroup; }

namespace UiModule {

void Install();
// Empties the slots Install filled, every slot of SlotGroups() and the window kinds. Component
// classes stay registered: registering them again replaces them.
void Uninstall();
// UiHooks and the ports of ui/ports/.
std::vector<plaf::HookGroup*> SlotGroups();

} // namespace UiModule
