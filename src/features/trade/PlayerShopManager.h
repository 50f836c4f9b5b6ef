// The personal shops shown in the world: the offline shops of the current map by owner UID,
// each with its head icon, and a pool of shop objects taken back when their owners leave.
//
// Stand-in: a shown shop is its record with a shown flag; the trade issue gives it its
// character model and head plate. Owners are named by UID alone (the shop messages carry
// nothing more). The caller names the current map (the in-world state is above this
// folder). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "world/OfflinePlayerShopData.h"

class NetBuffer;

class PlayerShopManager {
public:
    // One shop object: its record and whether it is shown.
    struct OfflineShop {
        OfflinePlayerShopData data;
        bool shown = false;
    };

    // Made on first use.
    static PlayerShopManager& Instance();

    // u32 n, n offline shop records: the shops of `currentMapId` are shown (a shown shop of the
    // same owner is reloaded and its head icon reset, else one comes from the pool), every
    // owner is collected, and each shown shop whose owner was not collected is unloaded,
    // hidden and pooled, its head icon removed.
    void OnOfflinePersonalShopChanged(NetBuffer& packet, uint32_t currentMapId);

    // Shown shops by owner UID.
    std::map<uint32_t, std::shared_ptr<OfflineShop>> m_OfflineShops;
    std::vector<std::shared_ptr<OfflineShop>> m_Pool;
    // Owner UIDs whose shop carries a head icon.
    std::set<uint32_t> m_HeadIcons;
    // Head icons reset on a reload, in order.
    std::vector<uint32_t> m_ResetIcons;
};
