/*
 * Registers the cell classes of the equipment growth windows with the component factory, so that
 * they can be set up by name. For each class it registers the name, adds the fields common to item
 * slots through ItemSlotFields, then binds the class's own members by pointer. Registration has to
 * come before a cell of that class is created by name.
 */
#include "features/growth/equipment/EquipmentGrowthClasses.h"

#include "features/growth/equipment/EquipIntensifyConsumeItemSlot.h"
#include "features/growth/equipment/EquipIntensifyItemSlot.h"
#include "features/growth/equipment/EquipIntensifySpecialItemSlot.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UiClassFields.h"

namespace EquipmentGrowthClasses {

namespace {

// Each class has its own block, so the short names C and b can be reused without one class's
// fields landing on another's builder.
void RegisterCells(plaf::ComponentFactory& factory) {
    {
        using C = EquipIntensifyItemSlot;
        auto b = factory.Register<C>("EquipIntensifyItemSlot");
        CodeShare::ItemSlotFields(b);
        // The strings are the keys under which values reach the members. A C++ member may be
        // renamed freely if its string stays; changing a string, even an oddly spelled one such as
        // "intansifyLv", breaks the match with the templates.
        b.Field("quality", &C::quality)
            .Field("icon", &C::icon)
            .Field("careerLimitObj", &C::careerLimitObj)
            .Field("attLimitObj", &C::attLimitObj)
            .Field("bindObj", &C::bindObj)
            .Field("intansifyLv", &C::intansifyLv)
            .Field("wearingObj", &C::wearingObj)
            .Field("itemshow", &C::itemshow)
            .Field("mIcon3DModel", &C::mIcon3DModel)
            .Field("size", &C::size);
    }
    {
        using C = EquipIntensifyConsumeItemSlot;
        auto b = factory.Register<C>("EquipIntensifyConsumeItemSlot");
        CodeShare::ItemSlotFields(b);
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
        // Registered as a class of its own, with a shorter list: the selection, button and effect
        // fields of EquipIntensifySpecialItemSlot are not bound here.
        auto b = factory.Register<C>("EquipIntensifySpecialItemSlot2");
        CodeShare::ItemSlotFields(b);
        b.Field("itemQuality", &C::itemQuality).Field("itemIcon", &C::itemIcon).Field("itemCount", &C::itemCount);
    }
}

} // namespace

void Register() { RegisterCells(plaf::ComponentFactory::Instance()); }

} // namespace EquipmentGrowthClasses
