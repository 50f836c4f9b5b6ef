// The configuration every pooled effect template carries on its root or below it: how long
// the effect lasts, whether it loops, and the parts the pool restarts each time it plays the
// instance (particle systems, clip players, animators, trails). It can also fly its effect
// along an arc to a target transform. The controllers find these below a model too (to
// restart them on a new model, or to keep them out of an outline). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"

namespace plaf {
class Animation;
class Animator;
class ParticleSystem;
class TrailRenderer;
class Transform;
}

class EffectInstance : public plaf::Component {
public:
    using StopCallBack = std::function<void(int64_t sfxId)>;

    // --- template settings ---
    bool m_bSetLayerDefault = false;
    float m_fDuration = 1.5f;  // seconds after which a non-looping effect ends
    bool m_bLoop = false;
    std::string m_sfxName;

    // --- state ---
    float m_fStartTime = -1;  // game time of its first frame
    bool m_bEnd = false;
    // Run by the pool's holder when the effect ends by its duration; none unless code sets it.
    StopCallBack CallBack;
    std::vector<plaf::Ref<plaf::ParticleSystem>> particles;
    std::vector<plaf::Ref<plaf::Animation>> animtions;
    std::vector<plaf::Ref<plaf::Animator>> animtors;
    std::vector<plaf::Ref<plaf::TrailRenderer>> trails;
    bool m_Config = false;

    // --- the flight ---
    std::function<void()> mAction;  // run when the flight ends
    plaf::Ref<plaf::GameObject> mStart;
    plaf::Ref<plaf::GameObject> mTarget;
    bool mMoveFlag = true;
    float mSpeed = 10;
    float mMinDistance = 0.5f;
    plaf::Vector3 mOffset{};
    float mDistanceToTarget = 0;

    // Collects the parts once: particle systems, clip players and animators of its object and
    // every descendant (inactive ones included), trails of the active ones.
    void Config();
    bool IsEnd() const { return m_bEnd; }
    // Flies `start` toward `target`'s position + `offset` + 1.5 up, climbing while far and
    // levelling out near it; when the flight ends (arrived, or the duration is over) `arrival`
    // runs and this component goes (its object stays).
    void FlyParabala(plaf::Transform& start, plaf::Transform& target, const plaf::Vector3& offset,
                     std::function<void()> arrival);

protected:
    void OnFirstFrame() override;
    // A non-looping effect whose duration has passed is at its end, and so is its flight.
    void OnFrame() override;

private:
    plaf::Task Parabola();
    // One frame of flight: turn, maybe arrive, move.
    void FlyStep();
};
