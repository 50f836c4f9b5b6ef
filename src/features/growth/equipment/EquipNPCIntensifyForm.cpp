/*
 * Raises the forge level of one piece of equipment or one amulet in the range from bagMaxLv up to
 * maxLv, with a luck or protect item as an extra. A cell chosen in the candidate grid leads
 * through the item tips to itemPut, which fills currItem, the two preview cells and the cost grids
 * from the EquipForge row of the record's level. OnClickIntensify runs the checks and sends the
 * request, and NetWorkResp then fills the panel again from storage or empties it. The steps share
 * m_itemguid, which finds the item again after a request, and oldEquipForgeLv, which tells a kept
 * level from a dropped one.
 */
#include "features/growth/equipment/EquipNPCIntensifyForm.h"

#include <algorithm>

#include "app/MPETypes.h"
#include "app/MPEventArgs.h"
#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/GrowthRows.h"
#include "features/growth/ConsumeItemData.h"
#include "features/growth/EquipIntensifyData.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipIntensifyItemSlot.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

// Client texts of the window.
constexpr uint32_t kTextNoCandidate = 13717;   // NO_EQUIP_INTENSIFY
constexpr uint32_t kTextBlacksmith = 13714;    // BLACKSMITH_STRENGTHENING
constexpr uint32_t kTextAtMaximum = 6585;
constexpr uint32_t kTextShortMoney = 8032;
constexpr uint32_t kTextShortItems = 6297;
constexpr uint32_t kTextCancelled = 6582;      // code 2
constexpr uint32_t kTextSameLevel = 6298;      // code 1, level kept
constexpr uint32_t kTextLowerLevel = 6581;     // code 1, level dropped
constexpr uint32_t kTextSucceeded = 6292;      // code 0
constexpr uint32_t kRateCap = 100;

uint32_t EquipLevelOf(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    return prop ? prop->itemEquipForgeLevel : 0;
}

// The level the candidate list judges and shows: an amulet's amulet level, else the equipment level.
uint32_t ListLevelOf(const Item& item) {
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    // An item without properties counts as level 0, so the list leaves it out whenever bagMaxLv is
    // above 0.
    if (!prop) return 0;
    return item.GetItemClass() == GrowthFlow::kClassAmulet ? prop->itemAmuletForgeLevel : prop->itemEquipForgeLevel;
}

bool Contains(const std::vector<uint32_t>& ids, uint32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Fills one preview cell; a null record empties it. Record and index are set before OnReset so
// that the reset works on the new content.
void Redraw(EquipIntensifyItemSlot* cell, const std::shared_ptr<EquipIntensifyData>& record, int index, bool shown) {
    if (!cell) return;
    cell->SetItemData(record);
    cell->nIndex = index;
    cell->OnReset();
    cell->GetGameObject()->SetActive(shown);
}

} // namespace

void EquipNPCIntensifyForm::Awake() {
    TableForm::Awake();
    // One global value carries both bounds: its key is the lowest level taken here, its value the
    // level at which growth ends. Both must be read before OnClickCutItem below, which already
    // scans the items with them.
    bagMaxLv = DataRules::GetGlobalValueKey(global_value_Id::EnhancedSettings);
    maxLv = DataRules::GetGlobalValueValue(global_value_Id::EnhancedSettings);
    // The callbacks hold the form through a Ref and test it, so a call after the form is gone does
    // nothing.
    const plaf::Ref<EquipNPCIntensifyForm> self(this);
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) {
        grid->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (EquipNPCIntensifyForm* form = self.Get()) form->OnSelectItem(slot);
        };
        // Climbs from the grid to the nearest ScrollView above it and stops there, so the drag
        // handler is added to one view only. If there is none, mDragView stays empty.
        for (plaf::GameObject* at = grid->GetGameObject(); at; at = at->Parent()) {
            if (auto* view = at->GetComponent<plaf::ScrollView>()) {
                mDragView = plaf::Ref<plaf::ScrollView>(view);
                view->onDragFinished.push_back([self] {
                    if (EquipNPCIntensifyForm* form = self.Get()) form->onDragFinished();
                });
                break;
            }
        }
    }
    if (CodeShare::UIItemGrid* grid = specialConsumeGrid.Get()) {
        grid->_OnSelect = [self](CodeShare::UIItemSlot* slot) {
            if (EquipNPCIntensifyForm* form = self.Get()) form->OnSelectSpecialItem(slot);
        };
    }
    OnClickCutItem();
}

