/*
 * Ties the class and field names used by the templates to C++ types and member pointers. Register
 * hands the one factory to four functions, each of which registers a cell class and then the
 * window that uses it. Every class gets a builder, to which a shared helper adds the common fields
 * before the class adds its own. The names are plain strings, so the compiler cannot notice when
 * one no longer matches a template.
 */
#include "features/growth/equipment/EquipGrowthClasses.h"

#include "features/growth/equipment/EquipAppendItemSlot.h"
#include "features/growth/equipment/EquipAppendView.h"
#include "features/growth/equipment/EquipEvolutionItemSlot.h"
#include "features/growth/equipment/EquipEvolutionView.h"
#include "features/growth/equipment/EquipGrowthItemSlotFields.h"
#include "features/growth/equipment/EquipNPCRestoreForm.h"
#include "features/growth/equipment/EquipRegenerateItemSlot.h"
#include "features/growth/equipment/EquipRegenerateView.h"
#include "features/growth/equipment/EquipRestoreItemSlot.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace EquipGrowthClasses {

namespace {

// The fields the regenerate and evolution tabs share.
template <class T> void RegenerateViewFields(plaf::ComponentFactory::Builder<T>& b) {
    using B = EquipRegenerateViewBase;
    // T must derive from EquipRegenerateViewBase, because the member pointers are taken from that
    // class. currItemSlot is left to the callers: EquipEvolutionView, for one, declares it with
    // its own cell type.
    CodeShare::TableFormFields(b);
    // Keep the strings exactly as spelled, needMoenyIcon included: a template finds a field by
    // this text, so renaming the member must not change it.
    b.Field("equipItemGrid", &B::equipItemGrid)
        .Field("needItemGrid", &B::needItemGrid)
        .Field("regenerateAttLbl", &B::regenerateAttLbl)
        .Field("successRateLbl", &B::successRateLbl)
        .Field("needMoenyIcon", &B::needMoenyIcon)
        .Field("needMoneyLbl", &B::needMoneyLbl)
        .Field("consumeTemp", &B::consumeTemp)
        .Field("ruleDes", &B::ruleDes)
        .Field("sfxGo", &B::sfxGo)
        .Field("forgingEquLbl", &B::forgingEquLbl);
}

// The inner braces end the life of each builder, which lets the names b and C be used again for
// the next class.
void RegisterAppend(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<EquipAppendItemSlot>("EquipAppendItemSlot");
        // The helper covers the fields inherited from the shared cell base; only appendLv belongs
        // to this class.
        EquipGrowthItemSlotFields(b);
        b.Field("appendLv", &EquipAppendItemSlot::appendLv);
    }
    {
        using C = EquipAppendView;
        auto b = factory.Register<C>("EquipAppendView");
        // EquipAppendView derives straight from TableForm, so RegenerateViewFields cannot serve it
        // and its widgets are listed in full.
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

void RegisterRegenerate(plaf::ComponentFactory& factory) {
    {
        using C = EquipRegenerateItemSlot;
        auto b = factory.Register<C>("EquipRegenerateItemSlot");
        // This cell starts from the plain item cell's fields and adds six. Unlike the append and
        // evolution cells, it registers no limit marks, model or size sprite.
        CodeShare::ItemSlotFields(b);
        b.Field("quality", &C::quality)
            .Field("icon", &C::icon)
            .Field("intansifyLv", &C::intansifyLv)
            .Field("bindObj", &C::bindObj)
            .Field("wearingObj", &C::wearingObj)
            .Field("itemshow", &C::itemshow);
    }
    {
        using C = EquipRegenerateView;
        auto b = factory.Register<C>("EquipRegenerateView");
        RegenerateViewFields(b);
        // One cell is enough here, whereas the evolution window below binds a second one,
        // nextItemSlot.
        b.Field("currItemSlot", &C::currItemSlot);
    }
}

void RegisterEvolution(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<EquipEvolutionItemSlot>("EquipEvolutionItemSlot");
        // The evolution cell adds only its data record, which OnReset fills at run time, so the
        // shared helper binds all its widgets.
        EquipGrowthItemSlotFields(b);
    }
    {
        using C = EquipEvolutionView;
        auto b = factory.Register<C>("EquipEvolutionView");
        RegenerateViewFields(b);
        b.Field("currItemSlot", &C::currItemSlot).Field("nextItemSlot", &C::nextItemSlot);
    }
}

void RegisterRestore(plaf::ComponentFactory& factory) {
    {
        using C = EquipRestoreItemSlot;
        auto b = factory.Register<C>("EquipRestoreItemSlot");
        // The six names added here equal those of the regenerate cell, but the pointers belong to
        // another class, so the list is repeated.
        CodeShare::ItemSlotFields(b);
        b.Field("quality", &C::quality)
            .Field("icon", &C::icon)
            .Field("bindObj", &C::bindObj)
            .Field("intansifyLv", &C::intansifyLv)
            .Field("wearingObj", &C::wearingObj)
            .Field("itemshow", &C::itemshow);
    }
    {
        using C = EquipNPCRestoreForm;
        auto b = factory.Register<C>("EquipNPCRestoreForm");
        // The window has its own list: it binds strengthenLbl, and neither regenerateAttLbl nor
        // forgingEquLbl, which RegenerateViewFields would add.
        CodeShare::TableFormFields(b);
        b.Field("equipItemGrid", &C::equipItemGrid)
            .Field("needItemGrid", &C::needItemGrid)
            .Field("currItemSlot", &C::currItemSlot)
            .Field("needMoenyIcon", &C::needMoenyIcon)
            .Field("needMoneyLbl", &C::needMoneyLbl)
            .Field("successRateLbl", &C::successRateLbl)
            .Field("strengthenLbl", &C::strengthenLbl)
            .Field("consumeTemp", &C::consumeTemp)
            .Field("ruleDes", &C::ruleDes)
            .Field("sfxGo", &C::sfxGo);
    }
}

} // namespace

// Has to run before the factory is asked to build any of these classes by name.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterAppend(factory);
    RegisterRegenerate(factory);
    RegisterEvolution(factory);
    RegisterRestore(factory);
}

} // namespace EquipGrowthClasses
