/*
 * Runs the enhancement panel: candidate list, chosen item, next-level preview, costs and success
 * rate. OnReset empties the panel and GetEquipItemData scans the hero's items. A tap passes
 * through OnSelectItem and the item tips to ItemPut, which fills the panel by SetSelectItem and
 * SetEquipInput; choosing a cost then updates the rate through OnSelectNeedItem. currItem,
 * m_itemguid, tempSlot and slotT carry the choice between these steps, so clearing has to come
 * before filling. Wings and other equipment read different level tables, the first with fractions,
 * the second with whole percents.
 */
#include "features/growth/equipment/EquipIntensifyView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/MPEventArgs.h"
#include "app/TextHooks.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "data/rows/ItemKindRows.h"
#include "data/rows/SystemRows.h"
#include "data/rows/WingRows.h"
#include "features/growth/ConsumeItemData.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipIntensifyItemSlot.h"
#include "features/growth/equipment/RoleEquipForgeForm.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "platform/GameObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"

namespace {

// Client texts of the view.
constexpr uint32_t kHintPutIn = 13700;     // FORGING_EQUIPEMNT_TEXT1
constexpr uint32_t kHintNoCandidate = 13717;  // NO_EQUIP_INTENSIFY
// Amulets in the bag are judged by their amulet forge level.
constexpr uint32_t kSubClassNecklace = 8;
constexpr uint32_t kSubClassRing = 9;

// Puts the record in a current or preview cell and draws it at once; null empties it.
void ShowInCell(const plaf::Ref<EquipIntensifyItemSlot>& cell, const std::shared_ptr<EquipIntensifyData>& record) {
    EquipIntensifyItemSlot* slot = cell.Get();
    if (!slot) return;
    // Index -1 marks the cell as empty. An emptied cell is redrawn but its object is not
    // deactivated here.
    slot->nIndex = record ? 0 : -1;
    slot->SetItemData(record);
    if (record) slot->GetGameObject()->SetActive(true);
    slot->Dirty(true);
}

// The search starts at the object itself and goes up, so the nearest scroll view wins.
plaf::ScrollView* ScrollViewAbove(plaf::GameObject* object) {
    for (plaf::GameObject* o = object; o; o = o->Parent())
        if (plaf::ScrollView* view = o->GetComponent<plaf::ScrollView>()) return view;
    return nullptr;
}

// Cuts off the decimals instead of rounding: 0.125 becomes 12.5 and then 12.
uint32_t PercentOf(float fraction) { return static_cast<uint32_t>(std::trunc(fraction * 100.0f)); }

} // namespace

EquipIntensifyView::EquipIntensifyView() = default;

uint32_t EquipIntensifyView::LevelOf(const Item& item) { return GrowthFlow::ForgeLevelOf(item); }
bool EquipIntensifyView::IsWing(const Item& item) { return item.GetItemClass() == GrowthFlow::kClassWing; }

// --- Step 1 ---

void EquipIntensifyView::Awake() {
    TableForm::Awake();
    const GlobalValue* bound = DataManager::GetGlobalValue(global_value_Id::EnhancedSettings);
    // Without the settings row the bound is 0. No unsigned level is below 0, so no item is then a
    // candidate.
    bagMaxLv = bound ? bound->key : 0;
    // The callbacks capture this reference instead of the raw pointer and test it on each call,
    // because they are stored in other widgets and may run after the view is gone.
    plaf::Ref<EquipIntensifyView> self(this);
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) {
        grid->_OnSelectChange = [self](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* old) {
            if (EquipIntensifyView* view = self.Get()) view->OnSelectItem(slot, old);
        };
        if (plaf::ScrollView* scroll = ScrollViewAbove(grid->GetGameObject()))
            scroll->onDragFinished.push_back([self] {
                if (EquipIntensifyView* view = self.Get()) view->onDragFinished();
            });
    }
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get())
        grid->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (EquipIntensifyView* view = self.Get()) view->OnSelectNeedItem(slot);
        };
    InitPanelState();
}

