// The caches of the tables whose rows data/rows/DungeonRows.h declares.
#include "data/rows/DungeonRows.h"

#define DB_TABLE_FAMILY_Dungeon ~, 1
#include "data/tables/FamilyTables.h"
