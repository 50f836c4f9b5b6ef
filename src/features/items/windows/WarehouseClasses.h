// The warehouse and extension bag windows and the extension bag button cell, registered with
// the component factory (their templates name them).
#pragma once

namespace WarehouseClasses {
void Register();
} // namespace WarehouseClasses
