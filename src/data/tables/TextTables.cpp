// The caches of the tables whose rows data/rows/TextRows.h declares.
#include "data/rows/TextRows.h"

#define DB_TABLE_FAMILY_Text ~, 1
#include "data/tables/FamilyTables.h"
