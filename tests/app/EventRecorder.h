// An event bus for one test that keeps every event it delivers.
#pragma once

#include <cstddef>
#include <vector>

#include "app/MPEventManager.h"

namespace apptest {

class EventRecorder {
public:
    EventRecorder() {
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { delivered.push_back(e); });
    }

    // Runs one delivery pass and returns the events it delivered.
    std::vector<MPEventArgs> Deliver() {
        delivered.clear();
        bus.Update();
        return delivered;
    }
    // Delivers and counts the events of `type`.
    size_t CountOf(MPETypes type) {
        size_t n = 0;
        for (const MPEventArgs& e : Deliver()) n += e.Type == type;
        return n;
    }

    MPEventManager bus;

private:
    std::vector<MPEventArgs> delivered;
};

} // namespace apptest
