#include "features/quests/QuestStorage.h"

#include <algorithm>


QuestLog* QuestStorage::GetQuestLogAsFarAsPossible(uint32_t questGuid, uint32_t questTypeID) {
    if (QuestLog* byKey = GetQuestLogByKey(questGuid)) return byKey;
    for (const auto& log : m_logs) {
        if (log->GetQuestTypeID() == questTypeID) return log.get();
    }
    auto& fake = m_fakeLogs[questTypeID];
    if (!fake) fake = std::make_unique<QuestLog>(0, questTypeID);
    return fake.get();
}

QuestLog* QuestStorage::GetQuestLogByKey(uint32_t questUniqueKey) const {
    if (questUniqueKey == 0) return nullptr;
    for (const auto& log : m_logs) {
        if (log->GetQuestGuid() == questUniqueKey) return log.get();
    }
    return nullptr;
}

int8_t QuestStorage::GetQuestStatus(uint32_t questTypeID) const {
    auto it = m_status.find(questTypeID);
    return it == m_status.end() ? int8_t{0} : it->second;
}

QuestLog& QuestStorage::AddQuestLog(std::unique_ptr<QuestLog> log) {
    m_fakeLogs.erase(log->GetQuestTypeID());
    m_logs.insert(m_logs.begin(), std::move(log));
    return *m_logs.front();
}

bool QuestStorage::RemoveQuestLog(uint32_t questUniqueKey) {
    auto it = std::find_if(m_logs.begin(), m_logs.end(),
                           [&](const auto& log) { return log->GetQuestGuid() == questUniqueKey; });
    if (it == m_logs.end()) return false;
    m_logs.erase(it);
    return true;
}

void QuestStorage::SetQuestStatus(uint32_t questTypeID, int8_t status) { m_status[questTypeID] = status; }
