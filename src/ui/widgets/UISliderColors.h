// Tints a sprite along a colour ramp by its progress bar's value (red, yellow, green by
// default); the sprite keeps its own alpha.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Widget.h"

namespace CodeShare {

class UISliderColors : public plaf::Component {
public:
    plaf::Ref<plaf::Sprite> sprite;
    std::vector<plaf::UiColor> colors{{1, 0, 0, 1}, {1, 235.0f / 255, 4.0f / 255, 1}, {0, 1, 0, 1}};
    plaf::Ref<plaf::ProgressBar> mBar;

    // The bar's change callback.
    void OnChangeValue();

protected:
    void OnFirstFrame() override;
};

} // namespace CodeShare
