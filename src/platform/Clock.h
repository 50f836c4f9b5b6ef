// Clocks of the platform: the monotonic application clock, the device wall clock
// and the local time zone. Tests switch them to a fake that only moves when told.
#pragma once

#include <cstdint>
#include <optional>

namespace plaf {

class Clock {
public:
    // Seconds of real time since start-up (the plug-in's MonotonicTime_GetAppTime).
    static double AppTime();
    // The device wall clock in Unix milliseconds.
    static int64_t WallClockMs();
    // Offset of local time from UTC, in seconds, in force at the given Unix time
    // (historical offsets through the C library, or the fixed offset set by a test).
    static int32_t LocalOffsetSeconds(int64_t unixSeconds);

    // --- test control ---
    // Switches to the fake clock: application time `appTime`, wall clock `wallMs`.
    static void UseFake(double appTime = 0.0, int64_t wallMs = 1'700'000'000'000);
    // Moves the fake clock (both application time and wall clock) forward.
    static void Advance(double seconds);
    static void SetFakeWallClockMs(int64_t wallMs);
    static bool IsFake();
    // Back to the real clocks.
    static void UseReal();
    // A fixed time-zone offset (seconds east of UTC), or none for the C library's.
    static void SetFixedTimeZone(std::optional<int32_t> offsetSeconds);
};

// RAII: fake clocks (and optionally a fixed time zone) for the life of a test.
class FakeClockScope {
public:
    explicit FakeClockScope(double appTime = 0.0, int64_t wallMs = 1'700'000'000'000,
                            std::optional<int32_t> tzOffset = 0);
    ~FakeClockScope();
    FakeClockScope(const FakeClockScope&) = delete;
    FakeClockScope& operator=(const FakeClockScope&) = delete;
};

} // namespace plaf

// The plug-in's monotonic clock, as the native plug-in names it.
double MonotonicTime_GetAppTime();
