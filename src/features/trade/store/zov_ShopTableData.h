// A category record of a two-level consignment or auction list: the goods type as the category,
// one sub type with its name.
#pragma once

#include <cstdint>
#include <string>

#include "ui/UIItemData.h"

class zov_ShopTableData : public CodeShare::UITableCategoryData {
public:
    enum class ShopType : uint32_t { Consignment = 0, Auction = 1 };

    zov_ShopTableData(uint32_t type, uint32_t subType, ShopType shopType);
    void SetConsignmentInfo(uint32_t type, uint32_t subType);
    void SetAuctionInfo(uint32_t type, uint32_t subType);

    uint32_t m_type = 0;
    uint32_t m_subType = 0;
    std::string m_subTypeName;
};
