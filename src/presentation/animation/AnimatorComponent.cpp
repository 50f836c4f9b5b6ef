/*
 * Builds animator state names from a unit state and a facing, plays them on all collected
 * animators and reorders the sprite parts for the facing. Creation fills the lookup tables first
 * and then gathers the animators and sprites below the object. A caller sets the direction before
 * entering a state, because SetDirection leaves a change flag that PlayAnim reads and clears. Each
 * frame the first animator's progress decides whether a finished skill gives way to idle.
 */
#include "presentation/animation/AnimatorComponent.h"

#include <memory>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

namespace animator_detail {

constexpr const char* kPartTags[] = {"body", "head", "hair", "righthand", "lefthand"};
constexpr float kIdleSpeed = 0.72f;
constexpr float kRunSpeed = 9.0f / 7.0f;

} // namespace animator_detail

void AnimatorComponent::OnCreated() {
    InitAnimData();
    ReGetComponents();
}

void AnimatorComponent::InitAnimData() {
    mStateString = {{STATE_ID::ACTION_STATE_IDLE, "idle_"}, {STATE_ID::ACTION_STATE_RUN, "run_"}};
    // The states that lead on to another one when they end: a skill goes back to idle. Idle and
    // run have no entry, so OnFrame leaves them alone.
    mStateData = {{STATE_ID::ACTION_STATE_SPELL_GO, STATE_ID::ACTION_STATE_IDLE}};
    mDirString = {{DIR::left_lower, "_left_lower"}, {DIR::left, "_left"},   {DIR::left_upper, "_left_upper"},
                  {DIR::up, "_up"},                 {DIR::right_upper, "_right_upper"}, {DIR::right, "_right"},
                  {DIR::right_lower, "_right_lower"}, {DIR::down, "_down"}};
    const auto row = [](int32_t body, int32_t head, int32_t hair, int32_t right, int32_t left) {
        return std::map<std::string, int32_t>{
            {"body", body}, {"head", head}, {"hair", hair}, {"righthand", right}, {"lefthand", left}};
    };
    // Offsets that SetRenderLayer adds to renderQueue. With the default 3005, facing up gives the
    // body 3006 and the left hand 3010, while facing right_upper gives the left hand 3006 and the
    // body 3007.
    mRenderLayers = {{DIR::up, row(1, 2, 3, 4, 5)},          {DIR::right_upper, row(2, 3, 4, 5, 1)},
                     {DIR::right, row(2, 3, 4, 5, 1)},       {DIR::right_lower, row(3, 4, 2, 5, 1)},
                     {DIR::down, row(3, 4, 2, 5, 1)},        {DIR::left_lower, row(3, 4, 2, 1, 5)},
                     {DIR::left, row(3, 4, 2, 1, 5)},        {DIR::left_upper, row(2, 4, 3, 1, 5)}};
}

void AnimatorComponent::ReGetComponents() {
    // Emptied first because this runs again after a part has loaded; otherwise components found
    // earlier would be listed twice. ResetRenderQueue then puts all parts on the base queue, and
    // the offsets return with the next SetRenderLayer.
    mAnimators.clear();
    mSpriteRenderer.clear();
    for (plaf::Animator* animator : GetGameObject()->GetComponentsInChildren<plaf::Animator>(true))
        mAnimators.emplace_back(animator);
    for (plaf::SpriteRenderer* sprite : GetGameObject()->GetComponentsInChildren<plaf::SpriteRenderer>(true))
        mSpriteRenderer.emplace_back(sprite);
    ResetRenderQueue();
}

void AnimatorComponent::ResetRenderQueue() {
    for (auto& ref : mSpriteRenderer)
        if (plaf::SpriteRenderer* sprite = ref.Get())
            if (std::shared_ptr<plaf::Material> material = sprite->GetMaterial()) material->renderQueue = renderQueue;
}

void AnimatorComponent::SetDirection(DIR dir) {
    // Compared before mCurDir is overwritten; a changed facing makes PlayAnim switch clips even
    // when the state stays the same.
    mIsChangeDir = dir != mCurDir;
    mCurDir = dir;
    SetRenderLayer(dir);
}

void AnimatorComponent::SetRenderLayer(DIR dir) {
    auto layers = mRenderLayers.find(dir);
    if (layers == mRenderLayers.end()) return;  // no row for `none`
    for (auto& ref : mSpriteRenderer) {
        plaf::SpriteRenderer* sprite = ref.Get();
        if (!sprite) continue;
        // A sprite whose tag is none of the five keeps its queue. Each row holds all five keys, so
        // at() finds the tag.
        for (const char* tag : animator_detail::kPartTags) {
            if (sprite->GetGameObject()->Tag() != tag) continue;
            if (std::shared_ptr<plaf::Material> material = sprite->GetMaterial())
                material->renderQueue = renderQueue + layers->second.at(tag);
            break;
        }
    }
}

std::string AnimatorComponent::GetDirString() const {
    auto found = mDirString.find(NamedDir());
    return found != mDirString.end() ? found->second : std::string();
}

void AnimatorComponent::EnterState(STATE_ID state) {
    auto prefix = mStateString.find(state);
    if (prefix == mStateString.end()) return;  // only idle and run have names
    // Running to the left gives "run_2_left"; idle with no facing set gives "idle_8_down", since
    // none counts as down.
    PlayAnim(state, prefix->second + std::to_string(static_cast<int32_t>(NamedDir())) + GetDirString());
}

void AnimatorComponent::EnterState(const std::string& spellAnimID) {
    PlayAnim(STATE_ID::ACTION_STATE_SPELL_GO,
             "skill_" + std::to_string(static_cast<int32_t>(NamedDir())) + GetDirString() + "_" + spellAnimID);
}

void AnimatorComponent::SetPlaySpeed(STATE_ID state) {
    switch (state) {
    case STATE_ID::ACTION_STATE_IDLE: playSpeed = animator_detail::kIdleSpeed; break;
    case STATE_ID::ACTION_STATE_RUN: playSpeed = animator_detail::kRunSpeed; break;
    case STATE_ID::ACTION_STATE_SPELL_GO: playSpeed = 1; break;
    default: break;
    }
}

void AnimatorComponent::PlayAnim(STATE_ID state, const std::string& name) {
    SetPlaySpeed(state);
    // Entering run again with the same facing leaves the clip going and restarts it from 0 only
    // once its normalized time has reached 1. Idle, a new state or a new facing calls Play by name
    // at once.
    const bool keepPlaying = !mIsChangeDir && state == mCurState && state != STATE_ID::ACTION_STATE_IDLE;
    for (auto& ref : mAnimators) {
        plaf::Animator* animator = ref.Get();
        if (!animator) continue;
        animator->speed = playSpeed;
        if (!keepPlaying)
            animator->Play(name);
        else if (animator->NormalizedTime() >= 1)
            animator->Play(name, 0, 0);
    }
    mCurState = state;
    // Armed only for states with a follow-up, which spares OnFrame the progress check during idle
    // and run.
    checkNextAnim = mStateData.count(state) != 0;
    mIsChangeDir = false;
}

void AnimatorComponent::OnFrame() {
    if (!checkNextAnim || mAnimators.empty()) return;
    plaf::Animator* first = mAnimators.front().Get();
    // The first animator stands for all of them, as PlayAnim starts them together at one speed.
    if (!first || first->NormalizedTime() < 1) return;
    auto next = mStateData.find(mCurState);
    if (next == mStateData.end()) return;
    checkNextAnim = false;
    EnterState(next->second);
}

void AnimatorComponent::RefreshRenderQueue(UiRenderQueue*) {}
