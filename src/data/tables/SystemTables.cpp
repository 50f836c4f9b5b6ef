// The caches of the tables whose rows data/rows/SystemRows.h declares.
#include "data/rows/SystemRows.h"

#define DB_TABLE_FAMILY_System ~, 1
#include "data/tables/FamilyTables.h"
