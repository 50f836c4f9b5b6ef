// The caches of the tables whose rows data/rows/InterfaceRows.h declares.
#include "data/rows/InterfaceRows.h"

#define DB_TABLE_FAMILY_Interface ~, 1
#include "data/tables/FamilyTables.h"
