// The store configuration: the pseudo sub types of the store queries, the market settings of
// the global values and the auction goods types with their sub types.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class StoreConfig {
public:
    // Created on first use (InitConfig runs then); needs the table database.
    static StoreConfig& Instance();

    uint32_t m_storeRecommondType = 100000;
    uint32_t m_storeNewGoodsType = 1000000;
    float m_consignmentTax = 0;
    float m_auctionTax = 0;
    uint32_t m_auctionComingEndTime = 0;
    uint32_t m_maxSellAuctionCount = 0;
    // Auction goods type -> its sub types, in order of first appearance.
    std::map<uint32_t, std::vector<uint32_t>> m_auctionTypeData;

    // Reads the four settings (a missing global value leaves its setting 0) and the types.
    void InitConfig();
    void InitAuctionTypeData();
    // The `value` of global value row `id`; false (value 0) when the row is missing.
    static bool GetSettingsValue(uint32_t& value, uint32_t id);
    // The auction types in table order.
    std::vector<uint32_t> GetAuctionTypeList() const;
    const std::vector<uint32_t>& GetAuctionSubTypeList(uint32_t type) const;

private:
    std::vector<uint32_t> mAuctionTypeOrder;
};
