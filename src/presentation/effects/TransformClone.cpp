/*
 * Copies the target's pose late in the frame, or does nothing without a target.
 */
#include "presentation/effects/TransformClone.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "world/MoveableController.h"

void TransformClone::OnLateFrame() {
    plaf::GameObject* target = m_TargetTransform.Get();
    if (!target) return;
    const plaf::Transform& to = target->GetTransform();
    auto* controller = GetGameObject()->GetComponent<MoveableController>();
    if (controller && controller->IsPlayerController()) {
        controller->SetPosition(to.Position(), false);
        if (m_CloneRot) controller->SetDirection(to.Rotation(), true);
        // The controller has placed the player, so the transform is not written directly; without
        // m_CloneRot the player keeps its own direction.
        return;
    }
    GetTransform().SetPosition(to.Position());
    GetTransform().SetRotation(to.Rotation());
}
