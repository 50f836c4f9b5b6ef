/*
 * Makes a filled sprite trail behind a progress bar. OnChangeValue compares the bar with the
 * trail's fill: a rise is applied directly, while a drop enables the component and starts
 * _PlayAnim, which waits and then begins the drain tween. While enabled, OnFrame copies the
 * tween's value to the fill, until fill and bar agree.
 */
#include "ui/widgets/UISliderChangeAnim.h"

#include "platform/GameObject.h"

namespace CodeShare {

namespace {
constexpr float kHoldSeconds = 1;
constexpr float kDrainSeconds = 1;
} // namespace

void UISliderChangeAnim::OnChangeValue() {
    plaf::Sprite* trail = sprite.Get();
    if (!trail) return;
    plaf::GameObject* trailObject = trail->GetGameObject();
    if (!mBar) {
        mBar = plaf::Ref<plaf::ProgressBar>(GetGameObject()->GetComponent<plaf::ProgressBar>());
        mTweenValue = plaf::Ref<plaf::TweenValue>(plaf::TweenValue::Begin(trailObject, 0, BarValue()));
    }
    if (BarValue() < trail->FillAmount()) {
        SetEnabled(true);
        if (!mAnimation) mAnimation = plaf::Ref<plaf::Animation>(GetGameObject()->GetComponent<plaf::Animation>());
        if (plaf::Animation* anim = mAnimation.Get()) {
            anim->Rewind();
            anim->Play();
        }
        StartTask("_PlayAnim", _PlayAnim());
        return;
    }
    // This tween replaces a drain that may still be stored in mTweenValue; otherwise OnFrame, if
    // still enabled, would pull the raised fill back to the old drain's value.
    mTweenValue = plaf::Ref<plaf::TweenValue>(plaf::TweenValue::Begin(trailObject, 0, BarValue()));
    trail->SetFillAmount(BarValue());
}

plaf::Task UISliderChangeAnim::_PlayAnim() {
    co_await plaf::WaitSeconds{kHoldSeconds};
    // The bar is read after the wait: if it falls from 0.8 to 0.5 and then to 0.3 within that
    // second, the drain goes to 0.3. The sprite is looked up again because it may be gone by now.
    if (plaf::Sprite* trail = sprite.Get())
        mTweenValue = plaf::Ref<plaf::TweenValue>(plaf::TweenValue::Begin(trail->GetGameObject(), kDrainSeconds, BarValue()));
}

void UISliderChangeAnim::OnFrame() {
    plaf::Sprite* trail = sprite.Get();
    if (!trail) return;
    // The test sees the fill left by earlier updates; the copy below still runs in the frame that
    // switches the component off.
    if (trail->FillAmount() == BarValue()) SetEnabled(false);
    if (plaf::TweenValue* tween = mTweenValue.Get()) trail->SetFillAmount(tween->value);
}

} // namespace CodeShare
