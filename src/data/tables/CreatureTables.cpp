// The caches of the tables whose rows data/rows/CreatureRows.h declares.
#include "data/rows/CreatureRows.h"

#define DB_TABLE_FAMILY_Creature ~, 1
#include "data/tables/FamilyTables.h"
