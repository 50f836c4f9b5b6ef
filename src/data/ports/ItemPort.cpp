/*
 * Answers an item's class and subclass from its prototype, and counts the hero's items through the
 * GetItemAmount slot, with 0 as fallback.
 */
#include "data/ports/ItemPort.h"

#include "data/rows/ItemRows.h"

uint32_t LookupItem::GetItemClass() const {
    const ItemPrototype* proto = GetItemProto();
    return proto ? proto->itemClass : 0;
}

uint32_t LookupItem::GetSubClass() const {
    const ItemPrototype* proto = GetItemProto();
    return proto ? proto->itemSubClass : 0;
}

uint32_t ItemPort::BagCount(uint32_t itemTypeID) { return AskHook<uint32_t>(Get().GetItemAmount, 0u, itemTypeID, 0u, -1); }

HOOK_GROUP_INSTANCE(ItemPort);
