/*
 * Lets the player choose one fluorspar material and asks the server to turn it into a gem. The
 * list holds display copies, so lowering a count for the chosen unit leaves the bag itself alone.
 * currItem is the shared state: selecting sets it and takes one unit off the list, cutting or
 * resetting gives the unit back, and a rebuild of the list deducts it again while it is set. The
 * costs and the rate appear only when the tips' callback reaches itemPut.
 */
#include "features/growth/gems/SyntheticFluorsparGemstoneForm.h"

#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemEnums.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/gems/GemBagList.h"
#include "features/growth/gems/GemPanels.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kGemMadeText = 10450;    // code 1
constexpr uint32_t kGemFailedText = 10451;  // code 0

} // namespace

void SyntheticFluorsparGemstoneForm::Awake() {
    TableForm::Awake();
    // The rate and the item ids come from the same global value: its single number is the rate,
    // its list the ids.
    rate = DataManager::GetGlobalValueValue(global_value_Id::FluorsparSynthesisItem);
    needItemIdList = GemBagList::GlobalList(global_value_Id::FluorsparSynthesisItem);
    needItemCountList = GemBagList::GlobalList(global_value_Id::FluorsparSynthesisnum);
    CodeShare::UIItemGrid* grid = itemGrid.Get();
    if (!grid) return;
    grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
    ItemPageGrid::OnDragFinished(grid, *this, [this] { onDragFinished(); });
}

void SyntheticFluorsparGemstoneForm::OnReset() {
    TableForm::OnReset();
    if (currItem) RefreshBagAddItem(currItem);
    plaf::SetActive(sfxGo, false);
    // Clears currItem before GetItemData, so the rebuilt list shows the full counts with nothing
    // deducted.
    InitComponent();
    GetItemData();
    plaf::SetActive(ConsumeTemp, false);
    plaf::SetActive(forgingEquLbl, true);
}

void SyntheticFluorsparGemstoneForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void SyntheticFluorsparGemstoneForm::GetItemData() {
    itemList.clear();
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) {
        for (uint32_t slot = 0; slot < storage->GetBagWalkEnd(); ++slot) {
            std::shared_ptr<Item> item = storage->GetBagItem(slot);
            if (!item || !item->IsItemClass(ItemClass::Material, ItemSubClass::Material_Fluorspar)) continue;
            std::shared_ptr<Item> copy = GemPanels::BagDisplayCopy(*item);
            if (!copy) continue;
            // One unit of the chosen cell is held back. A stack of 5 is listed as 4, while a stack
            // of 1 is left out altogether.
            if (currItem && GemBagList::SameCell(*currItem, *copy)) {
                // The chosen one is off the list while it is chosen.
                if (copy->GetItemCount() < 2) continue;
                copy->SetItemCount(copy->GetItemCount() - 1);
            }
            itemList.push_back(std::move(copy));
        }
    }
    GrowthFlow::ShowPages(itemGrid.Get(), itemList, maxPage);
}

// Changes the list in place and hands it to the grid again without walking the bag. The page count
// is not worked out anew here; maxPage keeps the value from the last GetItemData.
void SyntheticFluorsparGemstoneForm::RefreshBagCutItem(const Item& item) {
    GemBagList::CutOne(itemList, item);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void SyntheticFluorsparGemstoneForm::RefreshBagAddItem(const std::shared_ptr<Item>& item) {
    GemBagList::AddOne(itemList, item);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void SyntheticFluorsparGemstoneForm::InitComponent() {
    currItem.reset();
    SetItemSlot();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectIndex(-1);
    ResetCosts();
}

void SyntheticFluorsparGemstoneForm::SetItemSlot() { GemPanels::ShowInSlot(currItemSlot, currItem); }

void SyntheticFluorsparGemstoneForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<Item> chosen = slot->GetItemData<Item>();
    // Selecting the chosen cell again must not take a second unit off the list. The test goes by
    // cell, not by pointer, since a rebuild makes new copies.
    if (chosen && currItem && GemBagList::SameCell(*chosen, *currItem)) return;
    // The old unit goes back before currItem is replaced; afterwards nothing would tell which cell
    // it came from.
    if (currItem) RefreshBagAddItem(currItem);
    currItem = chosen;
    if (!currItem) return;
    RefreshBagCutItem(*currItem);
    GrowthFlow::PutInThroughTips(currItem, [ref = plaf::Ref<SyntheticFluorsparGemstoneForm>(this)] {
        if (auto* form = ref.Get()) form->itemPut();
    });
}

void SyntheticFluorsparGemstoneForm::itemPut() {
    // The callback runs later than the selection, so currItem may have been cleared in between.
    // The cost panel is then hidden and nothing else is drawn.
    ShowConsume(currItem != nullptr);
    if (!currItem) return;
    SetItemSlot();
    GetNeedItemData();
    plaf::SetText(successRateLbl, GrowthFlow::RateText(rate));
}

void SyntheticFluorsparGemstoneForm::GetNeedItemData() {
    GemPanels::ReadFixedCosts(costs, needItemIdList, needItemCountList, "of the gem synthesis", needMoenyIcon, needMoneyLbl,
                              needItemGrid);
}

void SyntheticFluorsparGemstoneForm::OnClickSynthetic() {
    if (!currItem) return;
    // Relies on the costs that itemPut read. The money test comes first and, when it fails, the
    // item test is not run.
    if (!costs.CheckNeedMoneyCount() || !costs.CheckNeedItemCount()) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendSyntheticFluorsparGemstone(
        currItem->GetItemSlot(),
        ReplyToForm(GAME_OPCODE::CMSG_SYNTHETIC_FLUORSPAR_GEMSTONE));
}

void SyntheticFluorsparGemstoneForm::NetWorkResp(uint8_t code) {
    if (code == 1) GrowthFlow::Prompt(kGemMadeText);
    else if (code == 0) GrowthFlow::Prompt(kGemFailedText);
    // Runs for every code, also those without a text. The chosen material is cleared first, so the
    // new list makes no deduction for it.
    InitComponent();
    GetItemData();
}

void SyntheticFluorsparGemstoneForm::OnClickCutItem() {
    if (currItem) RefreshBagAddItem(currItem);
    // Has to come after the unit is given back, which needs currItem, and before GetItemData,
    // which would otherwise deduct it again.
    currItem.reset();
    SetItemSlot();
    GetItemData();
    ShowConsume(false);
}

void SyntheticFluorsparGemstoneForm::onDragFinished() {
    GrowthFlow::OnGridDragFinished(itemGrid.Get(), currentPageIndex, maxPage);
}

bool SyntheticFluorsparGemstoneForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickSynthetic") OnClickSynthetic();
    else if (message == "OnClickCutItem") OnClickCutItem();
    else return GemFormBase::ReceiveUiMessage(message, sender);
    // Reached only for the two names handled here; for other messages the base class decides the
    // result.
    return true;
}
