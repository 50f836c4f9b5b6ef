// The element-soul module: the soul and amulet-hole windows and their cells.
#pragma once

namespace PetSoulsModule {
void Install();
void Uninstall();
} // namespace PetSoulsModule
