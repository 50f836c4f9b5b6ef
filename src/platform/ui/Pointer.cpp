#include "platform/ui/Pointer.h"

#include <cstdint>

#include "platform/FrameDriver.h"

namespace plaf {

namespace {
// A frame of one driver.
struct FrameStamp {
    uint64_t driver = 0;
    int64_t frame = -1;
    bool operator==(const FrameStamp&) const = default;
};

struct PointerState {
    FrameStamp down;
    FrameStamp up;
    Vector2 position{};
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
} // namespace

bool Pointer::ButtonDownThisFrame() { return State().down == CurrentFrame(); }
bool Pointer::ButtonUpThisFrame() { return State().up == CurrentFrame(); }
Vector2 Pointer::Position() { return State().position; }

void Pointer::Down(const Vector2& position) {
    State().position = position;
    State().down = EventFrame();
}

void Pointer::Up(const Vector2& position) {
    State().position = position;
    State().up = EventFrame();
}

void Pointer::Move(const Vector2& position) { State().position = position; }

} // namespace plaf
