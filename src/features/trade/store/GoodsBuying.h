// What the two buying windows (the NPC shop and the store buy view) do alike around the chosen
// goods: the count entry, the owned amount of the paying currency or item, and buying the
// typed count.
#pragma once

#include <memory>

class stShopItem;
namespace CodeShare {
class UIShopCountInput;
}
namespace plaf {
class InputField;
}

namespace GoodsBuying {

// The count entry for `entry`: 1 within 1 and the item's stack (999 without one), its cost
// type, and the list price as unit price (also for discounted goods).
void PrepareCountEntry(CodeShare::UIShopCountInput* input, const stShopItem& entry);
// The count entry's owned-amount label: the bag count of an item cost type, else the currency.
void RefreshCostGold(CodeShare::UIShopCountInput* input);
// Buys `entry`: one, or the typed count when it is a larger number. The server decides
// whether the hero may.
void Buy(const std::shared_ptr<stShopItem>& entry, const plaf::InputField* typed);

} // namespace GoodsBuying
