/*
 * Runs a list of timed moves in one task. Play prepares the steps and stores the caster and target
 * as references, which the task resolves again every frame because either may vanish. In each
 * frame the running steps first get their speed from ResetSpeed and then their move from
 * GetMoveDirAndLength, in that order, since the move depends on the speed. The sum is applied
 * once, after the loop.
 */
#include "presentation/effects/MoveByStepEffect.h"

#include <algorithm>
#include <limits>

#include "app/MathUtils.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace move_by_step {

const plaf::Transform* TransformOf(const plaf::Ref<plaf::GameObject>& ref) {
    plaf::GameObject* object = ref.Get();
    return object ? &object->GetTransform() : nullptr;
}

} // namespace move_by_step

void MoveByStepEffect::MoveStepInfo::Init() {
    // Overwrites m_dir for the four named directions. The other kinds keep the configured one, so
    // Self moves along whatever m_dir was set.
    switch (m_step) {
    case StepType::Up: m_dir = {0, 1, 0}; break;
    case StepType::Down: m_dir = {0, -1, 0}; break;
    case StepType::Forward: m_dir = {0, 0, 1}; break;
    case StepType::Back: m_dir = {0, 0, -1}; break;
    default: break;
    }
    m_isStarted = false;
}

bool MoveByStepEffect::MoveStepInfo::IsFinished(float passedTime) const {
    // A homing step goes on following its transform after its duration, until the whole task ends.
    if (m_step == StepType::ToCaster || m_step == StepType::ToTarget) return false;
    return m_startTime + m_duration < passedTime;
}

const plaf::Transform* MoveByStepEffect::MoveStepInfo::Reference(const plaf::Transform* caster,
                                                                 const plaf::Transform* target) const {
    if (m_step == StepType::ToCaster) return caster;
    if (m_step == StepType::ToTarget) return target;
    return nullptr;
}

void MoveByStepEffect::MoveStepInfo::ResetSpeed(const plaf::Transform& transform, const plaf::Transform* caster,
                                                const plaf::Transform* target, float passedTime) {
    const plaf::Transform* reference = Reference(caster, target);
    // Steps with a fixed direction, and homing steps whose transform is gone, keep the speed they
    // have.
    if (!reference) return;
    const float squared = (reference->Position() + m_lookAtOffset - transform.Position()).SqrMagnitude();
    const float left = m_duration - passedTime;
    // Once its time is up a homing step arrives at once.
    m_speed = left > 0 ? squared / left : std::numeric_limits<float>::infinity();
}

plaf::Vector3 MoveByStepEffect::MoveStepInfo::GetMoveDirAndLength(const plaf::Transform& transform,
                                                                  const plaf::Transform* caster,
                                                                  const plaf::Transform* target, float passedTime,
                                                                  float deltaTime) const {
    // Homing steps run on past their duration, so the curve is read at its value for the duration
    // from then on.
    const float tau = std::min(passedTime, m_duration);
    const plaf::Transform* reference = Reference(caster, target);
    // A homing step without its transform also lands here and moves along m_dir, which is zero
    // unless configured.
    if (!reference) {
        const plaf::Vector3 dir = MathUtils::Normalized(plaf::Rotate(transform.Rotation(), m_dir));
        if (dir.SqrMagnitude() == 0) return {};  // no direction: no move, whatever the speed
        return dir * (m_speed * m_decayCurve.Evaluate(tau) * deltaTime);
    }
    const plaf::Vector3 way = reference->Position() + m_lookAtOffset - transform.Position();
    // May be infinite, or not a number when an infinite speed meets a zero factor. The test below
    // is written as a negation so that both cases return the whole way.
    const float length = m_speed * m_decayCurve.Evaluate(tau) * deltaTime;
    // Also an unbounded speed (no time left) lands on the aim point.
    if (!(length < way.Magnitude())) return way;
    return MathUtils::Normalized(way) * length;
}

void MoveByStepEffect::Play(const plaf::Transform* caster, const plaf::Transform* target, bool resetPos) {
    for (MoveStepInfo& step : m_stepList) step.Init();
    // Puts the object back on its parent's origin, so that a reused instance does not start where
    // the last run ended.
    if (resetPos) GetTransform().SetLocalPosition({});
    m_caster = caster ? &caster->Owner() : nullptr;
    m_target = target ? &target->Owner() : nullptr;
    StartTask(RunMoveByStep());
}

float MoveByStepEffect::CalEndEffectTime() const {
    float end = 0;
    // Steps may overlap and stand in any order, so the latest end counts: steps of 0 + 1 s and 0.5
    // + 2 s give 2.5 s.
    for (const MoveStepInfo& step : m_stepList) end = std::max(end, step.m_startTime + step.m_duration);
    return end;
}

plaf::Task MoveByStepEffect::RunMoveByStep() {
    const float end = CalEndEffectTime();
    const double start = plaf::Time::RealtimeSinceStartup();
    float passed = 0;
    plaf::Transform& t = GetTransform();
    // Tests the time of the previous pass, so one more pass runs at or after the end. There a
    // homing step has no time left and makes its final jump to the aim point.
    while (passed < end) {
        passed = static_cast<float>(plaf::Time::RealtimeSinceStartup() - start);
        const float dt = plaf::Time::DeltaTime();
        const plaf::Transform* caster = move_by_step::TransformOf(m_caster);
        const plaf::Transform* target = move_by_step::TransformOf(m_target);
        plaf::Vector3 sum{};
        for (MoveStepInfo& step : m_stepList) {
            if (step.m_startTime > passed || step.IsFinished(passed)) continue;
            // Steps count time from their own start: at 1.5 s a step starting at 0.5 s is 1 s old.
            const float stepTime = passed - step.m_startTime;
            step.ResetSpeed(t, caster, target, stepTime);
            sum = sum + step.GetMoveDirAndLength(t, caster, target, stepTime, dt);
        }
        t.SetPosition(t.Position() + sum);
        co_await plaf::NextFrame{};
    }
}
