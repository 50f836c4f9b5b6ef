// The table caches of part 1 of the table list, compiled here once.
#include "data/DBMgr.h"

#define DB_INSTANTIATE_TABLE_(Suffix, Row) template class CTableCache<Row>;
DB_TABLE_LIST_PART1(DB_INSTANTIATE_TABLE_)
