// Shared wait objects for resumable tasks.
#pragma once

#include "platform/Task.h"

struct WaitFunc {
    // co_await WaitFunc::waitForEndFrame: resume at the end of this frame.
    static inline const plaf::EndOfFrame waitForEndFrame{};
};
