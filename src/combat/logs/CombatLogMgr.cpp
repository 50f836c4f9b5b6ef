/*
 * Lends out health reports from a vector used as a stack and takes them back cleared, with a count
 * of those still out.
 */
#include "combat/logs/CombatLogMgr.h"

CombatLogMgr& CombatLogMgr::Instance() {
    static CombatLogMgr instance;
    return instance;
}

std::shared_ptr<NetCombatLog> CombatLogMgr::GetCombatLog() {
    ++mTaken;
    std::shared_ptr<NetCombatLog> log;
    if (mPool.empty()) {
        log = std::make_shared<NetCombatLog>();
    } else {
        log = std::move(mPool.back());
        mPool.pop_back();
    }
    // Set on both paths, because a log made elsewhere may have joined the pool without the mark.
    log->m_pooled = true;
    return log;
}

void CombatLogMgr::FreeCombatLog(const std::shared_ptr<CombatLog>& log) {
    auto pooled = std::dynamic_pointer_cast<NetCombatLog>(log);
    if (!pooled) return;
    if (pooled->m_pooled && mTaken > 0) --mTaken;
    pooled->Clear();
    mPool.push_back(std::move(pooled));
}

void CombatLogMgr::Reset() {
    mPool.clear();
    mTaken = 0;
}
