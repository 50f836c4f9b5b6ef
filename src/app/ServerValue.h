// Numbers from the server kept within what the client holds. A count, capacity or index that
// bounds a walk, a size or an address is clamped into its range where it enters the model; a
// time or duration is kept within what a TimeSpan holds, and the arithmetic on times saturates
// instead of overflowing. A value outside its range costs one warning line naming the message
// and the field:
//   "<message>: <field> <value> lies outside <lo>..<hi>, taken as <kept>"
// While one message is handled (a MessageWarnings lives), the warnings of one field are
// gathered: the first value's line is written once, when the message is done, with how many
// values of that field lay outside ("; <n> values of the field clamped in the message").
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/TimeSpan.h"

namespace servervalue {

// The largest span of time a TimeSpan holds, in whole seconds and milliseconds.
inline constexpr int64_t kMaxSpanSeconds = TimeSpan::max().count() / TimeSpan::period::den;
inline constexpr int64_t kMaxSpanMilliseconds = TimeSpan::max().count() / (TimeSpan::period::den / 1000);

// The warnings of one server message: from its construction to its end, the warnings of each
// field are written once. Scopes nest: the innermost one gathers. The drain keeps one around
// every message it hands on and most gather nothing, hence the inline fast path.
class MessageWarnings {
public:
    MessageWarnings() : mOuter(tGathering) { tGathering = this; }
    ~MessageWarnings() {
        tGathering = mOuter;
        if (mFields) WriteGathered();
    }
    MessageWarnings(const MessageWarnings&) = delete;
    MessageWarnings& operator=(const MessageWarnings&) = delete;

    // Takes the warning of `field` in `message` (its line already made, moved from when taken);
    // false when no message's warnings are being gathered.
    static bool Gather(std::string_view message, std::string_view field, std::string& line);

private:
    struct Fields;
    // Writes the gathered lines and frees them.
    void WriteGathered() noexcept;

    static inline thread_local MessageWarnings* tGathering = nullptr;
    Fields* mFields = nullptr;  // made at the first warning
    MessageWarnings* mOuter;
};

// The warning of a value outside its range (the numbers already as text).
void WarnOutside(std::string_view message, std::string_view field, std::string_view value, std::string_view lo,
                 std::string_view hi, std::string_view kept);
void WarnOutside(std::string_view message, std::string_view field, int64_t value, int64_t lo, int64_t hi,
                 int64_t kept);
void WarnOutside(std::string_view message, std::string_view field, uint64_t value, uint64_t lo, uint64_t hi,
                 uint64_t kept);

// `value` of `field` in `message`, clamped into [lo, hi] (one warning when it was outside).
template <class T> T Within(T value, T lo, T hi, std::string_view message, std::string_view field) {
    static_assert(std::is_integral_v<T>);
    if (value >= lo && value <= hi) return value;
    const T kept = value < lo ? lo : hi;
    if constexpr (std::is_signed_v<T>)
        WarnOutside(message, field, static_cast<int64_t>(value), static_cast<int64_t>(lo), static_cast<int64_t>(hi),
                    static_cast<int64_t>(kept));
    else
        WarnOutside(message, field, static_cast<uint64_t>(value), static_cast<uint64_t>(lo),
                    static_cast<uint64_t>(hi), static_cast<uint64_t>(kept));
    return kept;
}

// A count or capacity of at most `most` (from 0).
template <class T> T AtMost(T value, std::type_identity_t<T> most, std::string_view message, std::string_view field) {
    return Within<T>(value, T{0}, most, message, field);
}

// A time or duration of the server in seconds (milliseconds), within what a TimeSpan holds:
// either side of zero for a signed field, from zero for an unsigned one.
template <class T> T WithinSpan(T value, int64_t most, std::string_view message, std::string_view field) {
    static_assert(std::is_integral_v<T>);
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) < sizeof(int64_t)) return value;  // always within
        else return Within<T>(value, -most, most, message, field);
    } else {
        return Within<T>(value, 0, static_cast<T>(std::min<uint64_t>(static_cast<uint64_t>(most),
                                                                       std::numeric_limits<T>::max())),
                         message, field);
    }
}
template <class T> T SecondsWithinSpan(T seconds, std::string_view message, std::string_view field) {
    return WithinSpan<T>(seconds, kMaxSpanSeconds, message, field);
}
template <class T> T MillisecondsWithinSpan(T milliseconds, std::string_view message, std::string_view field) {
    return WithinSpan<T>(milliseconds, kMaxSpanMilliseconds, message, field);
}

} // namespace servervalue

// Saturating arithmetic on times: the result of an overflow is the nearest value int64 holds.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return sum;
}
inline int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return difference;
}

// Seconds and milliseconds as a TimeSpan, saturating at the span's ends.
inline TimeSpan TimeSpanOfSeconds(int64_t seconds) {
    if (seconds > servervalue::kMaxSpanSeconds) return TimeSpan::max();
    if (seconds < -servervalue::kMaxSpanSeconds) return TimeSpan::min();
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(seconds));
}
inline TimeSpan TimeSpanOfMilliseconds(int64_t milliseconds) {
    if (milliseconds > servervalue::kMaxSpanMilliseconds) return TimeSpan::max();
    if (milliseconds < -servervalue::kMaxSpanMilliseconds) return TimeSpan::min();
    return std::chrono::duration_cast<TimeSpan>(std::chrono::milliseconds(milliseconds));
}
