// Registers the head-plate classes (UnitIcon2DManager, UnitIcon2D) and their template fields
// with the component factory, and the window "UnitIcon2DView" with its kind.
#pragma once

namespace UnitIconClasses {

void Register();

} // namespace UnitIconClasses
