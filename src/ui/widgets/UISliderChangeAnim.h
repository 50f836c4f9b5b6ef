// The trailing part behind a progress bar: a rise moves it at once; after a drop the old
// fill stays for a second, then drains to the new value in a second.
#pragma once

#include "platform/Component.h"
#include "platform/LegacyAnimation.h"
#include "platform/ObjectRef.h"
#include "platform/Task.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/AwakeOnEnable.h"

namespace CodeShare {

class UISliderChangeAnim : public AwakeOnEnable<plaf::Component> {
public:
    plaf::Ref<plaf::Sprite> sprite;           // the trailing part (a filled sprite)
    plaf::Ref<plaf::Animation> mAnimation;    // played on each drop
    plaf::Ref<plaf::ProgressBar> mBar;
    plaf::Ref<plaf::TweenValue> mTweenValue;  // on the sprite's object

    // The bar's change callback.
    void OnChangeValue();
    void SpriteFillAmount(float amount) {
        if (plaf::Sprite* s = sprite.Get()) s->SetFillAmount(amount);
    }

protected:
    // Sleeps until a drop.
    void Awake() override { SetEnabled(false); }
    void OnFrame() override;

private:
    plaf::Task _PlayAnim();
    float BarValue() const { return mBar ? mBar->Value() : 0; }
};

} // namespace CodeShare
