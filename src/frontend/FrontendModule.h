// The front end's module: takes over the update site's version record from the update
// window (UpdateHooks::OnSelectResConfig).
#pragma once

namespace FrontendModule {

void Install();
// Empties the slots Install filled.
void Uninstall();

} // namespace FrontendModule
