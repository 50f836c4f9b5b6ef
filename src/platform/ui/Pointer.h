// The pointer as the frame sees it: whether the first button went down or up in this
// frame, and where the pointer is (screen pixels from the bottom left). Injected input
// sets it; an event injected between frames belongs to the next frame.
#pragma once

#include "platform/Math.h"

namespace plaf {

class Pointer {
public:
    static bool ButtonDownThisFrame();
    static bool ButtonUpThisFrame();
    static Vector2 Position();

    // Injection (UiInput): the first button goes down or up at a position, or the pointer moves.
    static void Down(const Vector2& position);
    static void Up(const Vector2& position);
    static void Move(const Vector2& position);
};

} // namespace plaf