// Puts the panel in its idle state, both when the view awakes and when it closes, so that a
// reopened view does not start with an old cost choice.
void EquipIntensifyView::InitPanelState() {
    plaf::SetActive(sfxGo, false);
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(intensifyBtn, false);
    plaf::SetActive(ruleDes, false);
    isShowRule = false;
    tempitemIndex = 0;
    slotT = {};
    currConsumeItem.reset();
    costIdx = -1;
}

// Empties what the panel displays. currItem and m_itemguid are left alone; OnClickChance resets
// currItem itself before calling this.
void EquipIntensifyView::InitComponent() {
    oldEquipForgeLv = 0;
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectItem(nullptr);
    ShowInCell(currItemSlot, nullptr);
    ShowInCell(nextItemSlot, nullptr);
    plaf::SetText(needMoneyLbl, "0");
    ShowRate(0);
    needItemList.clear();
    slotT = {};
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
    RepositionAttTable();
}

// The order matters: GetEquipItemData may put in an item named by the hub and fill the panel,
// which InitComponent would wipe if it ran second.
void EquipIntensifyView::OnReset() {
    TableForm::OnReset();
    InitComponent();
    GetEquipItemData();
}

void EquipIntensifyView::OnClose() {
    TableForm::OnClose();
    InitPanelState();
    // Otherwise the next opening would preselect the item asked for this time.
    if (RoleEquipForgeForm* hub = RoleEquipForgeForm::Instance()) hub->itemguid = 0;
}

// --- Step 2 ---

bool EquipIntensifyView::IsCandidate(const Item& item, ItemSlotType container, uint32_t bagMaxLv) {
    const uint32_t itemClass = item.GetItemClass();
    if (itemClass != GrowthFlow::kClassEquip && itemClass != GrowthFlow::kClassAmulet && itemClass != GrowthFlow::kClassWing)
        return false;
    const uint32_t subClass = item.GetSubClass();
    // Necklaces and rings are refused whatever their item class.
    if (subClass == kSubClassNecklace || subClass == kSubClassRing) return false;
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    if (!prop) return false;
    if (container != ItemSlotType::ItemSlotEquipType && itemClass == GrowthFlow::kClassAmulet) return prop->itemAmuletForgeLevel < bagMaxLv;
    // Both levels must be below the bound. With a bound of 15, level 14 passes and 15 is refused.
    return prop->itemEquipForgeLevel < bagMaxLv && prop->itemWingForgeLevel < bagMaxLv;
}

