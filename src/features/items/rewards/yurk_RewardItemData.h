// The list records of the reward and prize cells: a reward by type id (or currency number)
// and count, and a prize of an item box.
#pragma once

#include <cstdint>

#include "data/rows/ItemSourceRows.h"
#include "ui/UIItemData.h"

// A reward: an item type id, or a ChequeType number 0 to 22 for a currency, and its count.
class yurk_RewardItemData : public CodeShare::UIItemData {
public:
    yurk_RewardItemData() = default;
    explicit yurk_RewardItemData(const ItemInfo& info) : nItemId(info.id), nCount(info.num) {}

    uint32_t nItemId = 0;
    uint32_t nCount = 0;
};

enum class ItemBoxPrizeType : int32_t { ItemBoxPrize_Money = 0, ItemBoxPrize_Item = 1 };

// One prize of an item box.
class ItemBoxPrizeItem : public CodeShare::UIItemData {
public:
    ItemBoxPrizeType _type = ItemBoxPrizeType::ItemBoxPrize_Money;
    uint32_t _data = 0;
    uint32_t _dataCount = 0;
};
