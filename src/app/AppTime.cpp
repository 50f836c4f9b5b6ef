/*
 * Derives the server clock from the device clock plus a stored millisecond offset, so it runs on
 * between server messages. The offset, the time zone and the start times are separate atomics:
 * each is read and written whole, but not together as a group.
 */
#include "app/AppTime.h"

#include <algorithm>
#include <atomic>

#include "platform/Clock.h"

namespace {
std::atomic<int64_t> gOffsetServerTimeMs{0};
std::atomic<int32_t> gOffsetServerTZ{0};
std::atomic<int64_t> gStartServerTime{0};
std::atomic<int64_t> gStartServerDay{0};

// Rounds down where plain division rounds toward zero: -1 by 86400 gives -1, not 0, so times
// before 1970 fall on the right day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A server time outside the calendar's years 1 to 9999 is taken at the nearer end, so that
// no sum with it leaves the 64-bit range (a server's value may be anything).
int64_t CalendarMs(int64_t unixMs) {
    return std::clamp(unixMs, DateTime::kMinUnixSeconds * 1000, DateTime::kMaxUnixSeconds * 1000);
}
int64_t CalendarSeconds(int64_t unixSeconds) {
    return std::clamp(unixSeconds, DateTime::kMinUnixSeconds, DateTime::kMaxUnixSeconds);
}
} // namespace

float AppTime::deltaTime = 0.0f;

int64_t AppTime::RealServerTimeMs() { return plaf::Clock::WallClockMs() + gOffsetServerTimeMs.load(); }

int64_t AppTime::RealServerTime() { return RealServerTimeMs() / 1000; }  // truncates toward zero

void AppTime::SetRealServerTime(int64_t serverUnixMs) {
    // Both clocks are clamped before the subtraction, so the difference cannot overflow.
    gOffsetServerTimeMs.store(CalendarMs(serverUnixMs) - CalendarMs(plaf::Clock::WallClockMs()));
}

int64_t AppTime::OffsetServerTime() { return gOffsetServerTimeMs.load(); }

DateTime AppTime::RealServerDateTime() { return DateTime::FromUnixMs(RealServerTimeMs(), OffsetServerTZ()); }

void AppTime::SetOffsetServerTZ(int32_t seconds) { gOffsetServerTZ.store(seconds); }

int32_t AppTime::OffsetServerTZ() { return gOffsetServerTZ.load(); }

void AppTime::SetStartServerTime(int64_t unixSeconds) {
    unixSeconds = CalendarSeconds(unixSeconds);
    gStartServerTime.store(unixSeconds);
    const int64_t tz = OffsetServerTZ();
    // Shifts to local time, cuts to midnight and shifts back. With tz 28800, 100000 becomes
    // 128800, then 86400, then 57600. A later zone change does not recompute the stored day.
    gStartServerDay.store(FloorDiv(unixSeconds + tz, 86400) * 86400 - tz);
}

int64_t AppTime::StartServerTime() { return gStartServerTime.load(); }

int64_t AppTime::StartServerDay() { return gStartServerDay.load(); }

void AppTime::Reset() {
    gOffsetServerTimeMs.store(0);
    gOffsetServerTZ.store(0);
    gStartServerTime.store(0);
    gStartServerDay.store(0);
    deltaTime = 0.0f;
}
