#include "features/guild/FactionWarehouseInfo.h"

#include "buffer/NetBuffer.h"
#include "features/guild/records/Gang.h"
#include "features/items/Item.h"

FactionWarehouseInfo& FactionWarehouseInfo::Of(Gang& gang) {
    if (!gang.m_GuildWarehouseInfo) gang.m_GuildWarehouseInfo = std::make_shared<FactionWarehouseInfo>();
    return *gang.m_GuildWarehouseInfo;
}

void FactionWarehouseInfo::LoadBankData(NetBuffer& packet) {
    m_items.clear();
    bankSize = kNpcBankSize;
    const uint32_t n = packet.Read<uint32_t>();
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t itemTypeID = packet.Read<uint32_t>();
        const uint32_t count = packet.Read<uint32_t>();
        if (count == 0) continue;
        if (auto item = Item::FakeFromItemTypeID(itemTypeID, count)) m_items.push_back({item, count});
    }
}
