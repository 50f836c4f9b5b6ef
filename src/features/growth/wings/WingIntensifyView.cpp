/*
 * Runs the enhancement tab, where a request depends on two choices: a wing from the list, then a
 * material or charm from the cost grid. Choosing the wing loads the forge row for its current
 * level, and that row supplies the money, the options and the chances. Choosing an option sets the
 * shown rate and the costIdx and charm flags that SendWingInfo later sends. The button leads
 * through the cost checks and, for most options, a confirmation box. NetWorkResp compares the
 * returned level with the one remembered at selection, then refreshes the list and the chosen
 * cell.
 */
#include "features/growth/wings/WingIntensifyView.h"

#include <cmath>

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/WingRows.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "net/GameOpcode.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/MessageManager.h"
#include "world/Hero.h"

namespace {

// Client texts of the view.
constexpr uint32_t kHintText = 13741;      // what the view does
constexpr uint32_t kPickOption = 6584;     // a pick row without a chosen option
constexpr uint32_t kShortMoney = 8032;
constexpr uint32_t kShortItems = 6297;
constexpr uint32_t kConfirmText = 18219;   // the confirmation box
constexpr uint32_t kConfirmButton = 802;
constexpr uint32_t kCancelButton = 800;
// The first two are told apart by comparing the reply's level with oldEquipForgeLv; kFailedGone
// belongs to reply code 2.
constexpr uint32_t kFailedLevelKept = 6298, kFailedLevelLost = 6581, kFailedGone = 6582, kSucceeded = 6292;

// Drops the remainder instead of rounding: 0.375 gives 37.
uint32_t Percent(float fraction) { return static_cast<uint32_t>(fraction * 100.0f); }

// Reads parallel row lists whose lengths may differ; an index past the end gives a zero value
// instead of reading out of bounds.
template <class List> typename List::value_type At(const List& list, size_t i) {
    return i < list.size() ? list[i] : typename List::value_type{};
}

} // namespace

void WingIntensifyView::Awake() {
    WingViewBase::Awake();
    // One settings entry carries both bounds: its key is the lowest listed level, its value the
    // first level no longer listed.
    bagMaxLv = DataRules::GetGlobalValueKey(global_value_Id::EnhancedSettings);
    maxLv = DataRules::GetGlobalValueValue(global_value_Id::EnhancedSettings);
    // The base class connects the wing grid; the cost grid is particular to this view and gets its
    // own handler.
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get())
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectNeedItem(slot); };
}

void WingIntensifyView::OnReset() {
    WingViewBase::OnReset();
    ShowObject(sfxGo.Get(), false);
    InitComponent();
    GetEquipItemData();
    ShowObject(consumeTemp.Get(), false);
    ShowHint(kHintText);
    if (plaf::Label* rule = ruleDes.Get()) rule->GetGameObject()->SetActive(false);
    isShowRule = false;
    slotT = {};
}

// Lists the wings again on opening, so the grid reflects what the hero holds now.
void WingIntensifyView::OnOpen() {
    WingViewBase::OnOpen();
    GetEquipItemData();
}

void WingIntensifyView::InitComponent() {
    // Zero stands for no wing chosen; OnSelectItem stores the real level.
    oldEquipForgeLv = 0;
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) grid->SelectItem(nullptr);
    ClearCellsAndCosts();
    needItemList.clear();
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) {
        grid->SelectItem(nullptr);
        grid->DataProvider(&needItemList);
    }
}

void WingIntensifyView::GetEquipItemData() {
    ListWings(
        [this](const Item& wing) {
            const uint32_t level = wing.GetItemProp() ? wing.GetItemProp()->itemWingForgeLevel : 0;
            // Half-open range: with bounds 10 and 15, wings at 10 to 14 are listed. A wing that
            // reaches 15 therefore drops out at the next rebuild. One without a property record
            // counts as level 0.
            return bagMaxLv <= level && level < maxLv;
        },
        [](const std::shared_ptr<Item>& wing) -> CodeShare::UIItemDataPtr {
            return std::make_shared<EquipIntensifyData>(wing, GrowthFlow::ForgeLevelOf(*wing));
        });
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) {
        grid->DataProvider(&itemList);
        grid->ResetScrollViewPosition();
    }
}

