// The caches of the tables whose rows data/rows/WingRows.h declares.
#include "data/rows/WingRows.h"

#define DB_TABLE_FAMILY_Wing ~, 1
#include "data/tables/FamilyTables.h"
