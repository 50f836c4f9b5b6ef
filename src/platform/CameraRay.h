// Rays from a perspective camera through a screen point: the inverse of the camera's
// viewport projection (Camera.h), starting at the camera's position.
#pragma once

#include "platform/Math.h"

namespace plaf {

class Camera;

struct Ray {
    Vector3 origin{};
    Vector3 direction{};  // unit length
};

// The screen point (pixels from the bottom left, the device's screen) as a viewport point.
Vector3 ScreenToViewportPoint(const Vector3& screen);
Ray ViewportPointToRay(const Camera& camera, const Vector3& viewport);
Ray ScreenPointToRay(const Camera& camera, const Vector3& screen);

} // namespace plaf