void WingIntensifyView::OnSelectItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    currItem = slot->GetItemData<EquipIntensifyData>();
    // Padding cells have no record, so tapping one just drops the choice and leaves the panel as
    // it is.
    if (!currItem || !currItem->item) {
        currItem = nullptr;
        return;
    }
    currSlot = plaf::Ref<CodeShare::UIItemSlot>(slot);
    isShowRule = false;
    // Cleared before GetNeedItemData, which ends by selecting a cost cell again; clearing
    // afterwards could wipe that renewed choice.
    currConsumeItem = nullptr;
    // Kept for NetWorkResp, which needs the level from before the attempt to tell a kept level
    // from a lost one.
    oldEquipForgeLv = currItem->forgeLv;
    // -1 means that no material option has been chosen for this wing.
    costIdx = -1;
    SetConsumeTempState(true);
    SetItemSlot();
    GetNeedItemData();
    ShowHint(false);
}

void WingIntensifyView::SetItemSlot() {
    if (!currItem) return;
    nextItem = CloneEquipIntensifyData(*currItem);
    ShowCells(currItem, nextItem);
}

// The level is raised on a cloned property record, so the real wing stays unchanged: level 12
// previews as 13. Without a property record the item is null and the level still comes out as
// forgeLv + 1.
std::shared_ptr<EquipIntensifyData> WingIntensifyView::CloneEquipIntensifyData(const EquipIntensifyData& data) {
    if (!data.item) return std::make_shared<EquipIntensifyData>(nullptr, data.forgeLv + 1);
    uint32_t raised = data.forgeLv + 1;
    std::shared_ptr<Item> shown = ChangedWingCopy(*data.item, [&raised](inst_item_prop& copy) {
        raised = ++copy.itemWingForgeLevel;
    });
    return std::make_shared<EquipIntensifyData>(shown, raised);
}

float WingIntensifyView::FirstChance() const {
    return m_CurWingForgeData ? At(m_CurWingForgeData->qhpercent, 0) : 0.0f;
}

void WingIntensifyView::GetNeedItemData() {
    needItemList.clear();
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) grid->SelectItem(nullptr);
    if (!currItem) return;
    // Keyed by the level the wing has now, not the one it is to reach.
    const WingForge* row = DBMgr::Instance().tblWingForge->GetEntry(currItem->forgeLv);
    // Stored before any rate is worked out, because FirstChance reads it. It is also set when no
    // row exists, which makes FirstChance return 0.
    m_CurWingForgeData = row;
    if (!row) return;
    GetNeedMoneyData(*row);
    isPick = row->isPick;
    // With isPick 1 the chance depends on the option, so 0 is shown until one is chosen. Otherwise
    // the first chance holds for all materials and can be shown at once.
    if (isPick == 1) plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
    else plaf::SetText(successRateLbl, GrowthFlow::RateText(FirstChance() * 100.0f));
    for (size_t i = 0; i < row->qhitemId.size(); ++i) {
        auto option = std::make_shared<ConsumeItemData>();
        option->itemId = row->qhitemId[i];
        option->itemCount = At(row->qhitemNum, i);
        option->mark = isPick;
        // With chances 0.25 and 0.5, pick mode gives the two options 25 and 50; in the other mode
        // both carry 25.
        option->rate = Percent(isPick == 1 ? At(row->qhpercent, i) : FirstChance());
        option->itemType = WING_FORGE_ITEM_TYPE::NONE;
        needItemList.push_back(option);
    }
    // Appends a charm record unless its item id is 0, which means the row offers none.
    auto charm = [this](uint32_t itemId, uint32_t count, WING_FORGE_ITEM_TYPE type) {
        if (itemId == 0) return;
        auto record = std::make_shared<ConsumeItemData>();
        record->itemId = itemId;
        record->itemCount = count;
        record->itemType = type;
        needItemList.push_back(record);
    };
    // Charms come after the materials, so a material's position in the list equals its position in
    // qhitemId. OnSelectNeedItem takes costIdx from the cell index and relies on this order.
    charm(row->luckySpell, row->luckyNum, WING_FORGE_ITEM_TYPE::LUCK);
    charm(row->protectSpell, row->protectSpellNum, WING_FORGE_ITEM_TYPE::PROTECT);
    if (CodeShare::UIItemGrid* grid = needItemGrid.Get()) {
        grid->DataProvider(&needItemList);
        // Here slotT is the cost cell chosen last. Selecting it again after the refill carries the
        // player's choice over to the next attempt.
        if (CodeShare::UIItemSlot* again = slotT.Get()) grid->SelectItemSlot(again);
    }
}

