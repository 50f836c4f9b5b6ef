// The engine's math helpers beyond the value types.
#pragma once

#include "platform/Math.h"

namespace plaf {

struct Math {
    // Moves `current` towards `target` like a critically damped spring: omega = 2 /
    // smoothTime (smoothTime at least 0.0001), e^(-omega dt) taken as 1 / (1 + x + 0.48 x^2 +
    // 0.235 x^3) with x = omega dt; no speed limit. `velocity` carries the spring's state
    // between calls. The result never passes the target.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime);
};

} // namespace plaf
