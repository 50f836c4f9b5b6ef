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

void QuestLog::RunAvailableQuest(const QuestPrototype* proto, uint32_t objType, uint32_t objID) {
    (void)proto;
    runs.push_back("available " + std::to_string(objType) + " " + std::to_string(objID));
}

void QuestLog::RunExecuteQuest(int condIdx, uint32_t objType, uint32_t objID) {
    runs.push_back("execute " + std::to_string(condIdx) + " " + std::to_string(objType) + " " + std::to_string(objID));
}

void QuestLog::RunFinishedQuest(uint32_t objType, uint32_t objID) {
    runs.push_back("finished " + std::to_string(objType) + " " + std::to_string(objID));
}
