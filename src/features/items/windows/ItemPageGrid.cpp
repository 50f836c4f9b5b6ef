/*
 * Turns a container into a paged grid and asks the server to move or arrange its items.
 * CollectItems builds the compacted list, BindPages hands it to the grid and returns the page
 * count, and BindMarkers and SnapAfterDrag take that count. OnSelect and OnDragFinished attach
 * handlers tied to an owner component, and PickForTip followed later by ShowMoveTip opens the tip.
 * Nothing is stored here: the caller holds the list, page, item and pending flag.
 */
#include "features/items/windows/ItemPageGrid.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/items/windows/BagItemDataSlot.h"
#include "hud/PromptBoxMgr.h"
#include "net/GameSession.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "platform/ui/ScrollView.h"
#include "presentation/window_models/Icon3DModel.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/lists/ScrollViewLookup.h"
#include "world/Hero.h"

namespace ItemPageGrid {

namespace {

constexpr uint32_t kInUseText = 17206;  // Text4UI.HAVE_PROP_STATE

plaf::ScrollView* ScrollViewOf(CodeShare::UIItemGrid* grid) {
    return grid ? CodeShare::FindParentScrollView(*grid->GetGameObject()) : nullptr;
}

} // namespace

void Spin(CodeShare::UIItemSlot* cell, bool on) {
    // The cast yields null for a null cell as well as for another cell type, so callers may pass
    // either.
    if (auto* bagCell = dynamic_cast<BagItemDataSlot*>(cell); bagCell && bagCell->mIcon3DModel) bagCell->mIcon3DModel->AntoRotate(on);
}

ItemStorage* HeroStorage() { return Hero::Instance().GetItemStorage(); }

void Enable(const plaf::Ref<plaf::Button>& button, bool enabled) {
    if (plaf::Button* b = button.Get()) b->isEnabled = enabled;
}

uint32_t CollectItems(CodeShare::UIItemDataList& list, ItemSlotType type, uint32_t capacity) {
    list.clear();
    ItemStorage* storage = HeroStorage();
    // A capacity of 0 makes both loops below run zero times, which also keeps the null storage
    // from being dereferenced.
    if (!storage) capacity = 0;
    // The bag's capacity counts the extension bags too, but its walk ends at its own cells.
    const uint32_t end = type == ItemSlotType::ItemSlotBagType && storage ? std::min(capacity, storage->GetBagWalkEnd()) : capacity;
    for (uint32_t slot = 0; slot < end; ++slot)
        if (std::shared_ptr<Item> item = storage->Find(type, slot)) list.push_back(std::move(item));
    const auto found = static_cast<uint32_t>(list.size());
    // Padding goes up to the full capacity, not to the end of the walk: 3 items with a capacity of
    // 100 get 97 blank records, and the result is still 3.
    for (size_t n = list.size(); n < capacity; ++n) list.push_back(std::make_shared<CodeShare::UIItemData>());
    return found;
}

int32_t BindPages(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list) {
    const int perPage = grid ? grid->SinglePageCount() : 0;
    // A grid without cells per page shows everything on one page.
    const int32_t pages = perPage > 0 ? static_cast<int32_t>(std::ceil(static_cast<float>(list.size()) / static_cast<float>(perPage)))
                                      : (list.empty() ? 0 : 1);
    if (grid) {
        // With 45 records and 20 cells per page, 2.25 rounds up to 3 pages and the grid is filled
        // to 60 cells.
        grid->AutoFillNullObj = perPage * pages;
        grid->DataProvider(&list);
    }
    return pages;
}

void BindMarkers(CodeShare::UIItemGrid* markers, int32_t pages, int32_t current) {
    if (!markers) return;
    CodeShare::UIItemDataList& list = markers->InitDataProvider();
    for (int32_t i = 0; i < pages; ++i) list.push_back(std::make_shared<CodeShare::UIItemData>());
    markers->DataProvider(&list);
    markers->ResetScrollViewPosition();
    markers->SelectItemSlot(current);
}

int32_t PageAfterDrag(float x, int32_t page, int32_t pages) {
    const float at = kPageWidth * static_cast<float>(page);
    // Later pages lie at negative x, so page 1 rests at -720. A drag ending at -745 is 25 off and
    // stays; -760 is 40 off and goes on to page 2; -680 is also 40 off but above -720, so it goes
    // back to page 0.
    if (std::fabs(std::fabs(x) - at) <= kPageTurnDistance) return page;
    if (x > -at) return std::max(page - 1, 0);
    // The inner max keeps the upper bound at 0 when there are no pages.
    return std::min(page + 1, std::max(pages - 1, 0));
}

bool SnapAfterDrag(CodeShare::UIItemGrid* grid, int32_t& page, int32_t pages) {
    plaf::ScrollView* view = ScrollViewOf(grid);
    plaf::SpringPanel* spring = view ? view->GetGameObject()->GetComponent<plaf::SpringPanel>() : nullptr;
    if (!spring) return false;
    page = PageAfterDrag(view->GetGameObject()->GetTransform().LocalPosition().x, page, pages);
    spring->target.x = -kPageWidth * static_cast<float>(page);
    spring->SetEnabled(true);
    return true;
}

void OnDragFinished(CodeShare::UIItemGrid* grid, plaf::Component& owner, std::function<void()> action) {
    plaf::ScrollView* view = ScrollViewOf(grid);
    if (!view) return;
    // Handlers are appended, so a second call for the same grid adds a second action. The owner is
    // looked up at each drag end, and the action is skipped once it is gone.
    view->onDragFinished.push_back([ref = plaf::Ref<plaf::Component>(&owner), action = std::move(action)] {
        if (ref.Get()) action();
    });
}

void OnSelect(CodeShare::UIItemGrid* grid, plaf::Component& owner, std::function<void(CodeShare::UIItemSlot*)> action) {
    if (!grid) return;
    // This assignment replaces the grid's previous selection handler, unlike the drag handlers,
    // which add up.
    grid->_OnSelect = [ref = plaf::Ref<plaf::Component>(&owner), action = std::move(action)](CodeShare::UIItemSlot* cell) {
        if (ref.Get()) action(cell);
    };
}

bool PickForTip(plaf::Component& owner, CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect,
                std::shared_ptr<Item>& item, bool& pending, const std::string& name, std::function<void()> showTip) {
    Spin(select, true);
    // A second tap on the same cell passes it as both arguments; without the comparison its model
    // would be stopped right after being started.
    if (unselect && unselect != select) Spin(unselect, false);
    if (!select) return false;
    item = select->GetItemData<Item>();
    // An empty cell still returns true, with the item cleared and the pending flag left as it was.
    if (item) {
        owner.Invoke(name, kTipDelaySeconds, std::move(showTip));
        pending = true;
    }
    return true;
}

void ShowMoveTip(bool pending, const std::shared_ptr<Item>& item, std::function<void()> action, uint32_t caption) {
    // The flag arrives by value, so clearing it is up to the caller.
    if (!pending) return;
    if (CodeShare::UIMainLayer* main = CodeShare::UIMainLayer::Instance())
        main->ShowTipsWithCallback(item, std::move(action), CodeShare::TipsOpenType::WareHouse, DataManager::GetText4UI(caption));
}

bool RefuseInUse(const Item& item) {
    const bool ridden = static_cast<uint32_t>(Hero::Instance().GetEquipMountGuid()) == item.GetGuid();
    if (!ridden && !item.IsEagleEquiping()) return false;
    PromptBoxMgr::PopPromtBubblingBoxByText4UI(kInUseText, true);
    return true;
}

void MoveTo(const Item& item, ItemSlotType target) {
    // Only a request is sent; the local containers are not changed here, and without a session
    // nothing happens.
    if (GameSession* session = GameSession::Instance())
        session->SendSwapItem(static_cast<int32_t>(item.GetSlotType()), item.GetItemSlot(), static_cast<int32_t>(target),
                              ItemStorage::kServerChoosesSlot);
}

void Arrange(ItemSlotType type) {
    if (GameSession* session = GameSession::Instance()) session->SendArrangeItems(static_cast<int32_t>(type));
}

} // namespace ItemPageGrid
