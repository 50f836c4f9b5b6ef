// What the player-shop windows share in showing an offer: the four currencies the prices are
// shown in (global value 88), the offer's face (the first item's icon, quality and count),
// its four prices, and its items as records of an item grid.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ObjectRef.h"
#include "ui/UIItemData.h"

class Player;
class PlayerShopSellInfo;
namespace plaf {
class Label;
class Sprite;
}

namespace PlayerShopOfferView {

// The display ids of the four currencies: gold and diamonds are money types, the two gems
// item types. Zero for an entry global value 88 does not have.
struct Currencies {
    uint32_t gold = 0, diamond = 0, blessGem = 0, soulGem = 0;
};
Currencies ReadCurrencies();

// The price labels of an offer, any of which may be missing.
struct PriceLabels {
    plaf::Ref<plaf::Label> gold, diamond, blessGem, soulGem;
};

// The first item's prototype icon and quality frame, and its count; nothing for an offer
// without items.
void ShowFace(const PlayerShopSellInfo& offer, const plaf::Ref<plaf::Sprite>& icon, const plaf::Ref<plaf::Sprite>& quality,
              const plaf::Ref<plaf::Label>& count);
// The four prices in decimal.
void ShowPrices(const PlayerShopSellInfo& offer, const PriceLabels& labels);
// One item record (ItemDataInfo) per item of the offer, with its count.
void AppendItemRecords(const PlayerShopSellInfo& offer, CodeShare::UIItemDataList& records);

// The shop name a player shows: the hero's own, or the one announced for another player;
// escaped for a marked-up label.
std::string ShopLabelOf(const Player& player);

} // namespace PlayerShopOfferView
