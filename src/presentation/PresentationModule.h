// The effect and sound players' module: start-up adds the effect pool's frame driver;
// uninstalling forgets the recorded plays.
#pragma once

namespace PresentationModule {

void Install();
void Uninstall();

} // namespace PresentationModule
