// The caches of the tables whose rows data/rows/SocialMailRows.h declares.
#include "data/rows/SocialMailRows.h"

#define DB_TABLE_FAMILY_SocialMail ~, 1
#include "data/tables/FamilyTables.h"
