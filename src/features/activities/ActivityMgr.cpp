#include "features/activities/ActivityMgr.h"

#include <utility>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"

ActivityMgr& ActivityMgr::Instance() {
    static ActivityMgr instance;
    return instance;
}

// --- activity opening prompts ---

void ActivityMgr::GetActivityTipsData(NetBuffer& packet) {
    m_ActivityTipsData.clear();
    while (!packet.IsReadableEmpty()) {
        const auto activityId = packet.Read<uint8_t>();
        const auto time = packet.Read<uint64_t>();
        const auto seconds = packet.Read<uint32_t>();
        if (GetActivitySwitch(activityId) == 0) continue;
        SetActivityTipsData(activityId, time + seconds);
        m_ActivityTipsData[activityId] = time + seconds;
    }
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::OnActvtMessageStatusChanged);
}

void ActivityMgr::SetActivityTipsData(uint8_t activityId, uint64_t countDownTime) { tipRecords[activityId] = countDownTime; }

int ActivityMgr::GetActivitySwitch(uint8_t activityId) const {
    if (!hasActivitySwitches) return 1;
    const auto found = activitySwitches.find(activityId);
    return found != activitySwitches.end() ? found->second : 1;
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
