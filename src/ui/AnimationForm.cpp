/*
 * Wraps the opening and closing of a form around two clips. OnOpen and Close start a clip through
 * PlayAnimation, whose task waits for the clip to end and then calls CallFinishedBack, which
 * completes whichever phase is flagged. A close without a playable exit clip does the same
 * completion at once: OnClose first, then HandBack.
 */
#include "ui/AnimationForm.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiTools.h"
#include "ui/FormManager.h"
#include "ui/UILayerStack.h"

namespace CodeShare {

namespace {
// Both clips use this one task name, so starting either can stop the wait for the other.
constexpr const char* kClipTask = "AnimationForm.clip";
}

void AnimationForm::Awake() {
    Form::Awake();
    plaf::GameObject* go = GetGameObject();
    if (!m_Animation) m_Animation = plaf::Ref<plaf::Animation>(go->GetComponent<plaf::Animation>());
    // Falls back to the second child when neither the field nor the object itself supplies an
    // animation.
    if (!m_Animation && go->ChildCount() > 1)
        m_Animation = plaf::Ref<plaf::Animation>(go->Child(1)->GetComponent<plaf::Animation>());
    if (plaf::Animation* anim = m_Animation.Get()) {
        anim->playAutomatically = false;
        // A clip belonging to an opening or closing already under way must not be cut off.
        if (!mIsOpening && !mIsClosing) anim->Stop();
    }
}

bool AnimationForm::IsClosed() const { return Form::IsClosed() || mIsClosing; }

void AnimationForm::Open() {
    Form::Open();
    mIsOpening = true;
}

void AnimationForm::OnOpen() {
    Form::OnOpen();
    mCurAnimationName.clear();
    // An interrupted close completes its OnClose (also when the clip wait was stopped by
    // a deactivation, so the close is never lost).
    if (mIsClosing) OnClose();
    mIsClosing = false;
    if (!mEnterAnimation.empty()) PlayAnimation(mEnterAnimation);
}

void AnimationForm::HandBack() {
    if (FormManager* m = FormManager::Instance()) m->RemoveForm(this);
    else GetGameObject()->SetActive(false);
}

void AnimationForm::Close() {
    if (IsClosed()) return;
    PreClose();
    FormManager* m = FormManager::Instance();
    bool clearing = m && m->IsClearingAll();
    // PlayAnimation stands last because it has a side effect: the exit clip starts only if no
    // earlier condition asks for an immediate close. Its false result, for instance for a missing
    // clip, also closes at once.
    if (clearing || mCloseImmediately || mExitAnimation.empty() || !PlayAnimation(mExitAnimation)) {
        mCloseImmediately = false;
        mIsClosing = false;
        mIsOpening = false;
        OnClose();
        HandBack();
        return;
    }
    mIsClosing = true;
    mIsOpening = false;
}

void AnimationForm::OnClose() {
    mCurAnimationName.clear();
    Form::OnClose();
}

void AnimationForm::SetAnimation(const std::string& enterAnimation, const std::string& exitAnimation) {
    mEnterAnimation = enterAnimation;
    mExitAnimation = exitAnimation;
    plaf::Log::Info("enter: " + enterAnimation + "  exit: " + exitAnimation);
}

bool AnimationForm::IsPlayingAnimation(const std::string& name) const {
    plaf::Animation* anim = m_Animation.Get();
    return anim && anim->IsPlaying(name);
}

bool AnimationForm::PlayAnimation(const std::string& name) {
    plaf::Animation* anim = m_Animation.Get();
    if (!anim || name.empty() || !anim->HasClip(name)) return false;
    anim->Stop();
    // The old wait is stopped with its clip; otherwise it would go on watching the new clip and
    // call back a second time.
    StopTask(kClipTask);
    if (!StartTask(kClipTask, IE_PlayAnimation(name))) return false;
    mCurAnimationName = name;
    return true;
}

// The name is taken by value because the coroutine outlives the call that started it.
plaf::Task AnimationForm::IE_PlayAnimation(std::string name) {
    plaf::Animation* anim = m_Animation.Get();
    if (!anim || !anim->HasClip(name)) co_return;
    m_IsInPlayingAnim = true;
    anim->Play(name);
    plaf::Ref<plaf::Animation> ref(anim);
    // Waits at least one end of frame, even for a very short clip, so Close has set mIsClosing
    // before CallFinishedBack reads it. The reference is tested after each wait because the
    // animation may be gone by then.
    do {
        co_await plaf::EndOfFrame{};
    } while (ref && ref->IsPlaying());
    CallFinishedBack();
}

void AnimationForm::CallFinishedBack() {
    if (mIsClosing && !IsPlayingAnimation(mExitAnimation)) {
        // mIsClosing is still set during OnClose, so IsClosed stays true and a nested Close
        // returns at once.
        OnClose();
        mIsClosing = false;
        HandBack();
    } else if (mIsOpening && !IsPlayingAnimation(mEnterAnimation)) {
        OnEnterAnimationOver();
        mIsOpening = false;
        for (plaf::Anchor* anchor : plaf::UiTools::ComponentsInChildren<plaf::Anchor>(*GetGameObject(), false))
            anchor->SetEnabled(true);
    }
    // Cleared before the tutorial check, so that IsPlayingAnimation already reports false to it.
    m_IsInPlayingAnim = false;
    RunTutorialCheck();
}

} // namespace CodeShare
