// The storage's searches, lists and counts. Containers are visited in the order bag,
// warehouse, equipment, extension bags (0 first), each cell from slot 0 up to its capacity,
// never past its array's end.
#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataRules.h"
#include "data/GameConfig.h"
#include "data/rows/AuctionShopRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/ItemRows.h"
#include "data/rows/ItemSideRows.h"
#include "features/items/Item.h"
#include "features/items/ItemStorage.h"

namespace itemqueries {

bool Has(uint32_t flags, ItemStorageFlag bit) { return (flags & bit) != 0; }

// Calls `visit` for each occupied cell below `capacity` (and the array's end) while it
// answers true; false once it has stopped.
bool VisitCells(const ItemStorage::Cells& cells, uint32_t capacity,
                const std::function<bool(const ItemStorage::ItemPtr&)>& visit) {
    // A capacity of 50 over an array of 40 cells visits slots 0 to 39; a capacity of 30 over the
    // same array stops after slot 29.
    const size_t end = std::min<size_t>(capacity, cells.size());
    for (size_t slot = 0; slot < end; ++slot)
        if (cells[slot] && !visit(cells[slot])) return false;
    return true;
}

// The id is captured by value, so the filter stays valid after this call's argument is gone.
ItemStorage::Filter OfType(uint32_t itemTypeID) {
    return [itemTypeID](const Item& item) { return item.GetItemTypeID() == itemTypeID; };
}

} // namespace itemqueries

using namespace itemqueries;

// A visitor that answers false ends the whole walk, not just the current container. The bag needs
// no flag while the others must be asked for: flags 0 walks the bag alone, 0x4 the bag and then
// the warehouse, 0x201 the equipment alone.
void ItemStorage::VisitChosen(uint32_t flags, const std::function<bool(const ItemPtr&)>& visit) const {
    if (!Has(flags, ISF_EXCLUDE_BAG) && !VisitCells(m_bagItems, m_bagCapacity, visit)) return;
    if (Has(flags, ISF_INCLUDE_BANK) && !VisitCells(m_bankItems, m_bankCapacity, visit)) return;
    if (Has(flags, ISF_INCLUDE_EQUIP) && !VisitCells(m_equipItems, kEquipSize, visit)) return;
    // Each extension bag is paired with its capacity by index, so m_bagExCapacity must exist
    // whenever m_bagExItems does and hold an entry for each bag.
    if (Has(flags, ISF_INCLUDE_BAGEX) && m_bagExItems)
        for (size_t i = 0; i < m_bagExItems->size(); ++i)
            if (!VisitCells((*m_bagExItems)[i], (*m_bagExCapacity)[i], visit)) return;
}

// Two passes, bound items first: a bound item in any searched container wins over an
// unbound one.
ItemStorage::ItemPtr ItemStorage::Search(const Filter& filter, int32_t flags) const {
    const auto bits = static_cast<uint32_t>(flags);
    ItemPtr found;
    // With ISF_INCLUDE_EQUIP, a bound match in the equipment is returned even if an unbound match
    // lies in bag slot 0, because the unbound pass starts only after the bound one has covered
    // every chosen container.
    for (bool bound : {true, false}) {
        // With both exclude bits set both passes are skipped and the result is null.
        if (Has(bits, bound ? ISF_EXCLUDE_BINDING : ISF_EXCLUDE_NONBINDING)) continue;
        VisitChosen(bits, [&](const ItemPtr& item) {
            if (item->IsItemBinding() == bound && filter(*item)) found = item;
            return !found;
        });
        // Without this stop, the unbound pass could replace the bound match with an unbound one
        // from the first occupied cell it visits.
        if (found) break;
    }
    return found;
}

ItemStorage::ItemPtr ItemStorage::GetItem4ItemTypeID(uint32_t itemTypeID, int32_t flags) const {
    return Search(OfType(itemTypeID), flags);
}

// An empty filter finds nothing; Search calls its filter without testing it.
ItemStorage::ItemPtr ItemStorage::GetItem4ItemFilter(const Filter& filter, int32_t flags) const {
    return filter ? Search(filter, flags) : nullptr;
}

ItemStorage::ItemPtr ItemStorage::GetItemByGuid(uint32_t itemGuid, int32_t flags) const {
    return Search([itemGuid](const Item& item) { return item.GetGuid() == itemGuid; }, flags);
}

