// The caches of the tables whose rows data/rows/AuctionShopRows.h declares.
#include "data/rows/AuctionShopRows.h"

#define DB_TABLE_FAMILY_AuctionShop ~, 1
#include "data/tables/FamilyTables.h"
