// The guild store's goods and the currency tabs of the store windows.
#pragma once

#include <cstdint>

#include "data/ChequeType.h"
#include "ui/UIItemData.h"

// One good of the guild store.
class GangStoreItem : public CodeShare::UIItemData {
public:
    uint32_t m_boxId = 0, m_goodsId = 0, m_TotalSellNum = 0, m_alreadyBuyNum = 0, m_ItemId = 0, m_itemShowPrice = 0,
             m_itemSellPrice = 0, m_sellCountOnce = 0, m_ShopType = 0;
    ChequeType m_costType{};

    // 4294967295 (no limit) without a total, else what is left of it (0 once bought beyond it).
    uint32_t GetLeftBuyCount() const {
        if (m_TotalSellNum == 0) return 0xFFFFFFFFu;
        return m_alreadyBuyNum >= m_TotalSellNum ? 0 : m_TotalSellNum - m_alreadyBuyNum;
    }
};

// A currency tab of a store window, and a row of the guild storage log.
class StoreTypeData : public CodeShare::UIItemData {
public:
    StoreTypeData() = default;
    explicit StoreTypeData(ChequeType chequeType) : m_chequeType(chequeType) {}

    ChequeType m_chequeType{};
};
