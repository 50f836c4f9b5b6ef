// The caches of the tables whose rows data/rows/SpellRows.h declares.
#include "data/rows/SpellRows.h"

#define DB_TABLE_FAMILY_Spell ~, 1
#include "data/tables/FamilyTables.h"
