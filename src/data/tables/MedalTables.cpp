// The caches of the tables whose rows data/rows/MedalRows.h declares.
#include "data/rows/MedalRows.h"

#define DB_TABLE_FAMILY_Medal ~, 1
#include "data/tables/FamilyTables.h"
