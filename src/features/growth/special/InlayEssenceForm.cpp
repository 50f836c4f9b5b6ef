/*
 * Keeps one chosen item and takes it through selection, put-in and request. A selection in the bag
 * grid stores the item and opens its tips, whose call-back draws it in the upper cell and rebuilds
 * the list without it. The inlay click checks choice and materials, sends the item's container and
 * slot, notes them in mSent and empties the cell. No reply is awaited: item events recompute costs
 * and candidates, then compare mSent with the hero's storage. InitComponent drops the choice, so
 * it has to run before a list rebuild that should offer that item again.
 */
#include "features/growth/special/InlayEssenceForm.h"

#include <string>
#include <vector>

#include "app/MPEventArgs.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "features/growth/GrowthFlow.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "features/items/windows/BagItemDataSlot.h"
#include "features/items/windows/ItemPageGrid.h"
#include "net/GameSession.h"
#include "net/GrowthMessages.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RefSetters.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIGameItemData.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

constexpr uint32_t kNothingChosen = 6297;
constexpr uint32_t kMaterialShort = 2020;
constexpr uint32_t kInlaid = 6299;
constexpr uint32_t kPutInCaption = 16605;
// Weapons (equipment sub class) and wings (item class) take an essence.
constexpr uint32_t kWeaponSubClass = 7;

// The cast gives null for a null cell and for a cell of another type, so callers may pass either
// and nothing happens.
void Turn(CodeShare::UIItemSlot* cell, bool on) {
    if (auto* bagCell = dynamic_cast<BagItemDataSlot*>(cell); bagCell && bagCell->mIcon3DModel) bagCell->mIcon3DModel->AntoRotate(on);
}

// Compares the place, container plus slot, and not the item's identity; ReportArrivedEssence
// compares the guid as well.
bool SameAddress(const Item& a, const Item& b) { return a.GetSlotType() == b.GetSlotType() && a.GetItemSlot() == b.GetItemSlot(); }

} // namespace

void InlayEssenceForm::Awake() {
    TableForm::Awake();
    ItemPageGrid::OnDragFinished(m_BagItemGrid.Get(), *this, [this] { onDragFinished(); });
    // The grid's handler reaches the window through a Ref and does nothing once that yields null.
    if (CodeShare::UIItemGrid* grid = m_BagItemGrid.Get())
        grid->_OnSelectChange = [ref = plaf::Ref<InlayEssenceForm>(this)](CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous) {
            if (InlayEssenceForm* w = ref.Get()) w->OnSelectBagItem(slot, previous);
        };
}

void InlayEssenceForm::OnOpen() {
    TableForm::OnOpen();
    ResetPanel();
    plaf::SetActive(m_sfxGo, false);
}

void InlayEssenceForm::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    if (args.Type != MPETypes::OnItemHandler) return;
    GetLeftDownItemData();
    RefreshBagItemData();
    ReportArrivedEssence();
}

// Runs on each item event while a sent inlay is pending. An empty slot, another guid or an essence
// id still at 0 leaves mSent in place for the next event.
void InlayEssenceForm::ReportArrivedEssence() {
    if (!mSent) return;
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    ItemStorage::ItemPtr item = storage ? storage->Find(static_cast<ItemSlotType>(mSent->slotType), mSent->slot) : nullptr;
    if (!item || item->GetGuid() != mSent->guid || !item->GetItemProp() || item->GetItemProp()->itemEssenceSpellId == 0) return;
    // Cleared before the prompt, so later item events don't announce the same inlay again.
    mSent.reset();
    GrowthFlow::Prompt(kInlaid);
}

// InitComponent goes first: the list rebuild leaves out whatever m_leftTopItemData still holds,
// and SetConsumeTempState reads the m_isGetItem flag it clears.
void InlayEssenceForm::ResetPanel() {
    InitComponent();
    RefreshBagItemData();
    GetLeftDownItemData();
    SetConsumeTempState(true);
}

void InlayEssenceForm::InitComponent() {
    if (BagItemDataSlot* cell = m_leftTopItem.Get()) {
        cell->m_iconState = true;
        cell->nIndex = -1;
        cell->OnReset();
    }
    m_leftTopItemData = nullptr;
    m_isGetItem = false;
    // ShowPanelHint(false) would switch m_forgingEquLbl on, which SetConsumeTempState has hidden
    // while the rules are open.
    if (!isShowRule) ShowPanelHint(false);
}

