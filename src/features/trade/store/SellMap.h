// A sell map: store type -> sub type -> goods entries. Sub types keep the order in which they
// were first filled (the queries' "table order").
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "features/trade/store/stShopItem.h"

class SubTypeTable {
public:
    using Entry = std::pair<uint32_t, ShopItemList>;

    const ShopItemList* Find(uint32_t subType) const;
    ShopItemList& GetOrAdd(uint32_t subType);
    void Clear() { mEntries.clear(); }
    bool Empty() const { return mEntries.empty(); }
    const std::vector<Entry>& Entries() const { return mEntries; }

private:
    std::vector<Entry> mEntries;
};

using SellMap = std::map<uint32_t, SubTypeTable>;

// Appends `entry` under its store type and sub type.
void AppendToSellMap(SellMap& map, const stShopItemPtr& entry);
