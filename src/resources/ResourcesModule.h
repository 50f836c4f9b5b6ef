// The resources' module: fills the slots through which the application core (start-up) and
// the table database reach the resources: the persistent root, the package file list, the
// loader, the data file locations and the loader's idle state.
#pragma once

namespace ResourcesModule {

void Install();
// Empties the slots Install filled.
void Uninstall();

} // namespace ResourcesModule
