/*
 * Holds the drawing and lookup steps that take a cell's parts as arguments, and registers the two
 * cell classes with the component factory. The functions keep no state of their own and do not
 * call one another, so what they leave untouched is the caller's to reset. Most widget arguments
 * may be null, in which case that part of the drawing is skipped.
 */
#include "features/items/cells/XiuliCells.h"

#include <any>

#include "app/MPEventArgs.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/cells/bagxiuliSlot.h"
#include "features/items/cells/equipxiuliSlot.h"
#include "features/items/cells/xiuliData.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/ComponentFactory.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UiClassFields.h"

namespace XiuliCells {

// The border is only shown here, never hidden, so a reused cell must hide it first, as
// bagxiuliSlot::OnReset does. Outside repair mode, or for other than equipment, neither widget is
// changed.
void DrawRepairMode(const xiuliData& record, const Item& item, plaf::GameObject* border, plaf::Sprite* xiuiBtn) {
    if (!record.isShow || !item.IsItemClass(ItemClass::Equip)) return;
    if (border) border->SetActive(true);
    if (xiuiBtn) xiuiBtn->GetGameObject()->SetActive(item.IsItemNeedDurability());
}

void DrawPicture(const Item& item, Icon3DModel* model, plaf::Sprite* icon, plaf::Sprite* quality) {
    // Equipment shows its model in place of the icon. Without a model row there is nothing to
    // show, so such an item keeps its icon rather than leaving the cell blank.
    const DropItemModle* row = model && item.GetEquipProto() ? DBMgr::Instance().tblDropItemModle->GetEntry(item.GetItemTypeID()) : nullptr;
    // Set both ways, so that a cell reused for an item without a model row does not keep showing
    // the previous model.
    if (model) model->GetGameObject()->SetActive(row != nullptr);
    // A row is looked up only when there is a model, so the model needs no further test in this
    // branch.
    if (row) {
        if (icon) icon->spriteName.clear();
        const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
        // An item without a record is drawn at forge level 0.
        model->ResetModel(row->resourceID, prop ? prop->itemEquipForgeLevel : 0, item.GetSubClass(), item.Get3rdClass(),
                          item.IsExcellent(), item.IsSuit());
    } else {
        DataManager::GetItemIconPath(item.GetItemTypeID(), icon, true);
    }
    if (quality) DataManager::SetQualitySprite(item.GetQuality(), quality);
}

std::shared_ptr<Item> EventItem(const MPEventArgs& args) {
    if (args.m_Params.empty()) return nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: the event must carry a std::shared_ptr<Item>, and a raw pointer or a shared pointer
    // to const Item yields no item.
    const auto* item = std::any_cast<std::shared_ptr<Item>>(&args.m_Params[0]);
    return item ? *item : nullptr;
}

// The flag changes the answer only for pets, mounts and eagles; a class outside the switch gives
// an empty name either way.
std::string TipsWindowOf(const Item& item, bool otherItem) {
    switch (static_cast<ItemClass>(item.GetItemClass())) {
    case ItemClass::Equip: return "EquipTips";
    case ItemClass::Wing: return "WingTips";
    case ItemClass::Amulet: return "AmuletTips";
    case ItemClass::Pet: return otherItem ? "" : "PetguardTips";
    case ItemClass::Mount: return otherItem ? "" : "MountTips";
    case ItemClass::Eagle: return otherItem ? "" : "EagleTips";
    default: return {};
    }
}

// The strings are the names by which the templates reach the members. A member can be renamed
// freely in C++, but changing a string breaks the link to the template field.
void Register() {
    plaf::ComponentFactory& factory = plaf::ComponentFactory::Instance();
    {
        auto b = factory.Register<bagxiuliSlot>("bagxiuliSlot");
        CodeShare::ItemSlotFields(b);
        b.Field("itemObj", &bagxiuliSlot::itemObj)
            .Field("itemQuality", &bagxiuliSlot::itemQuality)
            .Field("itemIcon", &bagxiuliSlot::itemIcon)
            .Field("specialIcon", &bagxiuliSlot::specialIcon)
            .Field("itemNum", &bagxiuliSlot::itemNum)
            .Field("careerLimitObj", &bagxiuliSlot::careerLimitObj)
            .Field("attLimitObj", &bagxiuliSlot::attLimitObj)
            .Field("bindObj", &bagxiuliSlot::bindObj)
            .Field("stoneGrid", &bagxiuliSlot::stoneGrid)
            .Field("Stone", &bagxiuliSlot::Stone)
            .Field("stone_bk", &bagxiuliSlot::stone_bk)
            .Field("m_equipMount", &bagxiuliSlot::m_equipMount)
            .Field("m_timeLimit", &bagxiuliSlot::m_timeLimit)
            .Field("border", &bagxiuliSlot::border)
            .Field("xiuiBtn", &bagxiuliSlot::xiuiBtn)
            .Field("m_forgeSFX", &bagxiuliSlot::m_forgeSFX)
            .Field("mIcon3DModel", &bagxiuliSlot::mIcon3DModel)
            .Field("ertlLv", &bagxiuliSlot::ertlLv)
            .Field("size", &bagxiuliSlot::size)
            .Field("selectSpr", &bagxiuliSlot::selectSpr);
    }
    {
        auto b = factory.Register<equipxiuliSlot>("equipxiuliSlot");
        CodeShare::ItemSlotFields(b);
        // The picture is named icon here and itemIcon in the bag cell, so the two lists cannot be
        // merged as they are. There is no career mark or gem row, which agrees with the
        // equipxiuliSlot wear rule having neither step.
        b.Field("itemObj", &equipxiuliSlot::itemObj)
            .Field("icon", &equipxiuliSlot::icon)
            .Field("itemQuality", &equipxiuliSlot::itemQuality)
            .Field("border", &equipxiuliSlot::border)
            .Field("xiuiBtn", &equipxiuliSlot::xiuiBtn)
            .Field("mIcon3DModel", &equipxiuliSlot::mIcon3DModel)
            .Field("attLimitObj", &equipxiuliSlot::attLimitObj)
            .Field("size", &equipxiuliSlot::size);
    }
}

} // namespace XiuliCells
