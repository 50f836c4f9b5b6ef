/*
 * Fills the widgets and record lists that show a shop offer, and picks the shop label of a player.
 * The functions keep no state of their own: each works on the offer or player it is given, and the
 * currency ids are read from the global value table on each call.
 */
#include "features/trade/playershop/PlayerShopOfferView.h"

#include <memory>
#include <vector>

#include "data/DataManager.h"
#include "data/DataRules.h"
#include "data/rows/GlobalValueId.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/trade/auction/AuctionViews.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Widget.h"
#include "ui/text/MarkupEscape.h"
#include "world/Hero.h"
#include "world/Player.h"

namespace PlayerShopOfferView {

Currencies ReadCurrencies() {
    const std::vector<uint32_t> ids = DataManager::GetGlobalValueU32Vals(global_value_Id::AuctionCurrencyType);
    // A list shorter than four entries gives 0 for the rest: with two ids, blessGem and soulGem
    // are 0.
    auto at = [&ids](size_t i) { return i < ids.size() ? ids[i] : 0u; };
    return {at(0), at(1), at(2), at(3)};
}

void ShowFace(const PlayerShopSellInfo& offer, const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Sprite>& quality,
              const plaf::Ref<plaf::Label>& count) {
    // Returning here leaves all three widgets as they were, so whatever they showed before stays.
    if (offer.m_sellItemList.empty()) return;
    const auto& [item, number] = offer.m_sellItemList.front();
    if (item) AuctionViews::ShowQualityAndIcon(*item, quality, icon);
    plaf::SetText(count, std::to_string(number));
}

void ShowPrices(const PlayerShopSellInfo& offer, const PriceLabels& labels) {
    plaf::SetText(labels.gold, std::to_string(offer.m_goldNum));
    plaf::SetText(labels.diamond, std::to_string(offer.m_diamondNum));
    plaf::SetText(labels.blessGem, std::to_string(offer.m_blessingGemNum));
    plaf::SetText(labels.soulGem, std::to_string(offer.m_soulGemNum));
}

// Appends without emptying the list, so a caller that redraws has to clear it first.
void AppendItemRecords(const PlayerShopSellInfo& offer, CodeShare::UIItemDataList& records) {
    for (const auto& [item, count] : offer.m_sellItemList)
        if (item) records.push_back(std::make_shared<ItemDataInfo>(item, count));
}

std::string ShopLabelOf(const Player& player) {
    if (player.Guid() == Hero::Instance().Guid()) return EscapeMarkup(Hero::Instance().ShopName);
    // For another player the entry under their name in dic_othername wins over the ShopName on the
    // player object.
    const auto announced = player.dic_othername.find(player.Name());
    return EscapeMarkup(announced != player.dic_othername.end() ? announced->second : player.ShopName);
}

} // namespace PlayerShopOfferView
