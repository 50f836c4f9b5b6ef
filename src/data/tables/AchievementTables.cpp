// The caches of the tables whose rows data/rows/AchievementRows.h declares.
#include "data/rows/AchievementRows.h"

#define DB_TABLE_FAMILY_Achievement ~, 1
#include "data/tables/FamilyTables.h"
