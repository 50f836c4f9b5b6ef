/*
 * Helper functions shared by the equipment growth windows, holding no state of their own: the item
 * list, the cells, the grid and the label all come from the caller. A window resolves its held
 * item with PresentItem, shows or hides its current cells, and fills the cost list with
 * SetNeedItem. HasNeedItems and HasMoney then test that list and the currency against what the
 * hero owns. Widget arguments may be null or empty, in which case the matching step is skipped.
 */
#include "features/growth/equipment/EquipGrowthPanel.h"

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemEnums.h"
#include "features/growth/GrowthCells.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipAppendItemSlot.h"
#include "features/growth/equipment/EquipEvolutionItemSlot.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/lists/ScrollViewLookup.h"
#include "world/Hero.h"

namespace EquipGrowthPanel {

std::shared_ptr<Item> PresentItem(const std::shared_ptr<Item>& held) {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    if (!held || !storage) return nullptr;
    // Compares pointers, not guids: the held object is still valid only if the storage returns
    // that very object for its own container and slot.
    if (storage->GetItem(held->GetSlotType(), held->GetItemSlot()) == held) return held;
    const uint32_t guid = held->GetGuid();
    // Guid 0 identifies no particular item, so it is not searched for and falls through to the
    // warning and null.
    if (guid != 0) {
        for (ItemSlotType container : kBagThenEquip) {
            // The containers have different bounds: a fixed slot count for equipment, the
            // storage's own walk end for the bag. Empty slots inside the range come back null and
            // are skipped.
            const uint32_t count =
                container == ItemSlotType::ItemSlotEquipType ? GrowthFlow::kEquipSlotCount : storage->GetBagWalkEnd();
            for (uint32_t slot = 0; slot < count; ++slot) {
                std::shared_ptr<Item> item = storage->GetItem(container, slot);
                if (item && item->GetGuid() == guid) return item;
            }
        }
    }
    plaf::Log::Warning("growth: the item put in (guid " + std::to_string(guid) + ") is no longer the hero's");
    return nullptr;
}

// Judges by sub class alone; the item class is not looked at.
bool IsNecklaceOrRing(const Item& item) {
    const uint32_t sub = item.GetSubClass();
    return sub == static_cast<uint32_t>(ItemSubClass::Equip_Necklace) || sub == static_cast<uint32_t>(ItemSubClass::Equip_Ring);
}

namespace {

// The three cell classes each carry their own mIcon3DModel, so the concrete type is probed in
// turn. A null cell fails each cast and gives null, which lets Spin pass its arguments on
// unchecked.
Icon3DModel* ModelOf(CodeShare::UIItemSlot* cell) {
    if (auto* c = dynamic_cast<EquipAppendItemSlot*>(cell)) return c->mIcon3DModel.Get();
    if (auto* c = dynamic_cast<EquipEvolutionItemSlot*>(cell)) return c->mIcon3DModel.Get();
    if (auto* c = dynamic_cast<qir_ItemDataSlot*>(cell)) return c->mIcon3DModel.Get();
    return nullptr;
}

} // namespace

void Spin(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect) {
    if (Icon3DModel* model = ModelOf(select)) model->AntoRotate(true);
    // When the same cell is selected again, select and unselect are equal; without this test the
    // model just started would be stopped at once.
    if (unselect != select)
        if (Icon3DModel* model = ModelOf(unselect)) model->AntoRotate(false);
}

// The grid's own uiDraggablePanel wins; the search through the parents is the fallback.
plaf::ScrollView* ScrollViewOf(CodeShare::UIItemGrid* grid) {
    if (!grid) return nullptr;
    if (plaf::ScrollView* own = grid->uiDraggablePanel.Get()) return own;
    return CodeShare::FindParentScrollView(*grid->GetGameObject());
}

// The action is appended and nothing here removes it, so a second call for the same grid makes it
// run twice per drag. It can also run long after this call, so whatever it captures must still be
// valid or be checked then.
void OnDragEnd(CodeShare::UIItemGrid* grid, std::function<void()> action) {
    if (plaf::ScrollView* view = ScrollViewOf(grid)) view->onDragFinished.push_back(std::move(action));
}

void HideCell(CodeShare::UIItemSlot* cell) {
    if (!cell) return;
    cell->nIndex = -1;
    cell->Dirty(true);
}

// The index and record are set before Dirty, since the redraw reads them.
void ShowCell(CodeShare::UIItemSlot* cell, const CodeShare::UIItemDataPtr& record) {
    if (!cell) return;
    cell->nIndex = 0;
    cell->SetItemData(record);
    cell->GetGameObject()->SetActive(true);
    cell->Dirty(true);
}

// The grid receives the address of the caller's list. If no record can be made the list stays
// empty, and HasNeedItems then reports true.
void SetNeedItem(CodeShare::UIItemDataList& list, CodeShare::UIItemGrid* grid, uint32_t itemId, uint32_t itemCount) {
    list.clear();
    if (auto record = Item::CreateGameItemData(itemId, itemCount, false, true, 0)) list.push_back(record);
    if (grid) grid->DataProvider(&list);
}

void ClearNeedItems(CodeShare::UIItemDataList& list, CodeShare::UIItemGrid* grid) {
    list.clear();
    if (grid) grid->DataProvider(&list);
}

// Each record is compared by itself with the bag amount: needing 5 with 3 in the bag gives false.
// Records that carry no Item are passed over, and an empty list gives true.
bool HasNeedItems(const CodeShare::UIItemDataList& list) {
    for (const CodeShare::UIItemDataPtr& record : list) {
        auto need = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(record);
        auto item = need ? std::dynamic_pointer_cast<Item>(need->pItem) : nullptr;
        if (item && GrowthCells::BagAmount(item->GetItemTypeID()) < item->GetOverlap()) return false;
    }
    return true;
}

bool HasMoney(uint32_t moneyType, uint32_t count) {
    // The count is widened to a signed 64-bit value, so even the largest uint32_t stays positive
    // in the comparison.
    return Hero::Instance().GetCheque(moneyType) >= static_cast<int64_t>(count);
}

// Two separate absences are handled for the icon: no reference passed at all, and a reference
// whose sprite is not there.
void SetMoney(const plaf::Ref<plaf::Label>& label, const plaf::Ref<plaf::Sprite>* icon, uint32_t moneyType,
              uint32_t count) {
    if (icon)
        if (plaf::Sprite* sprite = icon->Get()) sprite->spriteName = DataManager::GetChequeSpriteName(moneyType);
    if (plaf::Label* l = label.Get()) l->SetText(std::to_string(count));
}

// The enhancement cost cells listen for this event and restart their effect on it. Without an
// event manager nothing happens.
void RaiseFlicker() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::IntensifyFlicker);
}

} // namespace EquipGrowthPanel
