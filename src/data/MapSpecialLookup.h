// Finds the MapSpecial row that applies to a map. Rows are keyed
// map type x 1000000 + map id (one map), map type x 1000000 + k x 100000 (a group of maps)
// and map type x 1000000 (every map of the type).
#pragma once

#include <cstdint>

#include "data/CTableCache.h"
#include "data/rows/MapRows.h"

class MapSpecialLookup {
public:
    // The first row that exists, in this order: the map's own row (skipped for map id 0);
    // for map type 1 whose MapInfo type is also 1, row 1100000 when popMapType is 0, else
    // 1200000; the row of the map type. nullptr when none exists.
    static const MapSpecial* Find(const CTableCache<MapSpecial>& table, uint32_t mapType, uint32_t mapId,
                                  uint32_t infoType, uint32_t popMapType);

    // The same over DBMgr's table, with the type and pop_map_type of the map's MapInfo row
    // (both 0 when the row is missing).
    static const MapSpecial* Find(uint32_t mapType, uint32_t mapId, const MapInfo* info);

    // The row of a map type and sub type, e.g. the music of an event map.
    static uint64_t GroupKey(uint32_t mapType, uint32_t subType);
};
