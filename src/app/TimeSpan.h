// A span of time in 100-nanosecond ticks.
#pragma once

#include <chrono>
#include <cstdint>

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Seconds as a span, saturating at the span's ends (NaN gives zero): a time from the server
// may lie beyond what the span holds.
inline TimeSpan TimeSpanFromSeconds(double seconds) {
    constexpr double kMaxSeconds = static_cast<double>(TimeSpan::max().count() / TimeSpan::period::den);
    if (!(seconds == seconds)) return TimeSpan::zero();
    if (seconds >= kMaxSeconds) return TimeSpan::max();
    if (seconds <= -kMaxSeconds) return TimeSpan::min();
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
