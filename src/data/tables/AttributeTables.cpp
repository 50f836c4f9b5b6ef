// The caches of the tables whose rows data/rows/AttributeRows.h declares.
#include "data/rows/AttributeRows.h"

#define DB_TABLE_FAMILY_Attribute ~, 1
#include "data/tables/FamilyTables.h"
