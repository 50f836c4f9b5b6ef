/*
 * Takes one gem out of a piece of equipment. Awake reads the rate and cost lists and wires both
 * grids, and GetItemData lists the pieces. A click on a piece goes through the tips to itemPut,
 * which fills the hole list and the costs, and a click on a hole sets holeIdx. OnClickExtract
 * checks the choice and sends the piece's storage place with the hole index, and NetWorkResp takes
 * the reply. currItem, currSlot and holeIdx carry the choice between these steps, so a piece must
 * be put in before its holes can be chosen.
 */
#include "features/growth/gems/EquipRemoveFluorsparGemstoneForm.h"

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
#include "ui/lists/ScrollViewLookup.h"

namespace {

constexpr uint32_t kRemovalEmptyHoleText = 10471;  // an empty hole was chosen
constexpr uint32_t kRemovalNoHoleText = 10472;     // no hole with a gem chosen
constexpr uint32_t kRemovalDoneText = 10460;       // reply code 1: the gem came out
constexpr uint32_t kRemovalFailedText = 10461;     // reply code 0

} // namespace

void EquipRemoveFluorsparGemstoneForm::Awake() {
    TableForm::Awake();
    plaf::SetActive(holeinfolabel, false);
    plaf::SetActive(holeInfo, false);
    CoverExtract(true);
    // The form points at the list inside the row and copies nothing, so the row has to outlive its
    // use here. Without the row the rate stays 0 and the list pointer null.
    if (const GlobalValue* row = DataManager::GetGlobalValue(global_value_Id::FluorsparRemoveItem)) {
        rate = row->value;
        needItemIdList = &row->u32Vals;
    }
    if (const GlobalValue* row = DataManager::GetGlobalValue(global_value_Id::FluorsparRemoveNum))
        needItemCountList = &row->u32Vals;
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) {
        grid->_OnSelectChange = [this](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) { OnSelectItem(slot, unslot); };
        // The view gets a Ref instead of a bare pointer, so a drag that ends after the form is
        // gone does nothing.
        if (plaf::ScrollView* view = CodeShare::FindParentScrollView(*grid->GetGameObject()))
            view->onDragFinished.push_back([ref = plaf::Ref<EquipRemoveFluorsparGemstoneForm>(this)] {
                if (EquipRemoveFluorsparGemstoneForm* form = ref.Get()) form->onDragFinished();
            });
    }
    if (CodeShare::UIItemGrid* grid = holeGrid.Get()) grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectHoleItem(slot); };
}

// Mask and button are switched as opposites: after a call the player sees either the mask or a
// button that can be pressed.
void EquipRemoveFluorsparGemstoneForm::CoverExtract(bool covered) {
    plaf::SetActive(btnmask, covered);
    plaf::SetActive(ExtractBrn, !covered);
}

void EquipRemoveFluorsparGemstoneForm::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(sfxGo, false);
    plaf::SetActive(holeinfolabel, false);
    GemPanels::SetHoleButton(holeBtn, false);
    showHoleInfo = false;
    InitComponent();
    GetItemData();
    ShowConsume(false);
}

// currItem is cleared before SetItemSlot, which shows whatever currItem holds at that moment. In
// the other order the old piece would stay in the slot.
void EquipRemoveFluorsparGemstoneForm::InitComponent() {
    currItem = nullptr;
    SetItemSlot();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectIndex(-1);
    ResetCosts();
}

void EquipRemoveFluorsparGemstoneForm::SetItemSlot() { GemPanels::ShowInSlot(currItemSlot, currItem); }

// Bag pieces are listed before worn ones, and both must pass the same filter. The last lambda
// hands on the item itself, so the list shares the storage's objects and makes no copies. Without
// a hero storage the list is empty but still shown, which clears old entries from the grid.
void EquipRemoveFluorsparGemstoneForm::GetItemData() {
    itemList.clear();
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage()) {
        constexpr std::array<ItemSlotType, 2> kBagThenWorn = {ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType};
        GrowthFlow::ScanCandidates(
            *storage, kBagThenWorn,
            [](const Item& item, ItemSlotType) { return item.IsItemClass(ItemClass::Equip) && GemPanels::IsInlayGems(item); },
            [](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr { return item; }, itemList);
    }
    GrowthFlow::ShowPages(itemGrid.Get(), itemList, maxPage);
    plaf::SetActive(holeInfo, false);
}

// The models are turned before the null test, so the cell being left is handled even when no new
// one is chosen. currSlot is kept because NetWorkResp clicks that cell again after a reply.
void EquipRemoveFluorsparGemstoneForm::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    GemPanels::TurnModels(slot, unslot);
    if (!slot) return;
    currItem = slot->GetItemData<Item>();
    if (!currItem) return;
    currSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    GrowthFlow::PutInThroughTips(currItem, [ref = plaf::Ref<EquipRemoveFluorsparGemstoneForm>(this)] {
        if (EquipRemoveFluorsparGemstoneForm* form = ref.Get()) form->itemPut();
    });
}