// Rebuilds the candidate list and, when the hub names an item, puts that item in without a tap.
// The scan notes the item's list position in itemIndex, and after the grid has its pages that
// position is selected.
void EquipIntensifyView::GetEquipItemData() {
    itemList.clear();
    itemguid = 0;
    if (RoleEquipForgeForm* hub = RoleEquipForgeForm::Instance()) {
        // An item the hub holds that has already reached the bound is not a candidate, so its guid
        // is dropped rather than looked for.
        if (hub->m_itme) itemguid = LevelOf(*hub->m_itme) < bagMaxLv ? hub->itemguid : 0;
        else itemguid = hub->itemguid;
    }
    uint32_t added = 0;
    if (const ItemStorage* storage = ItemPageGrid::HeroStorage()) {
        static constexpr std::array kOrder{ItemSlotType::ItemSlotEquipType, ItemSlotType::ItemSlotBagType};
        added = GrowthFlow::ScanCandidates(
            *storage, kOrder,
            [this](const Item& item, ItemSlotType container) { return IsCandidate(item, container, bagMaxLv); },
            [this](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr {
                if (itemguid != 0 && item->GetGuid() == itemguid) {
                    // Read while the record is still being made, before it joins the list, so the
                    // current size is the index it will get: with two records present, the third
                    // gets index 2.
                    itemIndex = static_cast<int32_t>(itemList.size());
                    m_itemguid = itemguid;
                }
                return std::make_shared<EquipIntensifyData>(item, LevelOf(*item));
            },
            itemList);
    }
    tempitemIndex += added;
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) {
        GrowthFlow::ShowPages(grid, itemList, maxPage);
        if (itemIndex != -1) {
            // itemguid is still set at this point, so OnSelectItem, on hearing of this selection,
            // stores the slot without opening the tips. The item is then put in directly by the
            // next two lines.
            grid->SelectItemSlot(itemIndex);
            SetSelectItem(tempSlot.Get());
            if (currItem) SetEquipInput();
        }
    }
    // Back to "none", so a later refresh without a requested item does not select an old position.
    itemIndex = -1;
    tempitemIndex = 0;
    if (added > 0) {
        plaf::SetText(forgingEquLbl, TextHooks::ClientText(kHintPutIn));
    } else {
        plaf::SetText(forgingEquLbl, TextHooks::ClientText(kHintNoCandidate));
        plaf::SetActive(forgingEquLbl, true);
    }
    // The hint and the cost panel take turns: the hint shows only while the costs are hidden.
    plaf::SetActive(forgingEquLbl, !(consumeTemp && consumeTemp->ActiveSelf()));
}

// --- Step 3 ---

void EquipIntensifyView::onDragFinished() {
    CodeShare::UIItemGrid* grid = equipItemGrid.Get();
    GrowthFlow::OnDragFinished(grid ? ScrollViewAbove(grid->GetGameObject()) : nullptr, currentPageIndex, maxPage);
}

// --- Step 4 ---

void EquipIntensifyView::OnSelectItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* unslot) {
    // Selecting the same cell again must not stop its model, so the old cell is stopped only if it
    // differs from the new one.
    if (auto* cell = dynamic_cast<EquipIntensifyItemSlot*>(slot); cell && cell->mIcon3DModel)
        cell->mIcon3DModel->AntoRotate(true);
    if (auto* old = dynamic_cast<EquipIntensifyItemSlot*>(unslot); old && old != slot && old->mIcon3DModel)
        old->mIcon3DModel->AntoRotate(false);
    if (!slot) return;
    std::shared_ptr<EquipIntensifyData> record = slot->GetItemData<EquipIntensifyData>();
    if (!record || !record->item) return;
    // Kept because the put-in is confirmed later from the tips, and ItemPut then needs to know
    // which cell was meant.
    tempSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    // Zero means the player made the selection, so the tips ask first. Otherwise GetEquipItemData
    // made it and goes on to put the item in itself.
    if (itemguid == 0) {
        plaf::Ref<EquipIntensifyView> self(this);
        GrowthFlow::PutInThroughTips(record->item, [self] {
            if (EquipIntensifyView* view = self.Get()) view->ItemPut();
        });
    }
    // The requested guid serves one selection. Clearing it here and in the hub makes the next tap
    // an ordinary one and keeps the rescan in ItemPut from preselecting.
    itemguid = 0;
    if (RoleEquipForgeForm* hub = RoleEquipForgeForm::Instance()) hub->itemguid = 0;
}

// --- Step 5 ---

void EquipIntensifyView::ItemPut() {
    // Clears the previous item and rescans the list. It resets currItem, so it has to run before
    // SetSelectItem; tempSlot outlives it.
    OnClickChance();
    SetSelectItem(tempSlot.Get());
    if (!currItem) return;
    SetEquipInput();
    currConsumeItem.reset();
    costIdx = -1;
    plaf::SetActive(ruleDes, false);
}

