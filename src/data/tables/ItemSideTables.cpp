// The caches of the tables whose rows data/rows/ItemSideRows.h declares.
#include "data/rows/ItemSideRows.h"

#define DB_TABLE_FAMILY_ItemSide ~, 1
#include "data/tables/FamilyTables.h"
