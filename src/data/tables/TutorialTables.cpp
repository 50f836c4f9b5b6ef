// The caches of the tables whose rows data/rows/TutorialRows.h declares.
#include "data/rows/TutorialRows.h"

#define DB_TABLE_FAMILY_Tutorial ~, 1
#include "data/tables/FamilyTables.h"
