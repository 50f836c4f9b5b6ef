#include "features/growth/equipment/EquipEvolutionView.h"

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/rows/GrowthRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipEvolutionItemSlot.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/growth/equipment/EquipRegenerateData.h"
#include "features/growth/equipment/EquipRegenerateRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/CellShow.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace equipevolution {

constexpr uint32_t kShortItemText = 10400;    // ScriptText687
constexpr uint32_t kShortMoneyText = 8032;    // OperateActivity_Text33
constexpr uint32_t kSuccessText = 10404;      // ScriptText691
constexpr uint32_t kFailureText = 10405;      // ScriptText692
constexpr uint32_t kCandidatesHint = 13716;   // FORGING_EVOLUTION
constexpr uint32_t kNoCandidateHint = 13720;  // NO_EQUIP_EVOLUTION

bool IsCandidate(const Item& item, ItemSlotType) {
    if (item.GetItemClass() != GrowthFlow::kClassEquip) return false;
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    if (!prop || prop->itemEquipRegenerateAttrVal == 0) return false;
    return !EquipGrowthPanel::IsNecklaceOrRing(item);
}

} // namespace equipevolution

void EquipEvolutionView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) { OnSelectItem(slot, unslot); };
    EquipGrowthPanel::OnDragEnd(equipItemGrid.Get(), [ref = plaf::Ref<EquipEvolutionView>(this)] {
        if (EquipEvolutionView* view = ref.Get()) view->onDragFinished();
    });
}

void EquipEvolutionView::InitComponent() {
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectIndex(-1);
    EquipGrowthPanel::HideCell(currItemSlot.Get());
    EquipGrowthPanel::HideCell(nextItemSlot.Get());
    CellShow::SetText(needMoneyLbl, "0");
    CellShow::SetText(successRateLbl, GrowthFlow::RateText(0u));
    CellShow::SetText(regenerateAttLbl, "");
    EquipGrowthPanel::ClearNeedItems(needItemList, needItemGrid.Get());
}

void EquipEvolutionView::OnReset() {
    TableForm::OnReset();
    CellShow::Show(sfxGo, false);
    InitComponent();
    GetEquipItemData();
    CellShow::Show(forgingEquLbl, true);
    CellShow::Show(consumeTemp, false);
    CellShow::Show(ruleDes, false);
    isShowRule = false;
    currItem = nullptr;
}

void EquipEvolutionView::GetEquipItemData() {
    itemList.clear();
    equipItemindex = -1;
    const auto record = [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr { return EquipRegenerateData::Of(item); };
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage())
        equipItemindex += static_cast<int32_t>(
            GrowthFlow::ScanCandidates(*storage, EquipGrowthPanel::kEquipThenBag, equipevolution::IsCandidate, record, itemList));
    GrowthFlow::ShowPages(equipItemGrid.Get(), itemList, maxPage);
    if (equipItemindex >= 0) {
        CellShow::SetText(forgingEquLbl, TextHooks::ClientText(equipevolution::kCandidatesHint));
    } else {
        CellShow::SetText(forgingEquLbl, TextHooks::ClientText(equipevolution::kNoCandidateHint));
        CellShow::Show(forgingEquLbl, true);
    }
}

void EquipEvolutionView::onDragFinished() {
    GrowthFlow::OnDragFinished(EquipGrowthPanel::ScrollViewOf(equipItemGrid.Get()), currentPageIndex, maxPage);
}

void EquipEvolutionView::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    if (!slot) return;
    EquipGrowthPanel::Spin(slot, unslot);
    auto record = slot->GetItemData<EquipRegenerateData>();
    if (!record || !record->item) return;
    tempSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    GrowthFlow::PutInThroughTips(record->item, [ref = plaf::Ref<EquipEvolutionView>(this)] {
        if (EquipEvolutionView* view = ref.Get()) view->itemPut();
    });
}

void EquipEvolutionView::itemPut() {
    tempSlotT = tempSlot;
    SetConsumeTempState(true);
    if (!SetItemSlot(tempSlotT.Get())) return;
    ShowPutIn();
}

void EquipEvolutionView::ShowPutIn() {
    GetRegenerateData();
    isShowRule = false;
    CellShow::Show(consumeTemp, true);
    CellShow::Show(forgingEquLbl, false);
}

bool EquipEvolutionView::SetItemSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return false;
    currItem = slot->GetItemData<EquipRegenerateData>();
    if (!currItem || !currItem->item) return false;
    // The second cell shows the item unchanged: a copy of the record where a row prices it.
    nextItem = EquipRegenerateRows::RegenerateRowOf(*currItem->item) ? CloneEquipRegenerateData(*currItem) : currItem;
    EquipGrowthPanel::ShowCell(currItemSlot.Get(), currItem);
    EquipGrowthPanel::ShowCell(nextItemSlot.Get(), nextItem);
    return true;
}

