#include "features/quests/QuestLog.h"

#include <cstddef>

bool QuestLog::IsConditionReached(int condIdx) const {
    if (condIdx < 0 || static_cast<std::size_t>(condIdx) >= m_reached.size()) return false;
    return m_reached[static_cast<std::size_t>(condIdx)];
}

void QuestLog::SetConditionReached(int condIdx, bool reached) {
    if (condIdx < 0) return;
    auto idx = static_cast<std::size_t>(condIdx);
    if (idx >= m_reached.size()) m_reached.resize(idx + 1, false);
    m_reached[idx] = reached;
}
