/*
 * Loads the market settings and groups the auction goods rows by type when the instance is first
 * requested, then serves them from memory. The type order lives in its own vector because the map
 * sorts its keys; InitAuctionTypeData rebuilds both together so they hold the same types.
 */
#include "features/trade/store/StoreConfig.h"

#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/rows/AuctionShopRows.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"

StoreConfig& StoreConfig::Instance() {
    static StoreConfig* instance = [] {
        // The object is never deleted, so it stays usable during static destruction. InitConfig
        // must not call Instance, since the static is still being initialised.
        auto* config = new StoreConfig();
        config->InitConfig();
        return config;
    }();
    return *instance;
}

void StoreConfig::InitConfig() {
    uint32_t value = 0;
    GetSettingsValue(value, static_cast<uint32_t>(global_value_Id::ShopConsignmentTax));
    // The table holds hundredths: a value of 250 becomes 2.5.
    m_consignmentTax = static_cast<float>(value) / 100.0f;
    GetSettingsValue(value, static_cast<uint32_t>(global_value_Id::ShopAuctionTax));
    m_auctionTax = static_cast<float>(value) / 100.0f;
    GetSettingsValue(m_auctionComingEndTime, static_cast<uint32_t>(global_value_Id::ShopAuctionLmpendingTime));
    GetSettingsValue(m_maxSellAuctionCount, static_cast<uint32_t>(global_value_Id::ShopAuctionPlayerSellMax));
    InitAuctionTypeData();
}

void StoreConfig::InitAuctionTypeData() {
    m_auctionTypeData.clear();
    mAuctionTypeOrder.clear();
    for (const auto& [key, row] : DBMgr::Instance().tblAuctionGoodsPrototype->GetHashTable()) {
        // Rows (2,1), (1,5), (2,1), (2,3) give the type order 2, 1 and the sub types 1, 3 for type
        // 2; the repeat adds nothing.
        auto [it, added] = m_auctionTypeData.try_emplace(row.Goods_Type);
        if (added) mAuctionTypeOrder.push_back(row.Goods_Type);
        std::vector<uint32_t>& subTypes = it->second;
        if (std::find(subTypes.begin(), subTypes.end(), row.Goods_Subtype) == subTypes.end())
            subTypes.push_back(row.Goods_Subtype);
    }
}

bool StoreConfig::GetSettingsValue(uint32_t& value, uint32_t id) {
    const GlobalValue* row = DataManager::GetGlobalValue(static_cast<global_value_Id>(id));
    // The output is overwritten even on a miss, so a value reused between calls never carries
    // over.
    value = row ? row->value : 0;
    return row != nullptr;
}

std::vector<uint32_t> StoreConfig::GetAuctionTypeList() const { return mAuctionTypeOrder; }

const std::vector<uint32_t>& StoreConfig::GetAuctionSubTypeList(uint32_t type) const {
    static const std::vector<uint32_t> kNone;
    auto it = m_auctionTypeData.find(type);
    return it == m_auctionTypeData.end() ? kNone : it->second;
}
