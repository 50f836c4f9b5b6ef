/*
 * Turns a held press into repeated listener calls, timed by real time and checked once per frame.
 */
#include "ui/widgets/UIRepeatButton.h"

#include "platform/Time.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

void UIRepeatButton::OnPress(bool isPressed) {
    mIsPressed = isPressed;
    mNextClick = plaf::Time::RealtimeSinceStartup();
    tmpInterval = interval;
}

void UIRepeatButton::OnFrame() {
    double now = plaf::Time::RealtimeSinceStartup();
    if (!mIsPressed || now < mNextClick) return;
    // The gap shrinks before its first use: an interval of 0.5 with a floor of 0.2 gives gaps of
    // 0.35, 0.245 and 0.1715, and then stays at 0.1715.
    if (tmpInterval > intervalMin) tmpInterval *= 0.7f;
    mNextClick = now + tmpInterval;
    // The loop runs over a copy, so a listener may add or remove listeners.
    auto listeners = onPressListeners;
    for (auto& fn : listeners) plaf::UiTools::SafeCall("repeat button", fn);
}

} // namespace CodeShare
