/*
 * Runs an item and gold exchange as moves between two lists, the bag and the own half, each bound
 * to a grid and bound again after a change. Choosing a cell stores a record, an event then asks
 * for the move, and a count panel steps in for stacks larger than one. After a move the derived
 * window reports the own half. The lock state has no variable of its own: it is whether the
 * confirm marks are active. A check about once a second ends the exchange when the players are too
 * far apart.
 */
#include "features/trade/exchange/RoleExchangeForm.h"

#include <algorithm>
#include <any>

#include "app/AppGame.h"
#include "app/MPEventArgs.h"
#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataInfoSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "hud/PromptBoxMgr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/DecimalParse.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIItemSlot.h"
#include "ui/UIMainLayer.h"
#include "ui/text/MarkupEscape.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"
#include "world/LocatableController.h"
#include "world/Player.h"

namespace {

constexpr uint32_t kExchangeLockedText = 13119;    // the own half is locked
constexpr uint32_t kExchangeTooFarText = 13117;    // the partner walked away
constexpr uint32_t kExchangeOtherLevelText = 10510;
constexpr uint32_t kExchangeGoldCheque = 11;

// Gives null for a null pointer, for a record of another type and for a record without an item, so
// callers can treat all three as an empty cell.
std::shared_ptr<ItemDataInfo> ExchangeRecordOf(const CodeShare::UIItemDataPtr& place) {
    auto record = std::dynamic_pointer_cast<ItemDataInfo>(place);
    return record && record->item ? record : nullptr;
}

// A stack is identified by where it lies and not by its item type, so two stacks of the same item
// stay separate records on both sides.
bool ExchangeSamePlace(const ItemDataInfo& a, const Item& item) {
    return a.item && a.item->GetItemSlotType() == item.GetItemSlotType() && a.item->GetItemSlot() == item.GetItemSlot();
}

// The first non-empty record of the list in the same container and slot as the item.
CodeShare::UIItemDataList::iterator ExchangeFindPlace(CodeShare::UIItemDataList& list, const Item& item) {
    return std::find_if(list.begin(), list.end(), [&item](const CodeShare::UIItemDataPtr& place) {
        const auto record = ExchangeRecordOf(place);
        return record && ExchangeSamePlace(*record, item);
    });
}

CodeShare::UIItemDataList::iterator ExchangeFirstEmpty(CodeShare::UIItemDataList& list) {
    return std::find_if(list.begin(), list.end(), [](const CodeShare::UIItemDataPtr& place) { return ExchangeRecordOf(place) == nullptr; });
}

// Takes `count` off the stack's record in the list (the record goes when nothing is left).
void ExchangeTakeFrom(CodeShare::UIItemDataList& list, const Item& item, uint32_t count) {
    const auto place = ExchangeFindPlace(list, item);
    if (place == list.end()) return;
    const auto record = ExchangeRecordOf(*place);
    // Taking 2 from a record of 5 leaves 3; taking 5 or more erases it. The comparison comes first
    // because the unsigned count would wrap below zero.
    if (count >= record->itemCount) list.erase(place);
    else record->itemCount -= count;
}

void ExchangeBind(const plaf::Ref<CodeShare::UIItemGrid>& grid, CodeShare::UIItemDataList& list) {
    if (CodeShare::UIItemGrid* g = grid.Get()) g->DataProvider(&list);
}

void ExchangeShowTips(const std::shared_ptr<Item>& item, CodeShare::TipsOpenType openType) {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(item, openType);
}

} // namespace

