#include "features/pets/PetsModule.h"

#include "features/pets/ItemSlot.h"
#include "features/pets/attributes/AttributeWindows.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace PetsModule {

void Install() {
    auto b = plaf::ComponentFactory::Instance().Register<itemSlot>("itemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("icon", &itemSlot::icon);
    // The hero's attribute windows, potential panel, rebirth, consume cells and small widgets.
    AttributeWindows::Register();
}

void Uninstall() {
    AttributeWindows::Unregister();
}

} // namespace PetsModule
