// The guild warehouse record as the warehouse views draw it: its capacity and its items.
// The NPC bank fills the same record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/ItemDataInfo.h"

class Gang;
class NetBuffer;

class FactionWarehouseInfo {
public:
    static constexpr uint32_t kNpcBankSize = 60;

    // The guild's record, made when it has none yet.
    static FactionWarehouseInfo& Of(Gang& gang);

    // Empties the items, sets the capacity to 60, then reads u32 n and n x {u32 itemTypeID,
    // u32 count}; an entry of count 0 or of a type without a prototype is left out.
    void LoadBankData(NetBuffer& packet);

    uint32_t bankSize = 0;
    std::vector<ItemDataInfo> m_items;
};
