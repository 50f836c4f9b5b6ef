// The caches of the tables whose rows data/rows/NpcFunctionRows.h declares.
#include "data/rows/NpcFunctionRows.h"

#define DB_TABLE_FAMILY_NpcFunction ~, 1
#include "data/tables/FamilyTables.h"
