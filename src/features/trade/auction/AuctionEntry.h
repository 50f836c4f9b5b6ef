// What the market's three views share: how an offer is sold, the entry records of the offer
// lists, the shelf and the trade history with their display items, reading them from a reply,
// the item that stands for an entry and the sell-type label.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/rows/AuctionShopRows.h"
#include "ui/UIItemData.h"

class Item;
class NetBuffer;

enum class SellType : uint8_t { None = 0, SingleSell = 1, BingdingSell = 2, Count = 3 };

// One offer: its record, its display items, and the type-table filter under which it was
// listed (0 and 0 for own offers).
class TradeBackItemData : public CodeShare::UIItemDataT<Auction> {
public:
    std::vector<std::shared_ptr<Item>> itemList;
    uint32_t filterTypeId = 0;
    uint32_t filterSubTypeId = 0;
};

// One finished trade of the player with its display items.
class TradeBackHistoryItemData : public CodeShare::UIItemDataT<HistoryAuction> {
public:
    std::vector<std::shared_ptr<Item>> itemList;
};

namespace AuctionEntry {

// Reads one entry's record and turns each of its packed item texts into a display item.
// False when an item cannot be made (logged as "ERROR ! Get item data from pck failed !"): the
// caller then ends the whole reply. A record cut short throws the buffer's read error.
bool Read(TradeBackItemData& entry, NetBuffer& reply);
bool Read(TradeBackHistoryItemData& entry, NetBuffer& reply);

// Orders two display items of an entry listed under the filter (typeId, subType): under
// (1, 1) the item shown in the special tab first, else the item of the filter's type and sub
// type first; then the higher quality. A strict order.
bool ItemListSort(const Item& a, const Item& b, uint32_t typeId, uint32_t subType);
// The item that stands for an entry: with more than one item the list is sorted in place
// (by ItemListSort, or by quality alone for `qualityOnly`), then the first; null when empty.
std::shared_ptr<Item> StandingItem(std::vector<std::shared_ptr<Item>>& items, uint32_t typeId, uint32_t subType,
                                   bool qualityOnly = false);

// The sell-type label by the number of display items: one item the single sale in blue,
// any other number the bundle in purple.
std::string SellTypeLabel(size_t itemCount);

// Reads offers from `reply` into `out`: `count` of them, or (`count` < 0) until the reply
// is exhausted; each is tagged with the filter (typeId, subType). False when an entry's items
// could not be made or the reply did not decode (each logged); `out` then holds the entries
// read before.
bool ReadOffers(NetBuffer& reply, int64_t count, uint32_t typeId, uint32_t subType, CodeShare::UIItemDataList& out);
// The history entries up to the end of the reply, likewise.
bool ReadHistory(NetBuffer& reply, std::vector<std::shared_ptr<TradeBackHistoryItemData>>& out);

} // namespace AuctionEntry
