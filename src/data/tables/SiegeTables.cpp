// The caches of the tables whose rows data/rows/SiegeRows.h declares.
#include "data/rows/SiegeRows.h"

#define DB_TABLE_FAMILY_Siege ~, 1
#include "data/tables/FamilyTables.h"
