// Trading: auction house listings and history, personal shop listings, auction tabs and
// tradable items, the fixed shops' goods with their server-wide special offers, store tab
// labels, and the server's consignment, shop box and NPC buy-back tables.
//
// Traded items travel as parallel lists (entry i of each belongs to the i-th item); each
// itemProps string is the packed text of one complete item record.
#pragma once

#include "data/rows/RowFamily.h"

// ---- records of the trade replies, read in place with LoadFromBuffer

// One auction listing. The price is given in parts: price in gold, soulGemNum soul gems and
// blessingGemNum blessing gems.
class Auction : public RowRecord {
#define AUCTION_FIELDS(F)              \
    F(Id, uint32)                      \
    F(playerId, uint32)                \
    F(playerName, string)              \
    F(buyerId, uint32)                 \
    F(bundleNum, uint32)               \
    F(soulGemNum, uint32)              \
    F(blessingGemNum, uint32)          \
    F(price, uint64)                   \
    F(itemQualitys, list<uint32>)      \
    F(itemLevels, list<uint32>)        \
    F(itemTypeIDs, list<uint32>)       \
    F(itemCounts, list<uint32>)        \
    F(itemProps, list<string>)
    ROW_RECORD(Auction, AUCTION_FIELDS)
    ROW_PLAIN_TABLE("auction_new")
};

// One finished trade of the player; isBuy: the player bought.
class HistoryAuction : public RowRecord {
#define HISTORYAUCTION_FIELDS(F)       \
    F(Id, uint32)                      \
    F(playerId, uint32)                \
    F(tradPersonName, string)          \
    F(bundleNum, uint32)               \
    F(soulGemNum, uint32)              \
    F(blessingGemNum, uint32)          \
    F(price, uint64)                   \
    F(isBuy, bool)                     \
    F(itemQualitys, list<uint32>)      \
    F(itemLevels, list<uint32>)        \
    F(itemTypeIDs, list<uint32>)       \
    F(itemCounts, list<uint32>)        \
    F(itemProps, list<string>)         \
    F(createTime, int64)
    ROW_RECORD(HistoryAuction, HISTORYAUCTION_FIELDS)
    ROW_PLAIN_TABLE("auction_history")
};

// One listing of a player's personal shop; price in gold, plus gems and diamonds.
class PersonShop : public RowRecord {
#define PERSONSHOP_FIELDS(F)           \
    F(Id, uint32)                      \
    F(playerId, uint32)                \
    F(playerName, string)              \
    F(buyerId, uint32)                 \
    F(bundleNum, uint32)               \
    F(soulGemNum, uint32)              \
    F(blessingGemNum, uint32)          \
    F(diamondsNum, uint64)             \
    F(price, uint64)                   \
    F(itemQualitys, list<uint32>)      \
    F(itemLevels, list<uint32>)        \
    F(itemTypeIDs, list<uint32>)       \
    F(itemCounts, list<uint32>)        \
    F(itemProps, list<string>)         \
    F(createTime, int64)
    ROW_RECORD(PersonShop, PERSONSHOP_FIELDS)
    ROW_PLAIN_TABLE("personalshop")
};

// ---- auction house tables

// A tab of the auction house: Big_Type the main tab, Small_Type the sub tab under it.
class AuctionTab : public RowRecord {
#define AUCTIONTAB_FIELDS(F) \
    F(Id, uint32)            \
    F(Big_Type, uint32)      \
    F(Small_Type, uint32)
    ROW_RECORD(AuctionTab, AUCTIONTAB_FIELDS)
    ROW_TABLE("auto_Auction_Tab", Hash, Id)
};

// An item type that may be traded in the auction house, with its tab and sub tab;
// Display_In_Special_Tab 1 sorts it before the others.
class Auction_Goods_Prototype : public RowRecord {
#define AUCTION_GOODS_PROTOTYPE_FIELDS(F) \
    F(Item_ID, uint32)                    \
    F(Goods_Type, uint32)                 \
    F(Goods_Subtype, uint32)              \
    F(Display_In_Special_Tab, uint32)
    ROW_RECORD(Auction_Goods_Prototype, AUCTION_GOODS_PROTOTYPE_FIELDS)
    ROW_TABLE("auto_Auction_Goods_Prototype", Hash, Item_ID)
};

