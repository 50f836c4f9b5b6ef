#include "features/activities/views/ActivityViewClasses.h"

#include "features/activities/views/DemonSquareGroupItemSlot.h"
#include "features/activities/views/SoulSquareForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Widget.h"
#include "ui/UiClassFields.h"

namespace ActivityViewClasses {

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<SoulSquareForm>("SoulSquareForm");
        CodeShare::TableFormFields(b);
        b.Field("npcName", &SoulSquareForm::npcName)
            .Field("contentLbl", &SoulSquareForm::contentLbl)
            .Field("timeLbl", &SoulSquareForm::timeLbl)
            .Field("itemGrid", &SoulSquareForm::itemGrid);
    }
    {
        auto b = factory.Register<DemonSquareGroupItemSlot>("DemonSquareGroupItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("groupName", &DemonSquareGroupItemSlot::groupName).Field("selectSpr", &DemonSquareGroupItemSlot::selectSpr);
    }
}

} // namespace ActivityViewClasses
