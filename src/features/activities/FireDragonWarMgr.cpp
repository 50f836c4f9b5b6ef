/*
 * Holds the one shared manager and takes ended dragon invasions off its map list.
 */
#include "features/activities/FireDragonWarMgr.h"

#include <algorithm>

FireDragonWarMgr& FireDragonWarMgr::Instance() {
    static FireDragonWarMgr manager;
    return manager;
}

void FireDragonWarMgr::OnDragonFireEnd(uint32_t mapId, uint32_t subType) {
    if (subType == 0) {
        dragonFireMaps.clear();
    } else if (mapId <= UINT8_MAX) {
        // Keys are one byte; without the range check above, map 257 would be cut to key 1.
        const auto found = dragonFireMaps.find(static_cast<uint8_t>(mapId));
        if (found != dragonFireMaps.end()) std::erase(found->second, subType);
    }
    ResetDragonFireRunState();
}
