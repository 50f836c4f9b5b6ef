#include "platform/ui/Pointer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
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
    FrameStamp moved;
    float moveX = 0;  // in the frame `moved`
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

namespace {
// The pointer's position and first button as the named input sees them.
void FeedInput(const Vector2& position) {
    Input::SetMousePosition({position.x, position.y, 0});
    Input::SetMouseButton(0, State().held);
}
} // namespace

bool Pointer::IsHeld() { return State().held; }

float Pointer::MoveXThisFrame() { return State().moved == CurrentFrame() ? State().moveX : 0.0f; }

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
    FeedInput(position);
    Deliver([&](UiPointerHandler& h) { h.OnPointerDown(position); });
}

void Pointer::Up(const Vector2& position) {
    State().position = position;
    State().up = EventFrame();
    State().held = false;
    FeedInput(position);
    Deliver([&](UiPointerHandler& h) { h.OnPointerUp(position); });
}

void Pointer::Move(const Vector2& position) {
    const FrameStamp frame = EventFrame();
    if (!(State().moved == frame)) State().moveX = 0;
    State().moveX += position.x - State().position.x;
    State().moved = frame;
    State().position = position;
    FeedInput(position);
    if (State().held)
        Deliver([&](UiPointerHandler& h) { h.OnPointerDrag(position); });
    else
        Deliver([&](UiPointerHandler& h) { h.OnPointerMove(position); });
}

} // namespace plaf
