/*
 * Drives a view that raises the append level of a piece of equipment or a wing. A candidate chosen
 * in the grid goes through its tips and is put in as currItem; the view then shows it beside a
 * preview one level higher, with the cost, rate and maximum from the table for its kind. The
 * append click checks the level, the material and the money before it sends one of two requests.
 * The reply ends in NetWorkResp, which rebuilds the candidates and puts the item of the same cell
 * in again. The cost fields and maxLv hold values only once ShowPutIn has filled them.
 */
#include "features/growth/equipment/EquipAppendView.h"

#include <string>

#include "app/MPEventManager.h"
#include "app/StringBuilderManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/WingRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipAppendData.h"
#include "features/growth/equipment/EquipAppendItemSlot.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/text/AttrToStringTools.h"

namespace equipappend {

constexpr uint32_t kPutInFirstText = 13724;   // Text4UI.APPEND_EQUIP_PUT
constexpr uint32_t kAtMaximumText = 6301;     // ScriptText402
constexpr uint32_t kAtMaximumHint = 13722;    // MAX_LEVLE_APPEND
constexpr uint32_t kShortItemText = 10400;    // ScriptText687
constexpr uint32_t kShortMoneyText = 8032;    // OperateActivity_Text33
constexpr uint32_t kSuccessText = 6299;       // ScriptText400
constexpr uint32_t kFailureText = 6304;       // ScriptText405
constexpr uint32_t kCandidatesHint = 13714;   // BLACKSMITH_STRENGTHENING
constexpr uint32_t kNoCandidateHint = 13718;  // NO_EQUIP_APPEND
constexpr uint32_t kAttributeText = 10420;    // ScriptText707

// Joins two classes into one table key: sub class 4 with third class 12 gives 412. Keys stay
// distinct as long as the third class is below 100.
uint32_t AdditionKey(const Item& item) { return item.Get3rdClass() + item.GetSubClass() * 100; }

const EquipAddition* EquipRow(const Item& item) { return DBMgr::Instance().tblEquipAddition->GetEntry(AdditionKey(item)); }

// Wings are looked up by the type id of their wing prototype instead of the class key; an item
// without such a prototype gives null.
const WingAddition* WingRow(const Item& item) {
    const ItemWingPrototype* proto = item.GetWingPrototype();
    return proto ? DBMgr::Instance().tblWingAddition->GetEntry(proto->itemTypeID) : nullptr;
}

// Accepts equipment and wings, except necklaces and rings. ScanCandidates applies it to the hero's
// items when the list is built.
bool IsCandidate(const Item& item, ItemSlotType) {
    const uint32_t cls = item.GetItemClass();
    if (cls != GrowthFlow::kClassEquip && cls != GrowthFlow::kClassWing) return false;
    return !EquipGrowthPanel::IsNecklaceOrRing(item);
}

} // namespace equipappend

void EquipAppendView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) { OnSelectItem(slot, unslot); };
    // The drag callback holds a Ref and resolves it when called, so a drag that ends after the
    // view is gone does nothing.
    EquipGrowthPanel::OnDragEnd(equipItemGrid.Get(), [ref = plaf::Ref<EquipAppendView>(this)] {
        if (EquipAppendView* view = ref.Get()) view->onDragFinished();
    });
}

// Empties the work area but leaves currItem alone, so both callers clear it themselves; otherwise
// OnClickAppend would still act on an item that is no longer shown.
void EquipAppendView::InitComponent() {
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectIndex(-1);
    EquipGrowthPanel::HideCell(currItemSlot.Get());
    EquipGrowthPanel::HideCell(nextItemSlot.Get());
    plaf::SetText(needMoneyLbl, "0");
    plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
    plaf::SetText(appendAttLbl, "");
    EquipGrowthPanel::ClearNeedItems(needItemList, needItemGrid.Get());
}

void EquipAppendView::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(sfxGo, false);
    InitComponent();
    GetEquipItemData();
    // GetEquipItemData sets the hint's text but turns the label on only when there is no
    // candidate, so the reset turns it on for both cases.
    plaf::SetActive(forgingEquLbl, true);
    plaf::SetActive(ruleDes, false);
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(appendBtn, false);
    isShowRule = false;
    currItem = nullptr;
}

