/*
 * Holds what both wing views share: listing wings, the current and preview cells, the rule and
 * hint panels, and message routing. A list selection goes to the derived view's OnSelectItem,
 * which fills the cells through ShowCells. CurrentWing and PreviewWing give this code access to
 * the derived view's records, whose types differ. The cost block, the rule text and the hint share
 * the panel, so their visibility is changed together.
 */
#include "features/growth/wings/WingViewBase.h"

#include "app/MPEventManager.h"
#include "app/TextHooks.h"
#include "features/growth/GrowthFlow.h"
#include "features/growth/equipment/EquipGrowthCellParts.h"
#include "features/growth/equipment/EquipGrowthPanel.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/GameObject.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace {

plaf::GameObject* ObjectOf(const plaf::Component* component) { return component ? component->GetGameObject() : nullptr; }

} // namespace

// The change is applied to a clone, and the returned item is built from that clone, so the hero's
// wing keeps its values. Without a property record the result is null and change is not called;
// callers must set their fallback beforehand.
std::shared_ptr<Item> ChangedWingCopy(const Item& wing, const std::function<void(inst_item_prop& copy)>& change) {
    const std::shared_ptr<inst_item_prop>& prop = wing.GetItemProp();
    if (!prop) return nullptr;
    std::shared_ptr<inst_item_prop> copy = prop->Clone();
    change(*copy);
    return Item::FakeFromItemProp(copy);
}

void WingViewBase::Awake() {
    TableForm::Awake();
    if (CodeShare::UIItemGrid* grid = equipItemGrid.Get()) {
        grid->_OnSelect = [this](CodeShare::UIItemSlot* slot) { OnSelectItem(slot); };
        // Paging needs the scroll view around the grid; if there is none, just the selection is
        // connected.
        if (plaf::ScrollView* view = ListScrollView()) view->onDragFinished.push_back([this] { onDragFinished(); });
    }
}

uint32_t WingViewBase::ListWings(const std::function<bool(const Item& wing)>& accept,
                                 const std::function<CodeShare::UIItemDataPtr(const std::shared_ptr<Item>& wing)>& make) {
    itemList.clear();
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (!storage) return 0;
    // Bag wings are scanned before equipped ones.
    static constexpr ItemSlotType kOrder[] = {ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType};
    const uint32_t listed = GrowthFlow::ScanCandidates(
        *storage, kOrder,
        [&](const Item& item, ItemSlotType) { return item.GetItemClass() == GrowthFlow::kClassWing && accept(item); }, make,
        itemList);
    const size_t capacity = storage->GetBagCapacity();
    // Null entries fill the list up to the bag capacity and show as empty cells: 3 wings in a bag
    // of 40 give 40 entries. A longer list is never cut, and the returned count was taken before
    // the padding.
    if (itemList.size() < capacity) itemList.resize(capacity);
    return listed;
}

// Walks up from the grid's parent and returns the nearest enclosing scroll view.
plaf::ScrollView* WingViewBase::ListScrollView() const {
    CodeShare::UIItemGrid* grid = equipItemGrid.Get();
    for (plaf::GameObject* at = grid ? grid->GetGameObject()->Parent() : nullptr; at; at = at->Parent())
        if (auto* view = at->GetComponent<plaf::ScrollView>()) return view;
    return nullptr;
}

void WingViewBase::onDragFinished() { GrowthFlow::OnDragFinished(ListScrollView(), currentPageIndex, maxPage); }

void WingViewBase::OnClickShowRule() {
    // Uses the flag before it flips. The first click passes false, which hides the costs and shows
    // the rule; the second passes true and reverses this.
    SetConsumeTempState(isShowRule);
    isShowRule = !isShowRule;
    plaf::GameObject* current = ObjectOf(currItemSlot.Get());
    if (current && current->ActiveSelf()) return;
    // With no active current cell there are no costs to return to, so the block stays hidden and
    // the hint takes turns with the rule.
    ShowObject(consumeTemp.Get(), false);
    ShowHint(!isShowRule);
}

void WingViewBase::OnClickOpenTips() {
    const std::shared_ptr<Item> wing = CurrentWing();
    ItemStorage* storage = Hero::Instance().GetItemStorage();
    if (!wing || !storage) return;
    // Looks the wing up by its slot, so the tips show what the storage holds there now and not the
    // listed record.
    EquipGrowthCellParts::ShowPlainTips(storage->GetItem(static_cast<ItemSlotType>(wing->GetItemSlotType()), wing->GetItemSlot()));
}

// The preview is a made-up item with no place in the storage, so it is passed directly.
void WingViewBase::_OnClickOpenTips() { EquipGrowthCellParts::ShowPlainTips(PreviewWing()); }

void WingViewBase::SetConsumeTempState(bool isActive) {
    ShowObject(consumeTemp.Get(), isActive);
    ShowObject(ObjectOf(ruleDes.Get()), !isActive);
}

bool WingViewBase::ReceiveUiMessage(std::string_view message, plaf::GameObject*) {
    if (message == "OnClickShowRule") OnClickShowRule();
    else if (message == "OnClickRefresh") OnClickRefresh();
    else if (message == "OnClickChance") OnClickChance();
    else if (message == "OnClickOpenTips") OnClickOpenTips();
    else if (message == "_OnClickOpenTips") _OnClickOpenTips();
    else return ReceiveViewMessage(message);
    return true;
}

void WingViewBase::OnMPEventHandler(const MPEventArgs& args) {
    TableForm::OnMPEventHandler(args);
    // Expanding the bag can change the capacity to which ListWings pads.
    if (args.Type == MPETypes::EXPAND_BAG_CLOSE) Dirty(false);
}

void WingViewBase::ShowCells(const CodeShare::UIItemDataPtr& current, const CodeShare::UIItemDataPtr& preview) {
    EquipGrowthPanel::ShowCell(currItemSlot.Get(), current);
    EquipGrowthPanel::ShowCell(nextItemSlot.Get(), preview);
}

void WingViewBase::ClearCellsAndCosts() {
    for (CodeShare::UIItemSlot* cell : {currItemSlot.Get(), nextItemSlot.Get()}) {
        if (!cell) continue;
        // The index is reset before Dirty, so the cell refreshes as an empty one.
        cell->nIndex = -1;
        cell->Dirty(true);
    }
    plaf::SetText(needMoneyLbl, "0");
    plaf::SetText(successRateLbl, GrowthFlow::RateText(0u));
}

// Pass the id as a uint32_t. A plain int converts equally well to this overload and to the bool
// one, which makes the call ambiguous.
void WingViewBase::ShowHint(uint32_t clientTextId) {
    plaf::SetText(forgingEquLbl, TextHooks::ClientText(clientTextId));
    ShowHint(true);
}

// Changes visibility only; the text last set stays.
void WingViewBase::ShowHint(bool shown) { ShowObject(ObjectOf(forgingEquLbl.Get()), shown); }

void WingViewBase::ShowObject(plaf::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