// Walks the whole bag array in slot order, without m_bagCapacity and without preferring bound
// items, and passes over items that have no record.
ItemStorage::ItemPtr ItemStorage::GetBagItemByGuid(uint32_t itemGuid) const {
    for (const ItemPtr& item : m_bagItems)
        if (item && item->GetItemProp() && item->GetItemGuid() == itemGuid) return item;
    return nullptr;
}

// Returns the lowest slot that matches, bound or not, whereas GetItem4ItemTypeID tries the bound
// items first.
ItemStorage::ItemPtr ItemStorage::GetBagItemByID(uint32_t itemTypeID) const {
    for (const ItemPtr& item : m_bagItems)
        if (item && item->GetItemProp() && item->GetItemTypeID() == itemTypeID) return item;
    return nullptr;
}

// The visitor never stops the walk, so the list holds every match in slot order. The filter is
// called untested and must not be empty.
std::vector<ItemStorage::ItemPtr> ItemStorage::BagItemsWhere(const Filter& filter) const {
    std::vector<ItemPtr> items;
    VisitCells(m_bagItems, m_bagCapacity, [&](const ItemPtr& item) {
        if (filter(*item)) items.push_back(item);
        return true;
    });
    return items;
}

std::vector<ItemStorage::ItemPtr> ItemStorage::GetItemsByClass(const std::vector<ItemClass>& nClass) const {
    return BagItemsWhere([&](const Item& item) {
        return std::find(nClass.begin(), nClass.end(), static_cast<ItemClass>(item.GetItemClass())) != nClass.end();
    });
}

// Narrows the class list, so a subclass is compared only among items of that class and slot order
// is kept. An empty nSubClass removes everything; it does not mean the whole class.
std::vector<ItemStorage::ItemPtr> ItemStorage::GetItemsBySubClass(ItemClass itemClass,
                                                                  const std::vector<ItemSubClass>& nSubClass) const {
    std::vector<ItemPtr> items = GetItemsByClass({itemClass});
    std::erase_if(items, [&](const ItemPtr& item) {
        return std::find(nSubClass.begin(), nSubClass.end(), static_cast<ItemSubClass>(item->GetSubClass())) ==
               nSubClass.end();
    });
    return items;
}

// Works on whichever container slotType names, and compares the prototype's id, so an item without
// a prototype is left out.
std::vector<ItemStorage::ItemPtr> ItemStorage::GetItemsByTypeId(ItemSlotType slotType, uint32_t nTypeId) const {
    std::vector<ItemPtr> items;
    ForeachItem(slotType, [&](const ItemPtr& item) {
        const ItemPrototype* proto = item->GetItemProto();
        if (proto && proto->itemTypeID == nTypeId) items.push_back(item);
    });
    return items;
}

std::vector<ItemStorage::ItemPtr> ItemStorage::GetUnbindItemInBag() const {
    return BagItemsWhere([](const Item& item) { return !item.IsItemBinding(); });
}

std::vector<ItemStorage::ItemPtr> ItemStorage::GetGuildWarehouseItems() const {
    // Read once before the walk, so the global value is not fetched again for each item.
    const std::vector<uint32_t> types = DataRules::GetGlobalValueU32Vals(global_value_Id::GuildCangKuItems);
    return BagItemsWhere([&](const Item& item) {
        return std::find(types.begin(), types.end(), item.GetItemTypeID()) != types.end();
    });
}

// The row pointer itself is the answer: an existing row accepts the item. Bound items are listed
// too, unlike in the consignment and auction lists.
std::vector<ItemStorage::ItemPtr> ItemStorage::GetTokenBankItems() const {
    return BagItemsWhere([](const Item& item) { return DBMgr::Instance().tblShopWarehouse->GetEntry(item.GetItemTypeID()); });
}

std::vector<ItemStorage::ItemPtr> ItemStorage::GetFreightBankItems() const {
    return BagItemsWhere([](const Item& item) { return DBMgr::Instance().tblFreightprops->GetEntry(item.GetItemTypeID()); });
}

// The unbound bag items with a row of the table: what the search with ISF_EXCLUDE_BINDING and
// a filter that collects and never accepts visits.
std::vector<ItemStorage::ItemPtr> ItemStorage::GetCanConsignmentItemList() const {
    return BagItemsWhere([](const Item& item) {
        return !item.IsItemBinding() && DBMgr::Instance().tblShopConsignmentPrototype->GetEntry(item.GetItemTypeID());
    });
}

