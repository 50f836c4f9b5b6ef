// One player-shop offer: its prices in four currencies and its items, the first of which is
// the offer's face. An offer of several items is sold as one bundle for the one price; a
// price of 0 means that currency is not asked. Also the record of the shop lists. The price
// rules come from global value 83 (AuctionOnceCoinMaxNumber): its value the least price of an
// asked currency, its list the most per currency (soul gems, blessing gems, gold, diamonds).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ui/UIItemData.h"

class Item;
class PersonShop;

class PlayerShopSellInfo : public CodeShare::UIItemData {
public:
    using SellItem = std::pair<std::shared_ptr<Item>, uint32_t>;

    // The offer of a shop record: its id, prices and creation time, and one display item per
    // packed item text with the item's own stack count. A text whose item has no prototype
    // is left out (logged).
    static std::shared_ptr<PlayerShopSellInfo> CreateFromPersonShop(const PersonShop& record);

    // Whether the offer may go on the shelf: items, at least one price, each asked price at
    // least the least and none above its most.
    bool CanSell() const;
    // Why not, as floating prompts: no items (15715) or no price (15714) alone; else each
    // price above its most (soul gems 15711, blessing gems 15712, gold 15709, diamonds 15710,
    // the most as {0}), then one 15713 with the least when an asked price is below it.
    void ShowCantSellHint() const;
    // Prices to 0 and no items; the id and creation time stay.
    void Clear();

    uint32_t m_id = 0;  // 0 while the offer is only being composed
    uint32_t m_soulGemNum = 0;
    uint32_t m_blessingGemNum = 0;
    uint64_t m_diamondNum = 0;
    uint64_t m_goldNum = 0;
    int64_t m_CreateTime = 0;
    std::vector<SellItem> m_sellItemList;
};
