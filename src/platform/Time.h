// The current frame's time, read from the current FrameDriver (zero, and a time scale of 1, without one).
#pragma once

#include <cstdint>

namespace plaf {

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static double Now();             // scaled seconds since start, as of this frame
    static double UnscaledNow();     // real seconds since start, as of this frame
    static double RealtimeSinceStartup();
};

} // namespace plaf
