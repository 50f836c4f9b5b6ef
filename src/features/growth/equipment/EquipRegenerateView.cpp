#include "features/growth/equipment/EquipRegenerateView.h"

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/rows/GrowthRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/growth/equipment/EquipRegenerateRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/CellShow.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace equipregenerate {

constexpr uint32_t kShortItemText = 10400;    // ScriptText687
constexpr uint32_t kShortMoneyText = 8032;    // OperateActivity_Text33
constexpr uint32_t kSuccessText = 10401;
constexpr uint32_t kFailureText = 10402;
constexpr uint32_t kCandidatesHint = 13715;
constexpr uint32_t kNoCandidateHint = 13719;

bool IsCandidate(const Item& item, ItemSlotType) {
    if (item.GetItemClass() != GrowthFlow::kClassEquip) return false;
    return !EquipGrowthPanel::IsNecklaceOrRing(item);
}

} // namespace equipregenerate

void EquipRegenerateView::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) { OnSelectItem(slot, unslot); };
    EquipGrowthPanel::OnDragEnd(equipItemGrid.Get(), [ref = plaf::Ref<EquipRegenerateView>(this)] {
        if (EquipRegenerateView* view = ref.Get()) view->onDragFinished();
    });
}

void EquipRegenerateView::InitComponent() {
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectIndex(-1);
    EquipGrowthPanel::HideCell(currItemSlot.Get());
    CellShow::SetText(needMoneyLbl, "0");
    CellShow::SetText(successRateLbl, GrowthFlow::RateText(0u));
    CellShow::SetText(regenerateAttLbl, "");
    EquipGrowthPanel::ClearNeedItems(needItemList, needItemGrid.Get());
}

void EquipRegenerateView::OnReset() {
    TableForm::OnReset();
    CellShow::Show(sfxGo, false);
    InitComponent();
    GetEquipItemData();
    CellShow::Show(consumeTemp, false);
    CellShow::Show(forgingEquLbl, true);
    CellShow::Show(ruleDes, false);
    isShowRule = false;
    currItem = nullptr;
}

void EquipRegenerateView::GetEquipItemData() {
    itemList.clear();
    equipItemindex = -1;
    const auto record = [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr { return item; };
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage())
        equipItemindex += static_cast<int32_t>(
            GrowthFlow::ScanCandidates(*storage, EquipGrowthPanel::kEquipThenBag, equipregenerate::IsCandidate, record, itemList));
    GrowthFlow::ShowPages(equipItemGrid.Get(), itemList, maxPage);
    if (equipItemindex >= 0) {
        CellShow::SetText(forgingEquLbl, TextHooks::ClientText(equipregenerate::kCandidatesHint));
    } else {
        CellShow::SetText(forgingEquLbl, TextHooks::ClientText(equipregenerate::kNoCandidateHint));
        CellShow::Show(forgingEquLbl, true);
    }
}

void EquipRegenerateView::onDragFinished() {
    GrowthFlow::OnDragFinished(EquipGrowthPanel::ScrollViewOf(equipItemGrid.Get()), currentPageIndex, maxPage);
}

void EquipRegenerateView::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    EquipGrowthPanel::Spin(slot, unslot);
    std::shared_ptr<Item> item = slot ? slot->GetItemData<Item>() : nullptr;
    if (!item) return;
    tempSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    GrowthFlow::PutInThroughTips(item, [ref = plaf::Ref<EquipRegenerateView>(this)] {
        if (EquipRegenerateView* view = ref.Get()) view->itemPut();
    });
}

void EquipRegenerateView::itemPut() {
    tempSlotT = tempSlot;
    if (!SetItemSlot(tempSlotT.Get())) return;
    GetRegenerateData();
    CellShow::Show(forgingEquLbl, false);
    CellShow::Show(consumeTemp, true);
    CellShow::Show(ruleDes, false);
}

bool EquipRegenerateView::SetItemSlot(CodeShare::UIItemSlot* slot) {
    if (!slot) return false;
    currItem = slot->GetItemData<Item>();
    if (!currItem) return false;
    EquipGrowthPanel::ShowCell(currItemSlot.Get(), currItem);
    return true;
}

