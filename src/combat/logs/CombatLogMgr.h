// The pool of the server's health reports. A shown log comes back one frame after it was
// shown (HealthHooks::FreeCombatLog, filled by the combat module); a log that is not shown is
// given back by its handler.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "combat/logs/NetCombatLog.h"

class CombatLogMgr {
public:
    static CombatLogMgr& Instance();

    // A log from the pool; a new one when the pool is empty.
    std::shared_ptr<NetCombatLog> GetCombatLog();
    // Clears the log and keeps it for the next GetCombatLog (also a log made outside the pool);
    // logs of another kind are dropped.
    void FreeCombatLog(const std::shared_ptr<CombatLog>& log);

    size_t PoolSize() const { return mPool.size(); }
    size_t Taken() const { return mTaken; }
    // Empties the pool and the count (tests).
    void Reset();

private:
    std::vector<std::shared_ptr<NetCombatLog>> mPool;
    size_t mTaken = 0;  // logs handed out and not given back
};