void WingIntensifyView::GetNeedMoneyData(const WingForge& row) {
    needMoneyCount = row.qhmoney;
    needMoneyType = row.moneyType;
    if (plaf::Sprite* icon = needMoenyIcon.Get()) icon->spriteName = DataManager::GetChequeSpriteName(row.moneyType);
    plaf::SetText(needMoneyLbl, std::to_string(needMoneyCount));
}

// Turns the chosen cost cell into request settings and a displayed rate. The two charm flags are
// never both set: each branch that changes them writes both. Only a material changes costIdx, so
// choosing a charm keeps the earlier material index.
void WingIntensifyView::OnSelectNeedItem(CodeShare::UIItemSlot* slot) {
    if (!slot) return;
    currConsumeItem = slot->GetItemData<ConsumeItemData>();
    slotT = plaf::Ref<CodeShare::UIItemSlot>(slot);
    if (!currConsumeItem) return;
    uint32_t rate = 0;
    switch (currConsumeItem->itemType) {
    case WING_FORGE_ITEM_TYPE::NONE:
        m_UseLuck = m_UseProtect = false;
        costIdx = slot->nIndex;
        rate = currConsumeItem->rate;
        break;
    case WING_FORGE_ITEM_TYPE::LUCK:
        m_UseLuck = true;
        m_UseProtect = false;
        // The charm's bonus is added to the fraction before conversion: 0.25 plus 0.125 shows 37.
        rate = Percent(FirstChance() + (m_CurWingForgeData ? m_CurWingForgeData->luckySpellChance : 0.0f));
        break;
    case WING_FORGE_ITEM_TYPE::PROTECT:
        m_UseLuck = false;
        m_UseProtect = true;
        // Protection leaves the chance at the row's first value.
        rate = Percent(FirstChance());
        break;
    default:
        return;
    }
    plaf::SetText(successRateLbl, GrowthFlow::RateText(rate));
}

bool WingIntensifyView::CheckNeedMoneyCount() const {
    return Hero::Instance().GetCheque(needMoneyType) >= static_cast<int64_t>(needMoneyCount);
}

// In pick mode just the chosen record has to be covered. Otherwise each material record must be,
// and the charm records are passed over. A missing storage counts as owning 0.
bool WingIntensifyView::CheckNeedItemCount() const {
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    auto enough = [storage](const ConsumeItemData& need) {
        const uint32_t owned = storage ? storage->GetItemAmount(need.itemId, 0, 0xFFFFFFFFu) : 0;
        return owned >= need.itemCount;
    };
    if (isPick == 1) return currConsumeItem && enough(*currConsumeItem);
    for (const CodeShare::UIItemDataPtr& record : needItemList) {
        const auto* need = dynamic_cast<const ConsumeItemData*>(record.get());
        if (need && need->itemType == WING_FORGE_ITEM_TYPE::NONE && !enough(*need)) return false;
    }
    return true;
}

