#include "platform/Camera.h"

#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"

namespace plaf {

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const DeviceInfo& device = DeviceInfo::Current();
    Vector3 scale = GetTransform().LossyScale();
    Vector3 centre = GetTransform().Position();
    return {centre.x + (screen.x - device.screenWidth * 0.5f) * scale.x,
            centre.y + (screen.y - device.screenHeight * 0.5f) * scale.y, screen.z};
}

} // namespace plaf
