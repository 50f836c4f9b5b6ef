// What the equipment and wing tips share: the text without its last line break, the forge
// bonus between two forge rows, the sale (asked first or not), the forge hub and the
// trade-back offer.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/OrderedDir.h"
#include "features/items/cells/WearCheck.h"

class Item;

namespace TipsShared {

using AttGroup = OrderedDir<uint32_t, double>;

// Adds (types[i], values[i]) for every position both lists have, summing a repeated id.
template <class Values> void AddPairs(AttGroup& group, std::span<const uint32_t> types, const Values& values) {
    for (size_t i = 0; i < types.size() && i < values.size(); ++i) group[types[i]] += static_cast<double>(values[i]);
}

// The text without one trailing "\n".
std::string CheckStr(std::string text);

// The attribute id a tip names for `id`: ids 1000 to 1999 ending in 45 are shown as the
// same id ending in 08; any other id as it is.
uint32_t ShownAttribute(uint32_t id);

// Client text 10410 with the career's name at its transfers, one line each ("\n" after
// each), "[c61e00]"-wrapped when the hero does not meet it.
std::string CareerLimitText(const std::vector<WearCheck::CareerLine>& lines);

// The attribute lists and level of one forge row.
struct ForgeRowLists {
    std::span<const uint32_t> ids;
    std::span<const double> values;
    uint32_t level;
};
// The forge bonus at `forge` between the rows around it: for each value of the upper row, an
// attribute the group holds grows by the interpolated value (slope 0 between equal levels);
// one it does not hold is added with the lower row's value alone.
void AddForgeBonus(AttGroup& group, const ForgeRowLists& upper, const ForgeRowLists& lower, uint32_t forge);

// A message box left only by its buttons: client text 18218; 802 runs `sellAndClose`, 800
// runs `close`.
void AskBeforeSelling(std::function<void()> sellAndClose, std::function<void()> close);
// Fills `itemGroup` with the one pair (the item's slot, `count`) and sends the sale (338).
void SendSale(const Item& item, uint32_t count, std::map<uint32_t, uint32_t>& itemGroup);
// Closes the bag window and opens the forge hub "RoleEquipForgeForm" with (guid, item).
void OpenForgeHub(const std::shared_ptr<Item>& item);
// Raises ITEM_UP_TRADE_BACK (846) with the item as its only parameter.
void OfferForTradeBack(const std::shared_ptr<Item>& item);

// The cost text of a spell from its first level (texts 13125 to 13130: HP, HP rate x 100,
// MP, MP rate x 100, battle points; each only when it costs something); empty without the
// spell or its first level.
std::string SpellCostText(uint32_t spellId);

} // namespace TipsShared
