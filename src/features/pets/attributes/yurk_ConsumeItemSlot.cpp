/*
 * Draws one consumed item with its owned and needed counts, and lets the player pick that item
 * from the bag. Records arrive through ResetData or from a pick in the grid; both store them with
 * SetItemData and mark the cell dirty, and OnReset then draws the record or the empty look.
 * mItemData being null is what marks the cell as empty, so it decides whether a click opens the
 * picker or the tips. Picking or removing an item also raises an event for the success rate.
 */
#include "features/pets/attributes/yurk_ConsumeItemSlot.h"

#include <string>

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/ItemDef.h"
#include "features/pets/attributes/AttributeTexts.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kNoLuckItem = 9285;  // Equip_NO_LUCKITEM

void SetSprite(plaf::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    sprite->spriteName = name;
    sprite->MarkAsChanged();
}

} // namespace

void yurk_ConsumeItemSlot::Awake() {
    UIItemSlot::Awake();
    if (CodeShare::UIItemGrid* grid = mLuckItemSelectGird.Get())
        grid->_OnSelect = [ref = plaf::Ref<yurk_ConsumeItemSlot>(this)](CodeShare::UIItemSlot* cell) {
            if (yurk_ConsumeItemSlot* self = ref.Get()) self->OnSelectUseItemSlot(cell);
        };
}

// Item id 0 hides the cell and leaves its record alone. A negative owned count becomes 0, which
// without isUsebind makes SetData look the real amount up. The record is reused between calls, so
// nExtraCount keeps its earlier value.
void yurk_ConsumeItemSlot::ResetData(uint32_t nItemId, uint32_t nNeedCount, int32_t nHaveCount, bool isUsebind) {
    plaf::GameObject* object = GetGameObject();
    if (nItemId == 0) {
        object->SetActive(false);
        return;
    }
    nIndex = 0;
    object->SetActive(true);
    if (!mItemData) mItemData = std::make_shared<yurk_ConsumeItemData>();
    mItemData->nItemId = nItemId;
    mItemData->nNeedCount = nNeedCount;
    mItemData->nHaveCount = nHaveCount < 0 ? 0 : static_cast<uint32_t>(nHaveCount);
    mItemData->isUseNOBind = isUsebind;
    mItemData->SetData();
    SetItemData(mItemData);
    Dirty(true);
}

void yurk_ConsumeItemSlot::OnReset() {
    UIItemSlot::OnReset();
    mItemData = GetItemData<yurk_ConsumeItemData>();
    if (mItemData && mItemData->nItemId != 0) {
        // A record whose prototype is missing keeps what the cell showed.
        if (DataManager::GetItemPrototype(mItemData->nItemId)) DrawRecord(*mItemData);
    } else {
        DrawEmpty();
    }
    // Each redraw hides the effect, so ShowSfx has to run after the redraw to stay visible.
    plaf::SetActive(gbSfx, false);
    GetGameObject()->SetActive(true);
}

// The prototype is used unchecked, so the caller must have made sure it exists, as OnReset does.
// With 3 owned and 5 needed the count takes the kShort colour, gbAdd appears and the icon is
// dimmed; with 5 owned it is enough.
void yurk_ConsumeItemSlot::DrawRecord(const yurk_ConsumeItemData& record) {
    const ItemPrototype* proto = DataManager::GetItemPrototype(record.nItemId);
    if (plaf::Sprite* icon = sprIcon.Get()) DataManager::GetIconPath(proto->itemIconId, icon, true);
    SetSprite(sprQuality.Get(), ItemDef::GetSpriteNameByQuality(proto->itemQuality));
    const uint32_t have = record.nHaveCount;
    const bool short_ = have < record.nNeedCount;
    if (plaf::Label* num = lblNum.Get())
        num->SetText(std::string(short_ ? kShort : kEnough) + std::to_string(have) + kCloseColour + std::to_string(record.nNeedCount));
    // An nExtraCount of 0 means there is no second requirement, so it counts as met and lblNum1 is
    // left untouched.
    const bool extraEnough = record.nExtraCount == 0 || have >= record.nExtraCount;
    if (plaf::Label* num1 = lblNum1.Get(); num1 && record.nExtraCount != 0)
        num1->SetText(std::string(extraEnough ? kEnough : kShort) + std::to_string(have) + (extraEnough ? "/" : kCloseColour) +
                      std::to_string(record.nExtraCount));
    plaf::SetActive(gbAdd, short_);
    // The icon is dimmed only if the cell has a gbAdd mark to lie over it.
    if (plaf::Sprite* icon = sprIcon.Get()) icon->SetAlpha(short_ && gbAdd ? 0.6f : 1.0f);
    if (plaf::Label* name = lblName.Get()) {
        name->GetGameObject()->SetActive(true);
        name->SetText(DataManager::GetItemName(proto->itemTypeID));
        if (const ItemPrototype* named = DataManager::GetItemPrototype(proto->itemTypeID))
            name->color = DataManager::GetItemQualityTextColor(named->itemQuality);
    }
    if (extraEnough) plaf::SetActive(redDot, !short_);
    plaf::SetActive(sprLuck, true);
}

