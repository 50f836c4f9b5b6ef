/*
 * Turns a sell-list reply into the goods lists of one store type. A load parses the whole reply,
 * clears the old state, builds new entries from the goods table, writes the reply's counters into
 * them and then files those of the requested type. The special lists are built from prototypes
 * that the reply itself carries. Later steps look up what earlier ones filled, so their order
 * matters.
 */
#include "features/trade/store/FixedStore.h"

#include <algorithm>
#include <string>

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/GameConfig.h"
#include "features/trade/store/SellListReply.h"
#include "platform/Log.h"

namespace {

constexpr uint32_t kNpcShopType = 21;

bool IsConfiguredStoreType(uint32_t type) {
    const std::vector<uint32_t>& types = GameConfig::Instance().StoreShopType;
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

bool FixedStore::LoadFromPacket(uint32_t type, NetBuffer& buffer) {
    SellListReply reply;
    try {
        reply.Read(buffer);
    } catch (const std::exception& e) {
        plaf::Log::Error("store: the sell list of store type " + std::to_string(type) + " does not read, " + e.what());
        return false;
    }
    InitShopData(type);
    // A repeated unique key: the later record replaces the earlier.
    for (const SpecialShopPrototype& record : reply.specialProtos) m_specialProto[record.itemUniqueKey] = record;

    ShopMap table = ProcessShopProtoToSellMap();
    LoadNormalData(table, reply);
    SetSelfShopDataByShopMap(type, table);

    LoadSpecialData(m_selfSpecialSellData, reply.selfSpecialGoods);
    LoadSpecialData(m_worldSpecialSellData, reply.worldSpecialGoods);
    GetNpcShopProtoData();
    FillShopProtoDir();
    return true;
}

void FixedStore::InitShopData(uint32_t type) {
    // The special prototypes are dropped for every store type, as each load refills them from its
    // own reply; the sell maps lose only the list of `type`.
    m_specialProto.clear();
    for (SellMap* map : {&m_selfNormalSellData, &m_selfSpecialSellData, &m_worldSpecialSellData}) {
        auto it = map->find(type);
        if (it != map->end()) it->second.Clear();
    }
    m_NpcShopProtoData.clear();
}

FixedStore::ShopMap FixedStore::ProcessShopProtoToSellMap() const {
    ShopMap table;
    for (const auto& [key, row] : DBMgr::Instance().tblShopPrototype->GetHashTable()) {
        if (!IsConfiguredStoreType(row.shopType)) continue;
        stShopItemPtr entry = stShopItem::CreateFromShopPrototype(row);
        // The first row of a goods id wins. The same entry goes into both members, so counters set
        // through `byId` are seen when `order` is filed.
        if (!table.byId.emplace(row.Id, entry).second) continue;
        table.order.push_back(entry);
    }
    return table;
}

void FixedStore::LoadNormalData(ShopMap& table, const SellListReply& reply) {
    for (const SellListGoodsCounters& goods : reply.normalGoods) {
        // Goods that the reply does not mention keep the counters they were created with.
        auto it = table.byId.find(goods.goodsId);
        if (it == table.byId.end()) {
            plaf::Log::Error("ERROR! Cant find shopData in map key: " + std::to_string(goods.goodsId));
            continue;
        }
        it->second->SetCounters(goods.first, goods.second, goods.third);
    }
}

void FixedStore::LoadSpecialData(SellMap& map, const std::vector<SellListSpecialCounters>& section) const {
    for (const SellListSpecialCounters& goods : section) {
        auto it = m_specialProto.find(goods.itemUniqueKey);
        if (it == m_specialProto.end()) {
            plaf::Log::Error("ERROR! Cant find proto in m_specialProto id: " + std::to_string(goods.itemUniqueKey));
            continue;
        }
        // A new entry for each record, so a key named in both special sections gets two entries
        // with separate counters.
        stShopItemPtr entry = stShopItem::CreateFromSpecialShopPrototype(it->second);
        entry->SetCounters(goods.first, goods.second, goods.third);
        AppendToSellMap(map, entry);
    }
}

void FixedStore::SetSelfShopDataByShopMap(uint32_t type, const ShopMap& table) {
    // The table covers all configured store types, but entries of the others are dropped with it.
    for (const stShopItemPtr& entry : table.order)
        if (entry->m_ShopType == type) AppendToSellMap(m_selfNormalSellData, entry);
}

// Creates an empty list for a type not yet in the map, unlike `InitShopData`, which leaves such a
// type absent.
void FixedStore::RefreshSellDic(uint32_t type, SellMap& map) { map[type].Clear(); }

void FixedStore::GetNpcShopProtoData() {
    for (const auto& [key, row] : DBMgr::Instance().tblShopPrototype->GetHashTable()) {
        if (row.shopType != kNpcShopType || m_NpcShopProtoData.count(row.Id)) continue;
        m_NpcShopProtoData.emplace(row.Id, stShopItem::CreateFromShopPrototype(row));
    }
}

void FixedStore::FillShopProtoDir() {
    m_shopProtoDir.clear();
    // The map keeps addresses of the table's rows, not copies, so it is valid only while those
    // rows stay in place.
    for (const auto& [key, row] : DBMgr::Instance().tblShopPrototype->GetHashTable())
        if (IsConfiguredStoreType(row.shopType)) m_shopProtoDir.emplace(row.itemTypeID, &row);
}
