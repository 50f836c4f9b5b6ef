// The caches of the tables whose rows data/rows/ItemSourceRows.h declares.
#include "data/rows/ItemSourceRows.h"

#define DB_TABLE_FAMILY_ItemSource ~, 1
#include "data/tables/FamilyTables.h"
