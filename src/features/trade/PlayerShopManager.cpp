/*
 * Brings the shown offline shops in line with a list from the server: listed shops of the current
 * map are updated or added, then shown shops whose owner isn't listed go back to the pool for
 * reuse.
 */
#include "features/trade/PlayerShopManager.h"

#include "buffer/NetBuffer.h"

PlayerShopManager& PlayerShopManager::Instance() {
    static PlayerShopManager manager;
    return manager;
}

void PlayerShopManager::OnOfflinePersonalShopChanged(NetBuffer& packet, uint32_t currentMapId) {
    const uint32_t n = packet.Read<uint32_t>();
    std::set<uint32_t> owners;
    for (uint32_t i = 0; i < n; ++i) {
        OfflinePlayerShopData record;
        record.LoadFromPck(packet);
        // Collected before the map test, so an owner listed for another map still counts as
        // present in the sweep below.
        owners.insert(record.m_playerUID);
        if (record.m_mapID != currentMapId) continue;
        auto shown = m_OfflineShops.find(record.m_playerUID);
        if (shown != m_OfflineShops.end()) {
            shown->second->data = std::move(record);
            m_ResetIcons.push_back(shown->first);
            continue;
        }
        std::shared_ptr<OfflineShop> shop;
        if (m_Pool.empty()) {
            shop = std::make_shared<OfflineShop>();
        } else {
            shop = m_Pool.back();
            m_Pool.pop_back();
        }
        // The id is read before the record is moved away.
        const uint32_t owner = record.m_playerUID;
        shop->data = std::move(record);
        shop->shown = true;
        m_OfflineShops[owner] = shop;
        m_HeadIcons.insert(owner);
    }
    for (auto it = m_OfflineShops.begin(); it != m_OfflineShops.end();) {
        if (owners.count(it->first)) {
            ++it;
            continue;
        }
        // The record is emptied before pooling, so a reused shop carries nothing of its former
        // owner.
        it->second->data = {};
        it->second->shown = false;
        m_Pool.push_back(it->second);
        m_HeadIcons.erase(it->first);
        it = m_OfflineShops.erase(it);
    }
}
