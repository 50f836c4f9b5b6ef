// The platform's module. The platform is the bottom layer: it fills no slot of another
// folder and declares none (its component classes register with the component factory
// when the factory is made).
#pragma once

namespace PlatformModule {

void Install();
void Uninstall();

} // namespace PlatformModule
