// The caches of the tables whose rows data/rows/SpawnRows.h declares.
#include "data/rows/SpawnRows.h"

#define DB_TABLE_FAMILY_Spawn ~, 1
#include "data/tables/FamilyTables.h"
