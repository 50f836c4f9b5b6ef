/*
 * Turns a map's type and id into 64-bit table keys and tries them from the most specific to the
 * most general. One overload works on a table passed in; the other supplies DBMgr's table and the
 * MapInfo fields, then delegates.
 */
#include "data/MapSpecialLookup.h"

#include "data/DBMgr.h"

namespace {

constexpr uint64_t kTypeFactor = 1000000;
constexpr uint64_t kGroupFactor = 100000;

} // namespace

const MapSpecial* MapSpecialLookup::Find(const CTableCache<MapSpecial>& table, uint32_t mapType, uint32_t mapId,
                                         uint32_t infoType, uint32_t popMapType) {
    // Keys are built in 64 bits so that a large map type never wraps onto another row.
    const uint64_t typeKey = mapType * kTypeFactor;
    // Type 3 with id 25 tries 3000025 first and falls through to 3000000 when that row is missing.
    if (mapId != 0) {
        if (const MapSpecial* row = table.GetEntry(typeKey + mapId)) return row;
    }
    if (mapType == 1 && infoType == 1) {
        if (const MapSpecial* row = table.GetEntry(GroupKey(1, popMapType == 0 ? 1 : 2))) return row;
    }
    return table.GetEntry(typeKey);
}

const MapSpecial* MapSpecialLookup::Find(uint32_t mapType, uint32_t mapId, const MapInfo* info) {
    return Find(*DBMgr::Instance().tblMapSpecial, mapType, mapId, info ? info->type : 0,
                info ? info->pop_map_type : 0);
}

uint64_t MapSpecialLookup::GroupKey(uint32_t mapType, uint32_t subType) {
    return mapType * kTypeFactor + subType * kGroupFactor;
}