void WingIntensifyView::OnClickIntensify() {
    if (!currItem) return;
    // The pick condition stands first: in pick mode the item check also fails without a choice,
    // and its text would speak of missing items.
    const GrowthFlow::CostCheck checks[] = {
        {[this] { return isPick != 1 || currConsumeItem != nullptr; }, kPickOption},
        {[this] { return CheckNeedMoneyCount(); }, kShortMoney},
        {[this] { return CheckNeedItemCount(); }, kShortItems},
    };
    if (!GrowthFlow::RunChecks(checks)) return;
    // The one option that goes straight to the request; any other choice, or none, opens the box.
    if (currConsumeItem && currConsumeItem->itemId == kNoConfirmItem) SendWingInfo();
    else ItemPopMsgBox();
}

void WingIntensifyView::ItemPopMsgBox() {
    plaf::Ref<WingIntensifyView> self(this);
    MessageManager::Instance().PopMsgBox(
        TextHooks::ClientText(kConfirmText), TextHooks::ClientText(kConfirmButton),
        [self](MessageBox*) {
            // The box may be answered after the view is gone, so the Ref is resolved at that
            // moment.
            if (WingIntensifyView* view = self.Get()) view->SendWingInfo();
        },
        TextHooks::ClientText(kCancelButton), nullptr, nullptr, nullptr, true, false);
}

void WingIntensifyView::SendWingInfo() {
    GameSession* session = GameSession::Instance();
    // Checked again here because the box leaves time in which the choice can be cleared, for
    // example by OnClickChance.
    if (!session || !currItem || !currItem->item) return;
    const std::shared_ptr<Item>& wing = currItem->item;
    plaf::Ref<WingIntensifyView> self(this);
    session->SendWingForge(wing->GetItemSlotType(), wing->GetItemSlot(), costIdx, m_UseLuck, m_UseProtect, false,
                           [self](NetBuffer& reply, int32_t err, bool) {
                               if (err != 0) return;
                               const auto read = GrowthFlow::ReadReply(reply, static_cast<uint32_t>(GAME_OPCODE::CMSG_WING_FORGE));
                               if (!read || read->result != 0) return;
                               if (MPEventManager* bus = MPEventManager::Instance())
                                   bus->AddNewEvent(MPETypes::IntensifyFlicker);
                               // The level is passed on as an optional value, because a reply may
                               // come without one.
                               if (WingIntensifyView* view = self.Get()) view->NetWorkResp(*read->code, read->level);
                           });
}

// Maps the reply code to a prompt and a refresh. Code 0 is success, 1 a failure that leaves the
// wing, 2 the loss of the wing; other codes do nothing. For code 1 with an old level of 12, a
// returned 12 prompts as kept and 11 as lost, while a missing level gives no prompt but still
// refreshes.
void WingIntensifyView::NetWorkResp(uint8_t errCode, std::optional<uint32_t> level) {
    switch (errCode) {
    case 2:
        GrowthFlow::Prompt(kFailedGone);
        // The wing no longer exists, so the panel is emptied and the remembered cell is not
        // clicked again.
        InitComponent();
        GetEquipItemData();
        return;
    case 1:
        if (level && *level == oldEquipForgeLv) GrowthFlow::Prompt(kFailedLevelKept);
        else if (level && *level < oldEquipForgeLv) GrowthFlow::Prompt(kFailedLevelLost);
        break;
    case 0:
        GrowthFlow::Prompt(kSucceeded);
        break;
    default:
        return;
    }
    GetEquipItemData();
    // Runs after the rebuild, so the selection picks up the new level, and with it a new cost row
    // and oldEquipForgeLv.
    if (CodeShare::UIItemSlot* cell = currSlot.Get()) cell->OnClickItem();
}

void WingIntensifyView::OnClickChance() {
    currItem = nullptr;
    SetConsumeTempState(false);
    InitComponent();
    ShowHint(true);
}

std::shared_ptr<Item> WingIntensifyView::CurrentWing() const { return currItem ? currItem->item : nullptr; }
std::shared_ptr<Item> WingIntensifyView::PreviewWing() const { return nextItem ? nextItem->item : nullptr; }

// Handles the one button this view adds to the shared set.
bool WingIntensifyView::ReceiveViewMessage(std::string_view message) {
    if (message != "OnClickIntensify") return false;
    OnClickIntensify();
    return true;
}
