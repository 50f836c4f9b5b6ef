// The caches of the tables whose rows data/rows/BossFortressRows.h declares.
#include "data/rows/BossFortressRows.h"

#define DB_TABLE_FAMILY_BossFortress ~, 1
#include "data/tables/FamilyTables.h"
