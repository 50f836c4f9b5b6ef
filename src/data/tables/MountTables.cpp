// The caches of the tables whose rows data/rows/MountRows.h declares.
#include "data/rows/MountRows.h"

#define DB_TABLE_FAMILY_Mount ~, 1
#include "data/tables/FamilyTables.h"
