// The map windows' module: registers the map windows, their list cells and the marker
// classes with the component factory (their templates are built-in window templates of the same names).
#pragma once

namespace MapModule {

void Install();
void Uninstall();

} // namespace MapModule