// Makes the slot's record the current item. If the slot has no usable record, the item last put in
// is looked up by guid and a new record made for it. When that fails too, currItem is null, which
// the callers test before filling the panel.
void EquipIntensifyView::SetSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    currItem = slot->GetItemData<EquipIntensifyData>();
    if (!currItem || !currItem->item) {
        std::shared_ptr<Item> item = GetItemFormStorage(m_itemguid);
        if (!item) {
            currItem.reset();
            return;
        }
        currItem = std::make_shared<EquipIntensifyData>(item, LevelOf(*item));
    }
    currSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    // The guid, unlike the cell, still identifies the item after the list is rebuilt, so later
    // lookups go by it.
    m_itemguid = currItem->item->GetGuid();
    plaf::SetText(forgingEquLbl, TextHooks::ClientText(kHintPutIn));
}

void EquipIntensifyView::SetEquipInput() {
    if (!currItem || !currItem->item) return;
    oldEquipForgeLv = currItem->forgeLv;
    // The cost lists are built differently for wings, which have their own table plus luck and
    // protect items.
    if (IsWing(*currItem->item)) GetNeedWingItemData();
    else GetNeedItemData();
    SetEquipForged();
}

// Switches the panel from asking for an item to showing one: preview and costs on, hint off.
void EquipIntensifyView::SetEquipForged() {
    SetItemSlot();
    plaf::SetActive(consumeTemp, true);
    plaf::SetActive(intensifyBtn, true);
    isShowRule = false;
    plaf::SetActive(forgingEquLbl, false);
}

void EquipIntensifyView::SetItemSlot() {
    ShowInCell(currItemSlot, currItem);
    nextItem = currItem ? FakeNextEquipLevelData(*currItem) : nullptr;
    ShowInCell(nextItemSlot, nextItem);
}

// Builds the preview on a cloned property record, so the hero's item is not touched. Only the new
// record's level goes up: for an item at 7 the preview cell prints +8 while the clone's own
// properties still say 7.
std::shared_ptr<EquipIntensifyData> EquipIntensifyView::FakeNextEquipLevelData(const EquipIntensifyData& data) const {
    if (!data.item || !data.item->GetItemProp()) return nullptr;
    std::shared_ptr<Item> copy = Item::FakeFromItemProp(data.item->GetItemProp()->Clone());
    if (!copy) return nullptr;
    return std::make_shared<EquipIntensifyData>(std::move(copy), data.forgeLv + 1);
}

// Asks the storage by guid first, then walks the equipped slots. The walk accepts just the three
// classes that can be enhanced and does not stop at a match, so the last matching slot would win.
std::shared_ptr<Item> EquipIntensifyView::GetItemFormStorage(uint32_t guid) const {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    if (!storage) return nullptr;
    if (std::shared_ptr<Item> item = storage->GetItemByGuid(guid, 0)) return item;
    std::shared_ptr<Item> found;
    for (uint32_t slot = 0; slot < GrowthFlow::kEquipSlotCount; ++slot) {
        std::shared_ptr<Item> item = storage->GetItem(ItemSlotType::ItemSlotEquipType, slot);
        if (!item || item->GetGuid() != guid) continue;
        const uint32_t itemClass = item->GetItemClass();
        if (itemClass == GrowthFlow::kClassEquip || itemClass == GrowthFlow::kClassAmulet || itemClass == GrowthFlow::kClassWing)
            found = item;
    }
    return found;
}

// --- Step 6 ---

