/*
 * Keeps one shared pointer state, stamps injected events with the frame they belong to and passes
 * them to listeners. Down, Up and Move each update the state first, then the named input, then
 * call the handlers, so a handler that queries either one sees the event it is being told about.
 * The per-frame queries compare a stored stamp with the current frame, so nothing has to be reset
 * when a frame ends.
 */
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
    // The serial is part of the stamp so that equal frame numbers of two drivers do not match.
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

PointerState& SharedPointerState() {
    static PointerState state;
    return state;
}

// The frame an event injected now belongs to.
FrameStamp EventFrame() {
    FrameDriver* driver = FrameDriver::Instance();
    if (!driver) return {};
    // An event injected between frames 7 and 8 is stamped 8, so it matches once the driver's count
    // reaches 8.
    return {driver->Serial(), driver->InFrame() ? driver->FrameCount() : driver->FrameCount() + 1};
}

FrameStamp PointerCurrentFrame() {
    FrameDriver* driver = FrameDriver::Instance();
    // Without a driver the frame is -2, which differs from the -1 that EventFrame and a fresh
    // stamp hold, so the per-frame queries answer false or 0.
    return driver ? FrameStamp{driver->Serial(), driver->FrameCount()} : FrameStamp{0, -2};
}
// Hands one event to every listener that can hear it; dead ones are forgotten first. A
// listener added by a handler hears the next event.
template <class Call> void Deliver(Call call) {
    auto& listeners = SharedPointerState().listeners;
    std::erase_if(listeners, [](const Listener& l) { return !l.owner; });
    // Handlers may start or stop listening during delivery, which would invalidate iterators into
    // the shared list, so the loop runs over a copy.
    const std::vector<Listener> now = listeners;
    for (const Listener& l : now) {
        Component* owner = l.owner.Get();
        // Checked per listener, since an earlier handler may have destroyed or disabled this
        // owner.
        if (!owner || !owner->IsActiveAndEnabled()) continue;
        call(*l.handler);
    }
}
} // namespace

namespace {
// The pointer's position and first button as the named input sees them.
void FeedInput(const Vector2& position) {
    Input::SetMousePosition({position.x, position.y, 0});
    Input::SetMouseButton(0, SharedPointerState().held);
}
} // namespace

bool Pointer::IsHeld() { return SharedPointerState().held; }

float Pointer::MoveXThisFrame() { return SharedPointerState().moved == PointerCurrentFrame() ? SharedPointerState().moveX : 0.0f; }

void Pointer::Listen(Component& owner, UiPointerHandler& handler) {
    auto& listeners = SharedPointerState().listeners;
    // An entry whose owner is dead does not count as listening, so a new handler at the same
    // address can still register.
    if (std::any_of(listeners.begin(), listeners.end(), [&](const Listener& l) { return l.handler == &handler && l.owner; }))
        return;
    listeners.push_back({Ref<Component>(&owner), &handler});
}

void Pointer::StopListening(const UiPointerHandler& handler) {
    std::erase_if(SharedPointerState().listeners, [&](const Listener& l) { return l.handler == &handler; });
}

bool Pointer::ButtonDownThisFrame() { return SharedPointerState().down == PointerCurrentFrame(); }
bool Pointer::ButtonUpThisFrame() { return SharedPointerState().up == PointerCurrentFrame(); }
Vector2 Pointer::Position() { return SharedPointerState().position; }

void Pointer::Down(const Vector2& position) {
    SharedPointerState().position = position;
    SharedPointerState().down = EventFrame();
    SharedPointerState().held = true;
    FeedInput(position);
    Deliver([&](UiPointerHandler& h) { h.OnPointerDown(position); });
}

void Pointer::Up(const Vector2& position) {
    SharedPointerState().position = position;
    SharedPointerState().up = EventFrame();
    SharedPointerState().held = false;
    FeedInput(position);
    Deliver([&](UiPointerHandler& h) { h.OnPointerUp(position); });
}

void Pointer::Move(const Vector2& position) {
    const FrameStamp frame = EventFrame();
    // Moves within one frame add up: from x 100 to 110 and then 105 gives 10 - 5 = 5. The first
    // move of another frame starts again from 0.
    if (!(SharedPointerState().moved == frame)) SharedPointerState().moveX = 0;
    // Needs the old position, so it must run before the position is overwritten below.
    SharedPointerState().moveX += position.x - SharedPointerState().position.x;
    SharedPointerState().moved = frame;
    SharedPointerState().position = position;
    FeedInput(position);
    if (SharedPointerState().held)
        Deliver([&](UiPointerHandler& h) { h.OnPointerDrag(position); });
    else
        Deliver([&](UiPointerHandler& h) { h.OnPointerMove(position); });
}

} // namespace plaf
