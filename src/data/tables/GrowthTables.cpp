// The caches of the tables whose rows data/rows/GrowthRows.h declares.
#include "data/rows/GrowthRows.h"

#define DB_TABLE_FAMILY_Growth ~, 1
#include "data/tables/FamilyTables.h"
