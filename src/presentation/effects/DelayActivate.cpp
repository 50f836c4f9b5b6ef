/*
 * Both components schedule one named call in their first frame; DelayActivate also switches its
 * part off beforehand, while DelayedActiveState leaves its objects alone until the call comes.
 */
#include "presentation/effects/DelayActivate.h"

#include <vector>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Renderer.h"

namespace delay_activate {

// The object of the particle system on `target`, or null.
plaf::GameObject* ParticleObject(plaf::GameObject* target) {
    auto* ps = target ? target->GetComponent<plaf::ParticleSystem>() : nullptr;
    return ps ? ps->GetGameObject() : nullptr;
}

} // namespace delay_activate

void DelayActivate::OnFirstFrame() {
    if (mType == GoType::none) return;
    if (!mTarget) mTarget = GetGameObject();
    // The random delay overwrites mDelayTime. With mDelayMaxTime at 2 it may become 1.3, for
    // example.
    if (mIsRandam) mDelayTime = plaf::Random::Range(0.0f, mDelayMaxTime);
    SetPartOn(false);
    // The timed call holds a Ref instead of `this`, so it does nothing when the component is
    // destroyed before the delay is over.
    plaf::Ref<DelayActivate> self(this);
    Invoke("Activate", mDelayTime, [self] {
        if (DelayActivate* d = self.Get()) d->Activate();
    });
}

void DelayActivate::Activate() { SetPartOn(true); }

void DelayActivate::SetPartOn(bool on) {
    // A target without the wanted component is left as it is, both at the hold and at the
    // activation.
    switch (mType) {
    case GoType::Gameobject:
        GetGameObject()->SetActive(on);
        break;
    case GoType::Particle:
        if (plaf::GameObject* go = delay_activate::ParticleObject(mTarget.Get())) go->SetActive(on);
        break;
    case GoType::Animator:
        if (auto* animator = mTarget ? mTarget->GetComponent<plaf::Animator>() : nullptr) animator->SetEnabled(on);
        break;
    case GoType::none:
        break;
    }
}

void DelayedActiveState::OnFirstFrame() {
    plaf::Ref<DelayedActiveState> self(this);
    Invoke("DoActive", Delay, [self] {
        if (DelayedActiveState* d = self.Get()) d->DoActive();
    });
}

void DelayedActiveState::DoActive() {
    plaf::GameObject& own = *GetGameObject();
    if (AffectSelf) {
        own.SetActive(mState);
        return;
    }
    // The children are gathered as Refs first: switching one may run scripts that move or destroy
    // its siblings, which would upset a walk by index.
    std::vector<plaf::Ref<plaf::GameObject>> children;
    for (size_t i = 0; i < own.ChildCount(); ++i) children.emplace_back(own.Child(i));
    for (const auto& child : children)
        if (plaf::GameObject* go = child.Get()) go->SetActive(mState);
}
