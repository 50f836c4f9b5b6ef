/*
 * Puts two gems into slots and asks the server to enhance them. GetItemData wraps the bag's
 * gemstones in records with counts of their own. A click goes through the tips to itemPut, which
 * fills itemData1 and then itemData2, takes one off the listed count and reads the costs for the
 * first gem. The cut buttons give a gem back to the list. OnClickEnhancement compares levels,
 * checks the costs and sends both bag slots, and NetWorkResp empties the slots and rebuilds the
 * list.
 */
#include "features/growth/gems/FluorsparGemstoneEnhancementForm.h"

#include "app/MPEventManager.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/GemRows.h"
#include "data/rows/ItemEnums.h"
#include "data/rows/ItemRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/gems/GemBagList.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_ItemDataInfoSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace {

// Shown when the two item levels differ or a gem has no prototype.
constexpr uint32_t kLevelsDifferText = 10470;
constexpr uint32_t kEnhanceDoneText = 10462;  // code 1
constexpr uint32_t kEnhanceFailedText = 10463;    // code 0

// A missing record, item or prototype all give null, so callers need one test.
const ItemPrototype* ProtoOf(const std::shared_ptr<ItemDataInfo>& record) {
    return record && record->item ? record->item->GetItemProto() : nullptr;
}

} // namespace

void FluorsparGemstoneEnhancementForm::Awake() {
    TableForm::Awake();
    CodeShare::UIItemGrid* grid = itemGrid.Get();
    if (!grid) return;
    grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
    ItemPageGrid::OnDragFinished(grid, *this, [this] { onDragFinished(); });
}

void FluorsparGemstoneEnhancementForm::OnReset() {
    TableForm::OnReset();
    if (itemData1) RefreshBagAddItem(itemData1);
    if (itemData2) RefreshBagAddItem(itemData2);
    plaf::SetActive(sfxGo, false);
    InitComponent();
    GetItemData();
    ShowConsume(IsFilled());
}

void FluorsparGemstoneEnhancementForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // The type is compared as a number because the item events are taken as a range with both ends
    // included: 135 still rebuilds the list, 136 does not. Moving enum values into or out of that
    // range changes which events count.
    const auto type = static_cast<uint32_t>(args.Type);
    if (args.Type == MPETypes::OnItemHandler ||
        (type >= static_cast<uint32_t>(MPETypes::ITEM_ADD) && type <= static_cast<uint32_t>(MPETypes::ITEMSTORAGE_UPGRADE)))
        GetItemData();
    else if (args.Type == MPETypes::EXPAND_BAG_CLOSE)
        Dirty(false);
}

// The records are dropped before SetItemSlot, which draws what they hold at that moment.
void FluorsparGemstoneEnhancementForm::InitComponent() {
    itemData1.reset();
    itemData2.reset();
    SetItemSlot();
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->SelectIndex(-1);
    ResetCosts();
}

void FluorsparGemstoneEnhancementForm::SetItemSlot() {
    // The pairs point at the members, so the loop draws their current values. An empty record is
    // passed on too, which is how a cell loses its gem.
    const std::pair<qir_ItemDataInfoSlot*, const std::shared_ptr<ItemDataInfo>*> slots[] = {
        {itemSlot_1.Get(), &itemData1}, {itemSlot_2.Get(), &itemData2}};
    for (const auto& [cell, record] : slots) {
        if (!cell) continue;
        cell->nIndex = 0;
        cell->SetItemData(*record);
        cell->Dirty(true);
    }
}

// The bag is walked up to, but not including, the walk end, and empty places are skipped. A stack
// of 5 gems becomes one record with count 5; that count belongs to the record, so taking one off
// for a slot leaves the real item alone.
void FluorsparGemstoneEnhancementForm::GetItemData() {
    itemList.clear();
    if (ItemStorage* storage = Hero::Instance().GetItemStorage()) {
        for (uint32_t slot = 0; slot < storage->GetBagWalkEnd(); ++slot) {
            std::shared_ptr<Item> item = storage->GetBagItem(slot);
            if (item && item->IsItemClass(ItemClass::Gemstone))
                itemList.push_back(std::make_shared<ItemDataInfo>(item, item->GetItemCount()));
        }
    }
    GrowthFlow::ShowPages(itemGrid.Get(), itemList, maxPage);
}

void FluorsparGemstoneEnhancementForm::RefreshBagCutItem(const ItemDataInfo& record) {
    if (!record.item) return;
    GemBagList::CutOne(itemList, *record.item);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

void FluorsparGemstoneEnhancementForm::RefreshBagAddItem(const std::shared_ptr<ItemDataInfo>& record) {
    GemBagList::AddOne(itemList, record);
    if (CodeShare::UIItemGrid* grid = itemGrid.Get()) grid->DataProvider(&itemList);
}

// Only the cell is remembered here. The tips answer later, so itemPut reads the record from the
// cell again, and the Ref covers a form that has gone by then.
void FluorsparGemstoneEnhancementForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    std::shared_ptr<ItemDataInfo> record = slot ? slot->GetItemData<ItemDataInfo>() : nullptr;
    if (!record) return;
    slotT = slot;
    GrowthFlow::PutInThroughTips(record->item, [ref = plaf::Ref<FluorsparGemstoneEnhancementForm>(this)] {
        if (auto* form = ref.Get()) form->itemPut();
    });
}

