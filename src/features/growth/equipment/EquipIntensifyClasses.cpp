/*
 * Registers the enhancement windows and their cells with the component factory, tying each class
 * name and template field name to a C++ class and its members. Register fetches the shared factory
 * and passes it to three helpers: cells, the forge windows and the NPC window. In each block the
 * fields of the base class are added first through a shared function, then the class's own. Names
 * are plain strings, so a renamed member compiles while its string stays as it was; the two have
 * to be kept in step by hand.
 */
#include "features/growth/equipment/EquipIntensifyClasses.h"

#include "features/growth/equipment/EquipGrowthItemSlotFields.h"
#include "features/growth/equipment/EquipIntensifyConsumeItemSlot.h"
#include "features/growth/equipment/EquipIntensifyItemSlot.h"
#include "features/growth/equipment/EquipIntensifySpecialItemSlot.h"
#include "features/growth/equipment/EquipIntensifyView.h"
#include "features/growth/equipment/RoleEquipForgeForm.h"
#include "features/growth/equipment/EquipNPCIntensifyForm.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace EquipIntensifyClasses {

namespace {

// Each block has its own scope, so the short names b and C can be used again for the next class.
void RegisterCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<EquipIntensifyItemSlot>("EquipIntensifyItemSlot");
        // This cell derives from EquipGrowthItemSlotBase, so it takes the growth cells' shared
        // field set, where the other cells here take the plain item slot fields.
        EquipGrowthItemSlotFields(b);
        b.Field("intansifyLv", &EquipIntensifyItemSlot::intansifyLv);
    }
    {
        using C = EquipIntensifyConsumeItemSlot;
        auto b = factory.Register<C>("EquipIntensifyConsumeItemSlot");
        CodeShare::ItemSlotFields(b);
        // Only template fields are bound. The record, mitem and the subscription flag are run-time
        // state and stay out.
        b.Field("itemQuality", &C::itemQuality)
            .Field("itemIcon", &C::itemIcon)
            .Field("itemCount", &C::itemCount)
            .Field("pickObj", &C::pickObj)
            .Field("setObj", &C::setObj)
            .Field("tglSprite", &C::tglSprite)
            .Field("mAdd", &C::mAdd)
            .Field("have", &C::have)
            .Field("sfxGo", &C::sfxGo);
    }
    {
        using C = EquipIntensifySpecialItemSlot;
        auto b = factory.Register<C>("EquipIntensifySpecialItemSlot");
        CodeShare::ItemSlotFields(b);
        // isSelect is a plain bool among widget references; it is bound as a field although the
        // cell's own code does not read it.
        b.Field("itemQuality", &C::itemQuality)
            .Field("itemIcon", &C::itemIcon)
            .Field("dotBgBtn", &C::dotBgBtn)
            .Field("itemCount", &C::itemCount)
            .Field("selectDot", &C::selectDot)
            .Field("mAdd", &C::mAdd)
            .Field("isSelect", &C::isSelect)
            .Field("sfxGo", &C::sfxGo);
    }
    {
        using C = EquipIntensifySpecialItemSlot2;
        // Despite the similar name this class derives directly from UIItemSlot, not from
        // EquipIntensifySpecialItemSlot, so its three fields are bound here in their own right.
        auto b = factory.Register<C>("EquipIntensifySpecialItemSlot2");
        CodeShare::ItemSlotFields(b);
        b.Field("itemQuality", &C::itemQuality).Field("itemIcon", &C::itemIcon).Field("itemCount", &C::itemCount);
    }
}

void RegisterWindows(plaf::ComponentFactory& factory) {
    {
        // The forge hub binds nothing here beyond the common form fields.
        auto b = factory.Register<RoleEquipForgeForm>("RoleEquipForgeForm");
        CodeShare::TableFormFields(b);
    }
    {
        using C = EquipIntensifyView;
        auto b = factory.Register<C>("EquipIntensifyView");
        CodeShare::TableFormFields(b);
        // The strings follow the spelling of the members, as in needMoenyIcon; correcting one side
        // alone would break the pairing with templates that use the name.
        b.Field("equipItemGrid", &C::equipItemGrid)
            .Field("currItemSlot", &C::currItemSlot)
            .Field("nextItemSlot", &C::nextItemSlot)
            .Field("consumeTemp", &C::consumeTemp)
            .Field("ruleDes", &C::ruleDes)
            .Field("needItemGrid", &C::needItemGrid)
            .Field("successRateLbl", &C::successRateLbl)
            .Field("forgingEquLbl", &C::forgingEquLbl)
            .Field("needMoenyIcon", &C::needMoenyIcon)
            .Field("needMoneyLbl", &C::needMoneyLbl)
            .Field("sfxGo", &C::sfxGo)
            .Field("intensifyBtn", &C::intensifyBtn);
    }
}

// The NPC's enhancement window.
void RegisterNpcWindows(plaf::ComponentFactory& factory) {
    using C = EquipNPCIntensifyForm;
    auto b = factory.Register<C>("EquipNPCIntensifyForm");
    CodeShare::TableFormFields(b);
    // Nearly the same set as EquipIntensifyView: specialConsumeGrid and strengthenLbl are added,
    // and forgingEquLbl is absent.
    b.Field("equipItemGrid", &C::equipItemGrid)
        .Field("currItemSlot", &C::currItemSlot)
        .Field("nextItemSlot", &C::nextItemSlot)
        .Field("needItemGrid", &C::needItemGrid)
        .Field("specialConsumeGrid", &C::specialConsumeGrid)
        .Field("needMoenyIcon", &C::needMoenyIcon)
        .Field("needMoneyLbl", &C::needMoneyLbl)
        .Field("successRateLbl", &C::successRateLbl)
        .Field("strengthenLbl", &C::strengthenLbl)
        .Field("consumeTemp", &C::consumeTemp)
        .Field("ruleDes", &C::ruleDes)
        .Field("sfxGo", &C::sfxGo)
        .Field("intensifyBtn", &C::intensifyBtn);
}

} // namespace

// The helpers register different class names, so their order among themselves does not matter.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterCells(factory);
    RegisterWindows(factory);
    RegisterNpcWindows(factory);
}

} // namespace EquipIntensifyClasses
