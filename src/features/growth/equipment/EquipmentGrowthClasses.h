// The equipment growth windows and cells: their classes and template fields.
#pragma once

namespace EquipmentGrowthClasses {
void Register();
}
