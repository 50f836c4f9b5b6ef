#include "features/items/ItemsModule.h"

#include "features/items/ItemStorage.h"
#include "platform/HookSlot.h"
#include "world/HeroHooks.h"

namespace ItemsModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    gFills.Fill(HeroHooks::Get().MakeItemStorage,
                [](Hero& owner) { return std::make_shared<ItemStorage>(&owner); });
}

void Uninstall() { gFills.ClearAll(); }

} // namespace ItemsModule
