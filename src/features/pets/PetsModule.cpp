/*
 * Connects the pets module to the rest of the program: Install registers the window and cell
 * classes and fills the hooks through which other code gets a pet storage or prepares the eidolon
 * view, and Uninstall empties those hooks again.
 */
#include "features/pets/PetsModule.h"

#include "features/pets/ItemSlot.h"
#include "features/pets/PetStorage.h"
#include "features/pets/PetWindows.h"
#include "features/pets/attributes/AttributeWindows.h"
#include "features/pets/attributes/WardrobeHooks.h"
#include "features/pets/eidolons/EidolonData.h"
#include "features/pets/eidolons/EidolonWindows.h"
#include "features/pets/eidolons/zov_PetCultivateView.h"
#include "platform/ComponentFactory.h"
#include "platform/HookSlot.h"
#include "ui/ports/PetPort.h"
#include "ui/UiClassFields.h"
#include "world/HeroHooks.h"

namespace PetsModule {

namespace {
// Remembers the hooks Install filled so that ClearAll can empty them; a new hook needs to be
// filled through it too.
plaf::HookFills gFills;
} // namespace

void Install() {
    auto b = plaf::ComponentFactory::Instance().Register<itemSlot>("itemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("num", &itemSlot::num)
        .Field("icon", &itemSlot::icon)
        .Field("quality", &itemSlot::quality)
        .Field("itemShow", &itemSlot::itemShow)
        .Field("level", &itemSlot::level);
    // The hero's attribute windows, potential panel, rebirth, consume cells and small widgets.
    AttributeWindows::Register();

    // --- the item pets ---
    PetWindows::Register();
    // Each call makes a new storage, which holds a plain pointer to the hero and does not keep it
    // alive.
    gFills.Fill(HeroHooks::Get().MakePetStorage, [](Hero& owner) { return std::make_shared<PetStorage>(&owner); });

    // --- the eidolons ---
    EidolonWindows::Register();
    gFills.Fill(PetPort::Get().PetCultivateRDEbufInit, [] { zov_PetCultivateView::RDEbufInit(); });
}

void Uninstall() {
    AttributeWindows::Unregister();
    EidolonWindows::Unregister();
    gFills.ClearAll();
}

// Hands out addresses of shared groups, which the caller must not delete.
std::vector<plaf::HookGroup*> SlotGroups() { return {&EidolonData::Get(), &WardrobeHooks::Get()}; }

} // namespace PetsModule
