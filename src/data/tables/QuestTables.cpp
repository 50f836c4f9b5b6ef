// The caches of the tables whose rows data/rows/QuestRows.h declares.
#include "data/rows/QuestRows.h"

#define DB_TABLE_FAMILY_Quest ~, 1
#include "data/tables/FamilyTables.h"