// The two objects exclude each other: the consume panel for an item put in, the label while the
// cell is empty.
void InlayEssenceForm::ShowPanelHint(bool state) {
    plaf::SetActive(m_consumeTemp, state);
    plaf::SetActive(m_forgingEquLbl, !state);
}

bool InlayEssenceForm::Accepts(const Item& item) const {
    // Only the chosen item itself is left out.
    if (m_leftTopItemData && SameAddress(item, *m_leftTopItemData)) return false;
    const std::shared_ptr<inst_item_prop>& prop = item.GetItemProp();
    // A nonzero essence id marks an item that already carries one, so an inlaid item drops out at
    // the next rebuild.
    if (!prop || prop->itemEssenceSpellId != 0 || !item.IsExcellent()) return false;
    return item.GetSubClass() == kWeaponSubClass || item.GetItemClass() == GrowthFlow::kClassWing;
}

// Without a grid the entries go into a local list, so maxPage is still worked out.
void InlayEssenceForm::RefreshBagItemData() {
    CodeShare::UIItemGrid* grid = m_BagItemGrid.Get();
    CodeShare::UIItemDataList scratch;
    CodeShare::UIItemDataList& list = grid ? grid->InitDataProvider() : scratch;
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    if (storage)
        for (ItemSlotType container : {ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType})
            storage->ForeachItem(container, [&](const ItemStorage::ItemPtr& item) {
                if (item && Accepts(*item)) list.push_back(item);
            });
    // With no candidate the grid gets blank entries instead, half the bag's capacity: 60 slots
    // give 30 cells.
    if (list.empty() && storage) list.resize(storage->GetBagCapacity() / 2);
    maxPage = ItemPageGrid::BindPages(grid, list);
    if (grid) grid->ResetScrollViewPosition();
}

// The global value is a flat row of id and count pairs, the last pair being the money. Six values
// thus give two materials and one money entry. m_itemState ends up true when a material is short,
// which is what blocks the inlay click.
void InlayEssenceForm::GetLeftDownItemData() {
    m_itemState = false;
    std::vector<uint32_t> values = DataManager::GetGlobalValueU32Vals(global_value_Id::InlayEssenceDemandItems);
    // With no values configured, the grid and the money keep what they showed and m_itemState
    // stays false.
    if (values.empty()) return;
    if (values.size() % 2 != 0) {
        plaf::Log::Warning("essence inlay costs (global value 176): an odd count of values, the last one ignored");
        // Three values shrink to one pair, which is then the last one and counts as money; a
        // single value shrinks to none and draws the second warning below.
        values.pop_back();
    }
    CodeShare::UIItemGrid* grid = m_NeedItemGrid.Get();
    CodeShare::UIItemDataList scratch;
    CodeShare::UIItemDataList& list = grid ? grid->InitDataProvider() : scratch;
    if (values.empty()) plaf::Log::Warning("essence inlay costs (global value 176): no pair, no money shown");
    const ItemStorage* storage = ItemPageGrid::HeroStorage();
    for (size_t i = 0; i + 1 < values.size(); i += 2) {
        const uint32_t id = values[i], count = values[i + 1];
        // True for the last pair only: with six values, at i = 4. The continue keeps money out of
        // the material grid and out of the shortage test.
        if (i + 2 == values.size()) {
            DataManager::SetChequeOrItemIcon(id, m_moneyIcon.Get(), true);
            plaf::SetText(m_moneyLabel, std::to_string(count));
            continue;
        }
        if (auto record = Item::CreateGameItemData(id, count, false, true, static_cast<uint32_t>(-1))) list.push_back(record);
        // The first shortage settles the flag, and later materials are no longer counted. A
        // missing storage counts as short.
        if (!m_itemState && (!storage || storage->GetItemAmount(id, 0, 0xFFFFFFFFu) < count)) m_itemState = true;
    }
    if (!grid) return;
    grid->DataProvider(&list);
    grid->ResetScrollViewPosition();
}

void InlayEssenceForm::OnSelectBagItem(CodeShare::UIItemSlot* slot, CodeShare::UIItemSlot* previous) {
    Turn(slot, true);
    // Selecting the same cell again must not stop the rotation that the line above has just
    // started.
    if (previous && previous != slot) Turn(previous, false);
    if (!slot) return;
    // Stored before the null test, so selecting a blank cell clears an earlier choice.
    m_leftTopItemData = slot->GetItemData<Item>();
    if (!m_leftTopItemData) return;
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance())
        layer->ShowTipsWithCallback(
            m_leftTopItemData,
            [ref = plaf::Ref<InlayEssenceForm>(this)] {
                if (InlayEssenceForm* w = ref.Get()) w->PutIn();
            },
            CodeShare::TipsOpenType::CallBack, DataManager::GetText4UI(kPutInCaption));
}

