#include "features/pets/souls/SoulWindows.h"

#include "features/pets/souls/ElementSlot.h"
#include "platform/ComponentFactory.h"
#include "ui/UiClassFields.h"

namespace SoulWindows {

namespace {

constexpr const char* kClasses[] = {"ElementSlot", "elementIntensifySlot"};

void RegisterCells(plaf::ComponentFactory& factory) {
    {
        using C = ElementSlot;
        auto b = factory.Register<C>("ElementSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("m_itemQuality", &C::m_itemQuality)
            .Field("itemIcon", &C::itemIcon)
            .Field("specialIcon", &C::specialIcon)
            .Field("itemNum", &C::itemNum)
            .Field("itemPhase", &C::itemPhase)
            .Field("level", &C::level)
            .Field("itemShow", &C::itemShow)
            .Field("m_forgeSFX", &C::m_forgeSFX);
    }
    {
        using C = elementIntensifySlot;
        auto b = factory.Register<C>("elementIntensifySlot");
        CodeShare::ItemSlotFields(b);
        b.Field("img_Icon", &C::img_Icon).Field("lbl_num", &C::lbl_num);
    }
}

} // namespace

void Register() { RegisterCells(plaf::ComponentFactory::Instance()); }

void Unregister() {
    auto& factory = plaf::ComponentFactory::Instance();
    for (const char* name : kClasses) factory.Unregister(name);
}

} // namespace SoulWindows
