/*
 * Lets the player put a piece of equipment and a gem together, choose an empty hole and send the
 * inlay request. OnSelectItem keeps the clicked record in currItem and opens the tips; itemPut
 * then moves it to targetEquipment or targetGem and rebuilds the list around that choice. Choosing
 * a hole sets holeIdx, and OnClickInlay checks all three choices and the costs before sending. A
 * reply clears everything, rescans the items and selects the same equipment again by its guid. The
 * list depends on the current targets, so they have to be changed before GetItemData runs.
 */
#include "features/growth/gems/EquipInlayFluorsparGemstoneForm.h"

#include <array>

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/gems/GemPanels.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace {

constexpr uint32_t kNoFreeHoleText = 2049;     // Equip_GemSlotNotFree
constexpr uint32_t kFilledHoleText = 10466;    // a hole that holds a gem was chosen
constexpr uint32_t kNoHoleText = 10467;        // no hole chosen
constexpr uint32_t kNoEquipmentText = 10506;   // no equipment put in
constexpr uint32_t kNoGemText = 10507;         // no gem put in
constexpr uint32_t kFailedText = 10458;        // reply code 1
constexpr uint32_t kSucceededText = 10459;     // reply code 0

// Counts holes, not free ones, so equipment whose holes are all filled is still listed; itemPut
// refuses it with a prompt.
bool IsEquipmentWithHoles(const Item& item) {
    return item.IsItemClass(ItemClass::Equip) && GemPanels::HoleCount(item) > 0;
}

} // namespace

void EquipInlayFluorsparGemstoneForm::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) {
        grid->AutoSelect(false);
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
    }
    if (const GlobalValue* row = DataManager::GetGlobalValue(global_value_Id::FluorsparInlayItem)) {
        rate = row->value;
        // A pointer into the table row, not a copy, as is needItemCountList below; it stays unset
        // if the row is missing.
        needItemIdList = &row->u32Vals;
    }
    if (const GlobalValue* row = DataManager::GetGlobalValue(global_value_Id::FluorsparInlayNum))
        needItemCountList = &row->u32Vals;
    if (plaf::ScrollView* view = m_scrollView.Get())
        view->onDragFinished.push_back([ref = plaf::Ref<EquipInlayFluorsparGemstoneForm>(this)] {
            if (EquipInlayFluorsparGemstoneForm* form = ref.Get()) form->onDragFinished();
        });
    if (CodeShare::UIItemGrid* grid = holeGrid.Get())
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) { OnSelectHoleItem(slot, unslot); };
}

// 0 stands for no equipment, and callers test for it before comparing guids.
uint32_t EquipInlayFluorsparGemstoneForm::targetEquipmentGuid() const {
    return targetEquipment ? targetEquipment->GetItemGuid() : 0;
}

void EquipInlayFluorsparGemstoneForm::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(holeinfolabel, true);
    plaf::SetActive(itemslot_2label, true);
    GemPanels::SetHoleButton(holeBtn, false);
    ShowConsume(targetEquipment != nullptr);
    plaf::SetActive(sfxGo, false);
    // Set before InitComponent, which applies this flag to the hole panel.
    showHoleInfo = false;
    InitComponent();
    GetItemData();
}

void EquipInlayFluorsparGemstoneForm::InitComponent() {
    targetEquipment = targetGem = currItem = nullptr;
    SetItemSlot();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) {
        grid->AutoSelect(false);
        grid->SelectIndex(-1);
    }
    ResetCosts();
    holeItemList.clear();
    // The grid is given the address of the member list, so after a change the list is handed over
    // again for the cells to follow.
    if (CodeShare::UIItemGrid* grid = holeGrid.Get()) grid->DataProvider(&holeItemList);
    plaf::SetActive(holeInfo, showHoleInfo);
}

void EquipInlayFluorsparGemstoneForm::SetItemSlot() {
    GemPanels::ShowInSlot(itemSlot_1, targetEquipment);
    GemPanels::ShowInSlot(itemSlot_2, targetGem);
}

