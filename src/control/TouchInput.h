// The local player's touch input, owned by its controller. The touch code fills it (joystick,
// camera rotation, pinch and taps delivered by name to the player's object); until then it
// counts its steps and records resets and the release. Main thread only.
#pragma once

#include "platform/Math.h"

class TouchInput {
public:
    void Update() { ++updates; }
    // Ends the movement touch.
    void ResetInput() {
        m_bCanMove = false;
        ++resets;
    }
    void Destroy() { destroyed = true; }
    // Switches the touch input on or off (the guides' input lock).
    void Enable(bool enable) { enabled = enable; }

    plaf::Vector2 MouseMoveRegion{0.25f, 1.0f};
    bool m_bCanMove = false;  // a movement touch is active
    int updates = 0;
    int resets = 0;
    bool destroyed = false;
    bool enabled = true;
};
