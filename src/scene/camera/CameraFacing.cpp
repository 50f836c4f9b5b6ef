/*
 * Turns objects with the main camera: one class copies its rotation from a transform looked up on
 * the first frame, the other two find the camera anew each frame and do nothing without one.
 */
#include "scene/camera/CameraFacing.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace {
plaf::Transform* MainCameraTransform() {
    plaf::Camera* main = plaf::Camera::Main();
    return main ? &main->GetTransform() : nullptr;
}
} // namespace

void CameraBoard::OnFirstFrame() {
    // A transform assigned beforehand is kept.
    if (!m_mainTrans) m_mainTrans = &GetTransform();
    if (!m_cameraTrans) m_cameraTrans = MainCameraTransform();
}

void CameraBoard::OnFrame() {
    if (++m_nFrame <= 5) return;
    m_nFrame = 0;
    if (m_mainTrans && m_cameraTrans) m_mainTrans->SetLocalRotation(m_cameraTrans->LocalRotation());
}

void CustomBillboard::OnFrame() {
    plaf::Transform* camera = MainCameraTransform();
    if (!camera) return;
    plaf::Transform& own = GetTransform();
    own.SetRotation(plaf::LookRotation(camera->Position() - own.Position(), {0, -1, 0}));
}

void LookAtCamera::OnFrame() {
    plaf::Transform* camera = MainCameraTransform();
    if (!camera) return;
    plaf::Transform& own = GetTransform();
    const plaf::Vector3 c = camera->Position();
    const plaf::Vector3 p = own.Position();
    plaf::Vector3 flat{c.x - p.x, 0, c.z - p.z};
    // With the camera straight above or below, the flattened offset is zero and gives no heading,
    // so the old rotation stays.
    if (flat.SqrMagnitude() == 0) return;
    own.SetRotation(plaf::Multiply(plaf::LookRotation(flat), plaf::Euler(0, 180, 0)));
}
