/*
 * Drives a flame that closes in on a target and then circles. Play stores the target and start
 * time, sets a first heading and starts a task that moves the flame every frame until both
 * durations have passed; Stop ends it early. Progress follows real time, while each step uses the
 * frame's delta time.
 */
#include "presentation/effects/FireChainEffect.h"

#include <algorithm>

#include "app/AppGame.h"
#include "app/MathUtils.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "world/LocatableController.h"

namespace fire_chain {

constexpr const char* kTaskName = "FireChainEffectRun";
// Below this start time the flame counts as stopped.
constexpr float kStartedAfter = 0.01f;
const plaf::Vector3 kUp{0, 1, 0};

plaf::Vector3 Flat(plaf::Vector3 v) {
    v.y = 0;
    return v;
}

void SetForward(plaf::Transform& t, const plaf::Vector3& forward) {
    // A zero vector has no direction, so the rotation is then kept.
    if (forward.SqrMagnitude() > 0) t.SetRotation(plaf::LookRotation(MathUtils::Normalized(forward)));
}

plaf::Vector3 RandomBetween(const plaf::Vector3& min, const plaf::Vector3& max) {
    return {plaf::Random::Range(min.x, max.x), plaf::Random::Range(min.y, max.y), plaf::Random::Range(min.z, max.z)};
}

float RealNow() { return static_cast<float>(plaf::Time::RealtimeSinceStartup()); }

} // namespace fire_chain

float FireChainEffect::m_PassedPlayTime() const {
    return m_startPlayTime < fire_chain::kStartedAfter ? 0.0f : fire_chain::RealNow() - m_startPlayTime;
}

void FireChainEffect::Play(ObjGUID targetGuid) {
    AppGame* app = AppGame::Instance();
    LocatableController* target = app ? app->GetLocatableController(targetGuid) : nullptr;
    if (!target) return;
    m_target = target->GetGameObject();
    plaf::Transform& t = GetTransform();
    // Comes before the direction is measured, since an earlier run leaves the flame elsewhere.
    t.SetLocalPosition({});
    m_startPlayTime = fire_chain::RealNow();
    const plaf::Vector3 toTarget = fire_chain::Flat(MathUtils::Normalized(target->GetTransform().Position() - t.Position()));
    fire_chain::SetForward(t, toTarget);
    const float yaw = plaf::Random::Range(m_minRotation, m_maxRotation);
    t.SetRotation(plaf::Multiply(plaf::AngleAxis(yaw, fire_chain::kUp), t.Rotation()));
    StartTask(fire_chain::kTaskName, FireChainEffectRun());
}

void FireChainEffect::Stop() {
    StopTask(fire_chain::kTaskName);
    m_startPlayTime = 0;
    m_target = nullptr;
}

plaf::Task FireChainEffect::FireChainEffectRun() {
    if (!m_target) co_return;
    plaf::Transform& t = GetTransform();
    const float total = m_moveDuration + m_rotateDuration;
    const plaf::Vector3 aimOffset = fire_chain::RandomBetween(m_minPosOffset, m_maxPosOffset);
    // At least one full circle: 1.5 seconds give 240 degrees per second, and the draw below raises
    // that to at most 360.
    float turn = m_rotateDuration > 0 ? 360.0f / m_rotateDuration : 0.0f;
    if (plaf::Random::Range(0, 2) == 0) turn = -turn;
    turn = plaf::Random::Range(turn, 1.5f * turn);
    const float circleSpeed = plaf::Random::Range(m_minRotateMoveSpd, m_maxRotateMoveSpd);
    for (float passed = m_PassedPlayTime(); passed < total; passed = m_PassedPlayTime()) {
        const float dt = plaf::Time::DeltaTime();
        float step = 0;
        plaf::GameObject* target = m_target.Get();
        // Passing this test means left is above 0, so the divisions below hold. If the target is
        // lost, the flame circles for the remaining time.
        if (passed < m_moveDuration && target) {
            const plaf::Vector3 aim = target->GetTransform().Position() + aimOffset;
            const plaf::Vector3 d = fire_chain::Flat(MathUtils::Normalized(aim - t.Position()));
            const float left = m_moveDuration - passed;
            // Turns gradually from its own heading to the target: a quarter of the way through,
            // the weights are 0.25 and 0.75.
            fire_chain::SetForward(t, d * (passed / m_moveDuration) + t.Forward() * (left / m_moveDuration));
            // Speed is remaining distance over remaining time: 6 units in 0.5 seconds give 12, or
            // 0.24 for a frame of 0.02.
            step = (aim - t.Position()).Magnitude() / left * std::min(dt, left);
        } else {
            t.SetRotation(plaf::Multiply(plaf::AngleAxis(turn * dt, fire_chain::kUp), t.Rotation()));
            step = circleSpeed * dt;
        }
        const plaf::Vector3 forward = t.Forward();
        // Height is left out, so the flame stays level.
        t.SetPosition(t.Position() + plaf::Vector3{forward.x, 0, forward.z} * step);
        co_await plaf::NextFrame{};
    }
}
