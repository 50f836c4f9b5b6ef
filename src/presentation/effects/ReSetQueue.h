// Puts the sprite renderers of its object's active part into a fixed render queue before the
// first frame (on their own material copies).
#pragma once

#include <cstdint>

#include "platform/Component.h"

class ReSetQueue : public plaf::Component {
public:
    int32_t mQueue = 2000;

protected:
    void OnFirstFrame() override;
};
