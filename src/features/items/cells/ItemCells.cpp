/*
 * Describes the item cell classes to the component factory: each class is registered under its
 * name, and each widget field is tied by name to the member that receives it. Register runs the
 * four helpers on the one factory instance. Every helper adds the shared item slot fields before
 * the fields of its own class.
 */
#include "features/items/cells/ItemCells.h"

#include "features/items/cells/VossaSlot.h"
#include "features/items/cells/potionSlot.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/cells/qir_ItemDataInfoSlot.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace ItemCells {

namespace {

// The quoted class and field names are plain strings that the compiler does not check against the
// members. Renaming a member is caught here at compile time, while a changed or misspelled string
// still compiles and only stops matching the name used by the templates.
void RegisterGameItemSlot(plaf::ComponentFactory& factory) {
    using C = qir_GameItemSlot;
    auto b = factory.Register<C>("qir_GameItemSlot");
    // The shared slot fields come from this helper and are not repeated in the list below; a new
    // cell class based on the item slot needs the same call.
    CodeShare::ItemSlotFields(b);
    b.Field("mIcon", &C::mIcon)
        .Field("mQuality", &C::mQuality)
        .Field("nameLbl", &C::nameLbl)
        .Field("numLbl", &C::numLbl)
        .Field("defaultNumLbl", &C::defaultNumLbl)
        .Field("comparisonNumLbl", &C::comparisonNumLbl)
        .Field("m_itemDemandNumLbl", &C::m_itemDemandNumLbl)
        .Field("m_itemHaveCount", &C::m_itemHaveCount)
        .Field("mAdd", &C::mAdd)
        .Field("mask", &C::mask)
        .Field("mLock", &C::mLock)
        .Field("mAddEquip", &C::mAddEquip)
        .Field("mDeleteItem", &C::mDeleteItem)
        .Field("itemShow", &C::itemShow)
        .Field("mIcon3DModel", &C::mIcon3DModel)
        .Field("sfxGo", &C::sfxGo)
        .Field("size", &C::size);
}

// Close to qir_ItemDataInfoSlot but not interchangeable with it: the two share names such as
// itemGo, stoneGrid and size, while others differ, for example mIcon here against itemIcon there,
// or wearingObj against wearingGo. A field added to both cells has to be listed in both helpers.
void RegisterItemDataSlot(plaf::ComponentFactory& factory) {
    using C = qir_ItemDataSlot;
    auto b = factory.Register<C>("qir_ItemDataSlot");
    CodeShare::ItemSlotFields(b);
    b.Field("itemGo", &C::itemGo)
        .Field("mIcon", &C::mIcon)
        .Field("mQuality", &C::mQuality)
        .Field("nameLbl", &C::nameLbl)
        .Field("numLbl", &C::numLbl)
        .Field("intansifyLv", &C::intansifyLv)
        .Field("itemLv", &C::itemLv)
        .Field("wearingObj", &C::wearingObj)
        .Field("careerLimitObj", &C::careerLimitObj)
        .Field("attLimitObj", &C::attLimitObj)
        .Field("bind", &C::bind)
        .Field("stoneGrid", &C::stoneGrid)
        .Field("Stone", &C::Stone)
        .Field("stone_bk", &C::stone_bk)
        .Field("mIcon3DModel", &C::mIcon3DModel)
        .Field("size", &C::size);
}

void RegisterItemDataInfoSlot(plaf::ComponentFactory& factory) {
    using C = qir_ItemDataInfoSlot;
    auto b = factory.Register<C>("qir_ItemDataInfoSlot");
    CodeShare::ItemSlotFields(b);
    // The markers end in Go here, where qir_ItemDataSlot uses Obj or, for bind, no ending; a line
    // copied from that list will not fit unchanged.
    b.Field("itemQuality", &C::itemQuality)
        .Field("itemIcon", &C::itemIcon)
        .Field("itemName", &C::itemName)
        .Field("itemNum", &C::itemNum)
        .Field("itemLv", &C::itemLv)
        .Field("intansifyLv", &C::intansifyLv)
        .Field("itemGo", &C::itemGo)
        .Field("wearingGo", &C::wearingGo)
        .Field("careerLimitGo", &C::careerLimitGo)
        .Field("attLimitGo", &C::attLimitGo)
        .Field("bindGo", &C::bindGo)
        .Field("stoneGrid", &C::stoneGrid)
        .Field("Stone", &C::Stone)
        .Field("stone_bk", &C::stone_bk)
        .Field("mIcon3DModel", &C::mIcon3DModel)
        .Field("size", &C::size);
}

// Each cell sits in its own block so that both builders can be called `b`, although their types
// differ.
void RegisterSmallCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<potionSlot>("potionSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("num", &potionSlot::num).Field("icon", &potionSlot::icon).Field("quality", &potionSlot::quality);
    }
    {
        auto b = factory.Register<VossaSlot>("VossaSlot");
        CodeShare::ItemSlotFields(b);
        // The string "Label" names a member of VossaSlot here, not the widget type plaf::Label.
        b.Field("Label", &VossaSlot::Label).Field("lv", &VossaSlot::lv).Field("LvLow", &VossaSlot::LvLow).Field("LvHight", &VossaSlot::LvHight);
    }
}

} // namespace

void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterGameItemSlot(factory);
    RegisterItemDataSlot(factory);
    RegisterItemDataInfoSlot(factory);
    RegisterSmallCells(factory);
}

} // namespace ItemCells
