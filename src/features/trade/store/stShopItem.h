// One goods entry of a store: the goods row's offer with the hero's bought counter, and its
// buy request.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/UIItemData.h"

class NetBuffer;
class shop_prototype;
class SpecialShopPrototype;

class stShopItem : public CodeShare::UIItemData, public std::enable_shared_from_this<stShopItem> {
public:
    // The stock limit of one entry and the bought counter of its period.
    class ShopStock {
    public:
        enum class BuyLimitType : uint32_t {
            Unlimited = 0,
            Normal = 1,
            Daily = 2,
            Weekly = 3,
            Forever = 4,
            ServerDaily = 5,
            ServerWeekly = 6,
            ServerForever = 7,
        };

        BuyLimitType m_limitType = BuyLimitType::Normal;
        uint32_t m_maxStock = 0;
        uint32_t m_alreadyBuy = 0;

        // 0 for Unlimited.
        uint32_t alreadyBuy() const { return m_limitType == BuyLimitType::Unlimited ? 0 : m_alreadyBuy; }
        void alreadyBuy(uint32_t value) { m_alreadyBuy = value; }
        // All bits set for Unlimited.
        uint32_t maxStock() const { return m_limitType == BuyLimitType::Unlimited ? 0xFFFFFFFFu : m_maxStock; }
        // maxStock - alreadyBuy, never below 0.
        uint32_t m_leftStock() const {
            const uint32_t bought = alreadyBuy(), most = maxStock();
            return bought > most ? 0 : most - bought;
        }
    };
    using BuyLimitType = ShopStock::BuyLimitType;

    bool m_isFixedItem = false;
    uint32_t m_boxId = 0;
    uint32_t m_goodsId = 0;
    uint32_t m_ShopType = 0;
    uint32_t m_SubType = 0;
    uint32_t m_costType = 0;  // a currency when at most 22, else an item type id
    uint32_t m_itemId = 0;    // a currency when at most 22
    uint32_t m_sellCountOneGroup = 0;
    ShopStock m_shopStock;
    uint32_t m_originalCost = 0;
    uint32_t m_nowCost = 0;
    uint32_t m_levelReq = 0;
    std::vector<uint32_t> m_strengthenAndAddLevel;  // empty: absent
    std::vector<uint32_t> m_itemCareerList;         // empty: absent
    std::pair<uint32_t, uint32_t> m_reputationReq{0, 0};  // currency, amount; key 0: none
    bool m_isRecommend = false;
    bool m_isNew = false;
    bool m_isHide = false;

    // A goods row, with the hero's class and VIP level of now.
    static std::shared_ptr<stShopItem> CreateFromShopPrototype(const shop_prototype& row);
    // A special record: server-wide limits, never hidden, no VIP bonus.
    static std::shared_ptr<stShopItem> CreateFromSpecialShopPrototype(const SpecialShopPrototype& record);
    // Keeps the one of the three counters that the limit type counts.
    void SetCounters(uint32_t first, uint32_t second, uint32_t third);
    // Reads three u32 counters (always all three), then SetCounters.
    void LoadFromFixedStorePck(NetBuffer& buffer);
    // [0] the limit text, [1] the left stock.
    std::vector<std::string> GetSellCountStr() const;
    // 292 for fixed entries, else 291; result 0 adds `count` to the bought counter and raises
    // RefreshShopItemData.
    void SendBuyItem(uint32_t count);

private:
    void CopyRowFields(const shop_prototype& row);
};

using stShopItemPtr = std::shared_ptr<stShopItem>;
using ShopItemList = std::vector<stShopItemPtr>;
