// The frame loop's frame-rate monitor. It measures the frame rate over intervals of one second
// of real time: an interval under 20 frames per second counts one up, any other one down
// (never below 0). Once more than 10 net slow intervals have counted and the character's
// don't-prompt marks let the question through, the count starts again and, unless the
// settings already are at Low or below it, a message box offers the lower quality, whose
// confirmation applies GameSetting::SetToLowerQuality. Main thread only.
#pragma once

#include <cstdint>

class FrameRateMonitor {
public:
    static constexpr double kIntervalSeconds = 1.0;
    static constexpr double kSlowFramesPerSecond = 20.0;
    static constexpr int32_t kSlowIntervalsBeforePrompt = 10;

    static FrameRateMonitor& Instance();

    // Once per frame, after the frame's time step.
    void OnFrame();
    // Back to no interval and no count.
    void Reset();
    int32_t NetSlowIntervals() const { return mNetSlow; }

private:
    void OfferLowerQuality();

    bool mMeasuring = false;
    double mIntervalStart = 0;
    int32_t mFrames = 0;
    int32_t mNetSlow = 0;
};
