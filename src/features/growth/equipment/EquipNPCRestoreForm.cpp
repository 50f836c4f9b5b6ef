/*
 * Takes one item at a time from a grid of candidates to a server request. OnReset blanks the panel
 * and fills the grid, and OnSelectItem stores the choice in currItem and has GetNeedItemData load
 * its cost. OnClickRestore reads that stored cost in its checks, so a choice has to come before a
 * request. The reply ends in NetWorkResp, which scans for candidates again on success and clicks
 * the chosen cell again on failure.
 */
#include "features/growth/equipment/EquipNPCRestoreForm.h"

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/rows/GrowthRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/growth/equipment/EquipRegenerateRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace equiprestore {

constexpr uint32_t kShortMoneyText = 8032;    // OperateActivity_Text33
constexpr uint32_t kShortItemText = 6297;     // ScriptText398
constexpr uint32_t kSuccessText = 6292;       // ScriptText393
constexpr uint32_t kFailureText = 6582;       // ScriptText683
constexpr uint32_t kNoCandidateHint = 13735;  // NO_EQUIP_REDUCTION
constexpr uint32_t kCandidatesHint = 13716;   // FORGING_EVOLUTION

// The slot type plays no part, so bag and worn items pass by the same test. An item without a
// record, or with a zero forge level or attribute value, is left out.
bool IsCandidate(const Item& item, ItemSlotType) {
    if (item.GetItemClass() != GrowthFlow::kClassEquip) return false;
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    return prop && prop->itemEquipForgeLevel != 0 && prop->itemEquipRegenerateAttrVal != 0;
}

} // namespace equiprestore

void EquipNPCRestoreForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
    // The callback holds a Ref and looks the form up when the drag ends, so it does nothing once
    // the form can no longer be reached.
    EquipGrowthPanel::OnDragEnd(equipItemGrid.Get(), [ref = plaf::Ref<EquipNPCRestoreForm>(this)] {
        if (EquipNPCRestoreForm* form = ref.Get()) form->onDragFinished();
    });
}

void EquipNPCRestoreForm::InitComponent() {
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectIndex(-1);
    EquipGrowthPanel::HideCell(currItemSlot.Get());
    plaf::SetText(needMoneyLbl, "0");
    plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
    EquipGrowthPanel::ClearNeedItems(needItemList, needItemGrid.Get());
}

void EquipNPCRestoreForm::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(sfxGo, false);
    InitComponent();
    GetEquipItemData();
    plaf::SetActive(consumeTemp, false);
    // GetEquipItemData has already chosen the hint's text; here the label is made visible.
    plaf::SetActive(strengthenLbl, true);
    isShowRule = false;
    plaf::SetActive(ruleDes, false);
}

void EquipNPCRestoreForm::GetEquipItemData() {
    itemList.clear();
    equipItemIndex = -1;
    const auto record = [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr { return item; };
    // Starting from -1, the index ends at the number of candidates minus one: three candidates
    // give 2, and none leaves -1, which picks the hint below. Without a hero storage the list
    // stays empty and counts as no candidates.
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage())
        equipItemIndex += static_cast<int32_t>(
            GrowthFlow::ScanCandidates(*storage, EquipGrowthPanel::kBagThenEquip, equiprestore::IsCandidate, record, itemList));
    GrowthFlow::ShowPages(equipItemGrid.Get(), itemList, maxPage);
    if (equipItemIndex < 0) {
        plaf::SetText(strengthenLbl, TextHooks::ClientText(equiprestore::kNoCandidateHint));
    } else {
        plaf::SetText(strengthenLbl, TextHooks::ClientText(equiprestore::kCandidatesHint));
        equipItemIndex = -1;
    }
}

void EquipNPCRestoreForm::onDragFinished() {
    GrowthFlow::OnDragFinished(EquipGrowthPanel::ScrollViewOf(equipItemGrid.Get()), currentPageIndex, maxPage);
}

void EquipNPCRestoreForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<Item> item = slot->GetItemData<Item>();
    // Choosing the item that is already in also opens its tips; the rest of the method still runs
    // and loads the cost afresh.
    if (item && item == currItem)
        if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(item, CodeShare::TipsOpenType::None);
    // A cell without an item clears currItem, after which OnClickRestore returns at once.
    currItem = item;
    if (!currItem) return;
    currSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    SetConsumeTempState(true);
    SetItemSlot();
    GetNeedItemData();
    plaf::SetActive(strengthenLbl, false);
}

void EquipNPCRestoreForm::SetItemSlot() { EquipGrowthPanel::ShowCell(currItemSlot.Get(), currItem); }

