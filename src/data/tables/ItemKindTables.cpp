// The caches of the tables whose rows data/rows/ItemKindRows.h declares.
#include "data/rows/ItemKindRows.h"

#define DB_TABLE_FAMILY_ItemKind ~, 1
#include "data/tables/FamilyTables.h"
