// The widget steps that the append, regenerate, evolution and restore windows take alike:
// the current cells, the needed-item list of one item record, the
// money line and the two cost tests.
#pragma once

#include <array>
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
class GameObject;
class Label;
class ScrollView;
class Sprite;
}

namespace EquipGrowthPanel {

// The orders the candidate lists scan the containers in.
inline constexpr std::array kEquipThenBag{ItemSlotType::ItemSlotEquipType, ItemSlotType::ItemSlotBagType};
inline constexpr std::array kBagThenEquip{ItemSlotType::ItemSlotBagType, ItemSlotType::ItemSlotEquipType};

// The hero's item that `held` is now: `held` itself while it lies where it says, else the
// item of its guid in the bag or the equipped slots (an arrange or a move makes new items);
// null (logged) when the hero holds it no more.
std::shared_ptr<Item> PresentItem(const std::shared_ptr<Item>& held);
// A necklace or a ring (equipment sub classes 8 and 9).
bool IsNecklaceOrRing(const Item& item);

// Whether the widget's object is shown (false without the widget).
template <class W> bool IsShown(const plaf::Ref<W>& widget) {
    const W* w = widget.Get();
    return w && w->GetGameObject()->ActiveSelf();
}

// A candidate cell's 3D model turns when chosen; the one left stops.
void Spin(CodeShare::UIItemSlot* select, CodeShare::UIItemSlot* unselect);
// Runs `action` at the end of every drag of the grid's scroll view (none without one).
void OnDragEnd(CodeShare::UIItemGrid* grid, std::function<void()> action);
// The scroll view of the grid (null without one).
plaf::ScrollView* ScrollViewOf(CodeShare::UIItemGrid* grid);

// A current cell hidden (index -1, redrawn at once).
void HideCell(CodeShare::UIItemSlot* cell);
// A current cell showing `record` (index 0, shown and redrawn at once).
void ShowCell(CodeShare::UIItemSlot* cell, const CodeShare::UIItemDataPtr& record);

// The needed items: the list emptied, then the item record of `itemId` x `itemCount` (not a
// reward, name shown, no bag index) when one can be made; the list handed to the grid.
void SetNeedItem(CodeShare::UIItemDataList& list, CodeShare::UIItemGrid* grid, uint32_t itemId, uint32_t itemCount);
// The list emptied and handed to the grid.
void ClearNeedItems(CodeShare::UIItemDataList& list, CodeShare::UIItemGrid* grid);
// Every needed item record held in the bag (flags 0, all hints) at least its count.
bool HasNeedItems(const CodeShare::UIItemDataList& list);
// The hero holds at least `count` of the currency.
bool HasMoney(uint32_t moneyType, uint32_t count);
// The money label in decimal, and the currency's icon when `icon` is given.
void SetMoney(const plaf::Ref<plaf::Label>& label, const plaf::Ref<plaf::Sprite>* icon, uint32_t moneyType,
              uint32_t count);

// The flicker event (899) for the item cells.
void RaiseFlicker();

} // namespace EquipGrowthPanel
