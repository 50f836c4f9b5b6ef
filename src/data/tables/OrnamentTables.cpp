// The caches of the tables whose rows data/rows/OrnamentRows.h declares.
#include "data/rows/OrnamentRows.h"

#define DB_TABLE_FAMILY_Ornament ~, 1
#include "data/tables/FamilyTables.h"
