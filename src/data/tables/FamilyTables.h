// Compiles the caches of one family's tables: the entries of DB_TABLE_LIST whose family
// is that of the including file. Each <Family>Tables.cpp includes its rows' header,
// defines DB_TABLE_FAMILY_<Family> as `~, 1`, then includes this header.
//
// The family test: DB_FAMILY_FLAG_(DB_TABLE_FAMILY_<F>) is 1 when that name is defined as
// `~, 1` (its second item) and 0 otherwise (the name stays one item, 0 comes second).
#pragma once

#include "data/DBTables.h"
#include "data/TableCacheLoad.h"

#define DB_FAMILY_SECOND_(first, second, ...) second
#define DB_FAMILY_FLAG_(...) DB_FAMILY_SECOND_(__VA_ARGS__, 0, ~)
#define DB_FAMILY_WHEN_0_(...)
#define DB_FAMILY_WHEN_1_(...) __VA_ARGS__
#define DB_FAMILY_WHEN_CAT_(flag) DB_FAMILY_WHEN_##flag##_
#define DB_FAMILY_WHEN_(flag) DB_FAMILY_WHEN_CAT_(flag)

#define DB_FAMILY_TABLE_(Suffix, Row, Family)                                                    \
    DB_FAMILY_WHEN_(DB_FAMILY_FLAG_(DB_TABLE_FAMILY_##Family))(                                   \
        template class CTableCache<Row>;                                                         \
        template std::unique_ptr<ITableCache> NewTableCache<Row>();)

DB_TABLE_LIST(DB_FAMILY_TABLE_)
