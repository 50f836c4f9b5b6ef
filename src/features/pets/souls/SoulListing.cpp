/*
 * Walks the hero's bag once, keeps the element items and pads the list with nulls.
 */
#include "features/pets/souls/SoulListing.h"

#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/pets/souls/SoulRules.h"
#include "world/Hero.h"

namespace SoulListing {

size_t ListBagElementItems(CodeShare::UIItemDataList& list,
                           const std::function<void(const std::shared_ptr<Item>& item, uint32_t slot)>& each) {
    list.clear();
    const ItemStorage* storage = Hero::Instance().GetItemStorage();
    const uint32_t capacity = storage ? storage->GetBagCapacity() : 0;
    // The walk end bounds the scan, the capacity only the padding: 4 items at capacity 30 are
    // followed by 26 nulls.
    const uint32_t end = storage ? storage->GetBagWalkEnd() : 0;
    size_t found = 0;
    for (uint32_t slot = 0; slot < end; ++slot) {
        ItemStorage::ItemPtr item = storage->GetBagItem(slot);
        if (!item || !SoulRules::IsElementItem(*item)) continue;
        // Runs before the push, so list.size() is still the index this item will get.
        if (each) each(item, slot);
        list.push_back(item);
        ++found;
    }
    while (list.size() < capacity) list.push_back(nullptr);
    return found;
}

} // namespace SoulListing
