/*
 * Fills in EquipRegenerateViewBase for evolution: which items are candidates, which row columns
 * give rate, material and money, and which request is sent. A click on a candidate stores its cell
 * in tempSlot and opens the tips, whose callback runs itemPut and so PutInChosen. SetItemSlot sets
 * currItem and nextItem, and GetRegenerateData uses currItem unchecked, so a successful
 * SetItemSlot has to come before ShowPutIn.
 */
#include "features/growth/equipment/EquipEvolutionView.h"

#include "data/rows/GrowthRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipEvolutionItemSlot.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/growth/equipment/EquipRegenerateData.h"
#include "features/growth/equipment/EquipRegenerateRows.h"
#include "features/items/Item.h"
#include "features/items/records/inst_item_prop.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace equipevolution {

constexpr uint32_t kSuccessText = 10404;      // ScriptText691
constexpr uint32_t kFailureText = 10405;      // ScriptText692
constexpr uint32_t kCandidatesHint = 13716;   // FORGING_EVOLUTION
constexpr uint32_t kNoCandidateHint = 13720;  // NO_EQUIP_EVOLUTION

// A value of 0 counts as having no regenerated attribute, so such a piece is refused even when its
// properties are present.
bool IsEvolutionCandidate(const Item& item) {
    if (item.GetItemClass() != GrowthFlow::kClassEquip) return false;
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    if (!prop || prop->itemEquipRegenerateAttrVal == 0) return false;
    return !EquipGrowthPanel::IsNecklaceOrRing(item);
}

} // namespace equipevolution

EquipEvolutionView::EquipEvolutionView()
    : EquipRegenerateViewBase(
          {equipevolution::kSuccessText, equipevolution::kFailureText, equipevolution::kCandidatesHint, equipevolution::kNoCandidateHint}) {}

bool EquipEvolutionView::IsCandidate(const Item& item) const { return equipevolution::IsEvolutionCandidate(item); }

CodeShare::UIItemDataPtr EquipEvolutionView::CandidateRecord(const std::shared_ptr<Item>& item) const {
    return EquipRegenerateData::Of(item);
}

float EquipEvolutionView::RatePercent(const EquipRegenerate& row) const { return row.jhPercent; }

void EquipEvolutionView::InitComponent() {
    // The two cells are fields of this class, so they are hidden here, after the base's own setup.
    // OnClickChance comes back through this method to empty them.
    EquipRegenerateViewBase::InitComponent();
    EquipGrowthPanel::HideCell(currItemSlot.Get());
    EquipGrowthPanel::HideCell(nextItemSlot.Get());
}

void EquipEvolutionView::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    if (!slot) return;
    EquipGrowthPanel::Spin(slot, unslot);
    auto record = slot->GetItemData<EquipRegenerateData>();
    if (!record || !record->item) return;
    tempSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    // The callback may run after this method has returned, so it holds a Ref instead of a bare
    // this and does nothing when Get gives null.
    GrowthFlow::PutInThroughTips(record->item, [ref = plaf::Ref<EquipEvolutionView>(this)] {
        if (EquipEvolutionView* view = ref.Get()) view->itemPut();
    });
}

void EquipEvolutionView::itemPut() {
    // A later click overwrites tempSlot even if its tips are never accepted, so the accepted cell
    // is kept apart in tempSlotT.
    tempSlotT = tempSlot;
    SetConsumeTempState(true);
    PutInChosen();
}

void EquipEvolutionView::ShowPutIn() {
    GetRegenerateData();
    isShowRule = false;
    plaf::SetActive(consumeTemp, true);
    plaf::SetActive(forgingEquLbl, false);
}

bool EquipEvolutionView::SetItemSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return false;
    // currItem is replaced before it is checked: a cell without a record leaves it null, while a
    // null slot returns earlier and keeps the old one.
    currItem = slot->GetItemData<EquipRegenerateData>();
    if (!currItem || !currItem->item) return false;
    // The second cell shows the item unchanged: a copy of the record where a row prices it.
    nextItem = EquipRegenerateRows::RegenerateRowOf(*currItem->item) ? CloneEquipRegenerateData(*currItem) : currItem;
    EquipGrowthPanel::ShowCell(currItemSlot.Get(), currItem);
    EquipGrowthPanel::ShowCell(nextItemSlot.Get(), nextItem);
    return true;
}

std::shared_ptr<EquipRegenerateData> EquipEvolutionView::CloneEquipRegenerateData(const EquipRegenerateData& data) {
    // The copy has its own attribute index and value but refers to the same item, so both cells
    // draw one Item.
    return std::make_shared<EquipRegenerateData>(data.item, data.attrIdx, data.attrVal);
}

void EquipEvolutionView::GetRegenerateData() {
    // Clearing comes before the row lookup, so a record with value 0 does not keep the previous
    // item's line even when no row is found.
    if (currItem->attrVal == 0) plaf::SetText(regenerateAttLbl, "");
    const EquipRegenerate* row = EquipRegenerateRows::RegenerateRowOf(*currItem->item);
    if (!row) return;
    // The row is copied, so regenerateT does not depend on the lifetime of the table's row.
    regenerateT = std::make_shared<const EquipRegenerate>(*row);
    const std::shared_ptr<inst_item_prop>& prop = currItem->item->GetItemProp();
    // The record's attrVal decides whether a line is shown, but the number in it comes from the
    // item's present properties. If AttributeLine gives nothing, the label is emptied.
    if (currItem->attrVal > 0 && prop)
        plaf::SetText(regenerateAttLbl,
                          EquipRegenerateRows::AttributeLine(*row, currItem->attrIdx, prop->itemEquipRegenerateAttrVal).value_or(""));
    GetNeedItemData(*row);
    GetNeedMoneyData(*row);
}

void EquipEvolutionView::GetNeedItemData(const EquipRegenerate& row) { SetNeedItem(row.jhItem, row.jhNum); }

void EquipEvolutionView::GetNeedMoneyData(const EquipRegenerate& row) { SetNeedMoney(row.jhMoneyType, row.jhMoney); }

void EquipEvolutionView::OnClickEvolution() {
    if (!currItem || !currItem->item) return;
    SendRequest(currItem->item, &GameSession::SendEquipEvolution, static_cast<uint32_t>(GAME_OPCODE::CMSG_EQUIP_EVOLUTION));
}

// Here errCode only feeds the prompt: the list is fetched and the item put in again after a
// failure just as after a success.
void EquipEvolutionView::NetWorkResp(uint8_t errCode) {
    PromptOutcome(errCode);
    GetEquipItemData();
    SetConsumeTempState(true);
    PutInChosen();
}

void EquipEvolutionView::OnClickChance() {
    // currItem is dropped before InitComponent, so HasCurrItem already answers false while the
    // setup runs.
    currItem = nullptr;
    InitComponent();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(forgingEquLbl, true);
    plaf::SetActive(ruleDes, false);
}

void EquipEvolutionView::OnClickOpenTips() {
    if (currItem) EquipGrowthCellParts::ShowPlainTips(currItem->item);
}

bool EquipEvolutionView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickEvolution") OnClickEvolution();
    else return EquipRegenerateViewBase::ReceiveUiMessage(message, sender);
    return true;
}
