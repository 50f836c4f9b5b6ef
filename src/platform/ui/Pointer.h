// The pointer as the frame sees it: whether the first button went down or up in this
// frame, and where the pointer is (screen pixels from the bottom left). Injected input
// sets it; an event injected between frames belongs to the next frame. The named input
// follows it: mouse button 0, the mouse position and the axis "Mouse X".
//
// Windows that want the raw pointer (a swipe over their own area, say) listen: every down,
// move, drag (a move while the first button is held) and up is handed to each listener
// whose component is alive, enabled and on an active object, in the order they listened.
#pragma once

#include "platform/Math.h"

namespace plaf {

class Component;

class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual void OnPointerDown(const Vector2& position) = 0;
    virtual void OnPointerMove(const Vector2& position) = 0;
    virtual void OnPointerDrag(const Vector2& position) = 0;
    virtual void OnPointerUp(const Vector2& position) = 0;
};

class Pointer {
public:
    static bool ButtonDownThisFrame();
    static bool ButtonUpThisFrame();
    static Vector2 Position();
    // The first button is down (went down and has not come up since).
    static bool IsHeld();
    // The horizontal distance the pointer moved in this frame, in screen pixels (the input
    // axis "Mouse X" reads it).
    static float MoveXThisFrame();

    // `handler` (a part of `owner`) hears the pointer from now on, until it stops listening
    // or `owner` is destroyed. Listening twice changes nothing.
    static void Listen(Component& owner, UiPointerHandler& handler);
    static void StopListening(const UiPointerHandler& handler);

    // Injection (UiInput): the first button goes down or up at a position, or the pointer moves.
    static void Down(const Vector2& position);
    static void Up(const Vector2& position);
    static void Move(const Vector2& position);
};

} // namespace plaf
