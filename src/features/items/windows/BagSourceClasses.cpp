/*
 * Binds component names to C++ classes, and template field names to members, so that the factory
 * can make the bag and item source components by name. Register is the one entry point: it fetches
 * the factory singleton and hands it to three helpers, one for the windows and two for the cells.
 * Each block registers a class, lets a shared helper add the common form or cell fields, then adds
 * the class's own. No state is kept here; all results go into the factory.
 */
#include "features/items/windows/BagSourceClasses.h"

#include "features/items/cells/qir_GameItemSlot.h"
#include "features/items/tips/itemtipsSlot.h"
#include "features/items/windows/BagItemDataSlot.h"
#include "features/items/windows/ItemSourceForm.h"
#include "features/items/windows/ItemSourceItemSlot.h"
#include "features/items/windows/RoleBagForm.h"
#include "features/items/windows/RoleEquipItemSlot.h"
#include "platform/ComponentFactory.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace BagSourceClasses {

namespace {

// The inner braces give each registration its own b; without them the second declaration would
// clash with the first.
void RegisterWindows(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<RoleBagForm>("RoleBagForm");
        CodeShare::TableFormFields(b);
        // The compiler checks the member pointers but not the strings: a changed string still
        // builds, so it has to be changed in the templates too.
        b.Field("bagItemGrid", &RoleBagForm::bagItemGrid)
            .Field("selectItemGrid", &RoleBagForm::selectItemGrid)
            .Field("equipGrid", &RoleBagForm::equipGrid)
            .Field("helmetBg", &RoleBagForm::helmetBg)
            .Field("glovesBg", &RoleBagForm::glovesBg)
            .Field("m_fixLbl", &RoleBagForm::m_fixLbl)
            .Field("m_fixBtnLight", &RoleBagForm::m_fixBtnLight)
            .Field("m_playerShopBtn", &RoleBagForm::m_playerShopBtn);
    }
    {
        auto b = factory.Register<ItemSourceForm>("ItemSourceForm");
        CodeShare::TableFormFields(b);
        b.Field("itemGrid", &ItemSourceForm::itemGrid).Field("itemSlot", &ItemSourceForm::itemSlot);
    }
}

void RegisterBagCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<BagItemDataSlot>("BagItemDataSlot");
        CodeShare::ItemSlotFields(b);
        // Only what the template supplies is bound. The item, its property record, the requirement
        // map and the gem list are runtime state and stay out. m_iconState is a plain bool among
        // the object references.
        b.Field("itemObj", &BagItemDataSlot::itemObj)
            .Field("itemQuality", &BagItemDataSlot::itemQuality)
            .Field("itemIcon", &BagItemDataSlot::itemIcon)
            .Field("specialIcon", &BagItemDataSlot::specialIcon)
            .Field("itemNum", &BagItemDataSlot::itemNum)
            .Field("careerLimitObj", &BagItemDataSlot::careerLimitObj)
            .Field("attLimitObj", &BagItemDataSlot::attLimitObj)
            .Field("bindObj", &BagItemDataSlot::bindObj)
            .Field("stoneGrid", &BagItemDataSlot::stoneGrid)
            .Field("Stone", &BagItemDataSlot::Stone)
            .Field("stone_bk", &BagItemDataSlot::stone_bk)
            .Field("m_equipMount", &BagItemDataSlot::m_equipMount)
            .Field("checkInfoBtn", &BagItemDataSlot::checkInfoBtn)
            .Field("breakBtn", &BagItemDataSlot::breakBtn)
            .Field("accessBtn", &BagItemDataSlot::accessBtn)
            .Field("mIcon3DModel", &BagItemDataSlot::mIcon3DModel)
            .Field("size", &BagItemDataSlot::size)
            .Field("m_iconState", &BagItemDataSlot::m_iconState);
    }
    {
        auto b = factory.Register<RoleEquipItemSlot>("RoleEquipItemSlot");
        CodeShare::ItemSlotFields(b);
        // The icon's key here is "icon", while the bag cell uses "itemIcon", so the two cells'
        // templates are not interchangeable.
        b.Field("itemObj", &RoleEquipItemSlot::itemObj)
            .Field("icon", &RoleEquipItemSlot::icon)
            .Field("itemQuality", &RoleEquipItemSlot::itemQuality)
            .Field("mIcon3DModel", &RoleEquipItemSlot::mIcon3DModel)
            .Field("size", &RoleEquipItemSlot::size);
    }
}

void RegisterSourceCells(plaf::ComponentFactory& factory) {
    {
        auto b = factory.Register<ItemSourceItemSlot>("ItemSourceItemSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("icon", &ItemSourceItemSlot::icon).Field("sourceName", &ItemSourceItemSlot::sourceName);
    }
    {
        auto b = factory.Register<itemtipsSlot>("itemtipsSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("icon", &itemtipsSlot::icon).Field("names", &itemtipsSlot::names);
    }
}

} // namespace

// Has to run before the factory is asked for one of these components by name.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    RegisterWindows(factory);
    RegisterBagCells(factory);
    RegisterSourceCells(factory);
}

} // namespace BagSourceClasses
