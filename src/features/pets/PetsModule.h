// The pets module: the pets' and guards' windows and cells.
#pragma once

namespace PetsModule {
void Install();
void Uninstall();
} // namespace PetsModule
