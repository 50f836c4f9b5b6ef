/*
 * Expands DB_TABLE_LIST into a constant name array, so a table added there appears here too.
 */
#include "data/DBTableNames.h"

#include "data/DBTables.h"

namespace {

#define DB_TABLE_FIELD_NAME_(Suffix, Row, Family) {"tbl" #Suffix, #Row},
constexpr DBTableFieldName kNames[] = {DB_TABLE_LIST(DB_TABLE_FIELD_NAME_)};
#undef DB_TABLE_FIELD_NAME_

} // namespace

std::span<const DBTableFieldName> DBTableFieldNames() { return kNames; }
