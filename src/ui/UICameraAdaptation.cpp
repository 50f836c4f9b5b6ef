/*
 * Applies the root height through SetCameraSize at the first enable, after a resize and when
 * adaptation is switched. The resize listener stays registered until the component is destroyed,
 * so disabling it does not stop the updates.
 */
#include "ui/UICameraAdaptation.h"

#include "app/AppGame.h"
#include "platform/DeviceInfo.h"
#include "platform/GameObject.h"
#include "platform/ui/Panel.h"

void UICameraAdaptation::OnEnabled() {
    // Later enables must not register a second listener, as mResizeListener can hold just one
    // handle for removal.
    if (mAwake) return;
    mAwake = true;
    uiRoot = GetGameObject()->GetComponent<plaf::UiRoot>();
    if (plaf::UiRoot* root = uiRoot.Get()) root->manualHeight = AppGame::standard_height;
    plaf::Ref<UICameraAdaptation> self = this;
    mResizeListener = plaf::DeviceInfo::AddScreenResizeListener([self] {
        if (UICameraAdaptation* adaptation = self.Get()) adaptation->ScreenSizeChanged();
    });
    SetCameraSize();
}

void UICameraAdaptation::OnDestroyed() {
    if (mResizeListener) plaf::DeviceInfo::RemoveScreenResizeListener(mResizeListener);
    mResizeListener = 0;
}

void UICameraAdaptation::EnableCameraAdaptation(bool enableCamera) {
    mEnableAdaptation = enableCamera;
    SetCameraSize();
}

void UICameraAdaptation::SetCameraSize() {
    if (plaf::UiRoot* root = uiRoot.Get())
        root->manualHeight = mEnableAdaptation ? AppGame::GetAdaptationHeight() : AppGame::standard_height;
}
