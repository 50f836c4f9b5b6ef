/*
 * Builds goods entries from table rows, tracks how many the hero has bought and sends the
 * purchase. Both factories copy the common fields through CopyRowFields and then choose a single
 * limit; its type decides which counter SetCounters keeps and which text GetSellCountStr shows.
 * Counters therefore have to be loaded after a factory has set the type. An entry should be owned
 * by a shared_ptr when SendBuyItem runs, because the reply finds it through a weak pointer.
 */
#include "features/trade/store/stShopItem.h"

#include <algorithm>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/DataManager.h"
#include "data/rows/AuctionShopRows.h"
#include "features/trade/store/StoreMessages.h"
#include "net/GameSession.h"
#include "world/Hero.h"

namespace {

// The limit and its stock: the first non-zero of three limits, each of its own type.
void TakeFirstLimit(stShopItem::ShopStock& stock, const uint32_t (&limits)[3], const stShopItem::BuyLimitType (&types)[3],
                    uint32_t bonus) {
    // Array order is priority. Limits {0, 5, 20} with a bonus of 2 give the second type and a
    // stock of 7; the 20 is ignored.
    for (int i = 0; i < 3; ++i) {
        if (limits[i] == 0) continue;
        stock.m_limitType = types[i];
        stock.m_maxStock = limits[i] + bonus;
        return;
    }
    // m_maxStock can stay as it is, since maxStock() does not read it for an Unlimited entry. The
    // bonus is not applied here either.
    stock.m_limitType = stShopItem::BuyLimitType::Unlimited;
}

} // namespace

// Fills only what both row kinds share; the limit and the hidden flag are left to the factories.
// Setting m_isFixedItem makes SendBuyItem choose the fixed store request.
void stShopItem::CopyRowFields(const shop_prototype& row) {
    m_isFixedItem = true;
    m_goodsId = row.Id;
    m_ShopType = row.shopType;
    m_SubType = row.shopSubType;
    m_costType = row.CostType;
    m_itemId = row.itemTypeID;
    m_sellCountOneGroup = row.itemCount;
    m_strengthenAndAddLevel = row.strengthenAndAddLevel.ToVector();
    m_itemCareerList = row.careerLimit.ToVector();
    m_shopStock.m_alreadyBuy = 0;
    m_originalCost = row.CostPrice;
    m_nowCost = row.discountPrice;
    m_isRecommend = row.Goods_Popular == 1;
    m_isNew = row.Goods_New == 1;
    m_levelReq = row.buyReqLevel;
    m_reputationReq = {row.buyReqReputationType, row.buyReqReputationNum};
}

std::shared_ptr<stShopItem> stShopItem::CreateFromShopPrototype(const shop_prototype& row) {
    auto entry = std::make_shared<stShopItem>();
    entry->CopyRowFields(row);
    Hero& hero = Hero::Instance();
    const uint32_t career = static_cast<uint32_t>(hero.Career());
    // An empty career list admits every class. With a list of {1, 3}, a hero of career 2 gets the
    // entry hidden.
    const bool classLocked = !row.careerLimit.empty() &&
                             std::find(row.careerLimit.begin(), row.careerLimit.end(), career) == row.careerLimit.end();
    entry->m_isHide = classLocked || row.isHide == 1;

    const int32_t vipLevel = hero.m_vipLv();
    uint32_t bonus = 0;
    // A VIP level outside the list gives no bonus rather than the last value: with four values,
    // level 3 takes the fourth and level 5 takes 0.
    if (vipLevel >= 0 && static_cast<size_t>(vipLevel) < row.vipGrowValue.size()) bonus = row.vipGrowValue[vipLevel];
    TakeFirstLimit(entry->m_shopStock, {row.dailyBuyLimit, row.weeklyBuyLimit, row.foreverBuyLimit},
                   {BuyLimitType::Daily, BuyLimitType::Weekly, BuyLimitType::Forever}, bonus);
    // A row without limits but with VIP values becomes a daily limit made of the bonus alone. With
    // values {0, 2, 5}, level 2 may buy 5 a day and level 0 has a stock of 0.
    if (entry->m_shopStock.m_limitType == BuyLimitType::Unlimited && !row.vipGrowValue.empty()) {
        entry->m_shopStock.m_limitType = BuyLimitType::Daily;
        entry->m_shopStock.m_maxStock = bonus;
    }
    return entry;
}

