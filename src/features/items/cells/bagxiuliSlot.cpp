/*
 * Draws one bag cell from its xiuliData record and answers its clicks. OnReset takes the record,
 * keeps its item and item record in members, and redraws every part from them; item events,
 * selection events and a change of equipped mount ask for a redraw through Dirty. Button messages
 * arrive by name in ReceiveUiMessage and become tips, repair or slot swap requests. Since the
 * store and take buttons use the item kept by the last OnReset, that member must be cleared when
 * the cell loses its record.
 */
#include "features/items/cells/bagxiuliSlot.h"

#include <string>
#include <vector>

#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/cells/CellPicture.h"
#include "features/items/cells/CellSize.h"
#include "features/items/cells/XiuliCells.h"
#include "features/items/cells/xiuliData.h"
#include "features/items/model/ItemSlotType.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/FixItemView.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kEquipMountAttr = 42;  // the hero's equipped mount
constexpr uint32_t kServerChoosesSlot = 0xFFFFFFFF;

void ShowObject(plaf::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Gems and element stage items show a second icon and no quality frame.
bool IsGemLike(const Item& item) {
    return item.IsItemClass(ItemClass::Gemstone) || item.IsItemClass(ItemClass::ElementItem, ItemSubClass::ElementItem_Ertl);
}

} // namespace

// Both sources hold handlers under this object's address, so they are removed before the address
// becomes invalid. A cell that never woke has nothing to remove.
bagxiuliSlot::~bagxiuliSlot() {
    if (!mSubscribed) return;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->RemoveAllMPEventHandlerOfObj(this);
    Hero::Instance().RemoveAllAttrEventHandlerOfObj(this);
}

void bagxiuliSlot::Awake() {
    UIItemSlot::Awake();
    // A second Awake would otherwise add the handlers again and make each event run twice.
    if (mSubscribed) return;
    mSubscribed = true;
    if (MPEventManager* bus = MPEventManager::Instance())
        bus->AddEventHandlerOfObj(this, [ref = plaf::Ref<bagxiuliSlot>(this)](const MPEventArgs& args) {
            if (bagxiuliSlot* cell = ref.Get()) cell->OnMPEvent(args);
        });
    Hero::Instance().AddAttrEventHandlerOfObj(this, [ref = plaf::Ref<bagxiuliSlot>(this)](uint32_t attrId) {
        if (bagxiuliSlot* cell = ref.Get()) cell->OnAttrDataChanged(attrId);
    });
}

// OnReset compares the item with the hero's equipped mount, so the mark goes stale when that
// attribute changes.
void bagxiuliSlot::OnAttrDataChanged(uint32_t attrId) {
    if (attrId == kEquipMountAttr) Dirty(false);
}

void bagxiuliSlot::OnMPEvent(const MPEventArgs& agrs) {
    switch (agrs.Type) {
    case MPETypes::OnItemPropChanged:
    case MPETypes::OnItemCountChanged: {
        // The record is fetched again because the cell may have been given another one since it
        // was last drawn.
        datas = GetItemData<xiuliData>();
        if (!datas) return;
        const std::shared_ptr<Item> changed = XiuliCells::EventItem(agrs);
        // Items are compared by identity, not by content or GUID. The null test keeps an event
        // without an item from matching a record whose item is empty.
        if (changed && changed == datas->_data) Dirty(false);
        return;
    }
    // Not filtered by item, since a moved selection concerns both the cell that loses it and the
    // one that gains it.
    case MPETypes::REFRESH_BAG_SELECT_ITEM: Dirty(false); return;
    default: return;
    }
}