std::string TradeGoldText(int64_t gold) {
    const bool negative = gold < 0;
    // Subtracting in unsigned arithmetic also gives the right magnitude for the smallest int64_t,
    // whose signed negation would overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(gold) : static_cast<uint64_t>(gold);
    const std::string digits = std::to_string(magnitude);
    std::string text = negative ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // With 12345 there are five digits; at i = 2 three remain, so the comma goes there and the
        // result is "12,345". The test i > 0 prevents a leading comma for lengths such as 3 or 6.
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

// --- creation and opening ---

void RoleExchangeForm::Awake() {
    TableForm::Awake();
    ItemPageGrid::OnSelect(myItemGrid.Get(), *this, &RoleExchangeForm::OnSelectMyItem);
    ItemPageGrid::OnSelect(bagItemGrid.Get(), *this, &RoleExchangeForm::OnSelectBagItem);
    ItemPageGrid::OnSelect(otherItemGrid.Get(), *this, &RoleExchangeForm::OnSelectOtherItem);
    ItemPageGrid::OnDragFinished(bagItemGrid.Get(), *this, [this] { onDragFinished(); });
    // The input field's callback finds the form through this Ref instead of a raw pointer, and
    // does nothing when the Ref is empty.
    const plaf::Ref<RoleExchangeForm> self(this);
    if (plaf::InputField* field = moneyInput.Get())
        field->onChange.push_back([self](const std::string&) {
            if (RoleExchangeForm* form = self.Get()) form->OnClickMoneyCountChange();
        });
    const std::vector<uint32_t> range = DataManager::GetGlobalValueU32Vals(global_value_Id::PlayerTradingLevelRange);
    // Only the first value of the row is used. An empty row gives 0, and then any gap between the
    // players ends the exchange.
    maxTradeDistance = range.empty() ? 0 : range[0];
}

void RoleExchangeForm::SetupArg(const CodeShare::FormParamterPtr& p) {
    TableForm::SetupArg(p);
    // Cleared before the arguments are read, so a window opened without a partner does not keep
    // the last one. The Ref serves the name labels at opening, while the id is looked up afresh at
    // each distance check.
    otherPlayer = plaf::Ref<LocatableController>();
    otherGuid = ObjGUID::ObjGUID_NULL;
    if (!p) return;
    if (const auto* partner = CodeShare::ArgAs<LocatableController*>(p->mArg0); partner && *partner) {
        otherPlayer = plaf::Ref<LocatableController>(*partner);
        otherGuid = (*partner)->Guid;
    }
}

void RoleExchangeForm::OnOpen() {
    TableForm::OnOpen();
    // InitComponent must come first: it empties the lists and labels that the next two calls fill.
    InitComponent();
    GetBagItemData();
    GetOtherPlayerData();
    nextTime = plaf::Time::Now() + 1;
}

void RoleExchangeForm::InitComponent() {
    otherItemList.clear();
    myItemList.clear();
    bagItemList.clear();
    otherLockItemList.clear();
    myLockItemList.clear();
    // The minimum cell count is set before the lists are bound below, so the first binding already
    // has it.
    for (const auto* grid : {&otherItemGrid, &myItemGrid})
        if (CodeShare::UIItemGrid* g = grid->Get()) g->AutoFillNullObj = kHalfCells;
    ExchangeBind(otherItemGrid, otherItemList);
    ExchangeBind(myItemGrid, myItemList);
    ExchangeBind(bagItemGrid, bagItemList);
    for (const auto* label : {&otherName, &otherWarAlliance, &otherLv}) plaf::SetText(*label, "");
    plaf::SetText(otherMoney, "0");
    plaf::SetText(myMoney, "0");
    if (plaf::InputField* field = moneyInput.Get()) field->SetValue("0");
    // Hiding the two marks is what unlocks both halves, because IsOwnLocked and IsOtherLocked read
    // nothing else.
    plaf::SetActive(otherConfirmTipsObj, false);
    plaf::SetActive(myConfirmTipsObj, false);
    if (CodeShare::UIItemCountInput* input = itemCountInput.Get()) {
        input->minValue(1);
        input->CurValue(1);
    }
    plaf::SetActive(selectItemCountPanel, false);
    plaf::SetActive(selectMoneyCountPanel, false);
    plaf::SetActive(confirmBtn, true);
    plaf::SetActive(cancelBtn, false);
    step = kStepNone;
    // Cleared after the grids were bound, since binding may choose a cell and leave a record of it
    // here.
    selectBagItem = selectItem = nullptr;
    otherItem = nullptr;
}

void RoleExchangeForm::GetOtherPlayerData() {
    const LocatableController* partner = otherPlayer.Get();
    const Player* player = partner ? partner->GetLocatable<Player>() : nullptr;
    if (!player) return;
    // Player and gang names are free text; unescaped, characters in them could be read as label
    // markup.
    plaf::SetText(otherName, EscapeMarkup(player->Name()));
    plaf::SetText(otherWarAlliance, EscapeMarkup(player->GangName()));
    plaf::SetText(otherLv, DataManager::GetText4UI(kExchangeOtherLevelText, {player->Level()}));
}

// --- the bag ---

bool RoleExchangeForm::SortItemList(const CodeShare::UIItemDataPtr& left, const CodeShare::UIItemDataPtr& right) {
    const auto a = ExchangeRecordOf(left), b = ExchangeRecordOf(right);
    // Two empty records compare false both ways, as do two with the same binding. A sort needs
    // this strict order, and the stable sort then keeps their existing sequence.
    if (!a || !b) return a && !b;
    return !a->item->IsItemBinding() && b->item->IsItemBinding();
}

void RoleExchangeForm::GetBagItemData() {
    bagItemList.clear();
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const uint32_t capacity = storage ? storage->GetBagCapacity() : 0;
    // Without a storage both numbers are 0, so the loop and the padding do nothing and the storage
    // pointer is not used.
    const uint32_t end = storage ? storage->GetBagWalkEnd() : 0;
    for (uint32_t slot = 0; slot < end; ++slot) {
        std::shared_ptr<Item> item = storage->GetBagItem(slot);
        // Bound items and items that cannot be sold are left out of the list entirely, so they
        // can't be chosen for the exchange.
        if (!item || item->IsItemBinding() || !item->CanSell()) continue;
        const uint32_t count = item->GetItemAmount();
        bagItemList.push_back(std::make_shared<ItemDataInfo>(std::move(item), count));
    }
    // Records of equal rank stay in slot order. Empty records then fill the list up to the
    // capacity: 7 usable stacks in a bag of 40 get 33 empty cells, so the pages cover the whole
    // bag.
    std::stable_sort(bagItemList.begin(), bagItemList.end(), &RoleExchangeForm::SortItemList);
    while (bagItemList.size() < capacity) bagItemList.push_back(std::make_shared<ItemDataInfo>());
    maxPage = ItemPageGrid::BindPages(bagItemGrid.Get(), bagItemList);
    if (CodeShare::UIItemGrid* grid = bagItemGrid.Get()) grid->ResetScrollViewPosition();
    currentPageIndex = 0;
    ItemPageGrid::BindMarkers(selectItemGrid.Get(), maxPage, currentPageIndex);
}

void RoleExchangeForm::onDragFinished() {
    if (ItemPageGrid::SnapAfterDrag(bagItemGrid.Get(), currentPageIndex, maxPage))
        if (CodeShare::UIItemGrid* markers = selectItemGrid.Get()) markers->SelectItemSlot(currentPageIndex);
}

void RoleExchangeForm::GetOtherItemData() {
    // Both lists point to the same records. The grid needs a list of the base type, while
    // otherLockItemList keeps the item type.
    otherItemList.assign(otherLockItemList.begin(), otherLockItemList.end());
    ExchangeBind(otherItemGrid, otherItemList);
}

std::vector<std::shared_ptr<ItemDataInfo>> RoleExchangeForm::OfferOf(const MPEventArgs& args) {
    std::vector<std::shared_ptr<ItemDataInfo>> list;
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, so an
    // unexpected parameter ends up as an empty offer.
    const auto* offers = args.m_Params.empty() ? nullptr : std::any_cast<std::vector<ItemDataInfo>>(&args.m_Params[0]);
    if (offers)
        for (const ItemDataInfo& offer : *offers)
            if (offer.item) list.push_back(std::make_shared<ItemDataInfo>(offer.item, offer.itemCount));
    return list;
}

void RoleExchangeForm::ShowOtherHalf(std::vector<std::shared_ptr<ItemDataInfo>> list, const std::string& goldText) {
    // The report replaces the whole half and is not merged, so an empty list clears what was
    // shown.
    otherLockItemList = std::move(list);
    plaf::SetText(otherMoney, goldText);
    GetOtherItemData();
}

// --- choosing cells ---

void RoleExchangeForm::OnSelectBagItem(CodeShare::UIItemSlot* cell) {
    qir_ItemDataInfoSlot::TurnChosen(cell, mLastBagCell);
    // An empty cell clears the choice, and CheckMove then has nothing to move. The move itself
    // does not start here but with the ROLE_TRADE_PUT_ITEM event.
    selectBagItem = cell ? ExchangeRecordOf(cell->GetItemData<CodeShare::UIItemData>()) : nullptr;
    if (!selectBagItem) return;
    if (CodeShare::UIItemCountInput* input = itemCountInput.Get()) input->maxValue(selectBagItem->itemCount);
    ExchangeShowTips(selectBagItem->item, CodeShare::TipsOpenType::RoleTradePut);
}

void RoleExchangeForm::OnSelectMyItem(CodeShare::UIItemSlot* cell) {
    qir_ItemDataInfoSlot::TurnChosen(cell, mLastMyCell);
    selectItem = cell ? ExchangeRecordOf(cell->GetItemData<CodeShare::UIItemData>()) : nullptr;
    if (!selectItem) return;
    if (CodeShare::UIItemCountInput* input = itemCountInput.Get()) input->maxValue(selectItem->itemCount);
    ExchangeShowTips(selectItem->item, CodeShare::TipsOpenType::RoleTradeOut);
}

void RoleExchangeForm::OnSelectOtherItem(CodeShare::UIItemSlot* cell) {
    qir_ItemDataInfoSlot::TurnChosen(cell, mLastOtherCell);
    const auto record = cell ? ExchangeRecordOf(cell->GetItemData<CodeShare::UIItemData>()) : nullptr;
    // Only the item is kept, for its tips; nothing on the other half can be moved from this side.
    otherItem = record ? record->item : nullptr;
    if (otherItem) ExchangeShowTips(otherItem, CodeShare::TipsOpenType::None);
}

// --- moving stacks ---

bool RoleExchangeForm::IsOwnLocked() const {
    const plaf::GameObject* tips = myConfirmTipsObj.Get();
    // A mark that is absent from the template counts as unlocked.
    return tips && tips->ActiveSelf();
}

bool RoleExchangeForm::IsOtherLocked() const {
    const plaf::GameObject* tips = otherConfirmTipsObj.Get();
    return tips && tips->ActiveSelf();
}

void RoleExchangeForm::CheckMove(const std::shared_ptr<ItemDataInfo>& chosen, int32_t moveStep) {
    // The lock is tested before the choice, so the player gets the prompt even with nothing
    // chosen. Gold has the same test in OnClickShowSelectMoneyPanel.
    if (IsOwnLocked()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kExchangeLockedText, true);
        return;
    }
    if (!chosen) return;
    // Remembered for OnClickConfirmItemCount, which runs later and has no other way to know the
    // direction.
    step = moveStep;
    // A single item leaves no amount to ask for, so it moves at once without the panel.
    if (chosen->itemCount == 1) {
        if (moveStep == kStepPut) PutItem(chosen);
        else OutItem(chosen);
        return;
    }
    plaf::SetActive(selectItemCountPanel, true);
    plaf::SetText(selectItemName, DataManager::GetItemName(chosen->item->GetItemTypeID()));
}

