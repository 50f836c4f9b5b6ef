// Moves its object along a timed list of overlapping steps: fixed directions in the object's
// own frame, or homing on the caster or the target. Every step that runs in a frame adds its
// move, all measured from the position at the start of that frame. Times are real time.
// Main thread only.
#pragma once

#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "scene/effects/EffectBundleScript.h"

namespace plaf {
class Transform;
}

class MoveByStepEffect : public plaf::Component, public EffectBundleScript {
public:
    enum class StepType { Up = 0, Down = 1, Forward = 2, Back = 3, ToCaster = 4, ToTarget = 5, Self = 6 };

    class MoveStepInfo {
    public:
        StepType m_step = StepType::Up;
        plaf::Vector3 m_dir{};  // in the object's frame
        float m_speed = 1;      // units per second; recomputed every frame for homing steps
        float m_startTime = 0;  // seconds after the start
        float m_duration = 1;   // for homing steps the time left to arrive
        plaf::Vector3 m_lookAtOffset{};
        plaf::AnimationCurve m_decayCurve{plaf::Keyframe(0, 1), plaf::Keyframe(1, 1)};
        bool m_isStarted = false;

        void Init();
        // Homing steps never finish on their own.
        bool IsFinished(float passedTime) const;
        // `passedTime` is the seconds since the step began.
        void ResetSpeed(const plaf::Transform& transform, const plaf::Transform* caster, const plaf::Transform* target,
                        float passedTime);
        // This frame's move; a homing step never passes its aim point.
        plaf::Vector3 GetMoveDirAndLength(const plaf::Transform& transform, const plaf::Transform* caster,
                                          const plaf::Transform* target, float passedTime, float deltaTime) const;

    private:
        // The transform a homing step aims at, or null.
        const plaf::Transform* Reference(const plaf::Transform* caster, const plaf::Transform* target) const;
    };

    std::vector<MoveStepInfo> m_stepList;
    plaf::Ref<plaf::GameObject> m_caster;
    plaf::Ref<plaf::GameObject> m_target;

    void Play(const plaf::Transform* caster, const plaf::Transform* target, bool resetPos);
    void Stop() { StopAllTasks(); }
    // The end of the last step, never below 0.
    float CalEndEffectTime() const;
    plaf::Task RunMoveByStep();

    // --- EffectBundleScript ---
    void StopBundleScript() override { Stop(); }
};
