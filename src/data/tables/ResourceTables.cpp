// The caches of the tables whose rows data/rows/ResourceRows.h declares.
#include "data/rows/ResourceRows.h"

#define DB_TABLE_FAMILY_Resource ~, 1
#include "data/tables/FamilyTables.h"