std::shared_ptr<EquipRegenerateData> EquipEvolutionView::CloneEquipRegenerateData(const EquipRegenerateData& data) {
    return std::make_shared<EquipRegenerateData>(data.item, data.attrIdx, data.attrVal);
}

void EquipEvolutionView::GetRegenerateData() {
    if (currItem->attrVal == 0) CellShow::SetText(regenerateAttLbl, "");
    const EquipRegenerate* row = EquipRegenerateRows::RegenerateRowOf(*currItem->item);
    if (!row) return;
    regenerateT = std::make_shared<const EquipRegenerate>(*row);
    const std::shared_ptr<inst_item_prop>& prop = currItem->item->GetItemProp();
    if (currItem->attrVal > 0 && prop)
        CellShow::SetText(regenerateAttLbl,
                          EquipRegenerateRows::AttributeLine(*row, currItem->attrIdx, prop->itemEquipRegenerateAttrVal).value_or(""));
    GetNeedItemData(*row);
    GetNeedMoneyData(*row);
}

void EquipEvolutionView::GetNeedItemData(const EquipRegenerate& row) {
    EquipGrowthPanel::SetNeedItem(needItemList, needItemGrid.Get(), row.jhItem, row.jhNum);
}

void EquipEvolutionView::GetNeedMoneyData(const EquipRegenerate& row) {
    needMoneyType = row.jhMoneyType;
    needMoneyCount = row.jhMoney;
    EquipGrowthPanel::SetMoney(needMoneyLbl, &needMoenyIcon, needMoneyType, needMoneyCount);
}

void EquipEvolutionView::OnClickEvolution() {
    if (!currItem || !currItem->item) return;
    const GrowthFlow::CostCheck checks[] = {{[this] { return CheckNeedItemCount(); }, equipevolution::kShortItemText},
                                            {[this] { return CheckNeedMoneyCount(); }, equipevolution::kShortMoneyText}};
    if (!GrowthFlow::RunChecks(checks)) return;
    std::shared_ptr<Item> item = EquipGrowthPanel::PresentItem(currItem->item);
    GameSession* session = GameSession::Instance();
    if (!item || !session) return;
    session->SendEquipEvolution(item->GetItemSlotType(), item->GetItemSlot(),
                                [ref = plaf::Ref<EquipEvolutionView>(this)](NetBuffer& reply, int32_t err, bool) {
                                    if (err != 0) return;
                                    auto read = GrowthFlow::ReadReply(
                                        reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_EQUIP_EVOLUTION), false);
                                    if (!read || read->result != 0) return;
                                    if (*read->code == 0) EquipGrowthPanel::RaiseFlicker();
                                    if (EquipEvolutionView* view = ref.Get()) view->NetWorkResp(*read->code);
                                });
}

bool EquipEvolutionView::CheckNeedItemCount() const { return EquipGrowthPanel::HasNeedItems(needItemList); }

bool EquipEvolutionView::CheckNeedMoneyCount() const { return EquipGrowthPanel::HasMoney(needMoneyType, needMoneyCount); }

void EquipEvolutionView::NetWorkResp(uint8_t errCode) {
    GrowthFlow::Prompt(errCode == 0 ? equipevolution::kSuccessText : equipevolution::kFailureText);
    GetEquipItemData();
    SetConsumeTempState(true);
    if (!SetItemSlot(tempSlotT.Get())) return;
    ShowPutIn();
}

void EquipEvolutionView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EQUIPREGENERATE) {
        if (regenerateT) CellShow::SetText(successRateLbl, GrowthFlow::RateText(regenerateT->jhPercent * 100.0f));
    } else if (args.Type == MPETypes::EXPAND_BAG_CLOSE) {
        Dirty(false);
    }
}

void EquipEvolutionView::OnClickShowRule() {
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    if (currItem) return;
    CellShow::Show(consumeTemp, false);
    CellShow::Show(forgingEquLbl, !isShowRule);
}

void EquipEvolutionView::OnClickRefresh() { GetEquipItemData(); }

void EquipEvolutionView::OnClickChance() {
    currItem = nullptr;
    InitComponent();
    CellShow::Show(consumeTemp, false);
    CellShow::Show(forgingEquLbl, true);
    CellShow::Show(ruleDes, false);
}

void EquipEvolutionView::OnClickOpenTips() {
    if (currItem) EquipGrowthCellParts::ShowPlainTips(currItem->item);
}

void EquipEvolutionView::SetConsumeTempState(bool isActive) {
    CellShow::Show(consumeTemp, isActive);
    CellShow::Show(ruleDes, !isActive);
    CellShow::Show(forgingEquLbl, false);
}

bool EquipEvolutionView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickEvolution") OnClickEvolution();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickChance") OnClickChance();
    else if (message == "OnClickOpenTips") OnClickOpenTips();
    else return false;
    return true;
}
