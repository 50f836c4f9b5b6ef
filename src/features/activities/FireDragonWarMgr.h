// The dragon invasion manager as the map entry and the world boss messages reach it: the
// request for the invasion's open status (counted), the list of maps with active dragons
// and its edits. The run state is recorded: the activities code replaces this stand-in with
// the RPC 834, its reply and the flying dragons. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

class FireDragonWarMgr {
public:
    using MapList = std::map<uint8_t, std::vector<uint32_t>>;  // map id to sub-types

    // Made on first use.
    static FireDragonWarMgr& Instance();

    void SendGetFireDragonOpenStatus() { ++statusRequests; }

    // Replaces the list of maps with active dragons.
    void SetDragonFireMapList(MapList mapList) { dragonFireMaps = std::move(mapList); }
    // Sub-type 0 clears the whole list, another removes it from the map's list; then the
    // run state is re-evaluated.
    void OnDragonFireEnd(uint32_t mapId, uint32_t subType);
    // Counted; the dragons would run when the current map is listed.
    void ResetDragonFireRunState() { ++runStateResets; }

    int statusRequests = 0;
    MapList dragonFireMaps;
    int runStateResets = 0;
};
