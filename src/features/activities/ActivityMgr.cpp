#include "features/activities/ActivityMgr.h"

#include <utility>

#include "buffer/NetBuffer.h"

ActivityMgr& ActivityMgr::Instance() {
    static ActivityMgr instance;
    return instance;
}

// --- activity switches ---

void ActivityMgr::HandleActivitySwitchesData(NetBuffer& packet) {
    packet.Read<uint8_t>();
    std::map<int32_t, int32_t> switches;
    while (!packet.IsReadableEmpty()) {
        const auto type = packet.Read<int32_t>();
        const auto value = packet.Read<int32_t>();
        switches.emplace(type, value);  // a type already present keeps its first value
    }
    activitySwitches = std::move(switches);
    hasActivitySwitches = true;
}
