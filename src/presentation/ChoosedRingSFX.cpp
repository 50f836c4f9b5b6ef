/*
 * Records the ring's material kind, counting real changes, and refits the ring to its parent's
 * capsule.
 */
#include "presentation/ChoosedRingSFX.h"

#include "platform/Colliders.h"
#include "platform/GameObject.h"

void ChoosedRingSFX::SetRingMaterial(int32_t type) {
    if (type == mMaterial) return;
    mMaterial = type;
    ++materialChanges;
}

void ChoosedRingSFX::Resize() {
    plaf::Transform& ring = GetGameObject()->GetTransform();
    ring.SetLocalPosition({0, kRingHeight, 0});
    ring.SetLocalRotation({});
    plaf::GameObject* parent = GetGameObject()->Parent();
    const plaf::CapsuleCollider* capsule = parent ? parent->GetComponentInChildren<plaf::CapsuleCollider>(true) : nullptr;
    if (!capsule) return;
    // Radius 0.5 gives (0.5 + 0.3) * 2 = 1.6; without a capsule the old scale stays.
    const float size = (capsule->radius + kRingMargin) * 2;
    ring.SetLocalScale({size, size, size});
}
