// The caches of the tables whose rows data/rows/ItemRows.h declares.
#include "data/rows/ItemRows.h"

#define DB_TABLE_FAMILY_Item ~, 1
#include "data/tables/FamilyTables.h"