void EquipAppendView::GetEquipItemData() {
    itemList.clear();
    // Starting at -1 and adding the number found makes this the last valid index: 3 candidates
    // give 2, none gives -1. Without a storage it also stays -1, which picks the no-candidate hint
    // below.
    equipItemindex = -1;
    const auto record = [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr { return EquipAppendData::Of(item); };
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage())
        equipItemindex += static_cast<int32_t>(
            GrowthFlow::ScanCandidates(*storage, EquipGrowthPanel::kEquipThenBag, equipappend::IsCandidate, record, itemList));
    GrowthFlow::ShowPages(equipItemGrid.Get(), itemList, maxPage);
    if (equipItemindex >= 0) {
        plaf::SetText(forgingEquLbl, TextHooks::ClientText(equipappend::kCandidatesHint));
    } else {
        plaf::SetText(forgingEquLbl, TextHooks::ClientText(equipappend::kNoCandidateHint));
        plaf::SetActive(forgingEquLbl, true);
    }
}

void EquipAppendView::onDragFinished() {
    GrowthFlow::OnDragFinished(EquipGrowthPanel::ScrollViewOf(equipItemGrid.Get()), currentPageIndex, maxPage);
}

// Selecting a cell does not put its item in yet. It only remembers the cell and opens the item's
// tips, whose callback runs itemPut; a cell without a record or item stops here.
void EquipAppendView::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    EquipGrowthPanel::Spin(slot, unslot);
    auto* cell = dynamic_cast<EquipAppendItemSlot*>(slot);
    auto record = cell ? cell->GetItemData<EquipAppendData>() : nullptr;
    if (!record || !record->item) return;
    tempSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    GrowthFlow::PutInThroughTips(record->item, [ref = plaf::Ref<EquipAppendView>(this)] {
        if (EquipAppendView* view = ref.Get()) view->itemPut();
    });
}

void EquipAppendView::itemPut() {
    // tempSlot follows every later selection, while tempSlotT keeps the cell that was really put
    // in. NetWorkResp reads the second, so browsing other candidates while a request is under way
    // does not change which cell is refreshed.
    tempSlotT = tempSlot;
    if (!SetCurrItem(tempSlotT.Get())) return;
    ShowPutIn();
}

// A null slot leaves currItem as it was, but a cell without a record sets it to null before false
// is returned. Callers must not go on to ShowPutIn after false.
bool EquipAppendView::SetCurrItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return false;
    currItem = slot->GetItemData<EquipAppendData>();
    if (!currItem || !currItem->item) return false;
    itemSlotType = currItem->item->GetSlotType();
    itemSlot = currItem->item->GetItemSlot();
    return true;
}

// Needs currItem and its item to be set, as the steps below use them without a test; both callers
// make sure of it through SetCurrItem.
void EquipAppendView::ShowPutIn() {
    SetConsumeTempState(true);
    SetItemSlot();
    if (currItem->item->GetItemClass() == GrowthFlow::kClassWing) GetNeedWingItemData();
    else GetNeedItemData();
    GetAppendData();
    isShowRule = false;
    plaf::SetActive(forgingEquLbl, false);
    plaf::SetActive(consumeTemp, true);
    plaf::SetActive(appendBtn, true);
}

void EquipAppendView::SetItemSlot() {
    // The preview gets its own record because currItem is the very one the list holds: raising the
    // level there would change the candidate as well. At +3 the current cell keeps +3 and the
    // preview shows +4. Both records share the same Item.
    nextItem = CloneEquipAppendData(*currItem);
    ++nextItem->appendLv;
    EquipGrowthPanel::ShowCell(currItemSlot.Get(), currItem);
    EquipGrowthPanel::ShowCell(nextItemSlot.Get(), nextItem);
}

std::shared_ptr<EquipAppendData> EquipAppendView::CloneEquipAppendData(const EquipAppendData& data) {
    return std::make_shared<EquipAppendData>(data.item, data.appendLv);
}

