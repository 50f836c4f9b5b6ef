/*
 * Plays the unlock show as a coroutine that opening starts and closing stops. It makes content and
 * icon nearly transparent, polls for the animation under the opening effect, plays "start", then
 * loops "idle" while both fade in and the spell cast begins. The content's alpha doubles as the
 * gate for taps, so a tap during the opening does nothing.
 */
#include "combat/skillbook/tazo_SkillUnlockView.h"

#include "platform/ui/Panel.h"
#include "platform/ui/RefSetters.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::SetActive;

constexpr float kSkillUnlockViewHiddenAlpha = 0.01f;
constexpr float kSkillUnlockViewShownAlpha = 0.8f;  // a tap closes only above this
constexpr float kSkillUnlockViewFadeSeconds = 0.5f;
constexpr float kStartClipSeconds = 2.15f;

} // namespace

void tazo_SkillUnlockView::OnOpen() {
    SkillUnlockShow::OnOpen();
    bClosing = false;
    BeginShow(ShowRoutine());
}

void tazo_SkillUnlockView::OnClose() {
    SkillUnlockShow::OnClose();
    StopShow();
}

plaf::Task tazo_SkillUnlockView::ShowRoutine() {
    if (plaf::Panel* content = pContent.Get()) {
        // A fade left enabled by an earlier show could overwrite the alpha set on the next line.
        if (auto* fade = content->GetGameObject()->GetComponent<plaf::TweenAlpha>()) fade->SetEnabled(false);
        content->alpha = kSkillUnlockViewHiddenAlpha;
    }
    if (plaf::Sprite* icon = sprIcon.Get()) icon->SetAlpha(kSkillUnlockViewHiddenAlpha);
    while (!mStartAnim) {
        if (plaf::Animation* anim = FindUnderStart<plaf::Animation>()) {
            mStartAnim = plaf::Ref<plaf::Animation>(anim);
            break;
        }
        co_await plaf::WaitSeconds(0.1f);
    }
    SetActive(gbIdleSfx, false);
    SetActive(gbStartSfx, true);
    if (plaf::Animation* anim = mStartAnim.Get()) anim->Play("start");
    co_await plaf::WaitSeconds(kStartClipSeconds);
    // The reference is resolved again because the object may have gone during the wait.
    if (plaf::Animation* anim = mStartAnim.Get()) {
        anim->SetClipWrapMode("idle", plaf::WrapMode::Loop);
        anim->Play("idle");
    }
    SetActive(gbIdleSfx, true);
    if (plaf::Panel* content = pContent.Get()) plaf::TweenAlpha::Begin(content->GetGameObject(), kSkillUnlockViewFadeSeconds, 1);
    if (plaf::Sprite* icon = sprIcon.Get()) plaf::TweenAlpha::Begin(icon->GetGameObject(), kSkillUnlockViewFadeSeconds, 1);
    StartSpellAnim();
    if (plaf::Sprite* bg = Sprbg.Get()) bg->GetGameObject()->SetActive(true);
}

void tazo_SkillUnlockView::OnClickClose() {
    const plaf::Panel* content = pContent.Get();
    // At alpha 0.5 a tap is dropped, at 0.9 it closes. Once the auto-close time has passed, alpha
    // no longer counts, so a missing content panel cannot hold the window open.
    if (!(content && content->alpha > kSkillUnlockViewShownAlpha) && !AutoCloseTimePassed()) return;
    if (bClosing) return;
    bClosing = true;
    if (plaf::Sprite* bg = Sprbg.Get()) bg->GetGameObject()->SetActive(false);
    IsMustClose(true);
}
