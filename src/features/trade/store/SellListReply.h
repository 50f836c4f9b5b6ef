// The reply to a sell-list request (290): the special records, then the bought counters of
// the normal goods, of the hero's special goods and of the server-wide special goods.
#pragma once

#include "data/rows/AuctionShopRows.h"
#include "net/NetMessage.h"

// The three bought counters of one normal goods row: daily, weekly, forever.
struct SellListGoodsCounters : NetMessage {
#define SELLLISTGOODSCOUNTERS_FIELDS(F) F(goodsId, u32) F(first, u32) F(second, u32) F(third, u32)
    NET_RECORD(SellListGoodsCounters, SELLLISTGOODSCOUNTERS_FIELDS)
};

// The three bought counters of one special record, by its unique key.
struct SellListSpecialCounters : NetMessage {
#define SELLLISTSPECIALCOUNTERS_FIELDS(F) F(itemUniqueKey, u64) F(first, u32) F(second, u32) F(third, u32)
    NET_RECORD(SellListSpecialCounters, SELLLISTSPECIALCOUNTERS_FIELDS)
};

// The special records keep the row codec of their table class.
struct SellListReply : NetMessage {
#define SELLLISTREPLY_FIELDS(F)                            \
    F(specialProtos, list<SpecialShopPrototype, u16>)      \
    F(normalGoods, list<SellListGoodsCounters, u16>)       \
    F(selfSpecialGoods, list<SellListSpecialCounters, u16>) \
    F(worldSpecialGoods, list<SellListSpecialCounters, u16>)
    NET_RECORD(SellListReply, SELLLISTREPLY_FIELDS)
};

// The consignment list reply (498): values that nothing reads.
struct ConsignmentListReply : NetMessage {
#define CONSIGNMENTLISTREPLY_FIELDS(F) F(values, list<u32, u16>)
    NET_RECORD(ConsignmentListReply, CONSIGNMENTLISTREPLY_FIELDS)
};

// One record of the fashion expiry reply (599): item type and expiry in Unix seconds.
struct FashionActiveRecord : NetMessage {
#define FASHIONACTIVERECORD_FIELDS(F) F(itemTypeId, u32) F(expiry, u64)
    NET_RECORD(FashionActiveRecord, FASHIONACTIVERECORD_FIELDS)
};

struct FashionActiveReply : NetMessage {
#define FASHIONACTIVEREPLY_FIELDS(F) F(records, rest<FashionActiveRecord>)
    NET_RECORD(FashionActiveReply, FASHIONACTIVEREPLY_FIELDS)
};

// The records above for the generic codec checks; SellListReply holds table rows, which keep
// their own codec, and is checked with its reader's tests.
using StoreReplyTypes = netmsg::TypeList<SellListGoodsCounters, SellListSpecialCounters, ConsignmentListReply,
                                         FashionActiveRecord, FashionActiveReply>;
