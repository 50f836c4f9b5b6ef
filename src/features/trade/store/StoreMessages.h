// The store requests: the fixed stores' sell lists, buying goods, the consignment list and the
// fashion expiry times. Every one is an RPC; the replies are read by their callers.
#pragma once

#include "net/NetMessage.h"

// 290: the sell list of one store type; the reply is read by SellListReply.
struct CMsgGetFixedShopItemList : NetMessage {
#define CMSGGETFIXEDSHOPITEMLIST_FIELDS(F) F(storeType, u32)
    NET_MESSAGE(CMsgGetFixedShopItemList, CMSG_GET_FIXED_SHOP_ITEM_LIST, CMSGGETFIXEDSHOPITEMLIST_FIELDS)
};

// 291: buys goods of a box; the reply is an i32 result.
struct CMsgBuyNormalShopItem : NetMessage {
#define CMSGBUYNORMALSHOPITEM_FIELDS(F) F(boxId, u32) F(goodsId, u32) F(count, u16)
    NET_MESSAGE(CMsgBuyNormalShopItem, CMSG_BUY_NORMAL_SHOP_ITEM, CMSGBUYNORMALSHOPITEM_FIELDS)
};

// 292: buys table goods; the reply is an i32 result.
struct CMsgBuyFixedShopItem : NetMessage {
#define CMSGBUYFIXEDSHOPITEM_FIELDS(F) F(goodsId, u32) F(count, u32)
    NET_MESSAGE(CMsgBuyFixedShopItem, CMSG_BUY_FIXED_SHOP_ITEM, CMSGBUYFIXEDSHOPITEM_FIELDS)
};

// 498: the consignment list; the reply is u16 n and n u32 values.
struct CMsgGetConsignmentList : NetMessage {
#define CMSGGETCONSIGNMENTLIST_FIELDS(F)
    NET_MESSAGE(CMsgGetConsignmentList, CMSG_GET_CONSIGNMENT_LIST, CMSGGETCONSIGNMENTLIST_FIELDS)
};

// 599: the hero's fashion expiry times; the reply is a run of (u32 item type, u64 expiry).
struct CMsgGetFashionActiveInfo : NetMessage {
#define CMSGGETFASHIONACTIVEINFO_FIELDS(F)
    NET_MESSAGE(CMsgGetFashionActiveInfo, CMSG_GET_FASHION_ACTIVE_INFO, CMSGGETFASHIONACTIVEINFO_FIELDS)
};

// Every message above, for the checks that run over all declared messages.
using StoreMessageTypes = netmsg::TypeList<CMsgGetFixedShopItemList, CMsgBuyNormalShopItem, CMsgBuyFixedShopItem,
                                           CMsgGetConsignmentList, CMsgGetFashionActiveInfo>;