bool EquipNPCIntensifyForm::isLucky() const {
    const EquipForge* row = CurrentRow();
    // The choice is compared with the row of the current level, not with a stored flag. If the
    // next level names another luck item, the earlier choice no longer counts as luck.
    return row && Contains(specialItemIdList, row->luckySpell);
}

bool EquipNPCIntensifyForm::isProtect() const {
    const EquipForge* row = CurrentRow();
    return row && Contains(specialItemIdList, row->protectSpell);
}

const EquipForge* EquipNPCIntensifyForm::CurrentRow() const {
    if (!currItem) return nullptr;
    // The row follows the level in the record, not the item's live property, so currItem has to be
    // refreshed after a reply before costs or rate are drawn. The result can be null, and the
    // callers test for it.
    return DBMgr::Instance().tblEquipForge->GetEntry(currItem->forgeLv);
}

// --- panel reset ------------------------------------------------------------------------

void EquipNPCIntensifyForm::OnClickCutItem() {
    // Takes the item out of the panel but leaves currSlot and m_itemguid alone, because itemPut
    // calls this first and then needs both.
    currItem.reset();
    nextItem.reset();
    Redraw(currItemSlot.Get(), nullptr, 0, false);
    Redraw(nextItemSlot.Get(), nullptr, 0, false);
    GetEquipItemData();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(intensifyBtn, false);
    ShowHint(true);
}

void EquipNPCIntensifyForm::InitComponent() {
    oldEquipForgeLv = 0;
    // Should the grid report this null selection to OnSelectItem, the null test there ends it.
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectItem(nullptr);
    // The cells keep their records and are only hidden, with index -1; OnClickCutItem empties them
    // instead.
    Redraw(currItemSlot.Get(), currItemSlot ? currItemSlot->GetItemData<EquipIntensifyData>() : nullptr, -1, false);
    Redraw(nextItemSlot.Get(), nextItemSlot ? nextItemSlot->GetItemData<EquipIntensifyData>() : nullptr, -1, false);
    plaf::SetText(needMoneyLbl, "0");
    ResetSuccessRateLbl();
    needItemList.clear();
    // The emptied list is handed over again, so the grid does not go on showing the costs of the
    // last item.
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
    specialItemList.clear();
    if (CodeShare::UIItemGrid* grid = specialConsumeGrid.Get()) grid->DataProvider(&specialItemList);
}

void EquipNPCIntensifyForm::OnReset() {
    TableForm::OnReset();
    plaf::SetActive(sfxGo, false);
    InitComponent();
    // The scan picks the hint text, so it runs before ShowHint makes the label visible.
    GetEquipItemData();
    plaf::SetActive(consumeTemp, false);
    plaf::SetActive(intensifyBtn, false);
    ShowHint(true);
    isShowRule = false;
    plaf::SetActive(ruleDes, false);
    list_slotT.clear();
    // Forgetting the chosen cell keeps GetSpecialItemData from selecting it again for the next
    // item.
    m_slotT = {};
}

// --- candidates -------------------------------------------------------------------------

