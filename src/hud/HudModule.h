// The HUD's module: registers its window classes (the waiting box).
#pragma once

namespace HudModule {

void Install();
void Uninstall();

} // namespace HudModule
