/*
 * Runs one forge tab on top of EquipRegenerateViewBase, from the choice of a cell to the server's
 * answer. A click on a candidate keeps its cell in tempSlot and opens the tips; confirming there
 * copies it to tempSlotT and calls the base's PutInChosen, which calls back SetItemSlot and then
 * ShowPutIn. currItem is the item put in, and the request is built from it. After a reply the
 * candidates are scanned again and the cell in tempSlotT is put in once more, so that the panel is
 * filled afresh.
 */
#include "features/growth/equipment/EquipRegenerateView.h"

#include "data/rows/GrowthRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/growth/equipment/EquipRegenerateRows.h"
#include "features/items/Item.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/records/inst_item_prop.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace equipregenerate {

constexpr uint32_t kSuccessText = 10401;
constexpr uint32_t kFailureText = 10402;
constexpr uint32_t kCandidatesHint = 13715;
constexpr uint32_t kNoCandidateHint = 13719;

bool IsRegenerateCandidate(const Item& item) {
    if (item.GetItemClass() != GrowthFlow::kClassEquip) return false;
    return !EquipGrowthPanel::IsNecklaceOrRing(item);
}

} // namespace equipregenerate

// The four numbers fill Texts by position: success, failure, candidates, noCandidate. All are
// uint32_t, so a swapped pair would still compile and show the wrong text.
EquipRegenerateView::EquipRegenerateView()
    : EquipRegenerateViewBase(
          {equipregenerate::kSuccessText, equipregenerate::kFailureText, equipregenerate::kCandidatesHint, equipregenerate::kNoCandidateHint}) {}

bool EquipRegenerateView::IsCandidate(const Item& item) const { return equipregenerate::IsRegenerateCandidate(item); }

// The item itself serves as the grid's record, without a wrapper, which is why OnSelectItem and
// SetItemSlot can read a cell back with GetItemData<Item>.
CodeShare::UIItemDataPtr EquipRegenerateView::CandidateRecord(const std::shared_ptr<Item>& item) const { return item; }

float EquipRegenerateView::RatePercent(const EquipRegenerate& row) const { return row.zsPercent; }

void EquipRegenerateView::InitComponent() {
    EquipRegenerateViewBase::InitComponent();
    EquipGrowthPanel::HideCell(currItemSlot.Get());
}

void EquipRegenerateView::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    EquipGrowthPanel::Spin(slot, unslot);
    std::shared_ptr<Item> item = slot ? slot->GetItemData<Item>() : nullptr;
    if (!item) return;
    // tempSlot follows the click before anything is confirmed. Writing tempSlotT here would be
    // wrong: with cell A put in and the tips of cell B merely open, a reply would then put in B.
    tempSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    GrowthFlow::PutInThroughTips(item, [ref = plaf::Ref<EquipRegenerateView>(this)] {
        if (EquipRegenerateView* view = ref.Get()) view->itemPut();
    });
}

void EquipRegenerateView::itemPut() {
    tempSlotT = tempSlot;
    PutInChosen();
}

void EquipRegenerateView::ShowPutIn() {
    GetRegenerateData();
    plaf::SetActive(forgingEquLbl, false);
    plaf::SetActive(consumeTemp, true);
    plaf::SetActive(ruleDes, false);
}

bool EquipRegenerateView::SetItemSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return false;
    currItem = slot->GetItemData<Item>();
    // currItem is already overwritten at this point, so an empty cell leaves no item put in, while
    // a null slot returned earlier and kept the old one.
    if (!currItem) return false;
    EquipGrowthPanel::ShowCell(currItemSlot.Get(), currItem);
    return true;
}

void EquipRegenerateView::GetRegenerateData() {
    const std::shared_ptr<inst_item_prop>& prop = currItem->GetItemProp();
    // Without a prop the value is 0, and the attribute line below needs a value above 0, so a null
    // prop is not dereferenced there.
    const float value = prop ? prop->itemEquipRegenerateAttrVal : 0.0f;
    if (value == 0) plaf::SetText(regenerateAttLbl, "");
    const EquipRegenerate* row = EquipRegenerateRows::RegenerateRowOf(*currItem);
    if (!row) return;
    // Set before the need cells are filled: the rate is drawn from regenerateT when the
    // EQUIPREGENERATE event arrives, and must find this item's row.
    regenerateT = std::make_shared<const EquipRegenerate>(*row);
    if (value > 0)
        plaf::SetText(regenerateAttLbl,
                          EquipRegenerateRows::AttributeLine(*row, prop->itemEquipRegenerateAttrIdx, value).value_or(""));
    GetNeedItemData(*row);
    GetNeedMoneyData(*row);
}

void EquipRegenerateView::GetNeedItemData(const EquipRegenerate& row) { SetNeedItem(row.zsItem, row.zsNum); }

void EquipRegenerateView::GetNeedMoneyData(const EquipRegenerate& row) { SetNeedMoney(row.zsMoneyType, row.zsMoney); }

void EquipRegenerateView::OnClickRegenerate() {
    if (!currItem) return;
    // The method and the opcode go together, since the reply is read against this opcode.
    SendRequest(currItem, &GameSession::SendEquipRegenerate, static_cast<uint32_t>(GAME_OPCODE::CMSG_EQUIP_REGENERATE));
}

void EquipRegenerateView::NetWorkResp(uint8_t errCode) {
    PromptOutcome(errCode);
    // The grid is refilled first because PutInChosen takes whatever item the cell holds at that
    // moment.
    GetEquipItemData();
    PutInChosen();
}

void EquipRegenerateView::OnClickChance() {
    currItem = nullptr;
    InitComponent();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(forgingEquLbl, true);
}

void EquipRegenerateView::OnClickOpenTips() {
    qir_ItemDataSlot* cell = currItemSlot.Get();
    std::shared_ptr<Item> item = cell ? cell->GetItemData<Item>() : nullptr;
    EquipGrowthCellParts::ShowPlainTips(item);
}

bool EquipRegenerateView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickRegenerate") OnClickRegenerate();
    else return EquipRegenerateViewBase::ReceiveUiMessage(message, sender);
    return true;
}
