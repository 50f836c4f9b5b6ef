// The caches of the tables whose rows data/rows/ReputationRows.h declares.
#include "data/rows/ReputationRows.h"

#define DB_TABLE_FAMILY_Reputation ~, 1
#include "data/tables/FamilyTables.h"
