/*
 * Lets the player pick one entry from a reward list and sends the choice to the server, either as
 * an activity tier claim or as an NPC exchange. SetupArg or SetNPCExchangeItemArg stores the
 * source and the list, the grid's callback keeps the selected cell's index, and confirming
 * combines the two into one request. The callback is hooked in OnOpen, so a selection counts only
 * after that. Each cell draws itself from its own UIGameItemData.
 */
#include "features/commerce/operating/zov_ChooseOneItemView.h"

#include "data/DataManager.h"
#include "data/rows/ItemRows.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "features/items/Item.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"

namespace {

// The prototype a cell shows: the currency's item for a currency entry, else the item's.
const ItemPrototype* ShownPrototype(const CodeShare::UIGameItemData& data, const Item* item) {
    // The currency test comes first because such an entry may have no Item at all.
    if (data.chequeValue != 0)
        return DataManager::GetItemPrototype(DataManager::GetChequeItemTypeID(static_cast<uint32_t>(data.chequeType)));
    return item ? item->GetItemProto() : nullptr;
}

} // namespace

// --- zov_ChooseOneItemView ---

void zov_ChooseOneItemView::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    uniqueKey = OperatingView::KeyOf(p);
    const int32_t* tier = p ? CodeShare::ArgAs<int32_t>(p->mArg1) : nullptr;
    // Without a tier argument the index stays -1, and OnClickGetReward then refuses to send
    // anything.
    rewardIndex = tier ? *tier : -1;
    const auto* list = p ? CodeShare::ArgAs<CodeShare::UIItemDataList>(p->mArg2) : nullptr;
    // The list is copied because ShowList hands the grid the address of this member, not of the
    // argument's list.
    itemList = list ? *list : CodeShare::UIItemDataList();
    ShowList();
}

void zov_ChooseOneItemView::SetNPCExchangeItemArg(int32_t index, const CodeShare::UIItemDataList& list) {
    rewardIndex = index;
    itemList = list;
    ShowList();
    // Read only while uniqueKey is 0; a set key makes the confirmation an activity claim.
    isNpcExchange = true;
}

void zov_ChooseOneItemView::ShowList() {
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void zov_ChooseOneItemView::OnOpen() {
    TableForm::OnOpen();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->_OnSelect = [this](CodeShare::UIItemSlot* cell) { OnClickSelectItem(cell); };
}

void zov_ChooseOneItemView::OnClickSelectItem(CodeShare::UIItemSlot* cell) {
    if (cell) selectIndex = cell->nIndex;
}

void zov_ChooseOneItemView::OnClickGetReward() {
    if (rewardIndex == -1 || selectIndex == -1) return;
    if (!OperatingView::BagHasRoomFor(1)) return;
    GameSession* session = GameSession::Instance();
    // Tier 2 with entry 3 is sent as 2 + 3 * 65536 = 196610. The tier has to stay below 65536, or
    // it would carry into the entry bits.
    if (uniqueKey != 0) {
        // The tier in bits 0 to 15, the chosen entry in bits 16 to 31.
        const uint32_t index = static_cast<uint32_t>(rewardIndex) + static_cast<uint32_t>(selectIndex) * 65536u;
        if (session) session->SendOperatingGetReward(uniqueKey, index);
    } else if (isNpcExchange) {
        if (session) session->SendGetExchangeItemReward(static_cast<uint32_t>(rewardIndex), static_cast<uint32_t>(selectIndex));
    }
    OnClickClose();
}

void zov_ChooseOneItemView::OnClickClose() {
    // Forgetting the choice means a later confirmation needs a new selection.
    selectIndex = -1;
    SafeClose();
}

bool zov_ChooseOneItemView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickGetReward") OnClickGetReward();
    else if (message == "OnClickClose") OnClickClose();
    else return false;
    return true;
}

// --- zov_ChooseOneItemItemSlot ---

void zov_ChooseOneItemItemSlot::OnReset() {
    UIItemSlot::OnReset();
    uiGameData = GetItemData<CodeShare::UIGameItemData>();
    // Dropped before the null check, so a reused cell without data does not keep the previous
    // item.
    mItem.reset();
    if (!uiGameData) return;
    // Null when the entry holds no Item; quality and icon can still come from the currency, while
    // count and name are skipped.
    mItem = std::dynamic_pointer_cast<Item>(uiGameData->pItem);
    SetQuality();
    SetIcon();
    SetNumLbl();
    SetNameLbl();
}

void zov_ChooseOneItemItemSlot::SetQuality() {
    const ItemPrototype* proto = uiGameData ? ShownPrototype(*uiGameData, mItem.get()) : nullptr;
    if (plaf::Sprite* frame = itemQuality.Get(); frame && proto) frame->spriteName = DataManager::GetQualitySpriteName(proto->itemQuality);
}

void zov_ChooseOneItemItemSlot::SetIcon() {
    const ItemPrototype* proto = uiGameData ? ShownPrototype(*uiGameData, mItem.get()) : nullptr;
    if (proto && itemIcon.Get()) DataManager::GetIconPath(proto->itemIconId, itemIcon.Get(), true);
}

void zov_ChooseOneItemItemSlot::SetNumLbl() {
    if (mItem) plaf::SetText(itemNum, std::to_string(mItem->GetOverlap()));
}

void zov_ChooseOneItemItemSlot::SetNameLbl() {
    if (!mItem) return;
    plaf::SetText(itemName, DataManager::GetItemName(mItem->GetItemTypeID()));
    const ItemPrototype* proto = mItem->GetItemProto();
    DataManager::SetItemQualityLabelColor(itemName.Get(), proto ? proto->itemQuality : 0);
}
