#include "features/activities/ActivityMgr.h"

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"

ActivityMgr& ActivityMgr::Instance() {
    static ActivityMgr manager;
    return manager;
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
    if (!activitySwitches) return 1;
    const auto found = activitySwitches->find(activityId);
    return found != activitySwitches->end() ? found->second : 1;
}
