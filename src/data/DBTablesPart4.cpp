// The table caches of part 4 of the table list, compiled here once.
#include "data/DBMgr.h"

#define DB_INSTANTIATE_TABLE_(Suffix, Row) template class CTableCache<Row>;
DB_TABLE_LIST_PART4(DB_INSTANTIATE_TABLE_)
