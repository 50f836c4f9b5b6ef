// The player shops: the seven shop requests with their replies, and the offline shop stalls
// of the current map. A stall is the owner's figure standing where the server keeps the shop
// while its owner is offline, with a head plate; stalls are pooled and never destroyed here.
// Made on first use, lives for the whole run. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/ObjGUID.h"
#include "platform/ObjectRef.h"

class NetBuffer;
class OfflinePlayerShopData;
class OfflinePlayerShopShow;
class PlayerShopSellInfo;

class PlayerShopManager {
public:
    using Stall = plaf::Ref<OfflinePlayerShopShow>;
    using Offers = std::vector<std::shared_ptr<PlayerShopSellInfo>>;
    using ResultCallback = std::function<void(bool success)>;

    static PlayerShopManager& Instance();
    void Init() {}

    // --- requests: a callback runs only when the request got its reply (true for result 0);
    // an RPC that fails or times out calls nothing. Every callback may be empty.
    // 809: opens the own shop under that name.
    void SendOpenShop(const std::string& shopName);
    // 810: puts the offer on the shelf, its items with a count above 0 in order (bag slot,
    // count, quality). Nothing is sent without such an item.
    void SendSetShopItem(const PlayerShopSellInfo& sellInfo, ResultCallback cb);
    // 811: the offers of the owner's shop, in reply order.
    void SendGetShopInfo(uint32_t playerUID, std::function<void(Offers)> cb);
    // 812: buys the offer of that seller.
    void SendBuyShopItem(ObjGUID playerGuid, uint32_t itemID, ResultCallback cb);
    // 813: closes the own shop.
    void SendCloseShop();
    // 814: renames the own shop.
    void SendRenameShop(const std::string& shopName, ResultCallback cb);
    // 816: takes the offer off the shelf; nothing for an offer without id.
    void SendCancelShopItem(const PlayerShopSellInfo& sellInfo, ResultCallback cb);

    // --- offline shop stalls ---
    // 817: u32 n and n shop records. The shops of `currentMapId` stand as stalls; every
    // active stall whose owner the message does not name (on any map) is retired. A message
    // that does not read whole throws and changes nothing.
    void OnOfflinePersonalShopChanged(NetBuffer& packet, uint32_t currentMapId);
    // A shop of another map: nothing. The owner's stall loaded again and its plate reset, or
    // a stall from the pool loaded with a new plate.
    void ShowOfflineShop(const OfflinePlayerShopData& data, uint32_t currentMapId);
    // The stall at the head of the pool, else a new one with the class's built-in player model,
    // under the unit root as "offline_shop_<owner>", active, in the active table.
    OfflinePlayerShopShow* GetNewOfflinePlayerShop(const OfflinePlayerShopData& data);
    // Retires each active stall whose owner is not in `announced`: unloaded, inactive, under
    // the cache root, at the end of the pool, its plate removed.
    void RefreshOfflineShopActiveStatus(const std::set<uint32_t>& announced);
    // Of the active stalls within 9.0 of the hero, in table order, the first `visibleNum` are
    // shown; the others and those farther away are hidden. Nothing without the hero.
    void ResetOfflineShopVisible(uint32_t visibleNum);
    // A tap on the owner's standing stall, as a tap that hit its figure: its buy window opens.
    // False when the owner has no active stall.
    bool ClickStall(uint32_t playerUID);
    // One line per standing stall, in table order, for the window dump's "offline shops":
    // offline_shop_<owner> "<shop name>" owner "<name>" at (x, y, z) shown|hidden.
    std::string DumpLines() const;

    std::map<uint32_t, Stall> m_activeOfflineShop;  // by the owner's unique id
    std::deque<Stall> m_inactiveOfflineShop;        // retired stalls, first in first out
    // (distance from the hero, stall) of the last visibility pass, in table order.
    std::vector<std::pair<float, Stall>> PosDic;
};
