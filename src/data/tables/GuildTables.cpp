// The caches of the tables whose rows data/rows/GuildRows.h declares.
#include "data/rows/GuildRows.h"

#define DB_TABLE_FAMILY_Guild ~, 1
#include "data/tables/FamilyTables.h"