// An item type a player watches; never loaded nor decoded by the client.
class AuctionFocus : public RowRecord {
#define AUCTIONFOCUS_FIELDS(F) \
    F(playerId, uint32)        \
    F(itemTypeID, uint32)
    ROW_RECORD(AuctionFocus, AUCTIONFOCUS_FIELDS)
    ROW_PLAIN_TABLE("auction_focus")
};

// ---- fixed shops

// One goods row of the fixed shops (shopType 21 the NPC shop). Purchase limit: the first
// non-zero of the daily, weekly and lifetime limits, plus the vipGrowValue entry of the
// hero's VIP level. careerLimit absent: every career sees the goods.
class shop_prototype : public RowRecord {
#define SHOP_PROTOTYPE_FIELDS(F)             \
    F(Id, uint32)                            \
    F(shopType, uint32)                      \
    F(shopSubType, uint32)                   \
    F(itemTypeID, uint32)                    \
    F(strengthenAndAddLevel, list<uint32>)   \
    F(addArrID, uint32)                      \
    F(luckyEquip, bool)                      \
    F(skill, bool)                           \
    F(itemCount, uint32)                     \
    F(itemFlags, uint32)                     \
    F(CostType, uint32)                      \
    F(CostPrice, uint32)                     \
    F(discountPrice, uint32)                 \
    F(Goods_Popular, uint32)                 \
    F(Goods_New, uint32)                     \
    F(bundleNumMax, uint32)                  \
    F(genderLimit, uint32)                   \
    F(careerLimit, list<uint32>)             \
    F(dailyBuyLimit, uint32)                 \
    F(weeklyBuyLimit, uint32)                \
    F(foreverBuyLimit, uint32)               \
    F(buyReqLevel, uint32)                   \
    F(buyReqReputationType, uint32)          \
    F(buyReqReputationNum, uint32)           \
    F(GoodsOpeningDay, uint32)               \
    F(VipCardType, uint32)                   \
    F(vipGrowValue, list<uint32>)            \
    F(isHide, uint32)
    ROW_RECORD(shop_prototype, SHOP_PROTOTYPE_FIELDS)
    ROW_TABLE("auto_shop_prototype", Hash, Id)
};

// A special offer of a fixed shop with server-wide limits: the shop_prototype fields first,
// then its own. Filed by itemUniqueKey; the first non-zero server limit is the limit.
class SpecialShopPrototype : public shop_prototype {
#define SPECIALSHOPPROTOTYPE_FIELDS(F) \
    F(itemUniqueKey, uint64)           \
    F(itemBeginTime, int64)            \
    F(itemEndTime, int64)              \
    F(dailyServerBuyLimit, uint32)     \
    F(weeklyServerBuyLimit, uint32)    \
    F(foreverServerBuyLimit, uint32)
    ROW_DERIVED_RECORD(SpecialShopPrototype, shop_prototype, SPECIALSHOPPROTOTYPE_FIELDS)
};

// The icon of a store tab, keyed shop type * 1000 + sub type.
class Store_Type_Label : public RowRecord {
#define STORE_TYPE_LABEL_FIELDS(F) \
    F(id, uint32)                  \
    F(Shop_Type, uint32)           \
    F(Shop_Subtype, uint32)        \
    F(Shop_Subtype_Picture, uint32)
    ROW_RECORD(Store_Type_Label, STORE_TYPE_LABEL_FIELDS)
    ROW_TABLE("auto_Store_Type_Label", Sort, id)
};

