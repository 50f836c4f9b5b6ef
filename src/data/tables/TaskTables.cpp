// The caches of the tables whose rows data/rows/TaskRows.h declares.
#include "data/rows/TaskRows.h"

#define DB_TABLE_FAMILY_Task ~, 1
#include "data/tables/FamilyTables.h"
