// The caches of the tables whose rows data/rows/UniqueSkillRows.h declares.
#include "data/rows/UniqueSkillRows.h"

#define DB_TABLE_FAMILY_UniqueSkill ~, 1
#include "data/tables/FamilyTables.h"