void EquipNPCIntensifyForm::GetEquipItemData() {
    itemList.clear();
    // Serves as a counter during the scan: it starts at -1 and rises with each record, so three
    // candidates leave 2 and none leaves -1.
    equipItemIndex = -1;
    if (ItemStorage* storage = ItemPageGrid::HeroStorage()) {
        // Bag items are scanned before worn ones.
        static constexpr ItemSlotType kOrder[] = {ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType};
        const uint32_t low = bagMaxLv, high = maxLv;
        GrowthFlow::ScanCandidates(
            *storage, kOrder,
            [low, high](const Item& item, ItemSlotType) {
                const uint32_t itemClass = item.GetItemClass();
                // Wings and all other classes stay out, since the costs of this window come from
                // EquipForge alone.
                if (itemClass != GrowthFlow::kClassEquip && itemClass != GrowthFlow::kClassAmulet) return false;
                const uint32_t level = ListLevelOf(item);
                // The lower bound is included and the upper one is not: with bounds 10 and 15,
                // levels 10 to 14 are listed.
                return level >= low && level < high;
            },
            [this](const std::shared_ptr<Item>& item) -> CodeShare::UIItemDataPtr {
                ++equipItemIndex;
                return std::make_shared<EquipIntensifyData>(item, ListLevelOf(*item));
            },
            itemList);
    }
    const bool none = equipItemIndex < 0;
    GrowthFlow::ShowPages(equipItemGrid.Get(), itemList, maxPage);
    // Only an empty list forces the hint to show. Otherwise just the text is prepared, and the
    // caller decides whether the label is visible.
    if (none) {
        SetHintText(kTextNoCandidate);
        ShowHint(true);
    } else {
        SetHintText(kTextBlacksmith);
        equipItemIndex = -1;
    }
}

void EquipNPCIntensifyForm::onDragFinished() { GrowthFlow::OnDragFinished(mDragView.Get(), currentPageIndex, maxPage); }

// --- choosing and putting in ------------------------------------------------------------

void EquipNPCIntensifyForm::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<EquipIntensifyData> record = slot->GetItemData<EquipIntensifyData>();
    if (!record || !record->item) return;
    // Cell and guid are stored before the tips open, because itemPut runs from their callback and
    // takes no arguments.
    currSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    m_itemguid = record->item->GetGuid();
    const plaf::Ref<EquipNPCIntensifyForm> self(this);
    GrowthFlow::PutInThroughTips(record->item, [self] {
        if (EquipNPCIntensifyForm* form = self.Get()) form->itemPut();
    });
}

void EquipNPCIntensifyForm::itemPut() {
    // The old item is cleared first, so that the currItem test below really tells whether this
    // item could be put in.
    OnClickCutItem();
    // Keeps the cell of the item that was put in; NetWorkResp draws from it after a reply.
    currSlotT = currSlot;
    OnSelectItemTwo(currSlot.Get());
    if (!currItem) return;  // the item left the containers: nothing to put in
    oldEquipForgeLv = currItem->forgeLv;
    // A newly put in item starts without a special item. OnSelectItemTwo has already drawn the
    // costs with the earlier choice, which is why GetNeedItemData runs once more below.
    specialItemIdList.clear();
    currSpecialItem.reset();
    costIdx = -1;
    SetConsumeTempState(true);
    SetItemSlot();
    GetNeedItemData();
    m_slotT = {};
    ShowHint(false);
}

// Shows the item of a cell with its costs, both when it is put in and again after a reply. It
// leaves specialItemIdList untouched, so a chosen luck or protect item stays chosen for the next
// attempt.
void EquipNPCIntensifyForm::OnSelectItemTwo(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    std::shared_ptr<EquipIntensifyData> record = slot->GetItemData<EquipIntensifyData>();
    if (!record || !record->item) {
        // A cell without a usable record falls back on the item remembered by guid. If that is no
        // longer held either, the panel stays as it is.
        std::shared_ptr<Item> item = GetItemFormStorage();
        if (!item) return;
        record = std::make_shared<EquipIntensifyData>(item, EquipLevelOf(*item));
    }
    currItem = record;
    currSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    // This is the level the next reply is compared with, so it has to move along with each
    // refresh: after a success from 12 to 13 it becomes 13.
    oldEquipForgeLv = currItem->forgeLv;
    m_itemguid = currItem->item->GetGuid();
    currSpecialItem.reset();
    costIdx = -1;
    SetConsumeTempState(true);
    SetItemSlot();
    GetNeedItemData();
    ShowHint(false);
}

