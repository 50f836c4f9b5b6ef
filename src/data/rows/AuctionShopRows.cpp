// The reading and writing code of the records of AuctionShopRows.h and their vtables, emitted
// once here rather than in every file that copies or destroys one.
#include "data/rows/AuctionShopRows.h"

ROW_RECORD_INSTANCE(Auction)
ROW_RECORD_INSTANCE(HistoryAuction)
ROW_RECORD_INSTANCE(PersonShop)
ROW_RECORD_INSTANCE(AuctionTab)
ROW_RECORD_INSTANCE(Auction_Goods_Prototype)
ROW_RECORD_INSTANCE(AuctionFocus)
ROW_RECORD_INSTANCE(shop_prototype)
ROW_RECORD_INSTANCE(SpecialShopPrototype)
ROW_RECORD_INSTANCE(Store_Type_Label)
ROW_RECORD_INSTANCE(Shop_Consignment_Prototype)
ROW_RECORD_INSTANCE(Shop_Guild_Prototype)
ROW_RECORD_INSTANCE(Shop_Store_Prototype)
ROW_RECORD_INSTANCE(Shop_Store_Goods)
ROW_RECORD_INSTANCE(npc_SellAndBuyBack)
ROW_RECORD_INSTANCE(Consignment)
