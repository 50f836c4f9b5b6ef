// The unit's animation component as the movement steps see it: the current state, entering
// a state, and whether a state counts as a run state. The animation subsystem implements it
// over its component.
#pragma once

#include <cstdint>

enum class STATE_ID : int32_t {
    STATE_ID_NONE = 0,
    ACTION_STATE_IDLE = 1,
    ACTION_STATE_BATTLE_TO_IDLE = 2,
    ACTION_STATE_RUN = 3,
    ACTION_STATE_IDLE_TO_BATTLE = 4,
    ACTION_STATE_DEAD = 5,
    ACTION_STATE_REVIVE = 6,
    ACTION_STATE_SPELL_CHANT = 7,
    ACTION_STATE_SPELL_GO = 8,
    ACTION_STATE_SPELL_COMBO = 9,
    ACTION_STATE_HURT = 10,
    ACTION_STATE_DYING = 11,
    ACTION_STATE_CHAT = 12,
    ACTION_STATE_FLY = 13,
    ACTION_STATE_ANIM_COUNT = 14,
    ACTION_STATE_MASK = 255,
};

class AnimationComponentView {
public:
    virtual ~AnimationComponentView() = default;
    virtual STATE_ID GetCurState() const = 0;
    // AnimationComponent::EnterState with no spell animation, not a buff, speed 1.
    virtual void EnterState(STATE_ID state) = 0;
    // AnimationStateManager::IsRunState.
    virtual bool IsRunState(STATE_ID state) const = 0;
};