// Fills the list with bag items first and worn equipment after them. What is listed depends on the
// targets: the equipment put in is left out of the bag part, and gems are limited to those it can
// take.
void EquipInlayFluorsparGemstoneForm::GetItemData() {
    itemList.clear();
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage()) {
        const uint32_t targetGuid = targetEquipmentGuid();
        constexpr std::array<ItemSlotType, 1> kBag = {ItemSlotType::ItemSlotBagType};
        GrowthFlow::ScanCandidates(
            *storage, kBag,
            [](const Item& item, ItemSlotType) { return IsEquipmentWithHoles(item) || item.IsItemClass(ItemClass::Gemstone); },
            [&](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr {
                std::shared_ptr<Item> copy = GemPanels::BagDisplayCopy(*item);
                if (!copy) return nullptr;
                if (copy->IsItemClass(ItemClass::Equip)) return targetGuid != 0 && copy->GetItemGuid() == targetGuid ? nullptr : copy;
                if (targetEquipment && !targetEquipment->CanEquipmentInsertGemItem(*copy)) return nullptr;
                if (targetGem && targetGem->GetItemGuid() == copy->GetItemGuid()) {
                    // The list shows what stays in the bag.
                    if (copy->GetItemCount() < 2) return nullptr;
                    // One gem of the stack counts as put in: a stack of 5 is listed as 4, and a
                    // stack of 1 was dropped just above. The count is lowered on the display copy,
                    // so the hero's own item keeps its number.
                    copy->SetItemCount(copy->GetItemCount() - 1);
                }
                return copy;
            },
            itemList);
        constexpr std::array<ItemSlotType, 1> kWorn = {ItemSlotType::ItemSlotEquipType};
        GrowthFlow::ScanCandidates(
            *storage, kWorn, [](const Item& item, ItemSlotType) { return IsEquipmentWithHoles(item); },
            [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr { return item; }, itemList);
    }
    GrowthFlow::ShowPages(itemGrid.Get(), itemList, maxPage);
}

void EquipInlayFluorsparGemstoneForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    currItem = slot->GetItemData<Item>();
    if (!currItem) return;
    GrowthFlow::PutInThroughTips(currItem, [ref = plaf::Ref<EquipInlayFluorsparGemstoneForm>(this)] {
        if (EquipInlayFluorsparGemstoneForm* form = ref.Get()) form->itemPut();
    });
}

// Equipment with a free hole and a first fitting gem both run on to the common part below, which
// rebuilds the list and shows costs and rate. A gem that does not fit, or one chosen before any
// equipment, changes no target but also reaches that part.
void EquipInlayFluorsparGemstoneForm::itemPut() {
    if (currItem && currItem->IsItemClass(ItemClass::Equip)) {
        // Refused before any target is touched, so an earlier choice stays in place.
        if (currItem->GetEquipmentGemFreeSlot() == 0) {
            GrowthFlow::Prompt(kNoFreeHoleText);
            return;
        }
        targetEquipment = currItem;
        SetItemSlot();
        GetHoleItemData();
        plaf::SetActive(holeinfolabel, false);
    } else if (currItem && currItem->IsItemClass(ItemClass::Gemstone) && targetEquipment) {
        if (currItem == targetGem) return;
        if (targetEquipment->CanEquipmentInsertGemItem(*currItem)) {
            const bool hadGem = targetGem != nullptr;
            targetGem = currItem;
            SetItemSlot();
            // Replacing one gem by another needs just the new list. The costs do not depend on the
            // gem and are already shown, so the common part is skipped.
            if (hadGem) {
                GetItemData();
                plaf::SetActive(itemslot_2label, false);
                return;
            }
            plaf::SetActive(itemslot_2label, false);
        }
    }
    // Runs after the targets are set, because the scan filters by them.
    GetItemData();
    SetItemSlot();
    GetNeedItemData();
    plaf::SetText(successRateLbl, GrowthFlow::RateText(rate));
    plaf::SetActive(holeinfolabel, false);
    if (targetEquipment) {
        showHoleInfo = true;
        GemPanels::ShowHoles(holeBtn, holeInfo, true);
    }
    ShowConsume(targetEquipment != nullptr);
}

void EquipInlayFluorsparGemstoneForm::GetHoleItemData() {
    if (!targetEquipment) return;
    holeItemList.clear();
    GemPanels::HoleRecords(*targetEquipment, holeItemList);
    CodeShare::UIItemGrid* grid = holeGrid.Get();
    if (grid) {
        // A null record is an empty hole. For a gem, an empty hole and another empty hole the loop
        // stops at 1; if none is empty, -1 selects nothing.
        int32_t firstEmpty = -1;
        for (size_t i = 0; i < holeItemList.size() && firstEmpty < 0; ++i)
            if (!holeItemList[i]) firstEmpty = static_cast<int32_t>(i);
        grid->AutoSelect(true);
        // Chosen before the grid gets its data. holeIdx is not written here: it is set in
        // OnSelectHoleItem when the grid reports the selection.
        grid->SelectIndex(firstEmpty);
        grid->DataProvider(&holeItemList);
        grid->Reposition();
    }
    // The equipment is held by targetEquipment from here on, so the pending choice is cleared.
    currItem = nullptr;
}

void EquipInlayFluorsparGemstoneForm::OnSelectHoleItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    GemPanels::TurnModels(slot, unslot);
    if (!slot) return;
    if (slot->nItemData) {
        // A filled hole also discards an earlier valid choice, so OnClickInlay stops with the
        // no-hole text instead of using the previous hole. An empty hole at index 2 gives holeIdx
        // 2.
        holeIdx = -1;
        GrowthFlow::Prompt(kFilledHoleText);
    } else {
        holeIdx = slot->nIndex;
    }
}

void EquipInlayFluorsparGemstoneForm::InitHoleIdx() {
    if (CodeShare::UIItemGrid* grid = holeGrid.Get()) {
        grid->AutoSelect(true);
        grid->SelectIndex(0);
        grid->SelectItemSlot(0);
    }
}

