// The state-machine animation of a sprite-drawn unit: names the state to play from the unit
// state and one of eight facings, sets the play speed per state, orders the sprite parts'
// render queues for the facing, and returns from a skill to idle once the skill's state has
// played to its end. The sprite component adds it after its first complete load.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "world/AnimationComponentView.h"

namespace plaf {
class Animator;
class SpriteRenderer;
}
class UiRenderQueue;

enum class DIR : int32_t {
    none = 0, left_lower = 1, left = 2, left_upper = 3, up = 4, right_upper = 5, right = 6, right_lower = 7, down = 8,
};

class AnimatorComponent : public plaf::Component {
public:
    void ReGetComponents();
    void ResetRenderQueue();
    void SetDirection(DIR dir);
    void SetRenderLayer(DIR dir);
    void EnterState(STATE_ID state);
    void EnterState(const std::string& spellAnimID);
    void PlayAnim(STATE_ID state, const std::string& name);
    void SetPlaySpeed(STATE_ID state);
    DIR GetDir() const { return mCurDir; }
    std::string GetDirString() const;
    // A hook: nothing to refresh.
    void RefreshRenderQueue(UiRenderQueue* keeper);

    DIR mCurDir = DIR::none;
    std::vector<plaf::Ref<plaf::SpriteRenderer>> mSpriteRenderer;
    std::vector<plaf::Ref<plaf::Animator>> mAnimators;
    STATE_ID mCurState = STATE_ID::ACTION_STATE_IDLE;
    bool mIsChangeDir = false;
    std::map<DIR, std::map<std::string, int32_t>> mRenderLayers;
    std::map<DIR, std::string> mDirString;
    std::map<STATE_ID, std::string> mStateString;
    std::map<STATE_ID, STATE_ID> mStateData;
    int32_t renderQueue = 3005;
    float playSpeed = 1;
    bool checkNextAnim = false;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void InitAnimData();
    // The facing that names use: none counts as down.
    DIR NamedDir() const { return mCurDir == DIR::none ? DIR::down : mCurDir; }
};
