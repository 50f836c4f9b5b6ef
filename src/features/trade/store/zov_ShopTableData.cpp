/*
 * Fills a category record with its ids and display names, taken from either the consignment or the
 * auction tables as the shop type says.
 */
#include "features/trade/store/zov_ShopTableData.h"

#include "data/DataManager.h"

zov_ShopTableData::zov_ShopTableData(uint32_t type, uint32_t subType, ShopType shopType) {
    if (shopType == ShopType::Consignment) SetConsignmentInfo(type, subType);
    else if (shopType == ShopType::Auction) SetAuctionInfo(type, subType);
}

void zov_ShopTableData::SetConsignmentInfo(uint32_t type, uint32_t subType) {
    m_type = type;
    m_subType = subType;
    m_CategoryOfTable = static_cast<int32_t>(type);
    m_CategoryName = DataManager::GetConsignmentTypeStr(type);
    m_subTypeName = DataManager::GetConsignmentSubTypeStr(subType);
}

void zov_ShopTableData::SetAuctionInfo(uint32_t type, uint32_t subType) {
    m_type = type;
    m_subType = subType;
    m_CategoryOfTable = static_cast<int32_t>(type);
    m_CategoryName = DataManager::GetAuctionTypeStr(type);
    // Auction sub type names are looked up by type and sub type together, while consignment names
    // need the sub type alone.
    m_subTypeName = DataManager::GetAuctionSubTypeStr(type, subType);
}
