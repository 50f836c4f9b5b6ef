// The market requests: the offer list and the name search, buying an offer, the own shelf,
// putting an offer up and taking it down, and the own trade history. Every one is an RPC; the
// replies (market entries in the row codec) are read by the market's views.
#pragma once

#include "net/NetMessage.h"

// The filter and page of an offer list: type-table type and sub type, quality and phase (all
// bits set: any), sell type (0: any), price order (1 ascending) and the page from 1.
struct AuctionListFilter : NetMessage {
#define AUCTIONLISTFILTER_FIELDS(F) \
    F(type, u32)                    \
    F(subType, u32)                 \
    F(quality, u32)                 \
    F(level, u32)                   \
    F(bundle, u8)                   \
    F(isAscSort, u8)                \
    F(pageNum, u32)
    NET_RECORD(AuctionListFilter, AUCTIONLISTFILTER_FIELDS)
};

// 501: one page of the offers under a filter; the reply is u32 total, u32 n and n entries.
struct CMsgGetAuctionList : NetMessage {
#define CMSGGETAUCTIONLIST_FIELDS(F) F(filter, AuctionListFilter)
    NET_MESSAGE(CMsgGetAuctionList, CMSG_GET_AUCTION_LIST, CMSGGETAUCTIONLIST_FIELDS)
};

// 509: the same filter and page, with an item name and the qualities asked for; the reply is
// laid out as 501's.
struct CMsgFindAuctionProp : NetMessage {
#define CMSGFINDAUCTIONPROP_FIELDS(F) \
    F(filter, AuctionListFilter)      \
    F(itemName, string)               \
    F(qualityList, list<u32, u8>)
    NET_MESSAGE(CMsgFindAuctionProp, CMSG_FIND_AUCTION_PROP, CMSGFINDAUCTIONPROP_FIELDS)
};

// 506: buys the offer `id`; the reply is one u32.
struct CMsgAuctionBuy : NetMessage {
#define CMSGAUCTIONBUY_FIELDS(F) F(id, u32)
    NET_MESSAGE(CMsgAuctionBuy, CMSG_AUCTION_BUY, CMSGAUCTIONBUY_FIELDS)
};

// 503, empty: the own offers; the reply is entries up to its end.
struct CMsgGetAuctionSellList : NetMessage {
#define CMSGGETAUCTIONSELLLIST_FIELDS(F)
    NET_MESSAGE(CMsgGetAuctionSellList, CMSG_GET_AUCTION_SELL_LIST, CMSGGETAUCTIONSELLLIST_FIELDS)
};

// One bag entry of a new offer: its bag slot, the count sold and the item's quality.
struct AuctionNewEntry : NetMessage {
#define AUCTIONNEWENTRY_FIELDS(F) \
    F(slot, u32)                  \
    F(count, u32)                 \
    F(quality, u32)
    NET_RECORD(AuctionNewEntry, AUCTIONNEWENTRY_FIELDS)
};

// 504: a new offer at a price in soul gems, bless gems and gold; the entries follow the price
// without a count (their number is bundleNum).
struct CMsgAuctionNew : NetMessage {
#define CMSGAUCTIONNEW_FIELDS(F) \
    F(bundleNum, u32)            \
    F(soulGemNum, u32)           \
    F(blessingGemNum, u32)       \
    F(price, u64)                \
    F(entries, rest<AuctionNewEntry>)
    NET_MESSAGE(CMsgAuctionNew, CMSG_AUCTION_NEW, CMSGAUCTIONNEW_FIELDS)
};

// 505: takes the own offer `id` off the shelf.
struct CMsgAuctionCancel : NetMessage {
#define CMSGAUCTIONCANCEL_FIELDS(F) F(id, u32)
    NET_MESSAGE(CMsgAuctionCancel, CMSG_AUCTION_CANCEL, CMSGAUCTIONCANCEL_FIELDS)
};

// 508, empty: the own trade history; the reply is history entries up to its end.
struct CMsgGetAuctionHistoryList : NetMessage {
#define CMSGGETAUCTIONHISTORYLIST_FIELDS(F)
    NET_MESSAGE(CMsgGetAuctionHistoryList, CMSG_GET_AUCTION_HISTORY_LIST, CMSGGETAUCTIONHISTORYLIST_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using AuctionMessageTypes = netmsg::TypeList<AuctionListFilter, CMsgGetAuctionList, CMsgFindAuctionProp, CMsgAuctionBuy, CMsgGetAuctionSellList,
                                             AuctionNewEntry, CMsgAuctionNew, CMsgAuctionCancel, CMsgGetAuctionHistoryList>;
