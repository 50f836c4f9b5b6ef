// A table field of DBMgr: the handle of one table's cache, over a row class that may be
// only declared where the field is. Reading rows through it (tbl->GetEntry(id), *tbl)
// takes the row's header under data/rows/ and data/CTableCache.h; Base(), the cache as
// the loader sees it, takes neither.
#pragma once

#include <memory>

#include "data/ITableCache.h"

template <class Row> class CTableCache;

template <class Row> class TableRef {
public:
    TableRef() = default;
    explicit TableRef(ITableCache& cache) : mCache(&cache) {}

    const CTableCache<Row>& operator*() const { return static_cast<const CTableCache<Row>&>(*mCache); }
    const CTableCache<Row>* operator->() const { return &**this; }
    ITableCache& Base() const { return *mCache; }

private:
    ITableCache* mCache = nullptr;
};

// A new, empty cache of Row's table. It is compiled with the cache, in the file of Row's
// family under src/data/tables/.
template <class Row> std::unique_ptr<ITableCache> NewTableCache();
