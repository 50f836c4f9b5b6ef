// The guild storage's items: the Item entries of Gang::mItems (the guild model keeps them as
// list records; the item model is known from this library on).
#include <algorithm>

#include "features/guild/records/Gang.h"
#include "features/items/Item.h"

std::shared_ptr<Item> Gang::GetItem(uint32_t lowGuid) const {
    for (const CodeShare::UIItemDataPtr& entry : mItems)
        if (auto item = std::dynamic_pointer_cast<Item>(entry); item && item->GetItemGuid() == lowGuid) return item;
    return nullptr;
}

std::vector<std::shared_ptr<Item>> Gang::GetStorageItems() const {
    std::vector<std::shared_ptr<Item>> items;
    for (const CodeShare::UIItemDataPtr& entry : mItems)
        if (auto item = std::dynamic_pointer_cast<Item>(entry); item && !HasInAuction(item->GetItemGuid()))
            items.push_back(item);
    return items;
}