// An item type that may be consigned (only the key has a reader in the client).
class Shop_Consignment_Prototype : public RowRecord {
#define SHOP_CONSIGNMENT_PROTOTYPE_FIELDS(F) \
    F(Item_ID, uint32)                       \
    F(Goods_Type, uint32)                    \
    F(Goods_Subtype, uint32)                 \
    F(Price_Type, uint32)                    \
    F(Goods_first_Num, uint32)               \
    F(ItemNum_Threshold, uint32)             \
    F(Goods_Add_Num, uint32)                 \
    F(Price_Basic, uint32)                   \
    F(ItemNum_Threshold_Up, uint32)          \
    F(ItemNum_Threshold_Down, uint32)        \
    F(Single_Percentage, float32)            \
    F(Price_Change_limit, float32)           \
    F(Goods_Add_Time, uint32)
    ROW_RECORD(Shop_Consignment_Prototype, SHOP_CONSIGNMENT_PROTOTYPE_FIELDS)
    ROW_TABLE("auto_Shop_Consignment_Prototype", Hash, Item_ID)
};

// ---- loaded, with no reader in the client

class Shop_Guild_Prototype : public RowRecord {
#define SHOP_GUILD_PROTOTYPE_FIELDS(F) \
    F(BoxID, uint32)                   \
    F(Shop_Type, uint32)               \
    F(Shop_Subtype, uint32)            \
    F(WeightBox, list<uint32>)         \
    F(GoodsBox, list<uint32>)          \
    F(GoodsID, list<uint32>)           \
    F(GoodsOpeningDay, uint32)
    ROW_RECORD(Shop_Guild_Prototype, SHOP_GUILD_PROTOTYPE_FIELDS)
    ROW_TABLE("auto_Shop_Guild_Prototype", Hash, BoxID)
};

class Shop_Store_Prototype : public RowRecord {
#define SHOP_STORE_PROTOTYPE_FIELDS(F) \
    F(BoxID, uint32)                   \
    F(Shop_Type, uint32)               \
    F(Shop_Subtype, uint32)            \
    F(Goods_Popular, uint32)           \
    F(Goods_New, uint32)               \
    F(WeightBox, list<uint32>)         \
    F(GoodsBox, list<uint32>)          \
    F(GoodsID, list<uint32>)           \
    F(GoodsOpeningDay, uint32)         \
    F(VipCardType, uint32)
    ROW_RECORD(Shop_Store_Prototype, SHOP_STORE_PROTOTYPE_FIELDS)
    ROW_TABLE("auto_Shop_Store_Prototype", Hash, BoxID)
};

class Shop_Store_Goods : public RowRecord {
#define SHOP_STORE_GOODS_FIELDS(F) \
    F(GoodsID, uint32)             \
    F(ItemID, uint32)              \
    F(ItemNum, uint32)             \
    F(ItemFlags, uint32)           \
    F(Price_Type, uint32)          \
    F(Price_Show, uint32)          \
    F(Price_Real, uint32)          \
    F(num, list<uint32>)           \
    F(weight, list<uint32>)
    ROW_RECORD(Shop_Store_Goods, SHOP_STORE_GOODS_FIELDS)
    ROW_TABLE("auto_Shop_Store_Goods", Hash, GoodsID)
};

class npc_SellAndBuyBack : public RowRecord {
#define NPC_SELLANDBUYBACK_FIELDS(F) \
    F(itemID, uint32)                \
    F(sellType, list<uint32>)        \
    F(sellPrice, list<uint32>)       \
    F(buyType, list<uint32>)         \
    F(buyCost, list<uint32>)
    ROW_RECORD(npc_SellAndBuyBack, NPC_SELLANDBUYBACK_FIELDS)
    ROW_TABLE("auto_npc_SellAndBuyBack", Hash, itemID)
};

// ---- never loaded nor decoded by the client

class Consignment : public RowRecord {
#define CONSIGNMENT_FIELDS(F) \
    F(itemTypeID, uint32)     \
    F(itemCount, uint32)
    ROW_RECORD(Consignment, CONSIGNMENT_FIELDS)
    ROW_TABLE("consignment", Hash, itemTypeID)
};
