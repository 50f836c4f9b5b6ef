// The effect and sound players' module: it fills no slot and declares none; uninstalling
// forgets the recorded plays.
#pragma once

namespace PresentationModule {

void Install();
void Uninstall();

} // namespace PresentationModule
