// The append, regenerate, evolution and restore windows and their cells, registered with the
// component factory (the templates name them).
#pragma once

namespace EquipGrowthClasses {
void Register();
} // namespace EquipGrowthClasses
