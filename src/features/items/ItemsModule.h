// The items module: the hero's item storage (HeroHooks::MakeItemStorage), and the items,
// display items, quality frames and suits that the lower folders ask for (ItemPort,
// WorldHooks, SceneObjectHooks, FrontendHooks).
#pragma once

namespace ItemsModule {
void Install();
void Uninstall();
} // namespace ItemsModule
