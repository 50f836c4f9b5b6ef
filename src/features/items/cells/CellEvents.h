// A cell's handler on the event bus: taken in Awake once there is a bus, dropped when the
// cell goes. The handler reaches the cell only while it exists.
#pragma once

#include <functional>

#include "platform/ObjectRef.h"

class MPEventArgs;

namespace CellEvents {

// Adds `handler` for every kind of event under `owner`; false without a bus.
bool Subscribe(const void* owner, std::function<void(const MPEventArgs&)> handler);
// Removes the handlers of `owner` when it took one.
void Drop(const void* owner, bool subscribed);

// `cell.*handler` gets every event, from the first call with a bus on (`subscribed` says so).
template <class Cell> void Listen(Cell& cell, bool& subscribed, void (Cell::*handler)(const MPEventArgs&)) {
    if (subscribed) return;
    subscribed = Subscribe(&cell, [ref = plaf::Ref<Cell>(&cell), handler](const MPEventArgs& args) {
        if (Cell* alive = ref.Get()) (alive->*handler)(args);
    });
}

} // namespace CellEvents
