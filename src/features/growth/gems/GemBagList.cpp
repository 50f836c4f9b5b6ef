/*
 * Counts a bag list up and down record by record, matching records by container and slot and not
 * by pointer. CutOne and AddOne both look the cell up through Find, which asks ItemOf for the item
 * behind each record, then read and write its count with CountOf and SetCount. They change the
 * list alone, so showing the result is left to the caller.
 */
#include "features/growth/gems/GemBagList.h"

#include <algorithm>
#include <cstdint>

#include "data/DataManager.h"
#include "data/RowList.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "platform/GameObject.h"
#include "ui/UIItemGrid.h"

namespace GemBagList {

namespace {

// The ItemDataInfo case comes first because its own count is the one that goes down, not that of
// the item inside. An empty record counts 0.
uint32_t CountOf(const CodeShare::UIItemDataPtr& record) {
    if (auto* info = dynamic_cast<ItemDataInfo*>(record.get())) return info->itemCount;
    if (auto* item = dynamic_cast<Item*>(record.get())) return item->GetItemCount();
    return 0;
}

// Writes through the shared record: for a plain Item the item's own count changes, so such a list
// has to hold display copies.
void SetCount(const CodeShare::UIItemDataPtr& record, uint32_t count) {
    if (auto* info = dynamic_cast<ItemDataInfo*>(record.get())) info->itemCount = count;
    else if (auto* item = dynamic_cast<Item*>(record.get())) item->SetItemCount(count);
}

CodeShare::UIItemDataList::iterator Find(CodeShare::UIItemDataList& list, const Item& cell) {
    return std::find_if(list.begin(), list.end(), [&](const CodeShare::UIItemDataPtr& r) { const Item* item = ItemOf(r);
        return item && SameCell(*item, cell); });
}

} // namespace

bool SameCell(const Item& a, const Item& b) {
    return a.GetItemSlotType() == b.GetItemSlotType() && a.GetItemSlot() == b.GetItemSlot();
}

const RowList<uint32_t>* GlobalList(global_value_Id id) {
    // The result points into the table row, not to a copy.
    const GlobalValue* row = DataManager::GetGlobalValue(id);
    return row ? &row->u32Vals : nullptr;
}

const Item* ItemOf(const CodeShare::UIItemDataPtr& record) {
    if (auto* info = dynamic_cast<const ItemDataInfo*>(record.get())) return info->item.get();
    return dynamic_cast<const Item*>(record.get());
}

void CutOne(CodeShare::UIItemDataList& list, const Item& cell) {
    auto it = Find(list, cell);
    if (it == list.end()) return;
    // A count of 2 drops to 1 and stays; 1 or 0 erases the entry, which also keeps the unsigned
    // subtraction from wrapping.
    const uint32_t count = CountOf(*it);
    if (count < 2) list.erase(it);
    else SetCount(*it, count - 1);
}

void AddOne(CodeShare::UIItemDataList& list, const CodeShare::UIItemDataPtr& record) {
    const Item* cell = ItemOf(record);
    if (!cell) return;
    if (auto it = Find(list, *cell); it != list.end()) {
        // Grows by one whatever count the returned record carries; when the record itself is put
        // in below, it keeps the count it came with.
        SetCount(*it, CountOf(*it) + 1);
        return;
    }
    auto empty = std::find_if(list.begin(), list.end(), [](const CodeShare::UIItemDataPtr& r) { return !ItemOf(r); });
    if (empty != list.end()) *empty = record;
    else list.push_back(record);
}

} // namespace GemBagList
