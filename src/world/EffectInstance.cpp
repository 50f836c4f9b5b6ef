/*
 * Times an effect and can fly an object along an arc. OnFirstFrame stamps the start and OnFrame
 * compares the elapsed time with the duration. FlyParabala stores the flight's data and starts the
 * Parabola task, which calls FlyStep once per frame. Both the duration check and FlyStep end a
 * flight by clearing mMoveFlag, and the task then runs the arrival callback.
 */
#include "world/EffectInstance.h"

#include <algorithm>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/LegacyAnimation.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "resources/SceneWalk.h"
#include "scene/effects/Parabola.h"

namespace effect_instance {

// The flight aims this far above the target's position (and its offset).
constexpr float kAimRaise = 1.5f;

} // namespace effect_instance

void EffectInstance::OnFirstFrame() { m_fStartTime = static_cast<float>(plaf::Time::Now()); }

void EffectInstance::OnFrame() {
    // A negative start time means the first frame has not come yet.
    if (m_bLoop || m_fStartTime < 0) return;
    if (static_cast<float>(plaf::Time::Now()) - m_fStartTime >= m_fDuration) {
        m_bEnd = true;
        // The duration therefore limits the flight too: 1.5 s at speed 10 covers at most 15 units.
        mMoveFlag = false;
    }
}

void EffectInstance::Config() {
    if (m_Config) return;
    m_Config = true;
    plaf::GameObject& own = *GetGameObject();
    particles = scenewalk::RefsInChildren<plaf::ParticleSystem>(own, true);
    animtions = scenewalk::RefsInChildren<plaf::Animation>(own, true);
    animtors = scenewalk::RefsInChildren<plaf::Animator>(own, true);
    trails = scenewalk::RefsInChildren<plaf::TrailRenderer>(own, false);
}

void EffectInstance::FlyParabala(plaf::Transform& start, plaf::Transform& target, const plaf::Vector3& offset,
                                 std::function<void()> arrival) {
    mAction = std::move(arrival);
    mStart = &start.Owner();
    mTarget = &target.Owner();
    mOffset = offset;
    // Measured once at launch, so each turn is judged against the full length of the flight.
    mDistanceToTarget = (target.Position() - start.Position()).Magnitude();
    mMoveFlag = true;
    StartTask("Parabola", Parabola());
}

plaf::Task EffectInstance::Parabola() {
    while (true) {
        if (!mMoveFlag) {
            // The copy stays alive even if the callback assigns a new mAction.
            std::function<void()> action = mAction;
            if (action) action();
            plaf::GameObject::Destroy(this);
            co_return;
        }
        FlyStep();
        co_await plaf::NextFrame{};
    }
}

void EffectInstance::FlyStep() {
    plaf::GameObject* start = mStart.Get();
    plaf::GameObject* target = mTarget.Get();
    if (!start || !target) {  // nothing left to fly, or to fly to: the flight ends
        mMoveFlag = false;
        return;
    }
    plaf::Transform& t = start->GetTransform();
    const plaf::Vector3 aim = target->GetTransform().Position() + mOffset + plaf::Vector3{0, effect_instance::kAimRaise, 0};
    const float d = TurnForArcFlight(t, aim, mDistanceToTarget);
    if (d < mMinDistance) {
        t.SetPosition(aim);
        mMoveFlag = false;
        return;  // arrived: it rests on the aim point
    }
    // With 0.6 left and a step of 1, only 0.6 is moved.
    t.SetPosition(t.Position() + t.Forward() * std::min(mSpeed * plaf::Time::DeltaTime(), d));
}