// Fills the first empty slot; with both full the gem is ignored. Only the first slot reads the
// costs, because the enhancement row is looked up by the first gem's type.
void FluorsparGemstoneEnhancementForm::itemPut() {
    CodeShare::UIItemSlot* cell = slotT.Get();
    std::shared_ptr<ItemDataInfo> record = cell ? cell->GetItemData<ItemDataInfo>() : nullptr;
    if (record && !itemData1) {
        itemData1 = record;
        RefreshBagCutItem(*itemData1);
        SetItemSlot();
        GetNeedItemData();
    } else if (record && !itemData2) {
        itemData2 = record;
        RefreshBagCutItem(*itemData2);
        SetItemSlot();
    }
    ShowConsume(IsFilled());
}

// The old cost records are cleared first, so a gem without a row shows none. The row's rate is a
// fraction: 0.25 is shown as 25. The money is drawn only if the costs could be read, while the
// cost grid is refreshed in every case.
void FluorsparGemstoneEnhancementForm::GetNeedItemData() {
    costs.needItemList.clear();
    const FluorescentGemEnhancement* row =
        itemData1 && itemData1->item ? DBMgr::Instance().tblFluorescentGemEnhancement->GetEntry(itemData1->item->GetItemTypeID())
                                     : nullptr;
    if (row) {
        plaf::SetText(successRateLbl, GrowthFlow::RateText(row->rateOfSuccess * 100.0f));
        if (costs.Read(row->consumeItems, row->consumeNum, "of the gem enhancement", true))
            costs.ShowMoney(needMoenyIcon, needMoneyLbl);
    } else {
        // A gem without an enhancement row: no costs and rate 0; the server decides.
        costs.needMoneyType = costs.needMoneyCount = 0;
        plaf::SetText(needMoneyLbl, "0");
        plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
    }
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&costs.needItemList);
}

void FluorsparGemstoneEnhancementForm::OnClickEnhancement() {
    if (!itemData1 || !itemData2 || !itemData1->item || !itemData2->item) return;
    const ItemPrototype* first = ProtoOf(itemData1);
    const ItemPrototype* second = ProtoOf(itemData2);
    // A level 3 gem with a level 4 one stops here with a prompt, before any cost is checked.
    if (!first || !second || first->itemLevel != second->itemLevel) {
        GrowthFlow::Prompt(kLevelsDifferText);
        return;
    }
    // Money is checked first, and if it falls short the item check does not run.
    if (!costs.CheckNeedMoneyCount() || !costs.CheckNeedItemCount()) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    session->SendFluorsparGemstoneEnhancement(
        itemData1->item->GetItemSlot(), itemData2->item->GetItemSlot(),
        ReplyToForm(GAME_OPCODE::CMSG_FLUORSPAR_GEMSTONE_ENHANCEMENT));
}

void FluorsparGemstoneEnhancementForm::NetWorkResp(uint8_t code) {
    if (code == 1) GrowthFlow::Prompt(kEnhanceDoneText);
    else if (code == 0) GrowthFlow::Prompt(kEnhanceFailedText);
    // Both slots are emptied whatever the code. This comes before the rebuild because the new
    // counts are the bag's own, with nothing taken off for gems in slots.
    InitComponent();
    GetItemData();
}

// The gem goes back to the list before the record is dropped, since the list needs it. The costs
// are hidden only when the second slot is empty too. If a second gem stays, the next one put in
// goes to slot one and reads its costs anew.
void FluorsparGemstoneEnhancementForm::OnClickCutItemOne() {
    if (!itemData1) return;
    RefreshBagAddItem(itemData1);
    itemData1.reset();
    SetItemSlot();
    if (!itemData2) ShowConsume(false);
}

// Mirrors the first slot's button. The costs belong to the first gem, so they stay on show while
// it is in place.
void FluorsparGemstoneEnhancementForm::OnClickCutItemTwo() {
    if (!itemData2) return;
    RefreshBagAddItem(itemData2);
    itemData2.reset();
    SetItemSlot();
    if (!itemData1) ShowConsume(false);
}

void FluorsparGemstoneEnhancementForm::onDragFinished() {
    GrowthFlow::OnGridDragFinished(itemGrid.Get(), currentPageIndex, maxPage);
}

bool FluorsparGemstoneEnhancementForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickEnhancement") OnClickEnhancement();
    else if (message == "OnClickCutItemOne") OnClickCutItemOne();
    else if (message == "OnClickCutItemTwo") OnClickCutItemTwo();
    else return GemFormBase::ReceiveUiMessage(message, sender);
    return true;
}
