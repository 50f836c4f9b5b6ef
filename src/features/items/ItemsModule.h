// The items module: the hero's item storage (HeroHooks::MakeItemStorage) and the item
// record's reader (ItemRecordHooks::LoadItemProp).
#pragma once

namespace ItemsModule {
void Install();
void Uninstall();
} // namespace ItemsModule
