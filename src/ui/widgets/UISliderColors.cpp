/*
 * Spreads the colour list evenly over the bar's range from 0 to 1 and tints the sprite with a
 * blend of the two colours nearest to the value.
 */
#include "ui/widgets/UISliderColors.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace CodeShare {

void UISliderColors::OnFirstFrame() {
    mBar = plaf::Ref<plaf::ProgressBar>(GetGameObject()->GetComponent<plaf::ProgressBar>());
}

void UISliderColors::OnChangeValue() {
    plaf::Sprite* target = sprite.Get();
    if (!target || colors.empty()) return;
    // The change callback can come before the first frame, so the bar is looked up here as well.
    if (!mBar) mBar = plaf::Ref<plaf::ProgressBar>(GetGameObject()->GetComponent<plaf::ProgressBar>());
    float barValue = mBar ? mBar->Value() : 0;
    int n = static_cast<int>(colors.size());
    // With 3 colours a value of 0.75 gives v = 1.5, so i = 1 and t = 0.5: halfway between
    // colours[1] and colours[2]. A value of 1 gives i = 2, which has no right neighbour, and takes
    // the last colour unblended. A single colour always ends in that branch or the one for
    // negative values.
    float v = barValue * static_cast<float>(n - 1);
    int i = static_cast<int>(std::floor(v));
    plaf::UiColor c;
    if (i < 0) {
        c = colors.front();
    } else if (i + 1 < n) {
        float t = v - static_cast<float>(i);
        const plaf::UiColor &a = colors[i], &b = colors[i + 1];
        c = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    } else {
        c = colors[std::min(i, n - 1)];
    }
    target->color = {c.r, c.g, c.b, target->color.a};
    target->MarkAsChanged();
}

} // namespace CodeShare
