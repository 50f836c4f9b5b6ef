// The caches of the tables whose rows data/rows/LevelRows.h declares.
#include "data/rows/LevelRows.h"

#define DB_TABLE_FAMILY_Level ~, 1
#include "data/tables/FamilyTables.h"
