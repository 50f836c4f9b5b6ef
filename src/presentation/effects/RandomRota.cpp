/*
 * Draws a fresh rotation for every listed object that still exists, skipping references that have
 * gone.
 */
#include "presentation/effects/RandomRota.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"

void RandomRota::ReRandom() {
    for (const plaf::Ref<plaf::GameObject>& ref : mTrans) {
        plaf::GameObject* go = ref.Get();
        if (!go) continue;
        // Each axis is drawn on its own, so equal bounds fix that axis.
        const plaf::Vector3 angles{plaf::Random::Range(mMinRote.x, mMaxRote.x), plaf::Random::Range(mMinRote.y, mMaxRote.y),
                                   plaf::Random::Range(mMinRote.z, mMaxRote.z)};
        go->GetTransform().SetLocalRotation(plaf::Euler(angles));
    }
}
