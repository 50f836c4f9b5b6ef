// The caches of the tables whose rows data/rows/ActivityHallRows.h declares.
#include "data/rows/ActivityHallRows.h"

#define DB_TABLE_FAMILY_ActivityHall ~, 1
#include "data/tables/FamilyTables.h"
