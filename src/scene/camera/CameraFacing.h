// Objects that turn towards the camera: every sixth frame to the camera's rotation, with the
// forward axis at the camera, or upright with the front to the camera.
#pragma once

#include <cstdint>

#include "platform/Component.h"

namespace plaf {
class Transform;
}

class CameraBoard : public plaf::Component {
public:
    plaf::Transform* m_mainTrans = nullptr;
    plaf::Transform* m_cameraTrans = nullptr;
    int32_t m_nFrame = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

class CustomBillboard : public plaf::Component {
protected:
    void OnFrame() override;
};

class LookAtCamera : public plaf::Component {
protected:
    void OnFrame() override;
};
