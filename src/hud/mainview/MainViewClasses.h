// Registers the main screen's window classes with the component factory.
#pragma once

namespace HudMain {

void RegisterClasses();

} // namespace HudMain
