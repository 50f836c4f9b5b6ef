/*
 * Turns shop records into offers and checks a composed offer against the price rules. CanSell
 * gives the plain verdict, and ShowCantSellHint runs the same tests again to tell the player the
 * reason, so a changed rule has to be changed in both. The price lists, the limits and the prompt
 * texts are matched by index alone and must keep one currency order.
 */
#include "features/trade/playershop/PlayerShopSellInfo.h"

#include <array>
#include <string>

#include "app/StringBuilderManager.h"
#include "data/DataManager.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/SystemRows.h"
#include "data/rows/AuctionShopRows.h"
#include "features/items/Item.h"
#include "features/items/PackedItems.h"
#include "hud/PromptBoxMgr.h"
#include "platform/Log.h"

namespace {

constexpr uint32_t kShopTextNoItems = 15715, kShopTextNoPrice = 15714, kShopTextBelowLeast = 15713;
constexpr uint32_t kShopTextSoulGemMost = 15711, kShopTextBlessingGemMost = 15712, kShopTextGoldMost = 15709,
                   kShopTextDiamondMost = 15710;

// The least asked price and the most per currency: soul gems, blessing gems, gold, diamonds.
struct ShopPriceRules {
    uint64_t least = 0;
    std::array<uint64_t, 4> most{};
};

ShopPriceRules CurrentShopPriceRules() {
    ShopPriceRules rules;
    // Without the row every limit stays 0, so CanSell refuses any asked price; a list that is too
    // short does the same to the currencies it lacks.
    if (const GlobalValue* limits = DataManager::GetGlobalValue(global_value_Id::AuctionOnceCoinMaxNumber)) {
        rules.least = limits->value;
        for (size_t i = 0; i < rules.most.size() && i < limits->u32Vals.size(); ++i) rules.most[i] = limits->u32Vals[i];
    }
    return rules;
}

// The four prices in the order of the rules' list.
std::array<uint64_t, 4> OfferPrices(const PlayerShopSellInfo& offer) {
    return {offer.m_soulGemNum, offer.m_blessingGemNum, offer.m_goldNum, offer.m_diamondNum};
}

// A price of 0 is not asked and so never counts as too low: with a least of 10, the prices {0, 5,
// 0, 20} give true and {0, 10, 0, 0} give false.
bool AnyOfferPriceBelow(const std::array<uint64_t, 4>& prices, uint64_t least) {
    for (uint64_t price : prices)
        if (price != 0 && price < least) return true;
    return false;
}

void PromptShopLimit(uint32_t textId, uint64_t argument) {
    PromptBoxMgr::PopPromtpBubblingBox(DataManager::GetText4UI(textId, {FormatArg(argument)}), true);
}

} // namespace

std::shared_ptr<PlayerShopSellInfo> PlayerShopSellInfo::CreateFromPersonShop(const PersonShop& record) {
    auto offer = std::make_shared<PlayerShopSellInfo>();
    offer->m_id = record.Id;
    offer->m_soulGemNum = record.soulGemNum;
    offer->m_blessingGemNum = record.blessingGemNum;
    offer->m_diamondNum = record.diamondsNum;
    offer->m_goldNum = record.price;
    offer->m_CreateTime = record.createTime;
    for (const std::string& text : record.itemProps) {
        std::shared_ptr<Item> item = PackedItems::MakeItem(text);
        if (!item) {
            plaf::Log::Error("player shop offer " + std::to_string(record.Id) + ": an item without prototype is left out");
            continue;
        }
        // Read before the move below, which leaves the local pointer null.
        const uint32_t count = item->GetItemCount();
        offer->m_sellItemList.emplace_back(std::move(item), count);
    }
    return offer;
}

bool PlayerShopSellInfo::CanSell() const {
    if (m_sellItemList.empty()) return false;
    const std::array<uint64_t, 4> prices = OfferPrices(*this);
    const ShopPriceRules rules = CurrentShopPriceRules();
    bool asked = false;
    for (size_t i = 0; i < prices.size(); ++i) {
        // A price equal to its most still passes. The limit is tested for each currency, while one
        // non-zero price is enough for the offer to count as priced.
        if (prices[i] > rules.most[i]) return false;
        asked = asked || prices[i] != 0;
    }
    return asked && !AnyOfferPriceBelow(prices, rules.least);
}

void PlayerShopSellInfo::ShowCantSellHint() const {
    if (m_sellItemList.empty()) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kShopTextNoItems, true);
        return;
    }
    const std::array<uint64_t, 4> prices = OfferPrices(*this);
    if (prices == std::array<uint64_t, 4>{}) {
        PromptBoxMgr::PopPromtBubblingBoxByText4UI(kShopTextNoPrice, true);
        return;
    }
    const ShopPriceRules rules = CurrentShopPriceRules();
    constexpr std::array<uint32_t, 4> kShopMostTexts{kShopTextSoulGemMost, kShopTextBlessingGemMost, kShopTextGoldMost, kShopTextDiamondMost};
    // There is no return after a prompt, so one offer can raise several: gold and diamonds both
    // above their most give two, and a soul gem price below the least adds a third.
    for (size_t i = 0; i < prices.size(); ++i)
        if (prices[i] > rules.most[i]) PromptShopLimit(kShopMostTexts[i], rules.most[i]);
    if (AnyOfferPriceBelow(prices, rules.least)) PromptShopLimit(kShopTextBelowLeast, rules.least);
}

void PlayerShopSellInfo::Clear() {
    m_soulGemNum = 0;
    m_blessingGemNum = 0;
    m_diamondNum = 0;
    m_goldNum = 0;
    m_sellItemList.clear();
}
