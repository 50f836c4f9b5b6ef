// The caches of the tables whose rows data/rows/PetRows.h declares.
#include "data/rows/PetRows.h"

#define DB_TABLE_FAMILY_Pet ~, 1
#include "data/tables/FamilyTables.h"
