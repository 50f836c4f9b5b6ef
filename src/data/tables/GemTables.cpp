// The caches of the tables whose rows data/rows/GemRows.h declares.
#include "data/rows/GemRows.h"

#define DB_TABLE_FAMILY_Gem ~, 1
#include "data/tables/FamilyTables.h"
