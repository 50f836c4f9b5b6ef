// The guild warehouse record as the warehouse views draw it: its capacity and its display
// items, each with its count. The NPC bank fills the same record.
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

    // u32 capacity, u16 n, n x {u32 itemTypeID, u32 count}; an entry of a type without a
    // prototype is left out, counts of 0 are kept.
    void LoadData(NetBuffer& packet);
    // The capacity becomes 60 (the bank message carries none); u32 n, n x {u32 itemTypeID,
    // u32 count}; an entry of count 0 or of a type without a prototype is left out.
    void LoadBankData(NetBuffer& packet);

    uint32_t bankSize = 0;
    std::vector<ItemDataInfo> wareHouseItemList;

private:
    // Reads n pairs and makes their display items; the list is replaced only once all are read.
    void ReadItems(NetBuffer& packet, uint32_t n, bool keepEmpty);
};
