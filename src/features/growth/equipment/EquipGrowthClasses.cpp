#include "features/growth/equipment/EquipGrowthClasses.h"

#include "features/growth/equipment/EquipAppendItemSlot.h"
#include "features/growth/equipment/EquipAppendView.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace EquipGrowthClasses {

namespace {

void RegisterAppend(plaf::ComponentFactory& factory) {
    {
        using C = EquipAppendItemSlot;
        auto b = factory.Register<C>("EquipAppendItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("quality", &C::quality)
            .Field("icon", &C::icon)
            .Field("careerLimitObj", &C::careerLimitObj)
            .Field("attLimitObj", &C::attLimitObj)
            .Field("bindObj", &C::bindObj)
            .Field("wearingObj", &C::wearingObj)
            .Field("itemshow", &C::itemshow)
            .Field("appendLv", &C::appendLv)
            .Field("mIcon3DModel", &C::mIcon3DModel)
            .Field("size", &C::size);
    }
    {
        using C = EquipAppendView;
        auto b = factory.Register<C>("EquipAppendView");
        CodeShare::TableFormFields(b);
        b.Field("equipItemGrid", &C::equipItemGrid)
            .Field("needItemGrid", &C::needItemGrid)
            .Field("currItemSlot", &C::currItemSlot)
            .Field("nextItemSlot", &C::nextItemSlot)
            .Field("consumeTemp", &C::consumeTemp)
            .Field("appendBtn", &C::appendBtn)
            .Field("sfxGo", &C::sfxGo)
            .Field("ruleDes", &C::ruleDes)
            .Field("successRateLbl", &C::successRateLbl)
            .Field("forgingEquLbl", &C::forgingEquLbl)
            .Field("needMoneyLbl", &C::needMoneyLbl)
            .Field("appendAttLbl", &C::appendAttLbl)
            .Field("needMoenyIcon", &C::needMoenyIcon);
    }
}

} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterAppend(factory);
}

} // namespace EquipGrowthClasses
