// The caches of the tables whose rows data/rows/SpiritSlotRows.h declares.
#include "data/rows/SpiritSlotRows.h"

#define DB_TABLE_FAMILY_SpiritSlot ~, 1
#include "data/tables/FamilyTables.h"
