/*
 * Decodes market replies into entries with display items and picks the item that stands for each
 * entry. ReadOffers and ReadHistory loop over a reply inside Guarded, and each pass goes through
 * Read, which loads the record and then builds its items from the packed texts. Offers carry the
 * filter they were listed under, and StandingItem later takes that filter to order a bundle.
 */
#include "features/trade/auction/AuctionEntry.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string_view>

#include "app/StringBuilderManager.h"
#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "features/items/Item.h"
#include "features/items/PackedItems.h"
#include "platform/Log.h"

namespace AuctionEntry {

namespace {

constexpr uint32_t kTextSingleSell = 13101, kTextBundleSell = 13100;
constexpr const char* kNoItemError = "ERROR ! Get item data from pck failed !";

// The display items of the packed item texts, appended in order; false at the first text
// that makes no item.
bool MakeItems(std::span<const std::string> props, std::vector<std::shared_ptr<Item>>& items) {
    // Items made before a failing text stay in the list, so a caller must drop the entry on false.
    for (const std::string& text : props) {
        std::shared_ptr<Item> item = PackedItems::MakeItem(text);
        if (!item) {
            plaf::Log::Error(kNoItemError);
            return false;
        }
        items.push_back(std::move(item));
    }
    return true;
}

// One body serves both entry classes, since each has a record with itemProps and an itemList.
template <class Entry> bool ReadEntry(Entry& entry, NetBuffer& reply) {
    entry.mBaseData.LoadFromBuffer(reply);
    return MakeItems(entry.mBaseData.itemProps, entry.itemList);
}

// The row can be null for an item type the goods table does not list; ItemListSort counts such an
// item as unmarked.
const Auction_Goods_Prototype* GoodsRow(const Item& item) {
    return DBMgr::Instance().tblAuctionGoodsPrototype->GetEntry(item.GetItemTypeID());
}

// Reads with `step`, logging a reply that does not decode; false then.
template <class Step> bool Guarded(std::string_view what, Step&& step) {
    // A false from the step passes through without a second log line, because MakeItems has
    // already logged it.
    try {
        return step();
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("market ") + std::string(what) + " did not decode: " + e.what());
        return false;
    }
}

} // namespace

bool Read(TradeBackItemData& entry, NetBuffer& reply) { return ReadEntry(entry, reply); }
bool Read(TradeBackHistoryItemData& entry, NetBuffer& reply) { return ReadEntry(entry, reply); }

bool ItemListSort(const Item& a, const Item& b, uint32_t typeId, uint32_t subType) {
    const Auction_Goods_Prototype* rowA = GoodsRow(a);
    const Auction_Goods_Prototype* rowB = GoodsRow(b);
    auto marked = [typeId, subType](const Auction_Goods_Prototype* row) {
        if (!row) return false;
        // Filter (1, 1) goes by the special-tab flag, so the row's own type and sub type are not
        // compared there.
        if (typeId == 1 && subType == 1) return row->Display_In_Special_Tab == 1;
        return row->Goods_Type == typeId && row->Goods_Subtype == subType;
    };
    const bool markA = marked(rowA), markB = marked(rowB);
    // Quality decides only between two marked or two unmarked items: a marked item of quality 2
    // comes before an unmarked one of quality 5.
    if (markA != markB) return markA;
    // Equal qualities give false both ways, which std::sort requires of its comparison.
    return a.GetQuality() > b.GetQuality();
}

std::shared_ptr<Item> StandingItem(std::vector<std::shared_ptr<Item>>& items, uint32_t typeId, uint32_t subType,
                                   bool qualityOnly) {
    // A single item skips the sort and its table lookups.
    if (items.size() > 1)
        std::sort(items.begin(), items.end(), [&](const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b) {
            if (qualityOnly) return a->GetQuality() > b->GetQuality();
            return ItemListSort(*a, *b, typeId, subType);
        });
    return items.empty() ? nullptr : items.front();
}

std::string SellTypeLabel(size_t itemCount) {
    if (itemCount == 1) return StringBuilderManager::Format("[448EDB]{0}[-]", DataManager::GetText4UI(kTextSingleSell));
    return StringBuilderManager::Format("[9A59D9]{0}[-]", DataManager::GetText4UI(kTextBundleSell));
}

bool ReadOffers(NetBuffer& reply, int64_t count, uint32_t typeId, uint32_t subType, CodeShare::UIItemDataList& out) {
    return Guarded("offers", [&] {
        // A count of 0 reads nothing, a count of 3 stops after three entries even if bytes remain,
        // and a negative count reads to the end.
        for (int64_t n = 0; count < 0 ? !reply.IsReadableEmpty() : n < count; ++n) {
            auto entry = std::make_shared<TradeBackItemData>();
            if (!Read(*entry, reply)) return false;
            // The buying view's cell needs these two values to choose the standing item.
            entry->filterTypeId = typeId;
            entry->filterSubTypeId = subType;
            // The entry is added only once it is complete, so the output holds no half-read one.
            out.push_back(std::move(entry));
        }
        return true;
    });
}

bool ReadHistory(NetBuffer& reply, std::vector<std::shared_ptr<TradeBackHistoryItemData>>& out) {
    return Guarded("history", [&] {
        while (!reply.IsReadableEmpty()) {
            auto entry = std::make_shared<TradeBackHistoryItemData>();
            if (!Read(*entry, reply)) return false;
            out.push_back(std::move(entry));
        }
        return true;
    });
}

} // namespace AuctionEntry
