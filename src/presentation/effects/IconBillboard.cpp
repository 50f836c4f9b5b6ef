/*
 * Picks the object to face once, before the first frame, then turns every frame along the line
 * from it to the icon; setting m_TargetTrans later has no effect.
 */
#include "presentation/effects/IconBillboard.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "scene/camera/CameraController.h"

void IconBillboard::OnFirstFrame() {
    m_actualTrans = m_TargetTrans;
    if (!m_actualTrans && CameraController::Instance) m_actualTrans = CameraController::Instance->GetGameObject();
}

void IconBillboard::OnFrame() {
    plaf::GameObject* facing = m_actualTrans.Get();
    if (!facing) return;
    plaf::Transform& t = GetTransform();
    const plaf::Vector3 away = t.Position() - facing->GetTransform().Position();
    // At zero distance there is no direction, so the rotation stays.
    if (away.Magnitude() > 0) t.SetRotation(plaf::LookRotation(away));
}
