// What the views of another player share about the player's equipment: the 14 records of the
// equipment grid (slots 0 to 13, an empty record where the map has none) and the selection of
// a cell (its 3D model turns, the previous one stops; the tips of the item's class open in
// view-only mode).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "ui/UIItemData.h"

class Item;
namespace CodeShare {
class UIItemGrid;
class UIItemSlot;
}

namespace OtherEquipment {

using EquipMap = std::map<uint32_t, std::shared_ptr<Item>>;

constexpr uint32_t kEquipSlots = 14;

// Fills `records` with the 14 slots of `items` (none when absent), hands them to the grid and
// makes `Select` its selection-change handler.
void ShowGrid(CodeShare::UIItemGrid* grid, CodeShare::UIItemDataList& records, const EquipMap* items);
// The grid's selection change.
void Select(CodeShare::UIItemSlot* selected, CodeShare::UIItemSlot* previous);
// The tips window of an item class in view-only mode; empty for a class without one.
const char* TipsWindowOf(uint32_t itemClass);

} // namespace OtherEquipment