void EquipIntensifyView::GetNeedItemData() {
    needItemList.clear();
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->SelectItem(nullptr);
    // The table is keyed by the current level, so the row describes the step from this level to
    // the next.
    const EquipForge* row = currItem ? DBMgr::Instance().tblEquipForge->GetEntry(currItem->forgeLv) : nullptr;
    if (!row) return;
    GetNeedMoneyData(*row);
    isPick = row->isPick;
    const uint32_t first = row->qhpercent.empty() ? 0 : row->qhpercent[0];
    // With pick options the rate stays at 0 until one is chosen. Otherwise the first percent plus
    // the item's luck bonus is shown, capped: 95 and 10 give 100, not 105.
    ShowRate(isPick == 1 ? 0 : std::min<uint32_t>(first + GetLuckyAttData(), 100));
    for (size_t i = 0; i < row->qhitemId.size(); ++i) {
        auto need = std::make_shared<ConsumeItemData>();
        need->itemId = row->qhitemId[i];
        // The id, count and percent lists are separate and may differ in length; a missing entry
        // counts as 0.
        need->itemCount = i < row->qhitemNum.size() ? row->qhitemNum[i] : 0;
        need->mark = isPick;
        // Pick options each carry their own percent, while fixed costs all share the first one.
        need->rate = isPick == 1 ? (i < row->qhpercent.size() ? row->qhpercent[i] : 0) : first;
        needItemList.push_back(std::move(need));
    }
    CodeShare::UIItemGrid* grid = needItemGrid.Get();
    if (!grid) return;
    grid->DataProvider(&needItemList);
    RepositionAttTable();
    // Selects the earlier cost choice again if slotT still holds one, after the grid has received
    // the new list.
    if (CodeShare::UIItemSlot* chosen = slotT.Get()) grid->SelectItemSlot(chosen);
}

void EquipIntensifyView::GetNeedMoneyData(const EquipForge& row) {
    needMoneyCount = row.qhmoney;
    needMoneyType = row.moneyType;
    if (plaf::Sprite* icon = needMoenyIcon.Get()) icon->spriteName = DataManager::GetChequeSpriteName(needMoneyType);
    plaf::SetText(needMoneyLbl, std::to_string(needMoneyCount));
}

void EquipIntensifyView::GetNeedWingItemData() {
    needItemList.clear();
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->SelectItem(nullptr);
    // The row is kept in a member because WingSelectState reads its chances later, when a cost is
    // chosen.
    m_CurWingForgeData = currItem ? DBMgr::Instance().tblWingForge->GetEntry(currItem->forgeLv) : nullptr;
    const WingForge* row = m_CurWingForgeData;
    if (!row) return;
    GetNeedWingMoneyData(*row);
    isPick = row->isPick;
    const float first = row->qhpercent.empty() ? 0.0f : row->qhpercent[0];
    // Without pick options the fraction is shown as a percent with its decimals left in, unlike
    // the whole numbers stored in the records below.
    if (isPick == 1) ShowRate(0);
    else plaf::SetText(successRateLbl, GrowthFlow::RateText(first * 100.0f));
    for (size_t i = 0; i < row->qhitemId.size(); ++i) {
        auto need = std::make_shared<ConsumeItemData>();
        need->itemId = row->qhitemId[i];
        need->itemCount = i < row->qhitemNum.size() ? row->qhitemNum[i] : 0;
        need->mark = isPick;
        // Records hold whole percents, so the fraction is converted: 0.25 becomes 25.
        need->rate = PercentOf(isPick == 1 ? (i < row->qhpercent.size() ? row->qhpercent[i] : 0.0f) : first);
        needItemList.push_back(std::move(need));
    }
    // A spell id of 0 means this level offers no luck item. The record gets no rate here, since
    // WingSelectState works the chance out from the row by its type; the protect record below is
    // handled the same way.
    if (row->luckySpell != 0) {
        auto luck = std::make_shared<ConsumeItemData>();
        luck->itemId = row->luckySpell;
        luck->itemType = WING_FORGE_ITEM_TYPE::LUCK;
        luck->itemCount = row->luckyNum;
        needItemList.push_back(std::move(luck));
    }
    if (row->protectSpell != 0) {
        auto protect = std::make_shared<ConsumeItemData>();
        protect->itemId = row->protectSpell;
        protect->itemType = WING_FORGE_ITEM_TYPE::PROTECT;
        protect->itemCount = row->protectSpellNum;
        needItemList.push_back(std::move(protect));
    }
    CodeShare::UIItemGrid* grid = needItemGrid.Get();
    if (!grid) return;
    grid->DataProvider(&needItemList);
    if (CodeShare::UIItemSlot* chosen = slotT.Get()) grid->SelectItemSlot(chosen);
}