std::shared_ptr<stShopItem> stShopItem::CreateFromSpecialShopPrototype(const SpecialShopPrototype& record) {
    auto entry = std::make_shared<stShopItem>();
    entry->CopyRowFields(record);
    TakeFirstLimit(entry->m_shopStock,
                   {record.dailyServerBuyLimit, record.weeklyServerBuyLimit, record.foreverServerBuyLimit},
                   {BuyLimitType::ServerDaily, BuyLimitType::ServerWeekly, BuyLimitType::ServerForever}, 0);
    return entry;
}

// The counters come in the order daily, weekly, forever, and a server limit uses the same position
// as its personal counterpart. Unlimited and Normal entries keep their present counter.
void stShopItem::SetCounters(uint32_t first, uint32_t second, uint32_t third) {
    switch (m_shopStock.m_limitType) {
    case BuyLimitType::Daily:
    case BuyLimitType::ServerDaily: m_shopStock.alreadyBuy(first); break;
    case BuyLimitType::Weekly:
    case BuyLimitType::ServerWeekly: m_shopStock.alreadyBuy(second); break;
    case BuyLimitType::Forever:
    case BuyLimitType::ServerForever: m_shopStock.alreadyBuy(third); break;
    case BuyLimitType::Unlimited:
    case BuyLimitType::Normal: break;
    }
}

void stShopItem::LoadFromFixedStorePck(NetBuffer& buffer) {
    // Separate statements fix the read order; reads placed directly in the call's arguments could
    // run in any order and swap the counters.
    const uint32_t first = buffer.Read<uint32_t>();
    const uint32_t second = buffer.Read<uint32_t>();
    const uint32_t third = buffer.Read<uint32_t>();
    SetCounters(first, second, third);
}

std::vector<std::string> stShopItem::GetSellCountStr() const {
    const uint32_t type = static_cast<uint32_t>(m_shopStock.m_limitType);
    if (m_shopStock.m_limitType == BuyLimitType::Unlimited)
        return {DataManager::GetText4UI(2309u), DataManager::GetText4UI(840u)};
    // The text id follows the enum value: Daily (2) uses 2310 and ServerForever (7) uses 2315.
    // Reordering BuyLimitType would therefore show the wrong texts.
    return {DataManager::GetText4UI(2308u + type), std::to_string(m_shopStock.m_leftStock())};
}

void stShopItem::SendBuyItem(uint32_t count) {
    GameSession* session = GameSession::Instance();
    if (!session) return;
    NetPacketPtr pck;
    if (m_isFixedItem) {
        CMsgBuyFixedShopItem request;
        request.goodsId = m_goodsId;
        request.count = count;
        pck = NetPacket::New(CMsgBuyFixedShopItem::kOpcode);
        request.Write(*pck);
    } else {
        CMsgBuyNormalShopItem request;
        request.boxId = m_boxId;
        request.goodsId = m_goodsId;
        request.count = static_cast<uint16_t>(count);
        pck = NetPacket::New(CMsgBuyNormalShopItem::kOpcode);
        request.Write(*pck);
    }
    // A weak pointer lets the entry be released while the request is pending. The counter is then
    // skipped, but the refresh event is still raised for the windows that listen.
    std::weak_ptr<stShopItem> self = weak_from_this();
    session->AsyncRPCInvokeAndCheck(std::move(pck), [self, count](NetBuffer&, bool) {
        if (auto entry = self.lock()) entry->m_shopStock.alreadyBuy(entry->m_shopStock.alreadyBuy() + count);
        if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshShopItemData);
    });
}
