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

inline float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// The unit vector along `v`; zero for a (nearly) zero vector.
inline Vector3 Normalized(const Vector3& v) {
    const float m = v.Magnitude();
    return m > 1e-5f ? v * (1 / m) : Vector3{};
}

// Turns `current` toward `target` by at most `maxRadiansDelta` and moves its length toward
// the target's by at most `maxMagnitudeDelta` (the engine's rotate-towards for vectors). When
// either is zero the result moves linearly toward the target by at most `maxMagnitudeDelta`.
inline Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float lenA = current.Magnitude(), lenB = target.Magnitude();
    const auto towards = [](float from, float to, float step) {
        return std::fabs(to - from) <= step ? to : from + (to > from ? step : -step);
    };
    if (lenA <= 1e-5f || lenB <= 1e-5f) {
        const Vector3 delta = target - current;
        const float d = delta.Magnitude();
        return d <= maxMagnitudeDelta || d == 0 ? target : current + delta * (maxMagnitudeDelta / d);
    }
    const Vector3 a = current * (1 / lenA), b = target * (1 / lenB);
    const float cosAngle = Clamp(Dot(a, b), -1, 1);
    const float angle = std::acos(cosAngle);
    const float newLength = towards(lenA, lenB, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return b * newLength;
    // The plane of the turn; for opposite vectors any axis across `a`.
    Vector3 axis = Cross(a, b);
    if (axis.SqrMagnitude() < 1e-10f) axis = Cross(a, std::fabs(a.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0});
    axis = Normalized(axis);
    const Vector3 ortho = Cross(axis, a);
    const float turn = std::max(0.0f, maxRadiansDelta);
    return (a * std::cos(turn) + ortho * std::sin(turn)) * newLength;
}

// `v` reflected about the plane of `normal` (a unit vector).
inline Vector3 Reflect(const Vector3& v, const Vector3& normal) { return v - normal * (2 * Dot(v, normal)); }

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
// One step of the spring from `current` towards `target` (`velocity` updated), before the
// overshoot test; for a float or a vector.
template <class T> T SpringToward(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime) {
    const auto [omega, e] = Spring(smoothTime, deltaTime);
    const T change = current - target;
    const T temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    return target + (change + temp) * e;
}
} // namespace detail

// Moves `current` towards `target` as a critically damped spring reaching it in about
// `smoothTime` seconds; `velocity` carries the spring's state between calls. No speed limit.
// A smooth time below 0.0001 counts as 0.0001; a zero time step leaves everything as it is.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return current;
    float out = detail::SpringToward(current, target, velocity, smoothTime, deltaTime);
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
    Vector3 out = detail::SpringToward(current, target, velocity, smoothTime, deltaTime);
    const Vector3 toTarget = target - current, past = out - target;
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        out = target;
        velocity = {};
    }
    return out;
}

} // namespace plaf::Mathf