void RoleExchangeForm::CheckPutItem() { CheckMove(selectBagItem, kStepPut); }
void RoleExchangeForm::CheckTakeOutItem() { CheckMove(selectItem, kStepTakeOut); }

void RoleExchangeForm::OnClickConfirmItemCount() {
    const std::shared_ptr<ItemDataInfo>& chosen = step == kStepPut ? selectBagItem : selectItem;
    const CodeShare::UIItemCountInput* input = itemCountInput.Get();
    if (chosen && input && input->CurValue() > 0) {
        // The entry is capped by the stack, so 12 typed for a stack of 5 moves 5. Taking the
        // minimum in 64 bits first means the cast to 32 bits loses nothing.
        const auto count = static_cast<uint32_t>(std::min<uint64_t>(input->CurValue(), chosen->itemCount));
        // A new record carries the part to move; the stack's own record keeps its full count until
        // ExchangeTakeFrom lowers it.
        auto record = std::make_shared<ItemDataInfo>(chosen->item, count);
        if (step == kStepPut) PutItem(record);
        else if (step == kStepTakeOut) OutItem(record);
    }
    // The panel closes even when nothing was moved, and its count goes back to 1.
    OnClickCloseItemCountPanel();
}

void RoleExchangeForm::OnClickCloseItemCountPanel() {
    if (CodeShare::UIItemCountInput* input = itemCountInput.Get()) input->CurValue(1);
    plaf::SetActive(selectItemCountPanel, false);
}

