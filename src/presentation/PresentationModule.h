// The effect and sound players' module: start-up adds the effect pool's frame driver, and the
// selection ring's component is registered with the component factory; uninstalling forgets
// the recorded plays.
#pragma once

namespace PresentationModule {

void Install();
void Uninstall();

} // namespace PresentationModule
