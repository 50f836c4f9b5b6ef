// The items module: the hero's item storage (HeroHooks::MakeItemStorage).
#pragma once

namespace ItemsModule {
void Install();
void Uninstall();
} // namespace ItemsModule
