/*
 * Runs the slider's own update and then shows the value on the sprites below the foreground too,
 * leaving out the foreground itself.
 */
#include "ui/widgets/UISliderExt.h"

#include "platform/GameObject.h"
#include "platform/ui/UiTools.h"

namespace CodeShare {

void UISliderExt::ForceUpdate() {
    plaf::Slider::ForceUpdate();
    plaf::Widget* fg = foregroundWidget.Get();
    if (!fg) return;
    for (plaf::Sprite* s : plaf::UiTools::ComponentsInChildren<plaf::Sprite>(*fg->GetGameObject(), true))
        if (s != fg) ShowValueOn(*s);
}

} // namespace CodeShare
