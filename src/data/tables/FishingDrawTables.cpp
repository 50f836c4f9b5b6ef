// The caches of the tables whose rows data/rows/FishingDrawRows.h declares.
#include "data/rows/FishingDrawRows.h"

#define DB_TABLE_FAMILY_FishingDraw ~, 1
#include "data/tables/FamilyTables.h"
