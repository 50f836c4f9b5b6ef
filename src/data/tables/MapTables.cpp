// The caches of the tables whose rows data/rows/MapRows.h declares.
#include "data/rows/MapRows.h"

#define DB_TABLE_FAMILY_Map ~, 1
#include "data/tables/FamilyTables.h"
