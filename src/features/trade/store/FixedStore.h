// The goods of the fixed stores: built from the goods table and the sell-list replies.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "data/rows/AuctionShopRows.h"
#include "features/trade/store/SellMap.h"

class NetBuffer;
struct SellListReply;

class FixedStore {
public:
    // Goods id -> a new entry of every goods row of a configured store type, in table order.
    struct ShopMap {
        ShopItemList order;
        std::unordered_map<uint32_t, stShopItemPtr> byId;
    };

    std::map<uint64_t, SpecialShopPrototype> m_specialProto;
    SellMap m_selfNormalSellData;
    SellMap m_selfSpecialSellData;
    SellMap m_worldSpecialSellData;
    // Item type id -> the first goods row of a configured store type that sells it.
    std::unordered_map<uint32_t, const shop_prototype*> m_shopProtoDir;
    // Goods id -> the entry of every goods row of shop type 21.
    std::map<uint32_t, stShopItemPtr> m_NpcShopProtoData;

    // Reads one sell-list reply for `type`. The whole reply is read before anything changes: a
    // reply that does not read is logged, changes nothing and gives false.
    bool LoadFromPacket(uint32_t type, NetBuffer& buffer);
    void InitShopData(uint32_t type);
    ShopMap ProcessShopProtoToSellMap() const;
    void SetSelfShopDataByShopMap(uint32_t type, const ShopMap& table);
    static void RefreshSellDic(uint32_t type, SellMap& map);
    void GetNpcShopProtoData();

private:
    // The counters of the normal section into `table`; unknown goods ids are logged and skipped.
    static void LoadNormalData(ShopMap& table, const SellListReply& reply);
    // One special section into `map`; unknown keys are logged and skipped.
    void LoadSpecialData(SellMap& map, const std::vector<struct SellListSpecialCounters>& section) const;
    void FillShopProtoDir();
};
