// The caches of the tables whose rows data/rows/EquipSoulRows.h declares.
#include "data/rows/EquipSoulRows.h"

#define DB_TABLE_FAMILY_EquipSoul ~, 1
#include "data/tables/FamilyTables.h"
