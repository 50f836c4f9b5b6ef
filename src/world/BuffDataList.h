// The buff records of a unit as the interface shows them, owned by its unit controller.
// This plain list keeps the entries and their expiry; the combat subsystem puts its own in
// through UnitControllerHooks::MakeBuffDataList.
#pragma once

#include <cstdint>
#include <vector>

#include "world/WorldHooks.h"

class BuffDataList {
public:
    virtual ~BuffDataList() = default;
    // An empty list.
    virtual void Init() { m_entries.clear(); }
    // Advances the shown remaining times by `updateTime` seconds.
    virtual void Update(float updateTime) { (void)updateTime; }
    // The expiry (ms since start-up) of the entries of spell `spellId`.
    virtual void updateDuration(uint32_t spellId, uint64_t expireAppTime) {
        for (WaitingAuraBuff& entry : m_entries)
            if (entry.spellId == spellId) entry.endTime = expireAppTime;
    }
    virtual void addItem(const WaitingAuraBuff& entry) { m_entries.push_back(entry); }
    const std::vector<WaitingAuraBuff>& Entries() const { return m_entries; }

protected:
    std::vector<WaitingAuraBuff> m_entries;
};
