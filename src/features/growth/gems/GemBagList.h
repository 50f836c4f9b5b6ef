// The bag lists of the gem windows that count down what they take: a record stands for one
// bag cell (an ItemDataInfo of the hero's item with a count of its own, or an item's display
// copy with the copy's count), and taking one off or giving one back changes only the record.
#pragma once

#include <cstdint>
#include <vector>

#include "data/RowList.h"
#include "ui/UIItemData.h"

class Item;
namespace CodeShare {
class UIItemGrid;
}
enum class global_value_Id : uint32_t;

namespace GemBagList {

// The bag item a record stands for: an ItemDataInfo's item or the record as an item; none
// for an empty (padding) record.
const Item* ItemOf(const CodeShare::UIItemDataPtr& record);

// Both stand for the same container cell.
bool SameCell(const Item& a, const Item& b);

// One of that cell leaves the list: the first record of the same container and slot drops
// by one, or is taken out of the list when it counts less than 2.
void CutOne(CodeShare::UIItemDataList& list, const Item& cell);

// One returns: the record of the same container and slot grows by one; without one, the
// record goes back at the first empty entry, or at the end when there is none.
void AddOne(CodeShare::UIItemDataList& list, const CodeShare::UIItemDataPtr& record);

// The u32 list of a global value as the table holds it (kept, only read); none without the row.
const RowList<uint32_t>* GlobalList(global_value_Id id);

} // namespace GemBagList
