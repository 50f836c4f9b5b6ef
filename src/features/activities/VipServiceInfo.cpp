/*
 * The counters are read before the event is raised, so its handlers find the new values.
 */
#include "features/activities/VipServiceInfo.h"

#include "app/MPETypes.h"
#include "app/MPEventManager.h"

void VipServiceInfo::LoadInfo(NetBuffer& buffer, bool raise) {
    Read(buffer);
    if (!raise) return;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::RefreshActivityData);
}
