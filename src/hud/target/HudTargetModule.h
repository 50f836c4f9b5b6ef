// The target frame's module: registers the frame's classes for the window templates.
#pragma once

namespace HudTargetModule {

void Install();
void Uninstall();

} // namespace HudTargetModule