void yurk_ConsumeItemSlot::DrawEmpty() {
    SetSprite(sprIcon.Get(), "");
    SetSprite(sprQuality.Get(), "");
    if (plaf::Label* num = lblNum.Get()) num->SetText("");
    plaf::SetActive(gbAdd, true);
    plaf::SetActive(sprLuck, false);
    plaf::SetActive(lblName, false);
}

void yurk_ConsumeItemSlot::ShowSfx() {
    plaf::GameObject* sfx = gbSfx.Get();
    if (!sfx) {
        plaf::Log::Info("there is no sfx!");
        return;
    }
    // Switching off first makes the activation a real change even when the effect is already
    // showing, so it can play again.
    sfx->SetActive(false);
    sfx->SetActive(true);
}

// A filled cell shows its item's tips instead of the picker. For an empty one the bag is walked up
// to its end and vacant slots are skipped; if nothing is found the list stays hidden and a prompt
// appears.
void yurk_ConsumeItemSlot::OnClickSelectLuckItem() {
    if (mItemData) {
        OnClickShowTips();
        return;
    }
    mBagItems.clear();
    if (const ItemStorage* storage = Hero::Instance().GetItemStorage())
        for (uint32_t slot = 0; slot < storage->GetBagWalkEnd(); ++slot)
            if (auto item = storage->GetBagItem(slot)) mBagItems.push_back(item);
    if (CodeShare::UIItemGrid* grid = mLuckItemSelectGird.Get()) {
        grid->DataProvider(&mBagItems);
        grid->ResetScrollViewPosition();
    }
    plaf::SetActive(mGbLuckItemSelectGird, !mBagItems.empty());
    if (mBagItems.empty()) AttributeTexts::Prompt(kNoLuckItem);
}

void yurk_ConsumeItemSlot::OnSelectUseItemSlot(CodeShare::UIItemSlot* cell) {
    auto item = cell ? cell->GetItemData<Item>() : nullptr;
    if (!item) return;
    // One piece is needed, and the owned count starts at 0 with isUsebind false, so the
    // constructor looks up how many the hero has.
    SetItemData(std::make_shared<yurk_ConsumeItemData>(item->GetItemTypeID(), 1, false));
    Dirty(true);
    plaf::SetActive(mGbLuckItemSelectGird, false);
    RaiseLuckChanged();
}

void yurk_ConsumeItemSlot::OnClickCloseSelectView() { plaf::SetActive(mGbLuckItemSelectGird, false); }

// Dropping the record sends OnReset to the empty look, after which a click opens the picker again.
void yurk_ConsumeItemSlot::OnClickSubItem() {
    SetItemData(nullptr);
    Dirty(true);
    RaiseLuckChanged();
}

void yurk_ConsumeItemSlot::OnClickShowTips() {
    if (mItemData) Item::FakeFromItemTypeID(mItemData->nItemId, 1);
}

void yurk_ConsumeItemSlot::RaiseLuckChanged() {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::EQUIP_RESHFRESH_SUCCESSRATE);
}

// Names not handled here go on to the base cell, whose answer is returned.
bool yurk_ConsumeItemSlot::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickSelectLuckItem") OnClickSelectLuckItem();
    else if (message == "OnClickCloseSelectView") OnClickCloseSelectView();
    else if (message == "OnClickSubItem") OnClickSubItem();
    else if (message == "OnClickShowTips") OnClickShowTips();
    else return UIItemSlot::ReceiveUiMessage(message, sender);
    return true;
}
