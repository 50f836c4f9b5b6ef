// A slider whose extra sprites below its foreground follow its value: filled sprites by
// their fill amount, the others by a cut draw region.
#pragma once

#include "platform/ui/Controls.h"

namespace CodeShare {

class UISliderExt : public plaf::Slider {
public:
    void ForceUpdate() override;
};

} // namespace CodeShare