void RoleExchangeForm::PutItem(const std::shared_ptr<ItemDataInfo>& chosen) {
    // Held here: re-binding a grid may choose another cell, which replaces the chosen record.
    const std::shared_ptr<ItemDataInfo> record = chosen;
    if (!record || !record->item) return;
    const Item& item = *record->item;
    const auto own = ExchangeFindPlace(myItemList, item);
    const auto empty = ExchangeFirstEmpty(myItemList);
    // Asked before the bag is changed, so a refusal leaves both sides as they were. A stack
    // already on the own half needs no new cell and skips the question.
    if (own == myItemList.end() && empty == myItemList.end() && !AppendToFullHalf()) return;
    const uint32_t moved = record->itemCount;
    // With 10 in the bag, putting 4 leaves 6 there and 4 on the own half; putting 3 more leaves 3
    // and raises the same record to 7. Both positions found above lie in myItemList, so this
    // change to bagItemList keeps them valid.
    ExchangeTakeFrom(bagItemList, item, moved);
    ExchangeBind(bagItemGrid, bagItemList);
    if (own != myItemList.end()) ExchangeRecordOf(*own)->itemCount += moved;
    else if (empty != myItemList.end()) *empty = std::make_shared<ItemDataInfo>(record->item, moved);
    else myItemList.push_back(std::make_shared<ItemDataInfo>(record->item, moved));
    ExchangeBind(myItemGrid, myItemList);
    SendTradeItemRefresh();
}