// The costs come from the two global lists alone and are the same for any equipment and gem.
void EquipInlayFluorsparGemstoneForm::GetNeedItemData() {
    GemPanels::ReadFixedCosts(costs, needItemIdList, needItemCountList, "of the inlay (global values 21 and 22)",
                              needMoenyIcon, needMoneyLbl, needItemGrid);
}

void EquipInlayFluorsparGemstoneForm::OnClickInlay() {
    const GrowthFlow::CostCheck checks[] = {
        {[this] { return targetEquipment != nullptr; }, kNoEquipmentText},
        {[this] { return targetGem != nullptr; }, kNoGemText},
        {[this] { return holeIdx != -1; }, kNoHoleText},
        {[this] { return costs.CheckNeedMoneyCount(); }, 0},
        {[this] { return costs.CheckNeedItemCount(); }, 0},
    };
    // Passing the checks is what permits the code below to dereference both targets and to cast
    // holeIdx: a -1 would become 4294967295 as uint32_t.
    if (!GrowthFlow::RunChecks(checks)) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    // Equipment may be worn or in the bag, so its slot type is sent along. Gems are listed from
    // the bag alone, and for them the slot is enough.
    session->SendEquipInlayFluorsparGemstone(
        targetEquipment->GetItemSlotType(), targetEquipment->GetItemSlot(), static_cast<uint32_t>(holeIdx),
        targetGem->GetItemSlot(),
        ReplyToForm(GAME_OPCODE::CMSG_EQUIP_INLAY_FLUORSPAR_GEMSTONE));
}

void EquipInlayFluorsparGemstoneForm::NetWorkResp(uint8_t code) {
    if (code == 1) GrowthFlow::Prompt(kFailedText);
    else if (code == 0) GrowthFlow::Prompt(kSucceededText);
    // Read before InitComponent, which clears targetEquipment and with it the guid.
    const uint32_t guid = targetEquipmentGuid();
    InitComponent();
    // With no target left, nothing is held back from the list, so equipment in the bag appears in
    // it again and can be found below.
    GetItemData();
    if (guid == 0) return;
    for (size_t i = 0; i < itemList.size(); ++i) {
        // dynamic_cast gives null for a record that is not an Item as well as for a null one, and
        // both are skipped. If no guid matches, the form simply stays empty.
        const auto* item = dynamic_cast<const Item*>(itemList[i].get());
        if (!item || item->GetItemGuid() != guid) continue;
        // The candidate cells themselves, not the hole-row cells inside them.
        if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectItemSlot<qir_ItemDataSlot>(static_cast<int>(i));
        return;
    }
}

void EquipInlayFluorsparGemstoneForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void EquipInlayFluorsparGemstoneForm::onDragFinished() { GrowthFlow::OnDragFinished(m_scrollView.Get(), currentPageIndex, maxPage); }

void EquipInlayFluorsparGemstoneForm::OnClickShowHoleInfo() {
    showHoleInfo = !showHoleInfo;
    GemPanels::ShowHoles(holeBtn, holeInfo, showHoleInfo);
    // The hole cells are laid out again on showing; hiding needs no layout.
    if (showHoleInfo) GemPanels::Relayout(holeGrid);
}

void EquipInlayFluorsparGemstoneForm::OnClickCutItemOne() {
    // Cleared before the rescan, which then lists the equipment again and no longer limits the
    // gems to those that fit it.
    targetEquipment = nullptr;
    SetItemSlot();
    showHoleInfo = false;
    GemPanels::ShowHoles(holeBtn, holeInfo, false);
    GetItemData();
    ShowConsume(false);
}

void EquipInlayFluorsparGemstoneForm::OnClickCutItemTwo() {
    // Cleared before the rescan so the stack is listed in full again, such as 5 instead of 4.
    targetGem = nullptr;
    SetItemSlot();
    GetItemData();
}

void EquipInlayFluorsparGemstoneForm::OnClickTipsOne() { ShowTips(targetEquipment); }

void EquipInlayFluorsparGemstoneForm::OnClickTipsTwo() { ShowTips(targetGem); }

// InitHoleIdx also arrives as a message, so its string has to stay the same as the sender's. Names
// not handled here go on to GemFormBase.
bool EquipInlayFluorsparGemstoneForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickInlay") OnClickInlay();
    else if (message == "OnClickShowHoleInfo") OnClickShowHoleInfo();
    else if (message == "OnClickCutItemOne") OnClickCutItemOne();
    else if (message == "OnClickCutItemTwo") OnClickCutItemTwo();
    else if (message == "OnClickTipsOne") OnClickTipsOne();
    else if (message == "OnClickTipsTwo") OnClickTipsTwo();
    else if (message == "InitHoleIdx") InitHoleIdx();
    else return GemFormBase::ReceiveUiMessage(message, sender);
    return true;
}