// Runs from the tips' callback, after OnSelectItem has set currItem. The hole panel opens at once,
// and showHoleInfo is set with it so that the next press of the hole button closes the panel.
void EquipRemoveFluorsparGemstoneForm::itemPut() {
    SetItemSlot();
    GetNeedItemData();
    GetHoleItemData();
    plaf::SetText(successRateLbl, GrowthFlow::RateText(rate));
    plaf::SetActive(holeinfolabel, false);
    if (currItem) {
        showHoleInfo = true;
        GemPanels::ShowHoles(holeBtn, holeInfo, true);
    }
    plaf::SetActive(btnmask, true);
    ShowConsume(true);
}

// The grid is given the list even when it is empty, so holes of an earlier piece do not stay on
// screen.
void EquipRemoveFluorsparGemstoneForm::GetHoleItemData() {
    holeItemList.clear();
    if (currItem) GemPanels::HoleRecords(*currItem, holeItemList);
    if (CodeShare::UIItemGrid* grid = holeGrid.Get()) grid->DataProvider(&holeItemList);
}

// A hole without a record takes the choice back to -1, which OnClickExtract refuses. For example,
// a click on cell 2 with a gem sets holeIdx to 2, and a click on an empty hole then sets it to -1.
// Index 0 is a valid choice, so 0 cannot stand for "none".
void EquipRemoveFluorsparGemstoneForm::OnSelectHoleItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    if (!slot->nItemData) {
        holeIdx = -1;
        GrowthFlow::Prompt(kRemovalEmptyHoleText);
        return;
    }
    CoverExtract(false);
    holeIdx = slot->nIndex;
}

// The costs are the same for each piece, since both lists were read once in Awake.
void EquipRemoveFluorsparGemstoneForm::GetNeedItemData() {
    GemPanels::ReadFixedCosts(costs, needItemIdList, needItemCountList, "of the removal (global values 23 and 24)",
                              needMoenyIcon, needMoneyLbl, needItemGrid);
}

void EquipRemoveFluorsparGemstoneForm::OnClickExtract() {
    if (!currItem) return;
    // The hole check must stay: holeIdx is cast to unsigned for the request, and -1 would go out
    // as 4294967295.
    const GrowthFlow::CostCheck checks[] = {
        {[this] { return holeIdx != -1; }, kRemovalNoHoleText},
        {[this] { return costs.CheckNeedMoneyCount(); }, 0},
        {[this] { return costs.CheckNeedItemCount(); }, 0},
    };
    if (!GrowthFlow::RunChecks(checks)) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendEquipRemoveFluorsparGemstone(
        currItem->GetItemSlotType(), currItem->GetItemSlot(), static_cast<uint32_t>(holeIdx),
        ReplyToForm(GAME_OPCODE::CMSG_EQUIP_REMOVE_FLUORSPAR_GEMSTONE));
}

// The button is covered again for any code, so a new hole must be chosen before the next request.
// Code 1 also rebuilds the list, because the changed piece may no longer pass the filter in
// GetItemData. Codes other than 0 and 1 give no prompt.
void EquipRemoveFluorsparGemstoneForm::NetWorkResp(uint8_t code) {
    CoverExtract(true);
    if (code == 1) {
        GrowthFlow::Prompt(kRemovalDoneText);
        GetItemData();
    } else if (code == 0) {
        GrowthFlow::Prompt(kRemovalFailedText);
    }
    if (CodeShare::UIItemSlot* slot = currSlot.Get()) slot->OnClickItem();
}

void EquipRemoveFluorsparGemstoneForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void EquipRemoveFluorsparGemstoneForm::onDragFinished() {
    GrowthFlow::OnGridDragFinished(itemGrid.Get(), currentPageIndex, maxPage);
}

void EquipRemoveFluorsparGemstoneForm::OnClickShowHoleInfo() {
    showHoleInfo = !showHoleInfo;
    GemPanels::ShowHoles(holeBtn, holeInfo, showHoleInfo);
}

// Undoes itemPut: with currItem null, OnClickExtract returns at once and SetItemSlot shows an
// empty slot. The hole list is emptied and given to the grid again so the removed piece's holes
// disappear.
void EquipRemoveFluorsparGemstoneForm::OnClickCutItem() {
    currItem = nullptr;
    GetItemData();
    SetItemSlot();
    showHoleInfo = false;
    GemPanels::ShowHoles(holeBtn, holeInfo, false);
    holeItemList.clear();
    if (CodeShare::UIItemGrid* grid = holeGrid.Get()) grid->DataProvider(&holeItemList);
    CoverExtract(true);
    ShowConsume(false);
}

// Returns true for the messages handled here; others go to the base form, whose answer is passed
// on.
bool EquipRemoveFluorsparGemstoneForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickExtract") OnClickExtract();
    else if (message == "OnClickShowHoleInfo") OnClickShowHoleInfo();
    else if (message == "OnClickCutItem") OnClickCutItem();
    else return GemFormBase::ReceiveUiMessage(message, sender);
    return true;
}
