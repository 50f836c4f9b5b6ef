/*
 * Carries the work common to two forge tabs: it scans the hero's items for candidates, shows costs
 * and rate, and sends the request. The derived tab decides through virtual methods what a
 * candidate is, which item is put in and what rate a row has. Selection reaches the tab's
 * OnSelectItem; a confirmed cell comes back through PutInChosen, and a reply through NetWorkResp.
 * SetNeedItem and SetNeedMoney store the costs that SendRequest later checks, so they have to run
 * for the current item before a request is sent.
 */
#include "features/growth/equipment/EquipRegenerateViewBase.h"

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/rows/GrowthRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace {

constexpr uint32_t kShortItemText = 10400;   // ScriptText687
constexpr uint32_t kShortMoneyText = 8032;   // OperateActivity_Text33

} // namespace

void EquipRegenerateViewBase::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) { OnSelectItem(slot, unslot); };
    // The callback holds a Ref and tests it, so a drag that ends after the view is gone does
    // nothing.
    EquipGrowthPanel::OnDragEnd(equipItemGrid.Get(), [ref = plaf::Ref<EquipRegenerateViewBase>(this)] {
        if (EquipRegenerateViewBase* view = ref.Get()) view->onDragFinished();
    });
}

void EquipRegenerateViewBase::InitComponent() {
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectIndex(-1);
    plaf::SetText(needMoneyLbl, "0");
    plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
    plaf::SetText(regenerateAttLbl, "");
    EquipGrowthPanel::ClearNeedItems(needItemList, needItemGrid.Get());
}

// InitComponent is virtual, so the tab's own cells are emptied here too. The hint label gets its
// text in GetEquipItemData and is then shown whether or not candidates were found.
void EquipRegenerateViewBase::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(sfxGo, false);
    InitComponent();
    GetEquipItemData();
    plaf::SetActive(forgingEquLbl, true);
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(ruleDes, false);
    isShowRule = false;
    ClearCurrItem();
}

void EquipRegenerateViewBase::GetEquipItemData() {
    itemList.clear();
    // Starting at -1 turns the scan's result into a last index: a result of 3 gives 2, while 0, or
    // no storage at all, leaves -1 and selects the no-candidate hint below.
    equipItemindex = -1;
    const auto candidate = [this](const Item& item, ItemSlotType) { return IsCandidate(item); };
    const auto record = [this](const std::shared_ptr<Item>& item) { return CandidateRecord(item); };
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage())
        equipItemindex += static_cast<int32_t>(
            GrowthFlow::ScanCandidates(*storage, EquipGrowthPanel::kEquipThenBag, candidate, record, itemList));
    GrowthFlow::ShowPages(equipItemGrid.Get(), itemList, maxPage);
    if (equipItemindex >= 0) {
        plaf::SetText(forgingEquLbl, TextHooks::ClientText(mTexts.candidates));
    } else {
        plaf::SetText(forgingEquLbl, TextHooks::ClientText(mTexts.noCandidate));
        // This branch alone forces the label on. With candidates present its visibility is left as
        // it was, so a refresh while an item is put in does not bring the hint back over the cost
        // panel.
        plaf::SetActive(forgingEquLbl, true);
    }
}

void EquipRegenerateViewBase::onDragFinished() {
    GrowthFlow::OnDragFinished(EquipGrowthPanel::ScrollViewOf(equipItemGrid.Get()), currentPageIndex, maxPage);
}

void EquipRegenerateViewBase::SetNeedItem(uint32_t itemId, uint32_t itemCount) {
    EquipGrowthPanel::SetNeedItem(needItemList, needItemGrid.Get(), itemId, itemCount);
}

void EquipRegenerateViewBase::SetNeedMoney(uint32_t moneyType, uint32_t count) {
    // Kept besides being drawn, because CheckNeedMoneyCount compares these two fields when the
    // request is made.
    needMoneyType = moneyType;
    needMoneyCount = count;
    EquipGrowthPanel::SetMoney(needMoneyLbl, &needMoenyIcon, needMoneyType, needMoneyCount);
}

bool EquipRegenerateViewBase::CheckNeedItemCount() const { return EquipGrowthPanel::HasNeedItems(needItemList); }

bool EquipRegenerateViewBase::CheckNeedMoneyCount() const {
    return EquipGrowthPanel::HasMoney(needMoneyType, needMoneyCount);
}

void EquipRegenerateViewBase::SendRequest(const std::shared_ptr<Item>& held, Request request, uint32_t opcode) {
    const GrowthFlow::CostCheck checks[] = {{[this] { return CheckNeedItemCount(); }, kShortItemText},
                                            {[this] { return CheckNeedMoneyCount(); }, kShortMoneyText}};
    if (!GrowthFlow::RunChecks(checks)) return;
    // The slot type and slot sent below are read from the hero's present item, as `held` was taken
    // when the item was put in and may be out of date.
    std::shared_ptr<Item> item = EquipGrowthPanel::PresentItem(held);
    GameSession* session = GameSession::Instance();
    if (!item || !session) return;
    (session->*request)(item->GetItemSlotType(), item->GetItemSlot(),
                        [ref = plaf::Ref<EquipRegenerateViewBase>(this), opcode](NetBuffer& reply, int32_t err, bool) {
                            if (err != 0) return;
                            auto read = GrowthFlow::ReadReply(reply, opcode, false);
                            // Two values are tested in turn: a nonzero result drops the reply, and
                            // only then is the code read. A nonzero code still goes on to
                            // NetWorkResp, where it becomes the failure prompt.
                            if (!read || read->result != 0) return;
                            // Raised before the view is looked up, so a success flickers even if
                            // the tab has gone meanwhile.
                            if (*read->code == 0) EquipGrowthPanel::RaiseFlicker();
                            if (EquipRegenerateViewBase* view = ref.Get()) view->NetWorkResp(*read->code);
                        });
}

void EquipRegenerateViewBase::PromptOutcome(uint8_t errCode) const {
    GrowthFlow::Prompt(errCode == 0 ? mTexts.success : mTexts.failure);
}

void EquipRegenerateViewBase::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EQUIPREGENERATE) {
        // regenerateT is null until an item with a row was put in, and the event is then ignored.
        // The row's percent is scaled for RateText: 12.5 is passed as 1250.
        if (regenerateT) plaf::SetText(successRateLbl, GrowthFlow::RateText(RatePercent(*regenerateT) * 100.0f));
    } else if (args.Type == MPETypes::EXPAND_BAG_CLOSE) {
        Dirty(false);
    }
}

// SetConsumeTempState gets the flag's old value. From false, the first click hides the costs,
// shows the rule and sets the flag to true; the second reverses this. With no item put in there
// are no costs to return to, so the second click shows the hint instead.
void EquipRegenerateViewBase::OnClickShowRule() {
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    if (HasCurrItem()) return;
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(forgingEquLbl, !isShowRule);
}

void EquipRegenerateViewBase::OnClickRefresh() { GetEquipItemData(); }

void EquipRegenerateViewBase::SetConsumeTempState(bool isActive) {
    plaf::SetActive(consumeTemp, isActive);
    plaf::SetActive(ruleDes, !isActive);
    plaf::SetActive(forgingEquLbl, false);
}

// With no cell confirmed yet tempSlotT is empty, SetItemSlot answers false and the panel stays as
// it is.
void EquipRegenerateViewBase::PutInChosen() {
    if (SetItemSlot(tempSlotT.Get())) ShowPutIn();
}

bool EquipRegenerateViewBase::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickChance") OnClickChance();
    else if (message == "OnClickOpenTips") OnClickOpenTips();
    else return false;
    return true;
}
