#include "platform/MathFunctions.h"

#include <algorithm>

namespace plaf {

namespace {
float Dot3(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
} // namespace

Vector3 Math::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                         float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = current - target;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never past the target: land on it and stop.
    if (Dot3(target - current, output - target) > 0) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) * (1.0f / deltaTime) : Vector3{};
    }
    return output;
}

} // namespace plaf
