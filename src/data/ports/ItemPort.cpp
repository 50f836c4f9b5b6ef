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

HOOK_GROUP_INSTANCE(ItemPort);
