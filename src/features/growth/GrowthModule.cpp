/*
 * Connects the growth windows to the rest of the program. Install registers their classes and
 * fills the session's item class slot, Uninstall clears that slot again, and SlotGroups hands out
 * the hook group that others fill.
 */
#include "features/growth/GrowthModule.h"

#include "features/growth/GrowthHooks.h"
#include "features/growth/equipment/EquipGrowthClasses.h"
#include "features/growth/equipment/EquipIntensifyClasses.h"
#include "features/growth/gems/GemClasses.h"
#include "features/growth/gems/GemMakingClasses.h"
#include "features/growth/compose/ComposeWindows.h"
#include "features/growth/special/SpecialWindows.h"
#include "features/growth/wings/WingClasses.h"
#include "features/items/Item.h"
#include "net/GameSessionHooks.h"
#include "platform/HookSlot.h"

namespace GrowthModule {

namespace {
plaf::HookFills gFills;
}

void Install() {
    EquipIntensifyClasses::Register();
    GemClasses::Register();
    SpecialWindows::Register();
    EquipGrowthClasses::Register();
    WingClasses::Register();
    // The class is read from a throwaway item of count 1 built from the type id; a type that
    // yields no item answers 0.
    gFills.Fill(GameSessionHooks::Get().ItemClassOfType, [](uint32_t itemTypeId) -> uint32_t {
        const std::shared_ptr<Item> item = Item::FakeFromItemTypeID(itemTypeId, 1);
        return item ? item->GetItemClass() : 0u;
    });
    GemMakingClasses::Register();
    ComposeWindows::Register();
}

void Uninstall() { gFills.ClearAll(); }

std::vector<plaf::HookGroup*> SlotGroups() { return {&GrowthHooks::Get()}; }

} // namespace GrowthModule