std::shared_ptr<EquipIntensifyData> EquipNPCIntensifyForm::CloneEquipIntensifyData(const EquipIntensifyData& data) {
    // The copy has its own level but shares the item, so SetItemSlot can raise the preview without
    // touching currItem.
    return std::make_shared<EquipIntensifyData>(data.item, data.forgeLv);
}

void EquipNPCIntensifyForm::SetItemSlot() {
    if (!currItem) return;
    nextItem = CloneEquipIntensifyData(*currItem);
    // The preview is one level ahead: a record at 12 shows 12 on the left and 13 on the right.
    // Only the record changes, not the item.
    ++nextItem->forgeLv;
    Redraw(currItemSlot.Get(), currItem, 0, true);
    Redraw(nextItemSlot.Get(), nextItem, 0, true);
}

std::shared_ptr<Item> EquipNPCIntensifyForm::GetItemFormStorage() const {
    ItemStorage* storage = ItemPageGrid::HeroStorage();
    if (!storage) return nullptr;
    // The storage's own guid search comes first; the worn slots are walked only when it finds
    // nothing. There a match also has to be equipment or an amulet.
    if (std::shared_ptr<Item> item = storage->GetItemByGuid(m_itemguid, 0)) return item;
    std::shared_ptr<Item> found;
    for (uint32_t slot = 0; slot < GrowthFlow::kEquipSlotCount; ++slot) {
        std::shared_ptr<Item> item = storage->GetItem(ItemSlotType::ItemSlotEquipType, slot);
        if (!item || item->GetGuid() != m_itemguid) continue;
        const uint32_t itemClass = item->GetItemClass();
        if (itemClass == GrowthFlow::kClassEquip || itemClass == GrowthFlow::kClassAmulet) found = item;
    }
    return found;
}

// --- costs, special items and the rate -------------------------------------------------------

void EquipNPCIntensifyForm::GetNeedItemData() {
    needItemList.clear();
    specialItemList.clear();
    const EquipForge* row = CurrentRow();
    // The item event calls this too, even with nothing put in. There is no row then, and both
    // grids receive empty lists.
    if (row) {
        GetNeedMoneyData(*row);
        ResetSuccessRateLbl();
        for (size_t i = 0; i < row->qhitemId.size(); ++i) {
            auto record = std::make_shared<ConsumeItemData>();
            record->itemId = row->qhitemId[i];
            // A shorter count column gives 0 for the missing entries, and a record with count 0
            // passes CheckNeedItemCount whatever is owned.
            record->itemCount = i < row->qhitemNum.size() ? row->qhitemNum[i] : 0;
            record->mark = row->isPick;
            // When one item is picked from several, each has its own rate; otherwise all share the
            // first. With rates 40 and 60, two items show 40 and 60 if isPick is 1, else 40 and
            // 40.
            const size_t rateAt = row->isPick == 1 ? i : 0;
            record->rate = rateAt < row->qhpercent.size() ? row->qhpercent[rateAt] : 0;
            needItemList.push_back(std::move(record));
        }
    }
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->DataProvider(&needItemList);
    if (row) GetSpecialItemData(*row);
    else if (CodeShare::UIItemGrid* grid = specialConsumeGrid.Get()) grid->DataProvider(&specialItemList);
}

void EquipNPCIntensifyForm::GetNeedMoneyData(const EquipForge& row) {
    // Price and currency are kept in members because CheckNeedMoneyCount reads them on the click;
    // they are those of the last row drawn.
    needMoneyCount = row.qhmoney;
    needMoneyType = row.moneyType;
    if (plaf::Sprite* icon = needMoenyIcon.Get()) icon->spriteName = DataManager::GetChequeSpriteName(needMoneyType);
    plaf::SetText(needMoneyLbl, std::to_string(needMoneyCount));
}

