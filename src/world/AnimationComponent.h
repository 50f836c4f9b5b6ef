// The animation component of a moving object's scene object, as the controllers use it: it
// is bound to its controller, enters the animation states, and tells whether a spell or
// chant animation plays. The animation subsystem adds its own (UnitControllerHooks::
// AddAnimationComponent); while it has not, moving objects have none. It calls
// UnitController::OnChangeAnimation whenever the unit's animation action changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/LegacyAnimation.h"
#include "platform/ObjectRef.h"
#include "world/AnimationComponentView.h"

class MoveableController;

// The animation actions that carry monster sounds; other actions pass as their numbers.
enum class GActions : int32_t { Stand = 0, Walk = 1, Attack = 3, Injured = 4 };

class AnimationComponent : public plaf::Component, public AnimationComponentView {
public:
    // Binds the component to its controller (again after every configuration).
    virtual void ConfigComponent(MoveableController& controller) = 0;
    // A spell animation plays.
    virtual bool IsSpellAnim() const = 0;
    // The animation is in a chant state.
    virtual bool IsInChantSpellState() const = 0;
    // Binds again to the animation of a new model; false when it found none to bind. The
    // base has nothing to bind.
    virtual bool ReInit() { return true; }
    // Binds to the animation of a whole race prototype model (null: none found).
    virtual void RePlayerPrototInit(plaf::Animation* animation) {
        m_animations.clear();
        if (animation) m_animations.emplace_back(animation);
    }
    // Switches the animation players on or off with the model's visibility.
    virtual void ResetVisibleState(bool visible) {
        for (auto& animation : m_animations)
            if (plaf::Animation* player = animation.Get()) player->SetEnabled(visible);
    }
    // The prefix of the animation names (the weapon action of a race prototype).
    virtual void SetPreName(const std::string& prefix) { m_PreName = prefix; }
    // Plays the current state again from its start.
    virtual void ReEnterCurState() { EnterState(GetCurState()); }

    // The action states that change how a player moves and hangs its weapons: the safe
    // zone, swimming, the special swim, the mount run and walking only.
    enum class ActionState : uint32_t { SafeArea = 1, Swim = 2, SpecialSwim = 4, MountRun = 8, WalkOnly = 64 };
    void SetActionState(ActionState state, bool on) {
        const uint32_t bit = static_cast<uint32_t>(state);
        mActionStates = on ? (mActionStates | bit) : (mActionStates & ~bit);
    }
    bool IsActionState(ActionState state) const { return (mActionStates & static_cast<uint32_t>(state)) != 0; }

    // The unit's animation players (null once their objects are gone), kept by the
    // animation subsystem.
    std::vector<plaf::Ref<plaf::Animation>> m_animations;
    std::string m_PreName;
    int32_t m_PlayerGender = 1;  // the player's gender for the animation names

private:
    uint32_t mActionStates = 0;
};
