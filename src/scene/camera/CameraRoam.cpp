/*
 * Flies the camera's own transform from keyboard and wheel. Each frame ReadInput first turns the
 * input into a direction, flags and speeds, and OnFrame then applies them scaled by the frame
 * time: move, turn, orbit, then zoom. The orbit and the zoom share m_targetDist, the distance to
 * the point looked at.
 */
#include "scene/camera/CameraRoam.h"

#include "platform/Camera.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "scene/camera/CameraController.h"

namespace {
plaf::Vector3 Flat(plaf::Vector3 v) {
    v.y = 0;
    return v;
}
plaf::Vector3 Normalized(const plaf::Vector3& v) {
    const float m = v.Magnitude();
    return m > 0 ? v * (1 / m) : plaf::Vector3{};
}
} // namespace

void CameraRoam::SetPositonBk(const plaf::Vector3& posbk) {
    m_PostionBk = posbk;
    m_targetDist = posbk.Magnitude();
}

void CameraRoam::OnFirstFrame() {
    plaf::Camera* own = GetGameObject()->GetComponent<plaf::Camera>();
    plaf::Camera* main = plaf::Camera::Main();
    // A camera on this object takes precedence over the main one.
    m_TargetCamera = plaf::Ref<plaf::Camera>(own ? own : main);
    m_cameraCtrl = plaf::Ref<CameraController>(main ? main->GetGameObject()->GetComponent<CameraController>() : nullptr);
    m_MoveSpeed = m_MoveMinSpeed;
}

void CameraRoam::ReadInput() {
    plaf::Transform& own = GetTransform();
    const plaf::Vector3 right = plaf::Rotate(own.Rotation(), {1, 0, 0});
    const float h = plaf::Input::GetAxis("Horizontal");
    const float v = plaf::Input::GetAxis("Vertical");
    // Normalizing keeps diagonal movement as fast as straight movement.
    m_tempVect3 = (h != 0 || v != 0) ? Normalized(Flat(right) * h + Flat(own.Forward()) * v) : plaf::Vector3{};

    m_bTurn = false;
    const struct {
        const char* key;
        plaf::Vector3 axis;
    } turns[] = {{"q", {0, -1, 0}}, {"e", {0, 1, 0}}, {"z", right * -1}, {"c", right}};
    // The first held key in table order wins, so q beats e when both are down.
    for (const auto& t : turns)
        if (plaf::Input::GetKey(t.key)) {
            m_bTurn = true;
            m_TurnVaxis = t.axis;
            break;
        }

    m_bRot = false;
    if (plaf::Input::GetKey("r")) {
        m_bRot = true;
        m_RotDegree = m_RotBaseDegree;
    } else if (plaf::Input::GetKey("t")) {
        m_bRot = true;
        m_RotDegree = -m_RotBaseDegree;
    }
    m_fDeep = plaf::Input::GetAxis("Mouse ScrollWheel");
    if (plaf::Input::GetKey("3")) {
        m_RotBaseDegree += m_RotIntervalDegree;
        // Steps run 30, 40, 50, 60; the next would be 70, above the maximum, and wraps to 30.
        if (m_RotBaseDegree > m_RotMaxDegree) m_RotBaseDegree = m_RotMinDegree;
    }
    if (plaf::Input::GetKey("4")) {
        m_MoveSpeed += m_MoveSpeedInterval;
        if (m_MoveSpeed > m_MoveMaxSpeed) m_MoveSpeed = m_MoveMinSpeed;
    }
}

void CameraRoam::OnFrame() {
    ReadInput();
    plaf::FrameDriver* driver = plaf::FrameDriver::Instance();
    const float dt = driver ? driver->DeltaTime() : 0;
    plaf::Transform& own = GetTransform();
    if (m_tempVect3.SqrMagnitude() > 0) own.SetPosition(own.Position() + m_tempVect3 * (dt * m_MoveSpeed));
    if (m_bTurn) own.SetRotation(plaf::Multiply(plaf::Euler(m_TurnVaxis * (dt * 30)), own.Rotation()));
    if (m_bRot) {
        // Degrees per second become degrees for this frame: 30 at 0.02 seconds is 0.6. ReadInput
        // sets the value afresh while the key is held, so the scaling does not build up.
        m_RotDegree *= dt;
        if (!m_bAnchor) {
            // The pivot lies m_targetDist ahead along the view; with no positive distance the
            // camera turns on the spot.
            const plaf::Vector3 pivot = m_targetDist > 0 ? own.Position() + own.Forward() * m_targetDist : own.Position();
            const plaf::Quaternion turn = plaf::Euler(0, m_RotDegree, 0);
            own.SetPosition(pivot + plaf::Rotate(turn, own.Position() - pivot));
            own.SetRotation(plaf::Multiply(turn, own.Rotation()));
        }
    }
    if (m_fDeep != 0) {
        const plaf::Vector3 step = own.Forward() * (m_fDeep * 100 * dt);
        own.SetPosition(own.Position() + step);
        // Moving forward shortens the distance and moving back lengthens it, so the pivot stays at
        // the same place: a step of 0.2 forward takes 3 to 2.8.
        m_targetDist += m_fDeep < 0 ? step.Magnitude() : -step.Magnitude();
    }
}