void EquipNPCIntensifyForm::GetSpecialItemData(const EquipForge& row) {
    specialItemList.clear();
    auto luck = std::make_shared<ConsumeItemData>();
    luck->itemId = row.luckySpell;
    luck->itemCount = 1;
    luck->rate = row.luckySpellChance;
    luck->mark = 1;
    // The mark comes from the stored ids, so a choice survives the rebuilding of these records as
    // long as the row still names that item.
    luck->isChoosed = Contains(specialItemIdList, luck->itemId);
    auto protect = std::make_shared<ConsumeItemData>();
    protect->itemId = row.protectSpell;
    protect->itemCount = 1;
    protect->mark = 1;
    protect->isChoosed = Contains(specialItemIdList, protect->itemId);
    specialItemList = {luck, protect};
    CodeShare::UIItemGrid* grid = specialConsumeGrid.Get();
    if (!grid) return;
    grid->DataProvider(&specialItemList);
    // Selecting has to wait until the grid has been given its new list.
    if (CodeShare::UIItemSlot* chosen = m_slotT.Get()) grid->SelectItemSlot(chosen);
}

void EquipNPCIntensifyForm::OnSelectSpecialItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    currSpecialItem = slot->GetItemData<ConsumeItemData>();
    m_slotT = plaf::Ref<CodeShare::UIItemSlot>(slot);
    if (!currSpecialItem) return;
    const auto clicked = std::find_if(list_slotT.begin(), list_slotT.end(),
                                      [slot](const plaf::Ref<CodeShare::UIItemSlot>& cell) { return cell.Get() == slot; });
    if (clicked == list_slotT.end()) list_slotT.emplace_back(slot);
    else list_slotT.erase(clicked);
    // The new choice replaces the old one, so picking protect after luck leaves only protect.
    specialItemIdList = {currSpecialItem->itemId};
    // The rate depends on the choice: a luck item adds its chance, a protect item adds nothing.
    ResetSuccessRateLbl();
}

void EquipNPCIntensifyForm::ResetSuccessRateLbl() {
    uint32_t a = 0, b = 0;
    if (currItem) {
        if (const EquipForge* row = CurrentRow()) {
            // The base is the first rate of the row. For example 70 from the row, 25 from the luck
            // item and 10 from the item's own bonus make 105, which is shown as 100.
            a = row->qhpercent.empty() ? 0 : row->qhpercent.front();
            if (Contains(specialItemIdList, row->luckySpell)) a += row->luckySpellChance;
        }
        // Must come before GetLuckyAttData, which works on the itemProp and equipProto stored by
        // this call; otherwise the bonus would be that of the previous item.
        if (currItem->item) GetItemData(*currItem->item);
        b = GetLuckyAttData();
    }
    plaf::SetText(successRateLbl, GrowthFlow::RateText(std::min(a + b, kRateCap)));
}

void EquipNPCIntensifyForm::GetItemData(const Item& item) {
    itemProp = item.GetItemProp();
    equipProto = item.GetEquipProto();
}

uint32_t EquipNPCIntensifyForm::GetLuckyAttData() const { return GrowthFlow::LuckyBonus(itemProp.get(), equipProto); }

// --- the action -------------------------------------------------------------------------

bool EquipNPCIntensifyForm::CheckNeedMoneyCount() const {
    return Hero::Instance().GetCheque(needMoneyType) >= static_cast<int64_t>(needMoneyCount);
}

bool EquipNPCIntensifyForm::CheckNeedItemCount() const {
    ItemStorage* storage = ItemPageGrid::HeroStorage();
    for (const CodeShare::UIItemDataPtr& entry : needItemList) {
        const auto* record = dynamic_cast<const ConsumeItemData*>(entry.get());
        if (!record) continue;
        // Without a storage nothing counts as owned, so any record that needs at least one item
        // fails.
        const uint32_t owned = storage ? storage->GetItemAmount(record->itemId, 0, static_cast<uint32_t>(-1)) : 0;
        if (owned < record->itemCount) return false;
    }
    return true;
}

bool EquipNPCIntensifyForm::CheckSprcialItemCount() const {
    ItemStorage* storage = ItemPageGrid::HeroStorage();
    // One piece of the chosen item is enough, matching the count of 1 in GetSpecialItemData. An
    // empty choice passes.
    for (uint32_t itemId : specialItemIdList)
        if (!storage || storage->GetItemAmount(itemId, 0, static_cast<uint32_t>(-1)) == 0) return false;
    return true;
}

