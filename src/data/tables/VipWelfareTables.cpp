// The caches of the tables whose rows data/rows/VipWelfareRows.h declares.
#include "data/rows/VipWelfareRows.h"

#define DB_TABLE_FAMILY_VipWelfare ~, 1
#include "data/tables/FamilyTables.h"