void bagxiuliSlot::OnReset() {
    UIItemSlot::OnReset();
    wear.attLimitGroup.clear();
    // The gem row step only shows this object, so without hiding it here an item without gems
    // would keep the row of the previous item.
    ShowObject(Stone.Get(), false);
    datas = GetItemData<xiuliData>();
    if (!datas) {
        item = nullptr;  // the store and take buttons act on no item left from an earlier record
        ShowObject(itemObj.Get(), false);
        return;
    }
    item = datas->_data;
    if (!item) return;
    // Must come before DrawRepairMode, which shows the border but does not take it away.
    ShowObject(border.Get(), false);
    ShowObject(itemObj.Get(), true);
    XiuliCells::DrawRepairMode(*datas, *item, border.Get(), xiuiBtn.Get());
    CellSize::SetOrnamentSize(size.Get(), *item, itemQuality ? itemQuality->width : 0);

    itemProp = item->GetItemProp();
    // Bound anew on each reset, as the item and record may both have changed. The checks then run
    // at once on the new pair.
    wear.Bind(item, itemProp, careerLimitObj, attLimitObj, stoneGrid, stone_bk, Stone).Redraw();

    ShowObject(bindObj.Get(), item->IsItemBinding());
    // Has to precede CheckSpecialIcon, which copies the sprite name set here.
    XiuliCells::DrawPicture(*item, mIcon3DModel.Get(), itemIcon.Get(), itemQuality.Get());
    CheckSpecialIcon();
    const ItemPrototype* proto = item->GetItemProto();
    // A prototype with stack size 0 clears the text, so no count remains from an earlier item.
    if (plaf::Label* num = itemNum.Get()) num->SetText(proto && proto->itemStack != 0 ? std::to_string(item->GetOverlap()) : std::string());
    plaf::SetActive(itemQuality, !IsGemLike(*item));
    // Marks the item whose GUID is the hero's mount, or an eagle that reports itself equipped.
    plaf::SetActive(m_equipMount, static_cast<uint32_t>(Hero::Instance().GetEquipMountGuid()) == item->GetGuid() || item->IsEagleEquiping());

    // The conditional yields a temporary pointer, which the const reference keeps alive to the end
    // of the function.
    const auto& stages = itemProp ? itemProp->itemErtl : nullptr;
    if (plaf::Label* level = ertlLv.Get(); level && stages && !stages->empty()) {
        level->SetText(std::to_string(stages->back().lv));
        // Replaces the stack count written above, so it must stay after it. With three stages
        // whose last lv is 1, ertlLv shows 1 and the number label shows the level string for 3.
        if (plaf::Label* num = itemNum.Get()) num->SetText(DataManager::GetLevelString(static_cast<uint32_t>(stages->size())));
        level->GetGameObject()->SetActive(true);
    } else {
        plaf::SetActive(ertlLv, false);
    }
    plaf::SetActive(m_timeLimit, item->GetExpireTime() != 0);
    ShowObject(selectSpr.Get(), datas->isSelectItem);
    LoadItemSfx();
    if (plaf::Widget* forge = m_forgeSFX.Get()) item->LoadItemIconSfx2Widget(*forge);
}

// Hidden first, so each early return leaves no second icon from a previous item. The icon is a
// copy of the main one's sprite name, empty if the cell has no main icon.
void bagxiuliSlot::CheckSpecialIcon() {
    plaf::SetActive(specialIcon, false);
    plaf::Sprite* second = specialIcon.Get();
    if (!second || !item || !IsGemLike(*item)) return;
    second->GetGameObject()->SetActive(true);
    second->spriteName = itemIcon ? itemIcon->spriteName : std::string();
}

void bagxiuliSlot::LoadItemSfx() {
    constexpr int32_t kLayer = 1;
    // Passes on whether the cell is visible through all its parents, not just its own active flag.
    if (item) CellPicture::DrawIconEffects(*item, itemIcon.Get(), GetGameObject()->ActiveInHierarchy(), kLayer);
}

void bagxiuliSlot::OnClickItem() {
    UIItemSlot::OnClickItem();
    datas = GetItemData<xiuliData>();
    if (!datas) return;
    CodeShare::TipsOpenType openType = CodeShare::TipsOpenType::RoleBag;
    if (datas->isNpcStoreBag) {
        // In a shop bag with isShowTips false, the first click only sets the flag and the next one
        // opens the tips with the NPCShopSell type. Outside a shop bag the flag is not read.
        if (!datas->isShowTips) {
            datas->isShowTips = true;  // this click was the batch-sale selection
            return;
        }
        openType = CodeShare::TipsOpenType::NPCShopSell;
    }
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(datas->_data, openType);
}

// This and the next method call the base click directly, so they pass by the tips that this
// class's OnClickItem opens.
void bagxiuliSlot::BaseOnClick() { UIItemSlot::OnClickItem(); }
void bagxiuliSlot::OnClickSelectItem() { UIItemSlot::OnClickItem(); }

// Runs the base click even for an empty cell, then requests the swap from the item's current slot.
// Nothing is moved locally here.
void bagxiuliSlot::SendTo(int32_t targetType) {
    UIItemSlot::OnClickItem();
    if (!item) return;
    if (GameSession* session = GameSession::Instance())
        session->SendSwapItem(static_cast<int32_t>(item->GetSlotType()), item->GetItemSlot(), targetType, kServerChoosesSlot);
}

void bagxiuliSlot::Save2CangKu() { SendTo(static_cast<int32_t>(ItemSlotType::ItemSlotBankType)); }
void bagxiuliSlot::GetFromCangKu() { SendTo(static_cast<int32_t>(ItemSlotType::ItemSlotBagType)); }

void bagxiuliSlot::OnClickXiuLi() {
    // Uses the cell's current record rather than the stored one; without a record the button does
    // nothing.
    if (const std::shared_ptr<xiuliData> record = GetItemData<xiuliData>()) FixItemView::ShowFixItemView(record->_data, record->npcGUID);
}

// The names must match those the template sends. A matched message returns true even when its
// action had nothing to do, and any other name goes to the base class.
bool bagxiuliSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "BaseOnClick") BaseOnClick();
    else if (message == "OnClickSelectItem") OnClickSelectItem();
    else if (message == "Save2CangKu") Save2CangKu();
    else if (message == "GetFromCangKu") GetFromCangKu();
    else if (message == "OnClickXiuLi") OnClickXiuLi();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
