/*
 * Decides whether a map counts as wild, requiring the caller's type and the table row to agree.
 */
#include "world/PlayerDef.h"

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/MapRows.h"

bool MapDef::IsWildMapPrototype(uint32_t mapId, uint32_t mapType) {
    // Other types are refused without a table lookup.
    if (mapType != kWildMapType) return false;
    const MapInfo* map = DBMgr::Instance().tblMapInfo->GetEntry(mapId);
    return map && map->type == mapType;
}
