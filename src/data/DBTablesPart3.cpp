// The table caches of part 3 of the table list, compiled here once.
#include "data/DBMgr.h"

#define DB_INSTANTIATE_TABLE_(Suffix, Row) template class CTableCache<Row>;
DB_TABLE_LIST_PART3(DB_INSTANTIATE_TABLE_)
