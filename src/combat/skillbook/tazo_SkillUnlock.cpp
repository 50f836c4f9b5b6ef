/*
 * Runs the show as one coroutine between open and close: the icon is hidden, the opening effect is
 * polled for its animator, and a second after it is found the icon fades in, the spell cast starts
 * and the background appears.
 */
#include "combat/skillbook/tazo_SkillUnlock.h"

#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"

namespace {

constexpr float kHiddenAlpha = 0.01f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kWaitSeconds = 1;

} // namespace

void tazo_SkillUnlock::OnOpen() {
    SkillUnlockShow::OnOpen();
    BeginShow(ShowRoutine());
}

void tazo_SkillUnlock::OnClose() {
    SkillUnlockShow::OnClose();
    StopShow();
    if (CodeShare::yurk_DrawPlayerRT* view = playerRT.Get()) view->Close();
}

plaf::Task tazo_SkillUnlock::ShowRoutine() {
    if (plaf::Sprite* icon = sprIcon.Get()) icon->SetAlpha(kHiddenAlpha);
    // The reference survives closing, so a later show of the same window skips the search while it
    // is still set.
    while (!mStartAnim) {
        if (plaf::Animator* anim = FindUnderStart<plaf::Animator>()) {
            mStartAnim = plaf::Ref<plaf::Animator>(anim);
            break;
        }
        co_await plaf::WaitSeconds(0.1f);
    }
    co_await plaf::WaitSeconds(kWaitSeconds);
    if (plaf::Sprite* icon = sprIcon.Get()) plaf::TweenAlpha::Begin(icon->GetGameObject(), kFadeSeconds, 1);
    StartSpellAnim();
    if (plaf::Sprite* bg = Sprbg.Get()) bg->GetGameObject()->SetActive(true);
}

void tazo_SkillUnlock::OnClickClose() { SafeClose(); }
