/*
 * Looks sub types up by linear scan and adds missing ones at the end, which keeps first-filled
 * order.
 */
#include "features/trade/store/SellMap.h"

const ShopItemList* SubTypeTable::Find(uint32_t subType) const {
    for (const Entry& entry : mEntries)
        if (entry.first == subType) return &entry.second;
    return nullptr;
}

ShopItemList& SubTypeTable::GetOrAdd(uint32_t subType) {
    for (Entry& entry : mEntries)
        if (entry.first == subType) return entry.second;
    // The returned reference holds only until another sub type is added, which can move the
    // entries.
    return mEntries.emplace_back(subType, ShopItemList{}).second;
}

void AppendToSellMap(SellMap& map, const stShopItemPtr& entry) {
    map[entry->m_ShopType].GetOrAdd(entry->m_SubType).push_back(entry);
}
