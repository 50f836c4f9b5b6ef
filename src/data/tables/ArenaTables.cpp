// The caches of the tables whose rows data/rows/ArenaRows.h declares.
#include "data/rows/ArenaRows.h"

#define DB_TABLE_FAMILY_Arena ~, 1
#include "data/tables/FamilyTables.h"
