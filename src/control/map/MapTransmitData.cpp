/*
 * Pairs two lists by position: vocation {1, 4} with levelReq {30, 50} gives 50 for career 4.
 */
#include "control/map/MapTransmitData.h"

#include "data/rows/SpawnRows.h"

std::optional<uint32_t> TeleportLevelFor(const MapTransmit& row, uint32_t career) {
    for (size_t i = 0; i < row.vocation.size(); ++i)
        if (row.vocation[i] == career) {
            // A levelReq shorter than vocation means no level, and the search ends at the first
            // match.
            if (i < row.levelReq.size()) return row.levelReq[i];
            return std::nullopt;
        }
    return std::nullopt;
}
