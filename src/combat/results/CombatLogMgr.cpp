/*
 * Hands out combat records oldest first and takes them back cleared, so a record keeps its
 * allocation between uses.
 */
#include "combat/results/CombatLogMgr.h"

CombatLogMgr& CombatLogMgr::Instance() {
    static CombatLogMgr instance;
    return instance;
}

void CombatLogMgr::InitCombatLogQueue() {
    for (size_t i = 0; i < kInitialRecords; ++i) mCombatLogs.push_back(std::make_shared<CombatLog>());
}

std::shared_ptr<CombatLog> CombatLogMgr::GetCombatLog() {
    if (mCombatLogs.empty()) mCombatLogs.push_back(std::make_shared<CombatLog>());
    std::shared_ptr<CombatLog> log = std::move(mCombatLogs.front());
    mCombatLogs.pop_front();
    mTaken.insert(log.get());
    return log;
}

void CombatLogMgr::FreeCombatLog(const std::shared_ptr<CombatLog>& log) {
    if (!log) return;
    // Erasing a pointer that was not taken from the pool does nothing, so outside records pass
    // through here too.
    mTaken.erase(log.get());
    log->ClearData();
    if (mCombatLogs.size() < kMaxFreeRecords) mCombatLogs.push_back(log);
}

void CombatLogMgr::Reset() {
    mCombatLogs.clear();
    mTaken.clear();
}
