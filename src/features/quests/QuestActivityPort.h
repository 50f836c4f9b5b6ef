// What the quest book reads and asks of the activity data: the liveness total, the claimed
// liveness boxes, the liveness quests finished today, the full refresh (369 and 366) and a
// box claim (371). Both requests end in the event RefreshActivityData. An empty slot does
// nothing, and a query gives nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/HookSlot.h"

struct QuestActivityPort : plaf::HookGroupOf<QuestActivityPort> {
    QuestActivityPort() : HookGroupOf("QuestActivityPort") {}

    // ActivityMgr::GetActivityData.
    HOOK_SLOT(GetActivityData, void());
    // ActivityMgr::ReceiveLivenessPrize with the box's needpoint.
    HOOK_SLOT(ReceiveLivenessPrize, void(uint32_t liveness));
    // ActivityMgr::activeValue; default 0.
    HOOK_SLOT(activeValue, uint32_t());
    // ActivityMgr::m_livenessReceives and m_finishedDailyActive; default empty.
    HOOK_SLOT(m_livenessReceives, std::vector<uint32_t>());
    HOOK_SLOT(m_finishedDailyActive, std::vector<uint32_t>());
};
HOOK_GROUP_EXTERN(QuestActivityPort);
