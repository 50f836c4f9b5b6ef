// A button that fires its listeners repeatedly while held: first in the first frame after
// the press, then after gaps that shrink by 0.7 down to the first gap not above the floor.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Button.h"

namespace CodeShare {

class UIRepeatButton : public plaf::Component, public plaf::UiPressHandler {
public:
    float interval = 0.2f;     // the first gap
    float intervalMin = 0.2f;  // the floor of the gap
    float tmpInterval = 0.2f;  // the current gap
    bool mIsPressed = false;
    double mNextClick = 0;     // real time of the next firing
    std::vector<std::function<void()>> onPressListeners;

    void OnPress(bool isPressed) override;
    void Release() { mIsPressed = false; }

protected:
    void OnFrame() override;
    void OnEnabled() override { Release(); }
    void OnDisabled() override { Release(); }
};

} // namespace CodeShare
