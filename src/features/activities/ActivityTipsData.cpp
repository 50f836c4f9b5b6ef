/*
 * Decides whether an opening tip is still due and announces changes of its show flag on the event
 * bus.
 */
#include "features/activities/ActivityTipsData.h"

#include "app/AppTime.h"
#include "app/MPEventManager.h"

bool ActivityTipsData::IsNeedShow() const {
    // The end is inclusive: with m_time 100 the tip still shows at second 100 and no longer at
    // 101.
    return m_time != 0 && m_canShow && static_cast<int64_t>(m_time) >= AppTime::RealServerTime();
}

void ActivityTipsData::SetCanShow(bool canShow, bool needMPEvent) {
    if (m_canShow == canShow) return;
    m_canShow = canShow;
    if (!needMPEvent) return;
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPETypes::OnActvtMessageStatusChanged);
}
