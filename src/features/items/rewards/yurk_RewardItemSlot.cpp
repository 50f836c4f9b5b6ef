/*
 * Turns a reward record into a drawn cell: the record's id is resolved to a prototype row, kept in
 * _item, and the row supplies icon and name. The hero's storage is then asked for an owned item of
 * that type, whose quality decides the frame and the name colour. Data arrives through SetItemData
 * or ResetData, and OnReset does the drawing; the tip click reuses the row found there.
 */
#include "features/items/rewards/yurk_RewardItemSlot.h"

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/ItemDef.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kLastCheque = 22;

} // namespace

// Ids 0 to 22 are tried as a currency first, and only when that gives no row as a plain item type.
// So 5 looks up the row of currency 5, then row 5, while 23 goes straight to row 23.
const ItemPrototype* yurk_RewardItemSlot::ResolveRow(uint32_t nItemId) {
    const ItemPrototype* row = nullptr;
    if (nItemId <= kLastCheque) row = DataManager::GetItemPrototype(DataManager::GetChequeItemTypeID(nItemId, true));
    return row ? row : DataManager::GetItemPrototype(nItemId);
}

void yurk_RewardItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<yurk_RewardItemData>();
    if (!mItemData) {
        // Dropping the row along with the data keeps a click on an emptied cell from opening the
        // previous reward's tip.
        _item = nullptr;
        DrawEmpty();
        return;
    }
    _item = ResolveRow(mItemData->nItemId);
    if (!_item) return;
    if (plaf::Sprite* icon = sprIcon.Get()) DataManager::GetIconPath(_item->itemIconId, icon, true);
    if (plaf::Label* num = lblNum.Get()) num->SetText(DataManager::FormatNum2Str(mItemData->nCount, 1));
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    const std::shared_ptr<Item> owned = storage ? storage->GetItem4ItemTypeID(_item->itemTypeID, 0) : nullptr;
    // Quality is read from the owned item, not from the row; when none is owned, this method
    // leaves frame and name colour as they are.
    if (owned)
        if (plaf::Sprite* frame = sprQuality.Get()) {
            frame->spriteName = ItemDef::GetSpriteNameByQuality(owned->GetQuality());
            frame->MarkAsChanged();
        }
    if (plaf::Label* name = lblName.Get()) {
        name->SetText(DataManager::GetItemName(_item->itemTypeID));
        if (owned) name->color = DataManager::GetItemQualityTextColor(owned->GetQuality());
    }
}

void yurk_RewardItemSlot::DrawEmpty() {
    if (plaf::Sprite* icon = sprIcon.Get()) {
        icon->spriteName.clear();
        icon->MarkAsChanged();
    }
    DataManager::SetQualitySprite(0, sprQuality.Get());
    if (plaf::Label* num = lblNum.Get()) num->SetText("");
    if (plaf::GameObject* mark = gbFragment.Get()) mark->SetActive(false);
    if (plaf::GameObject* mark = gbValuable.Get()) mark->SetActive(false);
    if (plaf::Label* name = lblName.Get()) name->SetText("");
    if (plaf::Label* phase = lblPhase.Get()) phase->SetText("");
}

void yurk_RewardItemSlot::SetItemData(const CodeShare::UIItemDataPtr& itemData) {
    UIItemSlot::SetItemData(itemData);
    Dirty(false);
}

// Fills the cell without a list. An existing record is overwritten in place, so any other holder
// of that object sees the new id and count; a new one is made only when the cell has none, as
// after an empty reset.
void yurk_RewardItemSlot::ResetData(uint32_t nItemId, uint32_t nCount) {
    if (!mItemData) mItemData = std::make_shared<yurk_RewardItemData>();
    mItemData->nItemId = nItemId;
    mItemData->nCount = nCount;
    SetItemData(mItemData);
    Dirty(true);
}

void yurk_RewardItemSlot::OnClickShowTips() {
    if (!_item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->PushItemTipsByItemID(_item->itemTypeID);
}

bool yurk_RewardItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickShowTips") {
        OnClickShowTips();
        return true;
    }
    return UIItemSlot::ReceiveUiMessage(message, sender);
}
