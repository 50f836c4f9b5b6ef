// The caches of the tables whose rows data/rows/MartialFamilyRows.h declares.
#include "data/rows/MartialFamilyRows.h"

#define DB_TABLE_FAMILY_MartialFamily ~, 1
#include "data/tables/FamilyTables.h"
