// The hosting module: the hosting window class (the HUD's child table "HostingTable" and the
// offline window "zov_HostingTableView") and the main view's hosting step
// (MainViewHooks::HostingAuto).
#pragma once

namespace HostingModule {
void Install();
void Uninstall();
} // namespace HostingModule
