// The effect and sound players' module: it fills no slot and declares none; it registers the
// selection ring's component with the component factory, and uninstalling forgets the
// recorded plays.
#pragma once

namespace PresentationModule {

void Install();
void Uninstall();

} // namespace PresentationModule
