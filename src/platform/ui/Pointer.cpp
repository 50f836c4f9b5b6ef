#include "platform/ui/Pointer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ObjectRef.h"

namespace plaf {

namespace {
// A frame of one driver.
struct FrameStamp {
    uint64_t driver = 0;
    int64_t frame = -1;
    bool operator==(const FrameStamp&) const = default;
};

struct Listener {
    Ref<Component> owner;
    UiPointerHandler* handler = nullptr;
};

struct PointerState {
    FrameStamp down;
    FrameStamp up;
    Vector2 position{};
    bool held = false;
    std::vector<Listener> listeners;
};

PointerState& State() {
    static PointerState state;
    return state;
}

// The frame an event injected now belongs to.
FrameStamp EventFrame() {
    FrameDriver* driver = FrameDriver::Instance();
    if (!driver) return {};
    return {driver->Serial(), driver->InFrame() ? driver->FrameCount() : driver->FrameCount() + 1};
}

FrameStamp CurrentFrame() {
    FrameDriver* driver = FrameDriver::Instance();
    return driver ? FrameStamp{driver->Serial(), driver->FrameCount()} : FrameStamp{0, -2};
}
// Hands one event to every listener that can hear it; dead ones are forgotten first. A
// listener added by a handler hears the next event.
template <class Call> void Deliver(Call call) {
    auto& listeners = State().listeners;
    std::erase_if(listeners, [](const Listener& l) { return !l.owner; });
    const std::vector<Listener> now = listeners;
    for (const Listener& l : now) {
        Component* owner = l.owner.Get();
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        call(*l.handler);
    }
}
} // namespace

bool Pointer::IsHeld() { return State().held; }

void Pointer::Listen(Component& owner, UiPointerHandler& handler) {
    auto& listeners = State().listeners;
    if (std::any_of(listeners.begin(), listeners.end(), [&](const Listener& l) { return l.handler == &handler && l.owner; }))
        return;
    listeners.push_back({Ref<Component>(&owner), &handler});
}

void Pointer::StopListening(const UiPointerHandler& handler) {
    std::erase_if(State().listeners, [&](const Listener& l) { return l.handler == &handler; });
}

bool Pointer::ButtonDownThisFrame() { return State().down == CurrentFrame(); }
bool Pointer::ButtonUpThisFrame() { return State().up == CurrentFrame(); }
Vector2 Pointer::Position() { return State().position; }

void Pointer::Down(const Vector2& position) {
    State().position = position;
    State().down = EventFrame();
    State().held = true;
    Deliver([&](UiPointerHandler& h) { h.OnPointerDown(position); });
}

void Pointer::Up(const Vector2& position) {
    State().position = position;
    State().up = EventFrame();
    State().held = false;
    Deliver([&](UiPointerHandler& h) { h.OnPointerUp(position); });
}

void Pointer::Move(const Vector2& position) {
    State().position = position;
    if (State().held)
        Deliver([&](UiPointerHandler& h) { h.OnPointerDrag(position); });
    else
        Deliver([&](UiPointerHandler& h) { h.OnPointerMove(position); });
}

} // namespace plaf
