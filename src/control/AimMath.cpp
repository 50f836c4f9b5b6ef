/*
 * Derives the angle between two rotations from the dot product of their quaternions, which must be
 * of unit length.
 */
#include "control/AimMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aim {

float Angle(const plaf::Quaternion& a, const plaf::Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence fabs. The min keeps a rounded
    // 1.0000001 from making acos return NaN.
    const double dot = std::min(1.0, std::fabs(double(a.x) * b.x + double(a.y) * b.y + double(a.z) * b.z + double(a.w) * b.w));
    return static_cast<float>(std::acos(dot) * 2 * 180 / std::numbers::pi);
}

} // namespace aim
