// Template scripts that switch parts of an effect on or off after a delay: DelayActivate
// holds its own object, a particle system's object or an animator back for a (possibly
// random) time; DelayActive and DelayDeActive activate or deactivate their object, or its
// direct children, after their delay. Their timed calls are "Activate" and "DoActive".
#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/ObjectRef.h"

enum class GoType : int32_t { none = 0, Animator = 1, Particle = 2, Gameobject = 3 };

class DelayActivate : public plaf::Component {
public:
    GoType mType = GoType::none;
    plaf::Ref<plaf::GameObject> mTarget;  // none: its own object
    bool mIsRandam = false;
    float mDelayTime = 0;
    float mDelayMaxTime = 1;

    // Undoes the hold of the first frame.
    void Activate();

protected:
    void OnFirstFrame() override;

private:
    // Its own object, the particle system's object or the animator, on or off by its type.
    void SetPartOn(bool on);
};

// The common part: "DoActive" after `Delay` seconds sets the object (AffectSelf) or each of
// its direct children to the subclass's state.
class DelayedActiveState : public plaf::Component {
public:
    bool AffectSelf = false;
    float Delay = 0;

    void DoActive();

protected:
    explicit DelayedActiveState(bool state) : mState(state) {}
    void OnFirstFrame() override;

private:
    bool mState;
};

class DelayActive : public DelayedActiveState {
public:
    DelayActive() : DelayedActiveState(true) {}
};

class DelayDeActive : public DelayedActiveState {
public:
    DelayDeActive() : DelayedActiveState(false) {}
};
