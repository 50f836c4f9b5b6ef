// The operating activities' component classes: the two hubs, their pages and the cells,
// registered by the commerce module.
#pragma once

namespace OperatingClasses {
void Register();
} // namespace OperatingClasses
