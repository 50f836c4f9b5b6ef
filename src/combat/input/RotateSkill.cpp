#include "combat/input/RotateSkill.h"

#include <cmath>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace {

float ScreenOf(const plaf::Camera* camera, const plaf::Ref<plaf::GameObject>& marker, bool vertical) {
    const plaf::GameObject* o = marker.Get();
    if (!camera || !o) return 0;
    const plaf::Vector3 screen = camera->WorldToScreenPoint(o->GetTransform().Position());
    return vertical ? screen.y : screen.x;
}

} // namespace

bool RotateSkill::IsCanDrag(const plaf::Vector2& pos) const {
    return m_Left < pos.x && pos.x < m_Right && m_Bottom < pos.y && pos.y < m_Top;
}

void RotateSkill::OnEnabled() { plaf::Pointer::Listen(*this, *this); }
void RotateSkill::OnDisabled() { plaf::Pointer::StopListening(*this); }

void RotateSkill::OnFirstFrame() {
    if (plaf::GameObject* cameraObject = plaf::GameObject::Find("UICamera"))
        m_Camera = plaf::Ref<plaf::Camera>(cameraObject->GetComponent<plaf::Camera>());
    const plaf::Camera* camera = m_Camera.Get();
    m_Top = ScreenOf(camera, Top, true);
    m_Bottom = ScreenOf(camera, Bottom, true);
    m_Left = ScreenOf(camera, Left, false);
    m_Right = ScreenOf(camera, Right, false);
}

void RotateSkill::OnPointerDown(const plaf::Vector2& position) {
    if (!m_IsRotate) m_StartPos = position;
}

void RotateSkill::OnPointerMove(const plaf::Vector2& position) { Track(position); }
void RotateSkill::OnPointerDrag(const plaf::Vector2& position) { Track(position); }

void RotateSkill::Track(const plaf::Vector2& position) {
    if (m_IsRotate || !IsCanDrag(m_StartPos)) return;
    m_EndPos = position;
    const float dx = m_EndPos.x - m_StartPos.x, dy = m_EndPos.y - m_StartPos.y;
    if (std::sqrt(dx * dx + dy * dy) > kSwipeDistance) m_IsRotate = true;
}

void RotateSkill::OnFrame() {
    if (m_IsRotate) Turn();
}

void RotateSkill::Turn() {
    if (m_EndPos.x != m_StartPos.x && m_EndPos.y != m_StartPos.y) {
        const float dx = m_EndPos.x - m_StartPos.x, dy = m_EndPos.y - m_StartPos.y;
        const bool backwards = (dx > 0 && dy > 0) || (dy > 0 && dy > std::fabs(dx)) || (dx > 0 && dx > std::fabs(dy));
        m_Dir = backwards ? -1 : 1;
        m_StartPos = m_EndPos;
    }
    plaf::GameObject* wheel = m_Parent.Get();
    if (!wheel) {
        m_IsRotate = false;
        return;
    }
    plaf::Transform& t = wheel->GetTransform();
    t.SetLocalRotation(plaf::Multiply(t.LocalRotation(), plaf::Euler(0, 0, static_cast<float>(m_Dir) * kStepDegrees)));
    const plaf::Quaternion turned = t.Rotation();
    if (turned.z <= 0) {
        t.SetRotation(plaf::Quaternion{});
        m_IsRotate = false;
        m_Dir = 0;
    } else if (plaf::EulerAngles(turned).z >= kTurnedDegrees) {
        plaf::Vector3 euler = plaf::EulerAngles(turned);
        euler.z = kTurnedDegrees;
        t.SetRotation(plaf::Euler(euler));
        m_IsRotate = false;
    }
    // The buttons keep (nearly) upright in the world: a turn by the quaternion's z, read as
    // degrees, is under one degree.
    const float upright = t.Rotation().z;
    for (size_t i = 0; i < wheel->ChildCount(); ++i)
        if (plaf::GameObject* child = wheel->Child(i)) child->GetTransform().SetRotation(plaf::Euler(0, 0, upright));
}
