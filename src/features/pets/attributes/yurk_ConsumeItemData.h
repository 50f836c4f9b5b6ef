// The record of one consumed item or currency: what is needed, what is owned, and an optional
// second needed amount. Before SetData an item id of 22 or less names a currency type.
#pragma once

#include <cstdint>

#include "ui/UIItemData.h"

class yurk_ConsumeItemData : public CodeShare::UIItemData {
public:
    static constexpr uint32_t kLastCurrencyType = 22;

    uint32_t nItemId = 0;
    uint32_t nNeedCount = 0;
    uint32_t nHaveCount = 0;
    uint32_t nExtraCount = 0;
    bool isUseNOBind = false;

    yurk_ConsumeItemData() = default;
    yurk_ConsumeItemData(uint32_t itemId, uint32_t needCount, bool isUsebind)
        : nItemId(itemId), nNeedCount(needCount), isUseNOBind(isUsebind) {
        SetData();
    }

    // A currency type becomes its item; without isUseNOBind an owned count of 0 is looked up
    // (items in the hero's bag, currencies as the hero's amount, at most the largest u32).
    void SetData();
    // The hero's amount of a currency type as a cell shows it: 0 below 0, at most the largest u32.
    static uint32_t ClampAmount(int64_t amount);
};
