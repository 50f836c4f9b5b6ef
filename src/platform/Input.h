// Headless stand-in for the engine's named input: axes by name, keys held this frame by
// name, and the primary pointer (held, screen position). Nothing feeds it but the game's
// test tools, tests and the injected pointer (platform/ui/Pointer.h). Main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace plaf {

class Input {
public:
    // The pointer's horizontal move in this frame (screen pixels), fed by the pointer.
    static constexpr std::string_view kMouseX = "Mouse X";
    // An axis's value this frame; 0 for an axis never set ("Mouse X": the pointer's move).
    static float GetAxis(std::string_view name);
    static void SetAxis(std::string_view name, float value);
    // Whether the key is held this frame.
    static bool GetKey(std::string_view name);
    static void SetKey(std::string_view name, bool held);
    static bool GetMouseButton(int button);
    static void SetMouseButton(int button, bool held);
    static Vector3 MousePosition();
    static void SetMousePosition(const Vector3& position);
    // The touches of this frame, in the device's order.
    enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
    struct Touch {
        int fingerId = 0;
        Vector3 position{};  // screen pixels from the bottom left, z 0
        TouchPhase phase = TouchPhase::Began;
    };
    static int TouchCount();
    // Touch `index` (0 to TouchCount() - 1); a default touch outside.
    static Touch GetTouch(int index);
    static void SetTouches(std::vector<Touch> touches);
    // Back to no input at all (tests).
    static void Reset();
};

} // namespace plaf
