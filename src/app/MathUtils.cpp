/*
 * Turns and compares directions by x and z alone, ignoring y.
 */
#include "app/MathUtils.h"

#include <cmath>

void vector3f::rotateXZBy(float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // Both results are computed before either is stored, because each needs the old x and z.
    const float nx = x * c - z * s;
    const float nz = x * s + z * c;
    x = nx;
    z = nz;
}

float MathUtils::Calc2DIncludedAngle(const vector3f& a, const vector3f& b) {
    if (!a.Has2DAngle() || !b.Has2DAngle()) return 0.0f;
    const float cross = a.x * b.z - a.z * b.x;
    const float dot = a.x * b.x + a.z * b.z;
    return std::atan2(cross, dot);
}
