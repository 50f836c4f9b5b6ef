/*
 * Visibility callbacks set a flag and reset a timer, the frame step acts on them, and both the
 * start and the timeout go through RemoveEffects, so the ids of an earlier set are released before
 * new ones replace them.
 */
#include "presentation/effects/CameraViewCheck.h"

#include "platform/Time.h"
#include "presentation/effects/EffectManager.h"

void CameraViewCheck::OnBecameVisible() {
    mVisible = true;
    if (mSfxNames.empty()) return;
    RemoveEffects();
    if (mSfxIds.empty()) mSfxIds.assign(mSfxNames.size(), -1);
    EffectManager* pool = EffectManager::Instance();
    for (size_t i = 0; i < mSfxNames.size() && i < mSfxIds.size(); ++i) {
        // An entry without a parent is passed as null with following on, which the pool answers
        // with -1.
        plaf::GameObject* parent = i < mSfxParents.size() ? mSfxParents[i].Get() : nullptr;
        mSfxIds[i] = pool ? pool->PlayEffect(mSfxNames[i], parent, true, false) : -1;
    }
}

void CameraViewCheck::OnBecameInvisible() {
    time = 0;
    mVisible = false;
}

void CameraViewCheck::OnFrame() {
    if (mVisible) return;
    time += plaf::Time::DeltaTime();
    if (time > kGrace) {
        // Raising the flag here stops the count, so the removal runs once per disappearance.
        mVisible = true;
        RemoveEffects();
    }
}

void CameraViewCheck::RemoveEffects() {
    if (EffectManager* pool = EffectManager::Instance())
        for (int64_t id : mSfxIds) pool->RemoveEffect(id);
}
