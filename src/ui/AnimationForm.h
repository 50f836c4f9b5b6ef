// A window that plays an enter clip when it opens and an exit clip when it closes. While
// the exit clip plays the window counts as closed for the stacks but stays visible; it is
// handed back to the window manager when the clip has ended.
#pragma once

#include <string>

#include "platform/LegacyAnimation.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "ui/Form.h"

namespace CodeShare {

class AnimationForm : public Form {
public:
    std::string mEnterAnimation;
    std::string mExitAnimation;
    plaf::Ref<plaf::Animation> m_Animation;

    bool IsClosed() const override;
    void Open() override;
    void Close() override;
    void OnOpen() override;
    void OnClose() override;

    virtual bool IsPlayingAnimation() const { return m_IsInPlayingAnim; }
    virtual void OnEnterAnimationOver() {}
    virtual void PreClose() {}

    // Closing (exit clip playing) and opening (set by Open until the enter clip ends).
    bool IsClosing() const { return mIsClosing; }
    bool IsOpening() const { return mIsOpening; }

protected:
    void Awake() override;
    void SetAnimation(const std::string& enterAnimation, const std::string& exitAnimation);
    // Hands the closed window back to the window manager (deactivated and pooled).
    virtual void HandBack();

    bool mCloseImmediately = false;

private:
    bool IsPlayingAnimation(const std::string& name) const;
    bool PlayAnimation(const std::string& name);
    plaf::Task IE_PlayAnimation(std::string name);
    void CallFinishedBack();

    bool mIsClosing = false;
    bool mIsOpening = false;
    std::string mCurAnimationName;
    bool m_IsInPlayingAnim = false;
};

} // namespace CodeShare