// Needs a non-null currItem, which OnSelectItem makes sure of before calling. An item without a
// record is looked up at forge level 0.
void EquipNPCRestoreForm::GetNeedItemData() {
    needItemList.clear();
    const std::shared_ptr<inst_item_prop>& prop = currItem->GetItemProp();
    const EquipRegenerate* row = EquipRegenerateRows::RowOf(*currItem, prop ? prop->itemEquipForgeLevel : 0);
    if (!row) return;
    GetNeedMoneyData(*row);
    // The row holds the rate as a fraction: 0.25 is passed on as 25.
    plaf::SetText(successRateLbl, GrowthFlow::RateText(row->hyPercent * 100.0f));
    EquipGrowthPanel::SetNeedItem(needItemList, needItemGrid.Get(), row->hyItem, row->hyNum);
}

// Keeps the amount and type as well as showing them, because CheckNeedMoneyCount compares against
// these fields when the button is clicked.
void EquipNPCRestoreForm::GetNeedMoneyData(const EquipRegenerate& row) {
    needMoneyCount = row.hyMoney;
    needMoneyType = row.hyMoneyType;
    EquipGrowthPanel::SetMoney(needMoneyLbl, &needMoenyIcon, needMoneyType, needMoneyCount);
}

void EquipNPCRestoreForm::OnClickRestore() {
    if (!currItem) return;
    // Each check is paired with the text id for its own shortage, money listed before material.
    const GrowthFlow::CostCheck checks[] = {{[this] { return CheckNeedMoneyCount(); }, equiprestore::kShortMoneyText},
                                            {[this] { return CheckNeedItemCount(); }, equiprestore::kShortItemText}};
    if (!GrowthFlow::RunChecks(checks)) return;
    // The request names the item by slot type and slot, read from what PresentItem returns and not
    // from currItem; a null result sends nothing.
    std::shared_ptr<Item> item = EquipGrowthPanel::PresentItem(currItem);
    GameSession* session = GameSession::Instance();
    if (!item || !session) return;
    session->SendEquipRestore(item->GetItemSlotType(), item->GetItemSlot(),
                              [ref = plaf::Ref<EquipNPCRestoreForm>(this)](NetBuffer& reply, int32_t err, bool) {
                                  // A transport error, an unreadable reply or a nonzero result
                                  // ends here without a prompt.
                                  if (err != 0) return;
                                  auto read = GrowthFlow::ReadReply(
                                      reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_EQUIP_RESTORE), false);
                                  if (!read || read->result != 0) return;
                                  EquipNPCRestoreForm* form = ref.Get();
                                  if (!form) return;
                                  // The effect plays again.
                                  plaf::SetActive(form->sfxGo, false);
                                  // This happens before the outcome code is looked at, so the
                                  // effect is switched on for a failed restore too.
                                  plaf::SetActive(form->sfxGo, true);
                                  form->NetWorkResp(*read->code);
                              });
}

bool EquipNPCRestoreForm::CheckNeedMoneyCount() const { return EquipGrowthPanel::HasMoney(needMoneyType, needMoneyCount); }

bool EquipNPCRestoreForm::CheckNeedItemCount() const { return EquipGrowthPanel::HasNeedItems(needItemList); }

// Code 0 is success and every other value is failure. After a success the costs are blanked and
// the storage is scanned again, since the item's record may have changed.
void EquipNPCRestoreForm::NetWorkResp(uint8_t errCode) {
    if (errCode != 0) {
        GrowthFlow::Prompt(equiprestore::kFailureText);
        if (CodeShare::UIItemSlot* slot = currSlot.Get()) slot->OnClickItem();
        return;
    }
    GrowthFlow::Prompt(equiprestore::kSuccessText);
    InitComponent();
    GetEquipItemData();
}

void EquipNPCRestoreForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

// The old flag value is passed first and flipped after: with false, the rule appears and the flag
// becomes true. With no item shown, the cost panel is hidden again and the hint takes turns with
// the rule.
void EquipNPCRestoreForm::OnClickShowRule() {
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    if (EquipGrowthPanel::IsShown(currItemSlot)) return;
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(strengthenLbl, !isShowRule);
}

void EquipNPCRestoreForm::OnClickChance() {
    currItem = nullptr;
    SetConsumeTempState(false);
    InitComponent();
    // SetConsumeTempState(false) has just shown the rule and hidden the hint, so both are reversed
    // here; these lines must stay after that call.
    plaf::SetActive(strengthenLbl, true);
    plaf::SetActive(ruleDes, false);
}

void EquipNPCRestoreForm::OnClickRefresh() { GetEquipItemData(); }

void EquipNPCRestoreForm::OnClickShowExpandBag() {
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowExpandBagForm();
}

// The cost panel and the rule text are opposites. The hint is hidden either way, so a caller that
// wants it must show it afterwards.
void EquipNPCRestoreForm::SetConsumeTempState(bool isActive) {
    plaf::SetActive(consumeTemp, isActive);
    plaf::SetActive(ruleDes, !isActive);
    plaf::SetActive(strengthenLbl, false);
}

bool EquipNPCRestoreForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickRestore") OnClickRestore();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickChance") OnClickChance();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickShowExpandBag") OnClickShowExpandBag();
    else return false;
    // True means the name was matched, even if the handler returned early.
    return true;
}