void EquipAppendView::GetAppendData() {
    const std::shared_ptr<inst_item_prop>& prop = currItem->item->GetItemProp();
    // The level comes from the item's property record, not from the list record; a missing record
    // counts as level 0 and blanks the text.
    const uint32_t level = prop ? prop->itemEquipAdditionLevel : 0;
    if (level == 0) {
        plaf::SetText(appendAttLbl, "");
        return;
    }
    const EquipAddition* row = equipappend::EquipRow(*currItem->item);
    if (!row) return;
    // The bonus grows in a straight line with the level: a step of 5 at level 3 gives +15.
    const std::string line = StringBuilderManager::FormatArgsOrKeep(
        "{0}+{1}\n", {FormatArg(AttrToStringTools::GetAttrTypeNameById(row->attId)), FormatArg(row->step * level)}, "append line");
    plaf::SetText(appendAttLbl, TextHooks::ClientText(equipappend::kAttributeText) + line);
}

void EquipAppendView::GetNeedItemData() {
    needItemList.clear();
    const EquipAddition* row = equipappend::EquipRow(*currItem->item);
    if (!row) return;
    // The table's probability is a fraction and is scaled to a percentage first: 0.25 is passed as
    // 25.
    plaf::SetText(successRateLbl, GrowthFlow::RateText(row->probability * 100.0f));
    maxLv = row->maxLevel;
    EquipGrowthPanel::SetNeedItem(needItemList, needItemGrid.Get(), row->itemId, row->itemNum);
    GetNeedMoneyData(*row);
}

// Fills the same fields as GetNeedItemData, only from the wing table, so the level, material and
// money checks work alike for both kinds.
void EquipAppendView::GetNeedWingItemData() {
    needItemList.clear();
    const WingAddition* row = equipappend::WingRow(*currItem->item);
    if (!row) return;
    plaf::SetText(successRateLbl, GrowthFlow::RateText(row->probability * 100.0f));
    maxLv = row->maxLevel;
    EquipGrowthPanel::SetNeedItem(needItemList, needItemGrid.Get(), row->itemId, row->itemNum);
    GetNeedWingMoneyData(*row);
}

void EquipAppendView::GetNeedMoneyData(const EquipAddition& row) {
    // Type and amount are kept as members because CheckNeedMoneyCount compares them with the
    // hero's money at the click, not when the cost is drawn.
    needMoneyType = row.MoneyType;
    needMoneyCount = row.Money;
    EquipGrowthPanel::SetMoney(needMoneyLbl, nullptr, needMoneyType, needMoneyCount);
}

void EquipAppendView::GetNeedWingMoneyData(const WingAddition& row) {
    needMoneyType = row.MoneyType;
    needMoneyCount = row.Money;
    EquipGrowthPanel::SetMoney(needMoneyLbl, nullptr, needMoneyType, needMoneyCount);
}

void EquipAppendView::OnClickAppend() {
    if (!currItem || !currItem->item) {
        GrowthFlow::Prompt(equipappend::kPutInFirstText);
        return;
    }
    // The maximum itself is already refused: with a maximum of 10, an item at +9 passes and one at
    // +10 stops. The cost gives way to a hint, while the button stays visible and repeats the
    // prompt on another click.
    if (currItem->appendLv >= maxLv) {
        GrowthFlow::Prompt(equipappend::kAtMaximumText);
        plaf::SetActive(consumeTemp, false);
        plaf::SetActive(appendBtn, true);
        plaf::SetText(forgingEquLbl, TextHooks::ClientText(equipappend::kAtMaximumHint));
        plaf::SetActive(forgingEquLbl, true);
        return;
    }
    // Each check is paired with the prompt for its failure, and the material stands before the
    // money.
    const GrowthFlow::CostCheck checks[] = {{[this] { return CheckNeedItemCount(); }, equipappend::kShortItemText},
                                            {[this] { return CheckNeedMoneyCount(); }, equipappend::kShortMoneyText}};
    if (!GrowthFlow::RunChecks(checks)) return;
    // Container and slot are read from the item found now, not from the one in the record; if none
    // is found, nothing is sent.
    std::shared_ptr<Item> item = EquipGrowthPanel::PresentItem(currItem->item);
    if (!item) return;
    if (item->GetItemClass() == GrowthFlow::kClassWing) SendWingInfo(item);
    else SendEquipInfo(item);
}

bool EquipAppendView::CheckNeedItemCount() const { return EquipGrowthPanel::HasNeedItems(needItemList); }

bool EquipAppendView::CheckNeedMoneyCount() const { return EquipGrowthPanel::HasMoney(needMoneyType, needMoneyCount); }