// Binding is tested first, so the table is searched only for unbound items.
std::vector<ItemStorage::ItemPtr> ItemStorage::GetCanAuctionItemList() const {
    return BagItemsWhere([](const Item& item) {
        return !item.IsItemBinding() && DBMgr::Instance().tblAuctionGoodsPrototype->GetEntry(item.GetItemTypeID());
    });
}

// A slot type without cells, or an empty callback, does nothing. The callback receives a reference
// to the cell itself and the end is fixed beforehand, so it must not resize the container.
void ItemStorage::ForeachItem(ItemSlotType slotType, const std::function<void(const ItemPtr&)>& cb) const {
    uint32_t capacity = 0;
    const Cells* cells = CellsOf(slotType, &capacity);
    if (!cells || !cb) return;
    VisitCells(*cells, capacity, [&](const ItemPtr& item) {
        cb(item);
        return true;
    });
}

// --- counting ---

uint32_t ItemStorage::GetItemAmount(const Filter& filter, uint32_t flags, uint32_t hints) const {
    uint32_t count = 0;
    if (!filter) return count;
    const bool uses = Has(flags, ISF_ENABLE_CONSUMABLE);
    VisitChosen(flags, [&](const ItemPtr& item) {
        // The limit is tested before each item is added, so it stops the count but does not cap
        // it: stacks of 30, 30 and 30 with hints 50 return 60. Hints 0 returns 0.
        if (count >= hints) return false;
        if (Has(flags, ISF_EXCLUDE_BINDING) && item->IsItemBinding()) return true;
        if (Has(flags, ISF_EXCLUDE_NONBINDING) && !item->IsItemBinding()) return true;
        if (!filter(*item)) return true;
        // The flag and the consumable test together choose the uses; in all other cases the stack
        // size is added.
        count += uses && item->IsItemConsumable() ? item->GetItemConsumableCount() : item->GetItemCount();
        return true;
    });
    return count;
}

uint32_t ItemStorage::GetItemAmount(uint32_t itemTypeID, uint32_t flags, uint32_t hints) const {
    return GetItemAmount(OfType(itemTypeID), flags, hints);
}

// Passing itemCount as the limit ends the count as soon as the answer is known. An itemCount of 0
// is always enough.
bool ItemStorage::IsItemEnough(uint32_t itemTypeID, uint32_t itemCount, uint32_t flags) const {
    return GetItemAmount(itemTypeID, flags, itemCount) >= itemCount;
}

// An empty filter counts 0, so it is enough only for an itemCount of 0.
bool ItemStorage::IsItemEnough(const Filter& filter, uint32_t itemCount, uint32_t flags) const {
    return GetItemAmount(filter, flags, itemCount) >= itemCount;
}

// Flags 0 counts the bag alone, bound and unbound, and adds stack sizes rather than stacks.
uint32_t ItemStorage::GetMedicineNumberInBag() const {
    return GetItemAmount([](const Item& item) { return item.IsItemClass(ItemClass::Drug); }, 0, 0xFFFFFFFF);
}

// Ids 100 to 199 inclusive are percentages without configuration; 99 or 200 must be listed in
// PercentageAttributeType.
bool ItemStorage::IsEquipAttrInPrecent(uint32_t type) {
    return GameConfig::Instance().PercentageAttributeType.count(type) > 0 || (type >= 100 && type <= 199);
}

bool ItemStorage::IsItemClass(const ItemPrototype* itemProto, ItemClass targetClass) {
    return itemProto && static_cast<ItemClass>(itemProto->itemClass) == targetClass;
}

// The class test comes first and fails on a null prototype, so the subclass is never read through
// null.
bool ItemStorage::IsItemClass(const ItemPrototype* itemProto, ItemClass targetClass, ItemSubClass targetSubClass) {
    return IsItemClass(itemProto, targetClass) && static_cast<ItemSubClass>(itemProto->itemSubClass) == targetSubClass;
}

bool ItemStorage::IsItemClass(const Item* item, ItemClass targetClass) { return item && item->IsItemClass(targetClass); }

bool ItemStorage::IsItemClass(const Item* item, ItemClass targetClass, ItemSubClass targetSubClass) {
    return item && item->IsItemClass(targetClass, targetSubClass);
}
