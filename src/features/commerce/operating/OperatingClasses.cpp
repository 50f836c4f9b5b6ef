#include "features/commerce/operating/OperatingClasses.h"

#include "features/commerce/operating/zov_GiftBagSetMealForm.h"
#include "features/commerce/operating/zov_WonderfulActivitieForm.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "resources/web/UIItemTexture.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace OperatingClasses {

namespace {

void RegisterHubs(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<zov_WonderfulActivitieForm>("zov_WonderfulActivitieForm");
        CodeShare::TableFormFields(b);
    }
    {
        auto b = factory.Register<zov_WonderfulActivitieMainView>("zov_WonderfulActivitieMainView");
        CodeShare::TableFormFields(b);
        b.Field("nGrid", &zov_WonderfulActivitieMainView::nGrid);
    }
    {
        auto b = factory.Register<zov_WonderfulActivitieMainItemSlot>("zov_WonderfulActivitieMainItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("iconTex", &zov_WonderfulActivitieMainItemSlot::iconTex)
            .Field("markIcon", &zov_WonderfulActivitieMainItemSlot::markIcon)
            .Field("stateLbl", &zov_WonderfulActivitieMainItemSlot::stateLbl)
            .Field("redDot", &zov_WonderfulActivitieMainItemSlot::redDot)
            .Field("nameLbl", &zov_WonderfulActivitieMainItemSlot::nameLbl);
    }
    {
        auto b = factory.Register<zov_GiftBagSetMealForm>("zov_GiftBagSetMealForm");
        CodeShare::TableFormFields(b);
        b.Field("nGrid", &zov_GiftBagSetMealForm::nGrid);
    }
    {
        auto b = factory.Register<zov_GiftBagSetMealItemSlot>("zov_GiftBagSetMealItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("icon", &zov_GiftBagSetMealItemSlot::icon)
            .Field("iconFont", &zov_GiftBagSetMealItemSlot::iconFont)
            .Field("nameLbl", &zov_GiftBagSetMealItemSlot::nameLbl)
            .Field("redDot", &zov_GiftBagSetMealItemSlot::redDot);
    }
    {
        auto b = factory.Register<zov_OperateActivityItemSlot>("zov_OperateActivityItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("nIcon", &zov_OperateActivityItemSlot::nIcon)
            .Field("nFontIcon", &zov_OperateActivityItemSlot::nFontIcon)
            .Field("nRedDot", &zov_OperateActivityItemSlot::nRedDot)
            .Field("nNameLbl", &zov_OperateActivityItemSlot::nNameLbl)
            .Field("sfxLoader", &zov_OperateActivityItemSlot::sfxLoader);
    }
}

} // namespace

void Register() {
    auto& factory = plaf::ComponentFactory::Instance();
    RegisterHubs(factory);
}

} // namespace OperatingClasses