void EquipNPCIntensifyForm::OnClickIntensify() {
    const std::shared_ptr<Item> item = GetItemFormStorage();
    if (!item) return;
    // The level check comes first, so an item at its maximum is not reported as a lack of money or
    // items. Only the upper bound is tested here; the lower one was applied when the candidates
    // were listed.
    const GrowthFlow::CostCheck checks[] = {
        {[&] { return EquipLevelOf(*item) < maxLv; }, kTextAtMaximum},
        {[this] { return CheckNeedMoneyCount(); }, kTextShortMoney},
        {[this] { return CheckNeedItemCount(); }, kTextShortItems},
        {[this] { return specialItemIdList.empty() || CheckSprcialItemCount(); }, kTextShortItems},
    };
    if (!GrowthFlow::RunChecks(checks)) return;
    GameSession* session = GameSession::Instance();
    if (!session) return;
    const std::shared_ptr<Item>& sent = currItem && currItem->item ? currItem->item : item;
    // Amulets have their own opcode. The callback keeps it, because ReadReply needs to know which
    // request the reply belongs to.
    const uint32_t opcode = sent->GetItemClass() == GrowthFlow::kClassAmulet
                                ? static_cast<uint32_t>(GAME_OPCODE::CMSG_AMULET_FORGE)
                                : static_cast<uint32_t>(GAME_OPCODE::CMSG_EQUIP_FORGE);
    const plaf::Ref<EquipNPCIntensifyForm> self(this);
    session->SendEquipForge(sent->GetItemSlotType(), sent->GetItemSlot(), costIdx, isLucky(), isProtect(), false,
                            sent->GetItemTypeID(), [self, opcode](NetBuffer& reply, int32_t err, bool) {
                                if (EquipNPCIntensifyForm* form = self.Get()) form->OnForgeReply(reply, err, opcode);
                            });
}

void EquipNPCIntensifyForm::OnForgeReply(NetBuffer& reply, int32_t err, uint32_t opcode) {
    if (err != 0) return;
    const std::optional<GrowthFlow::GrowthReply> read = GrowthFlow::ReadReply(reply, opcode);
    // A reply that cannot be read, was refused or carries no code changes nothing in the panel.
    if (!read || read->result != 0 || !read->code) return;
    // Any carried-out request raises the flicker, whether it succeeded or not.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::IntensifyFlicker);
    NetWorkResp(*read->code, read->level.value_or(0));
}

void EquipNPCIntensifyForm::NetWorkResp(uint8_t errCode, uint32_t level) {
    switch (errCode) {
    case 2:
        GrowthFlow::Prompt(kTextCancelled);
        InitComponent();
        GetEquipItemData();
        // Comes after the scan, which may have set the text for a filled list; the hint shown last
        // is the one for an empty panel.
        ShowEmptyState();
        return;
    case 1:
        if (level == oldEquipForgeLv) GrowthFlow::Prompt(kTextSameLevel);
        else if (level < oldEquipForgeLv) {
            GrowthFlow::Prompt(kTextLowerLevel);
            // With bagMaxLv 10, a fall from 12 to 11 keeps the item in the panel, while a fall to
            // 9 empties it.
            if (level < bagMaxLv) {  // the item has left this window's range
                InitComponent();
                GetEquipItemData();
                ShowEmptyState();
                return;
            }
        }
        // The kept cell's record holds the level it was made with: it takes the item's level first.
        RefreshInPutSolt();
        // The kept cell belongs to the candidate grid, so it is read before GetEquipItemData
        // refills that grid.
        OnSelectItemTwo(currSlotT.Get());
        GetEquipItemData();
        return;
    case 0: {
        RefreshInPutSolt();
        GrowthFlow::Prompt(kTextSucceeded);
        const std::shared_ptr<Item> item = GetItemFormStorage();
        // The new level is read from the item itself, since the level in the reply is meant for
        // code 1.
        const uint32_t now = item ? EquipLevelOf(*item) : 0;
        if (item && now < maxLv) {
            OnSelectItemTwo(currSlotT.Get());
        } else if (item) {
            // The maximum is shown without OnSelectItemTwo, which would preview a level beyond it:
            // with maxLv 15, an item at 14 goes on with 15 as its preview, one at 15 has none.
            currItem = std::make_shared<EquipIntensifyData>(item, now);
            nextItem.reset();
            Redraw(currItemSlot.Get(), currItem, 0, true);
            Redraw(nextItemSlot.Get(), nullptr, 0, false);
            plaf::SetActive(consumeTemp, false);
            SetHintText(kTextAtMaximum);
            ShowHint(true);
            // The button stays visible; a further click is stopped by the first check of
            // OnClickIntensify.
            plaf::SetActive(intensifyBtn, true);
        }
        GetEquipItemData();
        return;
    }
    default:
        return;
    }
}

