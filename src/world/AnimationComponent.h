// The animation component of a moving object's scene object, as the controllers use it: it
// is bound to its controller, enters the animation states, and tells whether a spell or
// chant animation plays. The animation subsystem adds its own (UnitControllerHooks::
// AddAnimationComponent); while it has not, moving objects have none. It calls
// UnitController::OnChangeAnimation whenever the unit's animation action changes. The same
// component serves the player models of the windows (UiAnimationComponent).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/LegacyAnimation.h"
#include "platform/ObjectRef.h"
#include "ui/ports/PresentationPort.h"
#include "world/AnimationComponentView.h"

class MoveableController;

// The action that is played; the value names are also pieces of the clip names.
enum class GActions : int32_t {
    Stand = 0, Walk = 1, Run = 2, Attack = 3, Injured = 4, Magic = 6, Bow = 9, Death = 12, HorseStand = 14,
    HorseRun = 16, HorseDead = 20, Sit = 23, PreAttack = 24, IdleStand = 25, Italic = 26, Collect = 27,
    Wenhao = 28, Genwolai = 29, Guzhang = 30, Huanhu = 31, Jushang = 32, Xingli = 33, Chongfeng = 34,
    Mobai = 35, Tiaoxin = 36, Zuoxia = 37, Shuijiao = 38, ZS_Orz = 39, GS_Orz = 40, FS_Orz = 41, MJ_Orz = 42,
    NPC_Chat = 43, Fly = 44, MaxAction = 45,
};

class AnimationComponent : public UiAnimationComponent, public AnimationComponentView {
public:
    // The situation bits, by bit number; lower bits win when clip names are chosen.
    enum class ActionState : uint32_t { SafeArea = 0, MountRun = 1, Mount = 2, Wing = 3, SpecialSwim = 4, Swim = 5,
                                        WalkOnly = 6, Count = 7 };

    // Binds the component to its controller (again after every configuration).
    virtual void ConfigComponent(MoveableController& controller) = 0;
    // A spell animation plays.
    virtual bool IsSpellAnim() const = 0;
    // The animation is in a chant state.
    virtual bool IsInChantSpellState() const = 0;
    // Binds again to the animation of a new model; whether the body's clips were added
    // again. The base has nothing to bind.
    bool ReInit() override { return true; }
    // Binds to the body animation of a whole race prototype model (null: none found).
    virtual bool RePlayerPrototInit(plaf::Animation* body) {
        m_animations.clear();
        if (body) m_animations.emplace_back(body);
        return false;
    }
    // Switches the animation players on or off with the model's visibility.
    virtual void ResetVisibleState(bool visible) {
        for (auto& animation : m_animations)
            if (plaf::Animation* player = animation.Get()) player->SetEnabled(visible);
    }
    // The prefix of the animation names (the weapon action of a race prototype).
    virtual void SetPreName(const std::string& prefix) { mPreName = prefix; }
    // Plays the current state again from its start.
    virtual void ReEnterCurState() { EnterState(GetCurState()); }

    // EnterState(state, spellAnimId, isBuff, speed); the base keeps only the state.
    virtual void EnterState(STATE_ID state, const std::string& /*spellAnimId*/, bool /*isBuff*/, float /*speed*/) {
        EnterState(state);
    }
    void EnterState(int32_t state, const std::string& spellAnimId, bool isBuff, float speed) final {
        EnterState(static_cast<STATE_ID>(state), spellAnimId, isBuff, speed);
    }
    using AnimationComponentView::EnterState;

    // Sets or clears a situation bit; the real component replays its action on a change.
    virtual void SetActionState(ActionState state, bool isOpen) {
        const uint64_t bit = uint64_t{1} << static_cast<uint32_t>(state);
        m_actionState = isOpen ? (m_actionState | bit) : (m_actionState & ~bit);
    }
    bool GetActionState(ActionState state) const {
        return (m_actionState & (uint64_t{1} << static_cast<uint32_t>(state))) != 0;
    }
    void SetCareerAndGender(uint32_t career, uint32_t gender) override {
        m_career = career;
        m_PlayerGender = gender;
    }
    void SetSafeArea(bool on) override { SetActionState(ActionState::SafeArea, on); }

    // The unit's animation players (null once their objects are gone), found by the last
    // rebinding.
    std::vector<plaf::Ref<plaf::Animation>> m_animations;
    std::string mPreName;
    uint32_t m_PlayerGender = 1;  // the player's gender for the animation names; 2 is female
    uint32_t m_career = 0;        // PlayerCareer; 3 is the archer

protected:
    uint64_t m_actionState = 0;  // bit n is ActionState n
};
