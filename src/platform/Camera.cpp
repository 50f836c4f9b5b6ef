#include "platform/Camera.h"

#include <cmath>

#include "platform/DeviceInfo.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace plaf {

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const DeviceInfo& device = DeviceInfo::Current();
    Vector3 scale = GetTransform().LossyScale();
    Vector3 centre = GetTransform().Position();
    return {centre.x + (screen.x - device.screenWidth * 0.5f) * scale.x,
            centre.y + (screen.y - device.screenHeight * 0.5f) * scale.y, screen.z};
}

namespace {

Camera* FirstMainCamera(const GameObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    for (Camera* camera : object.GetComponents<Camera>())
        if (camera->isMainCamera && camera->IsActiveAndEnabled()) return camera;
    for (size_t i = 0; i < object.ChildCount(); ++i)
        if (Camera* camera = FirstMainCamera(*object.Child(i))) return camera;
    return nullptr;
}

} // namespace

Camera* Camera::Main() {
    const FrameDriver* driver = FrameDriver::Instance();
    if (!driver) return nullptr;
    for (size_t i = 0; i < driver->RootCount(); ++i)
        if (Camera* camera = FirstMainCamera(*driver->Root(i))) return camera;
    return nullptr;
}

namespace {

// The point in the camera's own axes (translation and rotation only).
Vector3 ToCameraSpace(const Transform& transform, const Vector3& world) {
    return Rotate(Inverse(transform.Rotation()), world - transform.Position());
}

} // namespace

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    if (orthographic) {
        Vector3 screen = WorldToScreenPoint(world);
        const DeviceInfo& device = DeviceInfo::Current();
        return {screen.x / static_cast<float>(device.screenWidth), screen.y / static_cast<float>(device.screenHeight),
                screen.z};
    }
    const DeviceInfo& device = DeviceInfo::Current();
    Vector3 c = ToCameraSpace(GetTransform(), world);
    if (std::fabs(c.z) < 1e-6f) return {0.5f, 0.5f, c.z};
    const float tanHalf = std::tan(fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
    const float aspect = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    return {0.5f + c.x / (2 * c.z * tanHalf * aspect), 0.5f + c.y / (2 * c.z * tanHalf), c.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const DeviceInfo& device = DeviceInfo::Current();
    if (orthographic) {
        Vector3 scale = GetTransform().LossyScale();
        Vector3 centre = GetTransform().Position();
        float depth = ToCameraSpace(GetTransform(), world).z;
        return {(world.x - centre.x) / (scale.x == 0 ? 1 : scale.x) + device.screenWidth * 0.5f,
                (world.y - centre.y) / (scale.y == 0 ? 1 : scale.y) + device.screenHeight * 0.5f, depth};
    }
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const DeviceInfo& device = DeviceInfo::Current();
    return {viewport.x * static_cast<float>(device.screenWidth), viewport.y * static_cast<float>(device.screenHeight),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const DeviceInfo& device = DeviceInfo::Current();
    const float w = device.screenWidth > 0 ? static_cast<float>(device.screenWidth) : 1.0f;
    const float h = device.screenHeight > 0 ? static_cast<float>(device.screenHeight) : 1.0f;
    return {screen.x / w, screen.y / h, screen.z};
}

} // namespace plaf
