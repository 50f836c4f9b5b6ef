/*
 * Sorts the table's names into pools by kind and picks single names from a pool.
 */
#include "frontend/RandomNamePools.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/SystemRows.h"
#include "platform/Random.h"

RandomNamePools RandomNamePools::FromTable() {
    RandomNamePools out;
    for (const auto& [key, row] : DBMgr::Instance().tblRandomname->GetHashTable())
        if (row.INT1 >= 1 && row.INT1 <= Count) out.pools[row.INT1 - 1].push_back(row.STRING);
    return out;
}

std::string RandomNamePools::Draw(const std::vector<std::string>& pool) {
    // Must come before the draw: an empty pool would give the range 0 to -1.
    if (pool.empty()) return "";
    const int index = plaf::Random::Range(0, static_cast<int>(pool.size()) - 1);
    return pool[static_cast<size_t>(index)];
}
