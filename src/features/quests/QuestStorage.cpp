#include "features/quests/QuestStorage.h"

#include <algorithm>

#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/rows/QuestRows.h"
#include "features/quests/QuestEventHooks.h"

namespace {

void Report(uint32_t questUniqueKey, uint32_t questTypeID, QuestWhenType when) {
    RunHook(QuestEventHooks::Get().TryTriggerNextStepAutoQuesting, questUniqueKey, questTypeID, when);
}

} // namespace

QuestLog* QuestStorage::GetQuestLogAsFarAsPossible(uint32_t questGuid, uint32_t questTypeID) {
    if (QuestLog* byKey = GetQuestLogByKey(questGuid)) return byKey;
    for (const auto& log : m_logs) {
        if (log->GetQuestTypeID() == questTypeID) return log.get();
    }
    if (questTypeID == 0) return nullptr;  // no quest type, no fake log
    auto& fake = m_fakeLogs[questTypeID];
    if (!fake) {
        const DBMgr& db = DBMgr::Instance();
        fake = std::make_unique<QuestLog>(0, questTypeID,
                                          db.tblQuestPrototype->GetEntry(questTypeID));
    }
    return fake.get();
}

QuestLog* QuestStorage::GetQuestLogByKey(uint32_t questUniqueKey) const {
    if (questUniqueKey == 0) return nullptr;
    for (const auto& log : m_logs) {
        if (log->GetQuestGuid() == questUniqueKey) return log.get();
    }
    return nullptr;
}

QuestLog* QuestStorage::FindFakeQuestLog(uint32_t questTypeID) const {
    auto it = m_fakeLogs.find(questTypeID);
    return it == m_fakeLogs.end() ? nullptr : it->second.get();
}

int8_t QuestStorage::GetQuestStatus(uint32_t questTypeID) const {
    auto it = m_status.find(questTypeID);
    return it == m_status.end() ? int8_t{0} : it->second;
}

QuestLog& QuestStorage::AddQuestLog(std::unique_ptr<QuestLog> log) {
    m_fakeLogs.erase(log->GetQuestTypeID());
    m_logs.insert(m_logs.begin(), std::move(log));
    QuestLog& added = *m_logs.front();
    Report(added.GetQuestGuid(), added.GetQuestTypeID(), QuestWhenType::Accept);
    return added;
}

bool QuestStorage::RemoveQuestLog(uint32_t questUniqueKey) {
    auto it = std::find_if(m_logs.begin(), m_logs.end(),
                           [&](const auto& log) { return log->GetQuestGuid() == questUniqueKey; });
    if (it == m_logs.end()) return false;
    const uint32_t typeId = (*it)->GetQuestTypeID();
    m_logs.erase(it);
    Report(questUniqueKey, typeId, QuestWhenType::Cancel);
    return true;
}

bool QuestStorage::FinishQuestLog(uint32_t questUniqueKey) {
    QuestLog* log = GetQuestLogByKey(questUniqueKey);
    if (!log) return false;
    log->SetFinished(true);
    Report(questUniqueKey, log->GetQuestTypeID(), QuestWhenType::Finish);
    return true;
}

bool QuestStorage::FailQuestLog(uint32_t questUniqueKey) {
    QuestLog* log = GetQuestLogByKey(questUniqueKey);
    if (!log) return false;
    Report(questUniqueKey, log->GetQuestTypeID(), QuestWhenType::Failed);
    return true;
}

bool QuestStorage::SubmitQuestLog(uint32_t questUniqueKey) {
    auto it = std::find_if(m_logs.begin(), m_logs.end(),
                           [&](const auto& log) { return log->GetQuestGuid() == questUniqueKey; });
    if (it == m_logs.end()) return false;
    const uint32_t typeId = (*it)->GetQuestTypeID();
    m_logs.erase(it);
    Report(questUniqueKey, typeId, QuestWhenType::Submit);
    return true;
}

bool QuestStorage::UpdateQuestLog(uint32_t questUniqueKey) {
    QuestLog* log = GetQuestLogByKey(questUniqueKey);
    if (!log) return false;
    RunHook(QuestEventHooks::Get().TryContinueNextConditionAutoQuesting, *log);
    return true;
}

void QuestStorage::SetQuestStatus(uint32_t questTypeID, int8_t status) {
    m_status[questTypeID] = status;
    const bool accepted = std::any_of(m_logs.begin(), m_logs.end(),
                                      [&](const auto& log) { return log->GetQuestTypeID() == questTypeID; });
    if (!accepted) RunHook(QuestEventHooks::Get().TrySwitchAutoQuesting, questTypeID);
}
