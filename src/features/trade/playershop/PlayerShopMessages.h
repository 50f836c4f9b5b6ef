// The player-shop requests of PlayerShopManager: opening (809), shelving an offer (810), a
// shop's contents (811), buying (812), closing (813), renaming (814) and taking an offer off
// the shelf (816), with the replies the manager reads.
#pragma once

#include "data/rows/AuctionShopRows.h"
#include "net/NetMessage.h"

// 809, one-way: opens the own shop under that name.
struct CMsgPersonalShopOpen : NetMessage {
#define CMSGPERSONALSHOPOPEN_FIELDS(F) F(shopName, string)
    NET_MESSAGE(CMsgPersonalShopOpen, CMSG_PERSONAL_SHOP_OPEN, CMSGPERSONALSHOPOPEN_FIELDS)
};

// One item of an offer being shelved: where it lies in the bag, how many, its quality.
struct PersonalShopSetEntry : NetMessage {
#define PERSONALSHOPSETENTRY_FIELDS(F) \
    F(slot, u32)                       \
    F(count, u32)                      \
    F(quality, u32)
    NET_RECORD(PersonalShopSetEntry, PERSONALSHOPSETENTRY_FIELDS)
};

// 810, RPC: an offer put on the shelf; `n` counts the entries, which follow the prices.
struct CMsgPersonalShopSet : NetMessage {
#define CMSGPERSONALSHOPSET_FIELDS(F) \
    F(n, u32)                         \
    F(soulGemNum, u32)                \
    F(blessingGemNum, u32)            \
    F(goldNum, u64)                   \
    F(diamondNum, u64)                \
    F(entries, rest<PersonalShopSetEntry>)
    NET_MESSAGE(CMsgPersonalShopSet, CMSG_PERSONAL_SHOP_SET, CMSGPERSONALSHOPSET_FIELDS)
};

// 811, RPC: the offers of the shop of that owner (unique id).
struct CMsgPersonalShopInfo : NetMessage {
#define CMSGPERSONALSHOPINFO_FIELDS(F) F(playerUID, u32)
    NET_MESSAGE(CMsgPersonalShopInfo, CMSG_PERSONAL_SHOP_INFO, CMSGPERSONALSHOPINFO_FIELDS)
};

// 812, RPC: buys the offer of that seller.
struct CMsgPersonalShopBuy : NetMessage {
#define CMSGPERSONALSHOPBUY_FIELDS(F) \
    F(itemID, u32)                    \
    F(seller, objguid)
    NET_MESSAGE(CMsgPersonalShopBuy, CMSG_PERSONAL_SHOP_BUY, CMSGPERSONALSHOPBUY_FIELDS)
};

// 813, one-way: closes the own shop.
struct CMsgPersonalShopStop : NetMessage {
#define CMSGPERSONALSHOPSTOP_FIELDS(F)
    NET_MESSAGE(CMsgPersonalShopStop, CMSG_PERSONAL_SHOP_STOP, CMSGPERSONALSHOPSTOP_FIELDS)
};

// 814, RPC: renames the own shop.
struct CMsgPersonalShopRename : NetMessage {
#define CMSGPERSONALSHOPRENAME_FIELDS(F) F(shopName, string)
    NET_MESSAGE(CMsgPersonalShopRename, CMSG_PERSONAL_SHOP_RENAME, CMSGPERSONALSHOPRENAME_FIELDS)
};

// 816, RPC: takes the offer of that id off the own shelf.
struct CMsgPersonalShopCancel : NetMessage {
#define CMSGPERSONALSHOPCANCEL_FIELDS(F) F(itemID, u32)
    NET_MESSAGE(CMsgPersonalShopCancel, CMSG_PERSONAL_SHOP_CANCEL, CMSGPERSONALSHOPCANCEL_FIELDS)
};

// The reply of 810, 812, 814 and 816: 0 when done.
struct PersonalShopResultReply : NetMessage {
#define PERSONALSHOPRESULTREPLY_FIELDS(F) F(result, u32)
    NET_RECORD(PersonalShopResultReply, PERSONALSHOPRESULTREPLY_FIELDS)
};

// The reply of 811: the shop's records up to the end.
struct PersonalShopInfoReply : NetMessage {
#define PERSONALSHOPINFOREPLY_FIELDS(F) F(shops, rest<PersonShop>)
    NET_RECORD(PersonalShopInfoReply, PERSONALSHOPINFOREPLY_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using PlayerShopMessageTypes =
    netmsg::TypeList<CMsgPersonalShopOpen, CMsgPersonalShopSet, CMsgPersonalShopInfo, CMsgPersonalShopBuy,
                     CMsgPersonalShopStop, CMsgPersonalShopRename, CMsgPersonalShopCancel>;