void EquipRegenerateView::GetRegenerateData() {
    const std::shared_ptr<inst_item_prop>& prop = currItem->GetItemProp();
    const float value = prop ? prop->itemEquipRegenerateAttrVal : 0.0f;
    if (value == 0) CellShow::SetText(regenerateAttLbl, "");
    const EquipRegenerate* row = EquipRegenerateRows::RegenerateRowOf(*currItem);
    if (!row) return;
    regenerateT = std::make_shared<const EquipRegenerate>(*row);
    if (value > 0)
        CellShow::SetText(regenerateAttLbl,
                          EquipRegenerateRows::AttributeLine(*row, prop->itemEquipRegenerateAttrIdx, value).value_or(""));
    GetNeedItemData(*row);
    GetNeedMoneyData(*row);
}

void EquipRegenerateView::GetNeedItemData(const EquipRegenerate& row) {
    EquipGrowthPanel::SetNeedItem(needItemList, needItemGrid.Get(), row.zsItem, row.zsNum);
}

void EquipRegenerateView::GetNeedMoneyData(const EquipRegenerate& row) {
    needMoneyType = row.zsMoneyType;
    needMoneyCount = row.zsMoney;
    EquipGrowthPanel::SetMoney(needMoneyLbl, &needMoenyIcon, needMoneyType, needMoneyCount);
}

void EquipRegenerateView::OnClickRegenerate() {
    if (!currItem) return;
    const GrowthFlow::CostCheck checks[] = {{[this] { return CheckNeedItemCount(); }, equipregenerate::kShortItemText},
                                            {[this] { return CheckNeedMoneyCount(); }, equipregenerate::kShortMoneyText}};
    if (!GrowthFlow::RunChecks(checks)) return;
    std::shared_ptr<Item> item = EquipGrowthPanel::PresentItem(currItem);
    GameSession* session = GameSession::Instance();
    if (!item || !session) return;
    session->SendEquipRegenerate(item->GetItemSlotType(), item->GetItemSlot(),
                                 [ref = plaf::Ref<EquipRegenerateView>(this)](NetBuffer& reply, int32_t err, bool) {
                                     if (err != 0) return;
                                     auto read = GrowthFlow::ReadReply(
                                         reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_EQUIP_REGENERATE), false);
                                     if (!read || read->result != 0) return;
                                     if (*read->code == 0) EquipGrowthPanel::RaiseFlicker();
                                     if (EquipRegenerateView* view = ref.Get()) view->NetWorkResp(*read->code);
                                 });
}

bool EquipRegenerateView::CheckNeedItemCount() const { return EquipGrowthPanel::HasNeedItems(needItemList); }

bool EquipRegenerateView::CheckNeedMoneyCount() const { return EquipGrowthPanel::HasMoney(needMoneyType, needMoneyCount); }

void EquipRegenerateView::NetWorkResp(uint8_t errCode) {
    GrowthFlow::Prompt(errCode == 0 ? equipregenerate::kSuccessText : equipregenerate::kFailureText);
    GetEquipItemData();
    if (!SetItemSlot(tempSlotT.Get())) return;
    GetRegenerateData();
    CellShow::Show(forgingEquLbl, false);
    CellShow::Show(consumeTemp, true);
    CellShow::Show(ruleDes, false);
}

void EquipRegenerateView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EQUIPREGENERATE) {
        if (regenerateT) CellShow::SetText(successRateLbl, GrowthFlow::RateText(regenerateT->zsPercent * 100.0f));
    } else if (args.Type == MPETypes::EXPAND_BAG_CLOSE) {
        Dirty(false);
    }
}

void EquipRegenerateView::OnClickShowRule() {
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    if (currItem) return;
    CellShow::Show(consumeTemp, false);
    CellShow::Show(forgingEquLbl, !isShowRule);
}

void EquipRegenerateView::OnClickRefresh() { GetEquipItemData(); }

void EquipRegenerateView::OnClickChance() {
    currItem = nullptr;
    InitComponent();
    CellShow::Show(consumeTemp, false);
    CellShow::Show(forgingEquLbl, true);
}

void EquipRegenerateView::OnClickOpenTips() {
    qir_ItemDataSlot* cell = currItemSlot.Get();
    std::shared_ptr<Item> item = cell ? cell->GetItemData<Item>() : nullptr;
    EquipGrowthCellParts::ShowPlainTips(item);
}

void EquipRegenerateView::SetConsumeTempState(bool isActive) {
    CellShow::Show(consumeTemp, isActive);
    CellShow::Show(ruleDes, !isActive);
    CellShow::Show(forgingEquLbl, false);
}

bool EquipRegenerateView::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickRegenerate") OnClickRegenerate();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickChance") OnClickChance();
    else if (message == "OnClickOpenTips") OnClickOpenTips();
    else return false;
    return true;
}