void EquipIntensifyView::GetNeedWingMoneyData(const WingForge& row) {
    needMoneyCount = row.qhmoney;
    needMoneyType = row.moneyType;
    if (plaf::Sprite* icon = needMoenyIcon.Get()) icon->spriteName = DataManager::GetChequeSpriteName(needMoneyType);
    plaf::SetText(needMoneyLbl, std::to_string(needMoneyCount));
}

void EquipIntensifyView::RepositionAttTable() { StartTask("RefreshTable", RefreshTable()); }

// Waits for the end of the frame, so the cells are arranged after the present frame's changes to
// the list.
plaf::Task EquipIntensifyView::RefreshTable() {
    co_await plaf::EndOfFrame();
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->Reposition();
    if (plaf::GameObject* panel = consumeTemp.Get()) {
        // Two flips leave the panel as visible as it was; the passing change of state is what
        // makes it lay itself out again.
        panel->SetActive(!panel->ActiveSelf());
        panel->SetActive(!panel->ActiveSelf());
    }
}

// --- Step 7 ---

void EquipIntensifyView::OnSelectNeedItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    currConsumeItem = slot->GetItemData<ConsumeItemData>();
    slotT = plaf::Ref<CodeShare::UIItemSlot>(slot);
    costIdx = slot->nIndex;
    if (currItem && currItem->item && IsWing(*currItem->item)) WingSelectState();
    else EquipSelectState();
}

void EquipIntensifyView::EquipSelectState() {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    // Fetched again by guid, so the properties cached by GetItemData belong to the item as the
    // storage has it now. A null item clears both caches.
    m_item = storage ? storage->GetItemByGuid(m_itemguid, 1) : nullptr;
    GetItemData(m_item);
    const uint32_t option = currConsumeItem ? currConsumeItem->rate : 0;
    // The option's percent plus the luck bonus, at most 100: an option of 60 with a bonus of 5
    // shows 65.
    ShowRate(std::min<uint32_t>(GetLuckyAttData() + option, 100));
}

// Sets the luck and protect flags from the type of the chosen cost; at most one of them is true,
// so choosing one drops the other. Missing table data counts as a chance of 0.
void EquipIntensifyView::WingSelectState() {
    const WingForge* row = m_CurWingForgeData;
    const float first = row && !row->qhpercent.empty() ? row->qhpercent[0] : 0.0f;
    const WING_FORGE_ITEM_TYPE type = currConsumeItem ? currConsumeItem->itemType : WING_FORGE_ITEM_TYPE::NONE;
    uint32_t rate = 0;
    switch (type) {
    case WING_FORGE_ITEM_TYPE::PROTECT:
        m_UseLuck = false;
        m_UseProtect = true;
        // Protection leaves the base chance unchanged.
        rate = PercentOf(first);
        break;
    case WING_FORGE_ITEM_TYPE::LUCK:
        m_UseLuck = true;
        m_UseProtect = false;
        // The fractions are added before conversion, so no decimals are lost in between: 0.5 and
        // 0.25 give 75.
        rate = PercentOf(first + (row ? row->luckySpellChance : 0.0f));
        break;
    case WING_FORGE_ITEM_TYPE::NONE:
        m_UseLuck = false;
        m_UseProtect = false;
        // A pick option or plain cost already holds its whole percent.
        rate = currConsumeItem ? currConsumeItem->rate : 0;
        break;
    }
    ShowRate(rate);
}

uint32_t EquipIntensifyView::GetLuckyAttData() const {
    if (!currItem || !currItem->item) return 0;
    return GrowthFlow::LuckyBonus(currItem->item->GetItemProp().get(), currItem->item->GetEquipProto());
}

