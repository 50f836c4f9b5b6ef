// Helpers of the engine's frame code: clamp, lerp and the critically damped spring.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace plaf::Mathf {

inline float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
inline float Clamp01(float v) { return Clamp(v, 0, 1); }
// `t` clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

namespace detail {
struct SpringStep {
    float omega; // the spring's stiffness, 2 / smooth time
    float decay; // its damping over one time step
};
inline SpringStep Spring(float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * deltaTime;
    return {omega, 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x)};
}
} // namespace detail

// Moves `current` towards `target` as a critically damped spring reaching it in about
// `smoothTime` seconds; `velocity` carries the spring's state between calls. No speed limit.
// A smooth time below 0.0001 counts as 0.0001; a zero time step leaves everything as it is.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    const auto [omega, e] = detail::Spring(smoothTime, deltaTime);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = deltaTime > 0 ? (out - target) / deltaTime : 0;
    }
    return out;
}

// The same spring for a vector (one spring along the way to the target, so the result never
// passes it).
inline Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                          float deltaTime) {
    if (deltaTime <= 0) return current;
    const auto [omega, e] = detail::Spring(smoothTime, deltaTime);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vector3 out = target + (change + temp) * e;
    const Vector3 toTarget = target - current, past = out - target;
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        out = target;
        velocity = {};
    }
    return out;
}

} // namespace plaf::Mathf
