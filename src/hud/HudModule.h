// The HUD's module: registers its window classes (the waiting box, the login queue box).
#pragma once

namespace HudModule {

void Install();
void Uninstall();

} // namespace HudModule
