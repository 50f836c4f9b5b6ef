/*
 * Fills one warehouse record per guild from either of two packets, the guild storage's or the NPC
 * bank's, so the record shows whichever was loaded last.
 */
#include "features/guild/FactionWarehouseInfo.h"

#include "buffer/NetBuffer.h"
#include "features/guild/records/Gang.h"
#include "features/items/Item.h"

FactionWarehouseInfo& FactionWarehouseInfo::Of(Gang& gang) {
    // Made at the first request and kept on the guild, so later calls get the same record.
    if (!gang.m_GuildWarehouseInfo) gang.m_GuildWarehouseInfo = std::make_shared<FactionWarehouseInfo>();
    return *gang.m_GuildWarehouseInfo;
}

void FactionWarehouseInfo::ReadItems(NetBuffer& packet, uint32_t n, bool keepEmpty) {
    std::vector<ItemDataInfo> read;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t itemTypeID = packet.Read<uint32_t>();
        const uint32_t count = packet.Read<uint32_t>();
        // Both fields are read before the entry is skipped, so the next entry starts at its own
        // type ID.
        if (count == 0 && !keepEmpty) continue;
        if (auto item = Item::FakeFromItemTypeID(itemTypeID, count)) read.push_back({item, count});
    }
    wareHouseItemList = std::move(read);
}

void FactionWarehouseInfo::LoadData(NetBuffer& packet) {
    const uint32_t size = packet.Read<uint32_t>();
    const uint32_t n = packet.Read<uint16_t>();
    ReadItems(packet, n, true);
    bankSize = size;
}

void FactionWarehouseInfo::LoadBankData(NetBuffer& packet) {
    const uint32_t n = packet.Read<uint32_t>();
    ReadItems(packet, n, false);
    bankSize = kNpcBankSize;
}