void RoleExchangeForm::OutItem(const std::shared_ptr<ItemDataInfo>& chosen) {
    // This copy keeps the record and its item alive while the lists drop theirs and a binding may
    // replace the selection.
    const std::shared_ptr<ItemDataInfo> record = chosen;
    if (!record || !record->item) return;
    const Item& item = *record->item;
    const uint32_t moved = record->itemCount;
    ExchangeTakeFrom(myItemList, item, moved);
    ExchangeBind(myItemGrid, myItemList);
    // The returned part joins the rest of its stack when some is still in the bag. If the whole
    // stack had been moved, its record is gone and an empty cell or a new one takes it.
    if (const auto bag = ExchangeFindPlace(bagItemList, item); bag != bagItemList.end()) ExchangeRecordOf(*bag)->itemCount += moved;
    else if (const auto empty = ExchangeFirstEmpty(bagItemList); empty != bagItemList.end())
        *empty = std::make_shared<ItemDataInfo>(record->item, moved);
    else bagItemList.push_back(std::make_shared<ItemDataInfo>(record->item, moved));
    // A stack returned to a cell further back is brought in front of the empty ones again.
    std::stable_sort(bagItemList.begin(), bagItemList.end(), &RoleExchangeForm::SortItemList);
    ExchangeBind(bagItemGrid, bagItemList);
    SendTradeItemRefresh();
}

void RoleExchangeForm::CollectOwnHalf() {
    // The collected pointers are shared with the half and not copies, so later count changes show
    // through them; added or removed stacks need a new collection.
    myLockItemList.clear();
    for (const auto& place : myItemList)
        if (auto record = ExchangeRecordOf(place)) myLockItemList.push_back(std::move(record));
}

// --- gold ---

void RoleExchangeForm::OnClickShowSelectMoneyPanel() {
    if (IsOwnLocked()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kExchangeLockedText, true);
        return;
    }
    plaf::SetActive(selectMoneyCountPanel, true);
}

void RoleExchangeForm::OnClickMoneyCountChange() {
    plaf::InputField* field = moneyInput.Get();
    if (!field) return;
    // Text that does not parse as a number counts as 0.
    const int64_t typed = CodeShare::ParseDecimal<int64_t>(field->Value()).value_or(0);
    // The limit is the hero's own gold: with 500 owned, 800 typed becomes 500. The inner max keeps
    // the upper bound from falling below 0, which std::clamp does not allow.
    moneyCount = std::clamp<int64_t>(typed, 0, std::max<int64_t>(Hero::Instance().GetCheque(kExchangeGoldCheque), 0));
    field->SetValue(std::to_string(moneyCount));
}

void RoleExchangeForm::OnClickConfirmMoneyCount() {
    // The amount has to be kept first, because closing the panel resets moneyCount to 0. The
    // report after it reads the kept gold.
    KeepOwnGold(moneyCount);
    OnClickCancelSelectMoney();
    SendTradeItemRefresh();
    AfterOwnGoldReported();
}

void RoleExchangeForm::OnClickCancelSelectMoney() {
    moneyCount = 0;
    if (plaf::InputField* field = moneyInput.Get()) field->SetValue("0");
    plaf::SetActive(selectMoneyCountPanel, false);
}

// --- locking ---

void RoleExchangeForm::ShowOwnLock(bool locked) {
    plaf::SetActive(myConfirmTipsObj, locked);
    plaf::SetActive(confirmBtn, !locked);
    plaf::SetActive(cancelBtn, locked);
}

