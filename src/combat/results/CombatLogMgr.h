// The pool of combat records. The root fills it with 50 records when it starts; a record
// goes back one frame after its health component presented it (HealthHooks::FreeCombatLog),
// and a handler gives back a record that it does not present. Heals, mana gains, resists and
// shield losses are presented on records made outside the pool, which are given back too:
// the pool keeps at most kMaxFreeRecords free records and lets go of any more.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_set>

#include "world/CombatLog.h"

class CombatLogMgr {
public:
    static CombatLogMgr& Instance();

    static constexpr size_t kInitialRecords = 50;
    // Free records kept: more than a crowded frame's results, so the pool still saves the
    // making of records, but no more, so a long fight does not grow it.
    static constexpr size_t kMaxFreeRecords = 256;

    // Queues kInitialRecords empty records.
    void InitCombatLogQueue();
    // The oldest free record; a new one first when none is free.
    std::shared_ptr<CombatLog> GetCombatLog();
    // Clears the record and queues it; any record is accepted, also one made outside the pool.
    // With kMaxFreeRecords already free it is only cleared and let go.
    void FreeCombatLog(const std::shared_ptr<CombatLog>& log);

    size_t PoolSize() const { return mCombatLogs.size(); }
    // Records handed out by GetCombatLog and not given back yet.
    size_t Taken() const { return mTaken.size(); }
    // Empties the pool and forgets the records handed out (tests).
    void Reset();

private:
    std::deque<std::shared_ptr<CombatLog>> mCombatLogs;
    std::unordered_set<const CombatLog*> mTaken;
};
