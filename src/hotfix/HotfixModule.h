// The hot-fix step's module: registers the hot-fix component and the component classes of
// the patch-added classes (forwarders, template binder), and fills the start-up slots
// (show and hide the hot-fix object, load the stored patch, run the step). The hot-fix
// object is built from its template when a slot first needs it (at once when the scene
// exists).
#pragma once

namespace HotfixModule {

void Install();
// Empties the slots Install filled.
void Uninstall();

} // namespace HotfixModule