void EquipNPCIntensifyForm::RefreshInPutSolt() {
    const std::shared_ptr<Item> item = GetItemFormStorage();
    if (!item) return;
    // Currency of the level depends on this step: CurrentRow, the preview and the rate all follow
    // the record made here. If the item is no longer held, the old record stays.
    currItem = std::make_shared<EquipIntensifyData>(item, EquipLevelOf(*item));
    if (CodeShare::UIItemSlot* cell = currSlot.Get()) {
        cell->SetItemData(currItem);
        cell->OnReset();
    }
}

void EquipNPCIntensifyForm::ShowEmptyState() {
    plaf::SetActive(consumeTemp, false);
    SetHintText(kTextNoCandidate);
    ShowHint(true);
    plaf::SetActive(intensifyBtn, false);
}

// --- events and buttons -----------------------------------------------------------------

void EquipNPCIntensifyForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Owned amounts may have changed, so the cost records are built again.
    if (args.Type == MPETypes::OnItemHandler) GetNeedItemData();
    else if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void EquipNPCIntensifyForm::SetConsumeTempState(bool isActive) {
    plaf::SetActive(consumeTemp, isActive);
    plaf::SetActive(intensifyBtn, isActive);
    // The rule text and the cost panel exclude each other. The hint is hidden in both cases, so a
    // caller that wants it has to show it afterwards.
    plaf::SetActive(ruleDes, !isActive);
    ShowHint(false);
}

void EquipNPCIntensifyForm::OnClickShowRule() {
    // The flag still holds the old state here: while it is false the first click shows the rules,
    // and the second brings the costs back.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    EquipIntensifyItemSlot* current = currItemSlot.Get();
    // With an item in the panel the switch above is enough. Without one the costs and the button
    // must stay hidden, and the hint returns when the rules close.
    if (current && current->GetGameObject()->ActiveSelf()) return;
    plaf::SetActive(consumeTemp, false);
    ShowHint(!isShowRule);
    plaf::SetActive(intensifyBtn, false);
}

void EquipNPCIntensifyForm::OnClickRefresh() { GetEquipItemData(); }

void EquipNPCIntensifyForm::OnClickShowExpandBag() {
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->ShowExpandBagForm();
}

void EquipNPCIntensifyForm::OnClickShowTips() {
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (layer && currItem && currItem->item) layer->ShowItemTips(currItem->item, CodeShare::TipsOpenType::None);
}

// Visibility and text of the label are set apart, so a text can be prepared while the label is
// hidden.
void EquipNPCIntensifyForm::ShowHint(bool show) { plaf::SetActive(strengthenLbl, show); }

void EquipNPCIntensifyForm::SetHintText(uint32_t clientTextId) {
    plaf::SetText(strengthenLbl, TextHooks::ClientText(clientTextId));
}

// Maps the button messages to their handlers by exact name; false reports a message this form does
// not handle.
bool EquipNPCIntensifyForm::ReceiveUiMessage(std::string_view message, plaf::GameObject* /*sender*/) {
    if (message == "OnClickIntensify") OnClickIntensify();
    else if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickShowExpandBag") OnClickShowExpandBag();
    else if (message == "OnClickShowTips") OnClickShowTips();
    else if (message == "OnClickCutItem") OnClickCutItem();
    else return false;
    return true;
}
