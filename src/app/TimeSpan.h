// A span of time in 100-nanosecond ticks.
#pragma once

#include <chrono>
#include <cstdint>

using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

inline TimeSpan TimeSpanFromSeconds(double seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}
inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
