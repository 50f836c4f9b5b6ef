// The small vector and rotation arithmetic of aiming: flat directions on the ground plane
// and the angle between two rotations.
#pragma once

#include "platform/Math.h"

namespace aim {

// `v` without its height.
inline plaf::Vector3 Flat(const plaf::Vector3& v) { return {v.x, 0, v.z}; }
// The angle in degrees between two rotations (0 to 180).
float Angle(const plaf::Quaternion& a, const plaf::Quaternion& b);

} // namespace aim
