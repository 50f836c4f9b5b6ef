// What the warehouse and the extension bag windows share: a container's items bound to a
// horizontally paged grid (compacted, padded to the capacity and to whole pages) with its
// row of page markers, the snapping of a page after a drag, and the tip of a tapped item
// that opens a moment later with a button that moves it to the other side.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "features/items/model/ItemSlotType.h"
#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

class Item;
class ItemStorage;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}
namespace plaf {
class Button;
class Component;
class GameObject;
}

namespace ItemPageGrid {

// The width of one page, and how far a drag must move it to turn the page.
constexpr float kPageWidth = 720;
constexpr float kPageTurnDistance = 30;
// How long after a tap the item's tip opens.
constexpr float kTipDelaySeconds = 0.3f;
// The captions of the tips' move buttons: out of the warehouse (or the extension bag), into it.
constexpr uint32_t kTakeOutText = 10705;  // Text4UI.CANGKUWINDOW_GET
constexpr uint32_t kPutInText = 10704;    // Text4UI.CANGKUWINDOW_SAVE

// The hero's containers (null before the hero has them).
ItemStorage* HeroStorage();
// A button enabled or not (nothing without it).
void Enable(const plaf::Ref<plaf::Button>& button, bool enabled);

// Fills `list` with the container's items from slot 0 below `capacity` (never past the
// bag's last cell for the bag), in slot order without gaps, then empty records up to the
// capacity. Returns how many items it found.
uint32_t CollectItems(CodeShare::UIItemDataList& list, ItemSlotType type, uint32_t capacity);

// Binds the list to the grid, padded with empty cells to whole pages; the page count
// (the list's length over the cells per page, rounded up in single precision).
int32_t BindPages(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& list);

// One blank marker per page, scrolled to the start, the marker of `current` selected.
void BindMarkers(CodeShare::UIItemGrid* markers, int32_t pages, int32_t current);

// The page after a drag ended at x, from `page`: one page towards the drag when
// | |x| - kPageWidth * page | > kPageTurnDistance, held to 0 .. pages - 1; else the same page.
int32_t PageAfterDrag(float x, int32_t page, int32_t pages);
// After a drag of the grid's scroll view: the page it springs to from `page` (by
// PageAfterDrag); the spring is started.
// False, and `page` kept, when the scroll view has no spring.
bool SnapAfterDrag(CodeShare::UIItemGrid* grid, int32_t& page, int32_t pages);

// Calls `action` at the end of every drag of the grid's scroll view (none without one).
void OnDragFinished(CodeShare::UIItemGrid* grid, plaf::Component& owner, std::function<void()> action);

// Calls `action` with every cell the grid selects while `owner` lives (nothing without a grid).
void OnSelect(CodeShare::UIItemGrid* grid, plaf::Component& owner, std::function<void(CodeShare::UIItemSlot*)> action);
// The same with a member of the owner's class.
template <class W> void OnSelect(CodeShare::UIItemGrid* grid, W& owner, void (W::*select)(CodeShare::UIItemSlot*)) {
    OnSelect(grid, owner, [&owner, select](CodeShare::UIItemSlot* cell) { (owner.*select)(cell); });
}

// A bag item cell's model turns (or stops); any other cell is left alone.
void Spin(CodeShare::UIItemSlot* cell, bool on);

// A tap on a cell: the selected bag cell's model turns, the one left stops. `item` becomes
// the cell's item; with one, `showTip` runs as the timed call `name` after 0.3 s and the
// side's `pending` flag is set. False when nothing is selected.
bool PickForTip(plaf::Component& owner, CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect,
                std::shared_ptr<Item>& item, bool& pending, const std::string& name, std::function<void()> showTip);

// The item's tip from the warehouse with `action` behind its button captioned by UI text
// `caption`; nothing unless the side's tip is still pending.
void ShowMoveTip(bool pending, const std::shared_ptr<Item>& item, std::function<void()> action, uint32_t caption);

// The hero's equipped mount or an eagle being worn stays where it is: true, with the
// floating prompt 17206, for such an item.
bool RefuseInUse(const Item& item);

// Asks the server to move the item to the container `target`, into a slot of its choice.
void MoveTo(const Item& item, ItemSlotType target);

// Asks the server to arrange the container.
void Arrange(ItemSlotType type);

} // namespace ItemPageGrid
