/*
 * Rebuilds actList from the activity table for id 0, or drops a single id from it.
 */
#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/ActivityHallRows.h"
#include "world/Hero.h"

namespace {
constexpr uint32_t kListedActivityType = 2;
}

void Hero::actConfMgr(uint32_t id) {
    if (id != 0) {
        // Removes every occurrence; an absent id changes nothing.
        actList.erase(std::remove(actList.begin(), actList.end(), id), actList.end());
        return;
    }
    // Without this, repeated calls with 0 would duplicate the ids.
    actList.clear();
    for (const auto& [key, row] : DBMgr::Instance().tblActivityPrototype->GetHashTable())
        if (row.type == kListedActivityType) actList.push_back(row.id);
}
