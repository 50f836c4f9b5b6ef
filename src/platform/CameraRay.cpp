/*
 * Turns a screen pixel into a world-space ray: dividing by the device's screen size gives a
 * viewport point, which is scaled to the camera's view at depth 1 and rotated by the camera.
 */
#include "platform/CameraRay.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "platform/Transform.h"

namespace plaf {

Vector3 ScreenToViewportPoint(const Vector3& screen) {
    const DeviceInfo& device = DeviceInfo::Current();
    const float w = device.screenWidth > 0 ? static_cast<float>(device.screenWidth) : 1;
    const float h = device.screenHeight > 0 ? static_cast<float>(device.screenHeight) : 1;
    return {screen.x / w, screen.y / h, screen.z};
}

Ray ViewportPointToRay(const Camera& camera, const Vector3& viewport) {
    const DeviceInfo& device = DeviceInfo::Current();
    const float tanHalf = std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    const float aspect = device.screenHeight > 0 ? static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight) : 1;
    // The viewport centre (0.5, 0.5) gives (0, 0, 1), straight ahead. With a 90 degree field of
    // view and aspect 2, the right edge gives x = 0.5 * 2 * 1 * 2 = 2.
    const Vector3 local{(viewport.x - 0.5f) * 2 * tanHalf * aspect, (viewport.y - 0.5f) * 2 * tanHalf, 1};
    const Transform& t = camera.GetTransform();
    Vector3 d = Rotate(t.Rotation(), local);
    const float m = d.Magnitude();
    return {t.Position(), m > 0 ? d * (1 / m) : Vector3{0, 0, 1}};
}

Ray ScreenPointToRay(const Camera& camera, const Vector3& screen) {
    return ViewportPointToRay(camera, ScreenToViewportPoint(screen));
}

} // namespace plaf