// Reached from the tips' call-back. The rebuild takes the item out of the list because Accepts
// skips the address of m_leftTopItemData.
void InlayEssenceForm::PutIn() {
    m_isGetItem = true;
    RefreshBagItemData();
    SetItemSlot();
}

void InlayEssenceForm::SetItemSlot() {
    ShowPanelHint(true);
    plaf::SetActive(m_sfxGo, false);
    BagItemDataSlot* cell = m_leftTopItem.Get();
    if (!cell) return;
    cell->SetItemData(m_leftTopItemData);
    cell->ShowAsLoneCell();
    cell->OnReset();
}

// True shows the working view, false the rules. The label and the consume panel are touched only
// while no item is put in; afterwards they stay as SetItemSlot left them.
void InlayEssenceForm::SetConsumeTempState(bool isActive) {
    if (!m_isGetItem) {
        plaf::SetActive(m_forgingEquLbl, isActive);
        if (plaf::GameObject* panel = m_consumeTemp.Get(); panel && panel->ActiveSelf()) ShowPanelHint(false);
    }
    plaf::SetActive(m_downPanel, isActive);
    plaf::SetActive(ruleDes, !isActive);
}

void InlayEssenceForm::onDragFinished() {
    CodeShare::UIItemGrid* grid = m_BagItemGrid.Get();
    // maxPage is the page count from the last RefreshBagItemData.
    ItemPageGrid::SnapAfterDrag(grid, currentPageIndex, maxPage);
}

// The choice is tested before the materials, so with both missing the player is told about the
// choice.
void InlayEssenceForm::OnClickInlayEssence() {
    if (!m_leftTopItemData) {
        GrowthFlow::Prompt(kNothingChosen);
        return;
    }
    if (m_itemState) {
        GrowthFlow::Prompt(kMaterialShort);
        return;
    }
    // The money is shown, not compared: the server judges it.
    CMsgEquipInlayEssence request;
    request.slotType = static_cast<uint8_t>(m_leftTopItemData->GetItemSlotType());
    request.slot = m_leftTopItemData->GetItemSlot();
    if (GameSession* session = GameSession::Instance()) {
        session->SendAndDropNetPacket(GameSession::PackMessage(request));
        // Noted before InitComponent releases the item. Without a session nothing is sent and
        // nothing noted, yet the cell is emptied all the same.
        mSent = SentInlay{m_leftTopItemData->GetItemSlotType(), request.slot, m_leftTopItemData->GetGuid()};
    }
    // With the choice gone, a second click ends in the nothing-chosen prompt and not in a second
    // request.
    InitComponent();
}

void InlayEssenceForm::OnClickChance() {
    // Dropping the choice first lets the rebuild offer the item again.
    InitComponent();
    RefreshBagItemData();
}

void InlayEssenceForm::OnClickItemTips() {
    CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance();
    if (m_leftTopItemData && layer) layer->ShowItemTips(m_leftTopItemData, CodeShare::TipsOpenType::None);
}

void InlayEssenceForm::OnClickRefreshBag() {
    // The choice is excluded and sent by its slot, so it is dropped before the bag is asked to
    // rearrange.
    InitComponent();
    if (GameSession* session = GameSession::Instance()) session->SendArrangeItems(static_cast<int32_t>(ItemSlotType::ItemSlotBagType));
}

void InlayEssenceForm::OnClickOpenExpandBag() {
    if (CodeShare::UIMainLayer* layer = CodeShare::UIMainLayer::Instance()) layer->ShowExpandBagForm();
}

void InlayEssenceForm::OnClickRuleBtn() {
    // Passes the old flag and flips it afterwards: the first click passes false, which opens the
    // rules, and the next passes true, which brings the working view back.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
}

// Maps a widget's message name to its handler; false tells the caller that the name is not one of
// this window's.
bool InlayEssenceForm::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickInlayEssence") OnClickInlayEssence();
    else if (message == "OnClickChance") OnClickChance();
    else if (message == "OnClickItemTips") OnClickItemTips();
    else if (message == "OnClickRefreshBag") OnClickRefreshBag();
    else if (message == "OnClickOpenExpandBag") OnClickOpenExpandBag();
    else if (message == "OnClickRuleBtn") OnClickRuleBtn();
    else return false;
    return true;
}
