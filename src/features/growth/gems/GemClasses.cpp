/*
 * Registers the inlay and removal windows and the two hole cells with the component factory, tying
 * each template field name to a class member. Register fetches the shared factory and hands it to
 * RegisterWindows and RegisterCells. Each class gets a builder, on which the inherited fields are
 * declared first and its own after them. The window fields come in layers: GemFormFields, then
 * HoleWindowFields, then the window's own.
 */
#include "features/growth/gems/GemClasses.h"

#include "features/growth/gems/EquipInlayFluorsparGemstoneForm.h"
#include "features/growth/gems/EquipRemoveFluorsparGemstoneForm.h"
#include "features/growth/gems/GemFormFields.h"
#include "features/growth/gems/HoleItemDataSlot.h"
#include "features/growth/gems/StoneTypeDataSlot.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace GemClasses {

namespace {

// The fields both hole windows share by name.
template <class W> void HoleWindowFields(plaf::ComponentFactory::Builder<W>& b) {
    // W has to derive from GemFormBase and own members with the names below; a window lacking one
    // does not compile.
    GemFormFields(b);
    b.Field("itemGrid", &W::itemGrid)
        .Field("holeGrid", &W::holeGrid)
        .Field("holeBtn", &W::holeBtn)
        .Field("holeInfo", &W::holeInfo)
        .Field("holeinfolabel", &W::holeinfolabel)
        .Field("forgingEquLbl", &W::forgingEquLbl);
}

void RegisterWindows(plaf::ComponentFactory& factory) {
    {
        using W = EquipInlayFluorsparGemstoneForm;
        auto b = factory.Register<W>("EquipInlayFluorsparGemstoneForm");
        HoleWindowFields(b);
        // The quoted names are plain strings that the compiler does not compare with the members,
        // so renaming a member leaves its template name as it was.
        b.Field("m_scrollView", &W::m_scrollView)
            .Field("itemSlot_1", &W::itemSlot_1)
            .Field("itemSlot_2", &W::itemSlot_2)
            .Field("itemslot_2label", &W::itemslot_2label);
    }
    {
        using W = EquipRemoveFluorsparGemstoneForm;
        auto b = factory.Register<W>("EquipRemoveFluorsparGemstoneForm");
        HoleWindowFields(b);
        // The quoted names keep the spelling of the members, ExtractBrn included.
        b.Field("currItemSlot", &W::currItemSlot).Field("btnmask", &W::btnmask).Field("ExtractBrn", &W::ExtractBrn);
    }
}

void RegisterCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<HoleItemDataSlot>("HoleItemDataSlot");
        // Cells take the item slot fields in place of the form fields, as they derive from
        // UIItemSlot and not from GemFormBase.
        CodeShare::ItemSlotFields(b);
        b.Field("holeDes", &HoleItemDataSlot::holeDes);
    }
    {
        auto b = factory.Register<StoneTypeDataSlot>("StoneTypeDataSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("stone_type", &StoneTypeDataSlot::stone_type)
            .Field("stone", &StoneTypeDataSlot::stone)
            .Field("stoneGrid", &StoneTypeDataSlot::stoneGrid);
    }
}

} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterWindows(factory);
    RegisterCells(factory);
}

} // namespace GemClasses
