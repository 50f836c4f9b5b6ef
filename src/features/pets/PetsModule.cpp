#include "features/pets/PetsModule.h"

#include "features/pets/ItemSlot.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace PetsModule {

void Install() {
    auto b = plaf::ComponentFactory::Instance().Register<itemSlot>("itemSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("icon", &itemSlot::icon);
}

void Uninstall() {}

} // namespace PetsModule