void RoleExchangeForm::OnClickLockTrade() {
    // Collected first, since CanLock and SendLock may work from myLockItemList.
    CollectOwnHalf();
    if (!CanLock()) return;
    SendLock();
    // The mark must be on before the check below, which reads it. If the partner locked earlier,
    // this is where both locks are noticed.
    ShowOwnLock(true);
    CheckBothSidesTradeState();
}

void RoleExchangeForm::OnClickCancel() {
    // Only the own lock is withdrawn here; the partner's mark changes through events.
    SendUnlock();
    ShowOwnLock(false);
}

void RoleExchangeForm::CheckBothSidesTradeState() {
    if (IsOwnLocked() && IsOtherLocked()) OnBothLocked();
}

void RoleExchangeForm::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

void RoleExchangeForm::CloseWindow() { CloseSelf(true); }

// --- events and the distance ---

void RoleExchangeForm::OnMPEventHandler(const MPEventArgs& args) {
    // The base class sees each event before this form acts on it.
    TableForm::OnMPEventHandler(args);
    switch (args.Type) {
    case MPETypes::OnItemHandler: {
        // The server learns of the emptied half too; the stacks it held may be gone.
        const bool offered = std::any_of(myItemList.begin(), myItemList.end(), [](const auto& place) { return ExchangeRecordOf(place) != nullptr; });
        myItemList.clear();
        ExchangeBind(myItemGrid, myItemList);
        // Read again from the storage, so the stacks taken off the own half reappear with their
        // current amounts.
        GetBagItemData();
        if (offered) SendTradeItemRefresh();
        break;
    }
    case MPETypes::ROLE_TRADE_PUT_ITEM: CheckPutItem(); break;
    case MPETypes::ROLE_TRADE_TAKE_OUT: CheckTakeOutItem(); break;
    default: break;
    }
}

void RoleExchangeForm::OnFrame() {
    TableForm::OnFrame();
    if (!IsFormShow() || plaf::Time::Now() < nextTime) return;
    // Counted from now and not from the last due time, so a long pause leads to one check and not
    // a series.
    nextTime = plaf::Time::Now() + 1;
    CheckDistance();
}

void RoleExchangeForm::CheckDistance() {
    AppGame* app = AppGame::Instance();
    if (!app || otherGuid == ObjGUID::ObjGUID_NULL) return;
    const LocatableController* partner = app->GetLocatableController(otherGuid);
    const LocatableController* hero = app->GetLocatableController(Hero::Instance().Guid());
    // While either player's controller can't be found the distance is unknown, and the exchange
    // stays open until a later check.
    if (!partner || !hero) return;
    // The limit itself is still allowed: with a maximum of 10, a gap of 10 stays and 10.5 ends the
    // exchange.
    if ((partner->PositionReal() - hero->PositionReal()).Magnitude() <= static_cast<float>(maxTradeDistance)) return;
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kExchangeTooFarText, true);
    EndForDistance();
}

bool RoleExchangeForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    using Click = void (RoleExchangeForm::*)();
    // Maps the message names sent by the buttons to methods. Calls through these pointers are
    // virtual, so OnClickConfirm, OnClickClose and OnClickRefreshBag reach the derived window's
    // versions.
    static constexpr std::pair<std::string_view, Click> kClicks[] = {
        {"OnClickShowSelectMoneyPanel", &RoleExchangeForm::OnClickShowSelectMoneyPanel},
        {"OnClickMoneyCountChange", &RoleExchangeForm::OnClickMoneyCountChange},
        {"OnClickConfirmMoneyCount", &RoleExchangeForm::OnClickConfirmMoneyCount},
        {"OnClickCancelSelectMoney", &RoleExchangeForm::OnClickCancelSelectMoney},
        {"OnClickLockTrade", &RoleExchangeForm::OnClickLockTrade},
        {"OnClickConfirm", &RoleExchangeForm::OnClickConfirm},
        {"OnClickCancel", &RoleExchangeForm::OnClickCancel},
        {"OnClickConfirmItemCount", &RoleExchangeForm::OnClickConfirmItemCount},
        {"OnClickCloseItemCountPanel", &RoleExchangeForm::OnClickCloseItemCountPanel},
        {"OnClickRefreshBag", &RoleExchangeForm::OnClickRefreshBag},
        {"OnClickOpenExpandBag", &RoleExchangeForm::OnClickOpenExpandBag},
        {"OnClickClose", &RoleExchangeForm::OnClickClose},
    };
    for (const auto& [name, click] : kClicks)
        if (message == name) {
            (this->*click)();
            return true;
        }
    // An unknown name is reported as not handled.
    return false;
}
