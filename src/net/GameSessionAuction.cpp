/*
 * Turns auction actions into request messages, packs each one and passes it to AsyncRPCInvoke
 * together with the caller's callback. The senders return nothing, so a caller gets the answer
 * through the AuctionAnswer it handed over, which is moved on and not kept here. Listing and
 * searching share one helper for their common filter. Ids, prices and slots go into the messages
 * as given, without a range check.
 */
#include <utility>

#include "net/AuctionMessages.h"
#include "net/GameSession.h"

namespace {

// Both the list and the search request take their filter from here, so a new filter field has to
// be set in one place. The first four parameters share one type: swapping quality and level, for
// instance, would still compile and send a wrong filter.
AuctionListFilter Filter(uint32_t type, uint32_t subType, uint32_t quality, uint32_t level, uint8_t bundle, uint8_t isAscSort,
                         uint32_t pageNum) {
    AuctionListFilter filter;
    filter.type = type;
    filter.subType = subType;
    filter.quality = quality;
    filter.level = level;
    filter.bundle = bundle;
    filter.isAscSort = isAscSort;
    filter.pageNum = pageNum;
    return filter;
}

} // namespace

void GameSession::SendGetTradeBackItemList(uint32_t type, uint32_t subType, uint32_t quality, uint32_t level, uint8_t bundle,
                                           uint8_t isAscSort, uint32_t pageNum, AuctionAnswer onReply) {
    const auto request =
        netmsg::Make<CMsgGetAuctionList>(Filter(type, subType, quality, level, bundle, isAscSort, pageNum));
    AsyncRPCInvoke(PackMessage(request), std::move(onReply));
}

void GameSession::SendSearchTradeBackItemList(uint32_t type, uint32_t subType, uint32_t quality, uint32_t level,
                                              uint8_t bundle, uint8_t isAscSort, uint32_t pageNum,
                                              const std::string& itemName, const std::vector<uint32_t>& qualityList,
                                              AuctionAnswer onReply) {
    CMsgFindAuctionProp request;
    request.filter = Filter(type, subType, quality, level, bundle, isAscSort, pageNum);
    request.itemName = itemName;
    // This list travels beside the single quality inside the filter, and neither is derived from
    // the other. An empty list or name is still sent.
    request.qualityList.assign(qualityList.begin(), qualityList.end());
    AsyncRPCInvoke(PackMessage(request), std::move(onReply));
}

void GameSession::SendTradeBackBuyItem(uint32_t id, AuctionAnswer onReply) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgAuctionBuy>(id)), std::move(onReply));
}

void GameSession::SendGetTradeBackSelfSellData(AuctionAnswer onReply) {
    AsyncRPCInvoke(PackMessage(CMsgGetAuctionSellList{}), std::move(onReply));
}

void GameSession::SendTradeBackSellItem(uint32_t bundleNum, uint32_t soulGemNum, uint32_t blessingGemNum, uint64_t price,
                                        const std::vector<TradeBackSellEntry>& itemList, AuctionAnswer onReply) {
    CMsgAuctionNew request;
    request.bundleNum = bundleNum;
    request.soulGemNum = soulGemNum;
    request.blessingGemNum = blessingGemNum;
    request.price = price;
    // One wire entry is made per listed item, in the same order and with duplicates kept.
    for (const TradeBackSellEntry& entry : itemList) {
        AuctionNewEntry wire;
        wire.slot = entry.slot;
        wire.count = entry.count;
        wire.quality = entry.quality;
        request.entries.push_back(wire);
    }
    AsyncRPCInvoke(PackMessage(request), std::move(onReply));
}

void GameSession::SendTradeBackOffShelf(uint32_t id, AuctionAnswer onReply) {
    AsyncRPCInvoke(PackMessage(netmsg::Make<CMsgAuctionCancel>(id)), std::move(onReply));
}

void GameSession::SendGetTradeBackSelfHistoryData(AuctionAnswer onReply) {
    AsyncRPCInvoke(PackMessage(CMsgGetAuctionHistoryList{}), std::move(onReply));
}
