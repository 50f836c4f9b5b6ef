/*
 * Plays the start animation, waits for a fixed time, then switches to the idle animation and
 * effect while the content panel fades in. The panel's alpha also serves as state: BeginShowInfo
 * starts it near zero and OnClickClose reads it to decide whether a tap may close.
 */
#include "hud/guides/tazo_ShowFunctionUnlock.h"

#include "platform/GameObject.h"
#include "platform/ui/Tween.h"

void tazo_ShowFunctionUnlock::OnOpen() {
    if (plaf::GameObject* info = gbInfoRoot1.Get()) info->SetActive(false);
    if (plaf::GameObject* info = gbInfoRoot2.Get()) info->SetActive(false);
    AnimationForm::OnOpen();
    BeginShow(BeginShowInfo());
}

void tazo_ShowFunctionUnlock::OnClose() {
    CancelInvoke();
    AnimationForm::OnClose();
}

plaf::Task tazo_ShowFunctionUnlock::BeginShowInfo() {
    if (plaf::Panel* content = pContent.Get()) content->alpha = 0.01f;
    while (!mStartAnim) {
        if (plaf::Animation* anim = FindUnderStart<plaf::Animation>()) {
            mStartAnim = plaf::Ref<plaf::Animation>(anim);
            break;
        }
        co_await plaf::WaitSeconds(0.1f);
    }
    if (plaf::GameObject* idle = gbIdleSfx.Get()) idle->SetActive(false);
    mStartAnim->Play("start");
    co_await plaf::WaitSeconds(2.15f);
    if (plaf::Animation* anim = mStartAnim.Get()) anim->Play("idle");
    if (plaf::GameObject* idle = gbIdleSfx.Get()) idle->SetActive(true);
    if (plaf::Panel* content = pContent.Get()) plaf::TweenAlpha::Begin(content->GetGameObject(), 0.5f, 1);
}

void tazo_ShowFunctionUnlock::OnClickClose() {
    const plaf::Panel* content = pContent.Get();
    // With no content panel, only AutoCloseTimePassed lets a tap close the window.
    if ((content && content->alpha > 0.8f) || AutoCloseTimePassed()) IsMustClose(true);
}
