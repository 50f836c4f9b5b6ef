// Sets the UI root's height from the screen's shape: on screens narrower than 16:9 the
// height that keeps the 1920 design width (AppGame::GetAdaptationHeight), else 1080; again
// after every screen resize. It sits on the object of the UI toolkit's root component.
#pragma once

#include "platform/Component.h"
#include "platform/ObjectRef.h"

namespace plaf {
class UiRoot;
}

class UICameraAdaptation : public plaf::Component {
public:
    plaf::Ref<plaf::UiRoot> uiRoot;

    void EnableCameraAdaptation(bool enableCamera);
    bool IsAdaptationEnabled() const { return mEnableAdaptation; }

protected:
    // The creation hook, at the first enable (after the template's fields and the sibling
    // root component are in place).
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void SetCameraSize();
    void ScreenSizeChanged() { SetCameraSize(); }

    bool mEnableAdaptation = true;
    bool mAwake = false;
    int mResizeListener = 0;
};
