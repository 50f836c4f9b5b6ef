/*
 * Answers time queries from one process-wide state under a mutex, either from the system clocks or
 * from stored fake values. The fake switch and the fixed time zone are independent of each other.
 * FakeClockScope sets both, and its destructor returns to the real clocks and the C library's zone
 * whatever was in force before it.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

namespace plaf {

namespace {
struct ClockState {
    std::mutex mutex;
    bool fake = false;
    double fakeApp = 0.0;
    double fakeWallMs = 0.0; // fractional, so many small steps add up exactly
    std::optional<int32_t> fixedTz;
    // Taken when the state is built, at the first call of a Clock method that needs it; real
    // application time counts from there.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
ClockState& SharedClockState() {
    static ClockState s;
    return s;
}
} // namespace

double Clock::AppTime() {
    auto& s = SharedClockState();
    std::lock_guard lock(s.mutex);
    if (s.fake) return s.fakeApp;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
}

int64_t Clock::WallClockMs() {
    auto& s = SharedClockState();
    {
        std::lock_guard lock(s.mutex);
        // The cast drops the fraction only on reading. Three steps of 0.0005 s store 1.5 ms and
        // read as 1 ms more, where rounding each step down would have added nothing.
        if (s.fake) return static_cast<int64_t>(s.fakeWallMs);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t Clock::LocalOffsetSeconds(int64_t unixSeconds) {
    auto& s = SharedClockState();
    {
        std::lock_guard lock(s.mutex);
        if (s.fixedTz) return *s.fixedTz;
    }
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // localtime_r fills the caller's own struct, so the call needs no lock. A time it cannot
    // convert counts as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

void Clock::UseFake(double appTime, int64_t wallMs) {
    auto& s = SharedClockState();
    std::lock_guard lock(s.mutex);
    s.fake = true;
    s.fakeApp = appTime;
    s.fakeWallMs = static_cast<double>(wallMs);
}

// Moves the stored values even while the real clocks are in use; they are not read then, and
// UseFake overwrites them.
void Clock::Advance(double seconds) {
    auto& s = SharedClockState();
    std::lock_guard lock(s.mutex);
    s.fakeApp += seconds;
    s.fakeWallMs += seconds * 1000.0;
}

void Clock::SetFakeWallClockMs(int64_t wallMs) {
    auto& s = SharedClockState();
    std::lock_guard lock(s.mutex);
    // Application time stays as it is, so the wall clock can jump on its own.
    s.fakeWallMs = static_cast<double>(wallMs);
}

bool Clock::IsFake() {
    auto& s = SharedClockState();
    std::lock_guard lock(s.mutex);
    return s.fake;
}

void Clock::UseReal() {
    auto& s = SharedClockState();
    std::lock_guard lock(s.mutex);
    s.fake = false;
}

void Clock::SetFixedTimeZone(std::optional<int32_t> offsetSeconds) {
    auto& s = SharedClockState();
    std::lock_guard lock(s.mutex);
    s.fixedTz = offsetSeconds;
}

FakeClockScope::FakeClockScope(double appTime, int64_t wallMs, std::optional<int32_t> tzOffset) {
    Clock::UseFake(appTime, wallMs);
    Clock::SetFixedTimeZone(tzOffset);
}

FakeClockScope::~FakeClockScope() {
    Clock::UseReal();
    Clock::SetFixedTimeZone(std::nullopt);
}

} // namespace plaf

double MonotonicTime_GetAppTime() { return plaf::Clock::AppTime(); }