// Both requests name the item's present container and slot (`item` is the hero's item now):
// the slot saved at the put-in may hold another item after an arrange or a move.
void EquipAppendView::SendEquipInfo(const std::shared_ptr<Item>& item) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendEquipAppend(item->GetItemSlotType(), item->GetItemSlot(),
                             [ref = plaf::Ref<EquipAppendView>(this)](NetBuffer& reply, int32_t err, bool) {
                                 // A transport error, an unreadable reply or a nonzero result ends
                                 // here without a prompt. The code is read only after the result
                                 // is known to be 0.
                                 if (err != 0) return;
                                 auto read = GrowthFlow::ReadReply(reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_EQUIP_APPEND), false);
                                 if (!read || read->result != 0) return;
                                 // The flicker does not depend on the view, so it is raised even
                                 // if the view has gone since the request; only the refresh needs
                                 // the Ref to resolve.
                                 if (*read->code == 0) EquipGrowthPanel::RaiseFlicker();
                                 if (EquipAppendView* view = ref.Get()) view->NetWorkResp(*read->code);
                             });
}

void EquipAppendView::SendWingInfo(const std::shared_ptr<Item>& item) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendWingAppend(item->GetItemSlotType(), item->GetItemSlot(),
                            [ref = plaf::Ref<EquipAppendView>(this)](NetBuffer& reply, int32_t err, bool) {
                                if (err != 0) return;
                                // The wing reply is read against its own opcode, and again the
                                // code is touched only once the result is 0.
                                auto read = GrowthFlow::ReadReply(reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_WING_ADD), false);
                                if (!read || read->result != 0) return;
                                EquipGrowthPanel::RaiseFlicker();
                                if (EquipAppendView* view = ref.Get()) view->NetWorkResp(*read->code);
                            });
}

// Both outcomes refresh the view. The list is rebuilt before the cell is read again, because the
// old record still holds the level from before the request: after a success at +3 the new record
// says +4 and the preview +5. If the cell no longer holds an item, only the list is renewed.
void EquipAppendView::NetWorkResp(uint8_t errCode) {
    GrowthFlow::Prompt(errCode == 0 ? equipappend::kSuccessText : equipappend::kFailureText);
    GetEquipItemData();
    if (!SetCurrItem(tempSlotT.Get())) return;
    ShowPutIn();
}

void EquipAppendView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void EquipAppendView::OnClickShowRule() {
    // isShowRule still holds the state before the click, which is just the visibility the cost
    // part should get: on the first click it is false, so the cost hides and the rules show.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    const bool atMaximum = currItem && currItem->appendLv >= maxLv;
    // With nothing put in, or at the maximum, there is no cost to return to, so closing the rules
    // brings back the hint instead. This has to follow SetConsumeTempState, which has just hidden
    // the label.
    if (!currItem || atMaximum) {
        plaf::SetActive(consumeTemp, false);
        plaf::SetActive(forgingEquLbl, !isShowRule);
    }
    // At the maximum the button stays even while the rules are open. With nothing put in it
    // appears once they close, and a click then asks for an item.
    plaf::SetActive(appendBtn, atMaximum || !isShowRule);
}

void EquipAppendView::OnClickRefresh() { GetEquipItemData(); }

// Takes the item out again. Dropping currItem makes OnClickAppend ask for an item until the next
// put-in; the candidate list is kept, not rebuilt.
void EquipAppendView::OnClickChance() {
    currItem = nullptr;
    InitComponent();
    plaf::SetText(forgingEquLbl, TextHooks::ClientText(equipappend::kCandidatesHint));
    plaf::SetActive(forgingEquLbl, true);
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(appendBtn, false);
    plaf::SetActive(ruleDes, false);
}

// Cost and rules are never shown together, and the hint label is hidden in both states, so a
// caller that wants the label must turn it on afterwards.
void EquipAppendView::SetConsumeTempState(bool isActive) {
    plaf::SetActive(appendBtn, isActive);
    plaf::SetActive(consumeTemp, isActive);
    plaf::SetActive(ruleDes, !isActive);
    plaf::SetActive(forgingEquLbl, false);
}

bool EquipAppendView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickAppend") OnClickAppend();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickChance") OnClickChance();
    else return false;
    return true;
}
