#include "platform/ui/Pointer.h"

#include <cstdint>

#include "platform/FrameDriver.h"

namespace plaf {

namespace {
struct PointerState {
    int64_t downFrame = -1;
    int64_t upFrame = -1;
    Vector2 position{};
};

PointerState& State() {
    static PointerState state;
    return state;
}

// The frame an event injected now belongs to.
int64_t EventFrame() {
    FrameDriver* driver = FrameDriver::Instance();
    if (!driver) return 0;
    return driver->InFrame() ? driver->FrameCount() : driver->FrameCount() + 1;
}

int64_t CurrentFrame() {
    FrameDriver* driver = FrameDriver::Instance();
    return driver ? driver->FrameCount() : 0;
}
} // namespace

bool Pointer::ButtonDownThisFrame() { return State().downFrame == CurrentFrame(); }
bool Pointer::ButtonUpThisFrame() { return State().upFrame == CurrentFrame(); }
Vector2 Pointer::Position() { return State().position; }

void Pointer::Down(const Vector2& position) {
    State().position = position;
    State().downFrame = EventFrame();
}

void Pointer::Up(const Vector2& position) {
    State().position = position;
    State().upFrame = EventFrame();
}

void Pointer::Move(const Vector2& position) { State().position = position; }

} // namespace plaf
