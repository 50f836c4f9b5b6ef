// Raising an event of the local player's features on the event bus, when one exists.
#pragma once

#include <any>
#include <cstdint>
#include <utility>
#include <vector>

#include "app/MPEventManager.h"

namespace heroevents {

// Type only: queued at most once until it is delivered.
inline void Raise(MPETypes type) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(type);
}

inline void Raise(MPETypes type, uint64_t uid, std::vector<std::any> params = {}) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(type, uid, std::move(params));
}

} // namespace heroevents