void EquipIntensifyView::GetItemData(const std::shared_ptr<Item>& item) {
    itemProp = item ? item->GetItemProp() : nullptr;
    equipProto = item ? item->GetEquipProto() : nullptr;
}

// --- Step 11 ---

void EquipIntensifyView::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // A non-immediate redraw is requested, and OnReset then rebuilds the candidate list.
    if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

// --- Step 12 ---

void EquipIntensifyView::OnClickShowRule() {
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    std::shared_ptr<Item> item = storage ? storage->GetItemByGuid(m_itemguid, 0) : nullptr;
    // Uses the flag before it is flipped: on the first click it is false, which hides the costs
    // and shows the rule text; on the second it is true and brings the costs back.
    SetConsumeTempState(isShowRule);
    plaf::SetActive(forgingEquLbl, false);
    isShowRule = !isShowRule;
    if (!item) return;
    // An item at the bound has no further step to pay for, so the costs stay hidden even when the
    // rule text closes, and the hint fills the gap.
    const bool atBound = LevelOf(*item) >= bagMaxLv;
    if (!currItem || atBound) {
        plaf::SetActive(consumeTemp, false);
        plaf::SetActive(forgingEquLbl, !isShowRule);
    }
    // Replaces the button state set by SetConsumeTempState above; it has to come after the flip
    // because it reads the new flag.
    plaf::SetActive(intensifyBtn, (currItem && atBound) || !isShowRule);
}

void EquipIntensifyView::OnClickRefresh() { GetEquipItemData(); }

// Takes the current item out and returns the panel to its hint. ItemPut also calls it to start
// clean, so the visibility set at the end is what SetEquipForged later turns round.
void EquipIntensifyView::OnClickChance() {
    slotT = {};
    currItem.reset();
    InitComponent();
    // May select an item again if the hub still names one, so the panels are hidden after this
    // call, not before.
    GetEquipItemData();
    plaf::SetText(forgingEquLbl, TextHooks::ClientText(kHintPutIn));
    plaf::SetActive(forgingEquLbl, true);
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(intensifyBtn, false);
    plaf::SetActive(ruleDes, false);
}

void EquipIntensifyView::OnClickOpenTips(CodeShare::UIItemSlot* slot) {
    std::shared_ptr<EquipIntensifyData> record = slot ? slot->GetItemData<EquipIntensifyData>() : nullptr;
    if (!record || !record->item) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance()) main->ShowItemTips(record->item, CodeShare::TipsOpenType::None);
}

// --- Step 13 ---

void EquipIntensifyView::SetConsumeTempState(bool isActive) {
    plaf::SetActive(intensifyBtn, isActive);
    plaf::SetActive(consumeTemp, isActive);
    plaf::SetActive(ruleDes, !isActive);
}

void EquipIntensifyView::ShowHint(uint32_t textId) {
    plaf::SetText(forgingEquLbl, TextHooks::ClientText(textId));
    plaf::SetActive(forgingEquLbl, true);
}

void EquipIntensifyView::ShowRate(uint32_t rate) { plaf::SetText(successRateLbl, GrowthFlow::RateText(rate)); }

// Maps the template's message names to handlers. An unknown name returns false, which tells the
// caller it was not handled here.
bool EquipIntensifyView::ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) {
    if (message == "OnClickIntensify") OnClickIntensify();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickChance") OnClickChance();
    else if (message == "OnClickOpenTips") {
        CodeShare::UIItemSlot* slot = nullptr;
        // The message may come from a widget inside a cell, so the search climbs from the sender
        // to the nearest item slot. With none found the slot is null, and OnClickOpenTips does
        // nothing.
        for (plaf::GameObject* o = sender; o && !slot; o = o->Parent()) slot = o->GetComponent<CodeShare::UIItemSlot>();
        OnClickOpenTips(slot);
    } else return false;
    return true;
}
