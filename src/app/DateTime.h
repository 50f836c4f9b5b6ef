// A plain (zone-less) date and time with millisecond precision, counted in 100 ns ticks
// from 0001-01-01 00:00:00, the proleptic Gregorian calendar.
#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/TimeSpan.h"

// A date or time part out of its range.
class DateTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DateTime {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01
    // Unix seconds of 0001-01-01 00:00:00 and 9999-12-31 23:59:59: times outside are clamped.
    static constexpr int64_t kMinUnixSeconds = -62'135'596'800;
    static constexpr int64_t kMaxUnixSeconds = 253'402'300'799;

    DateTime() = default;  // 0001-01-01 00:00:00
    // Throws DateTimeError when a part is out of range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime FromTicks(int64_t ticks);
    // The wall time at `offsetSeconds` east of UTC of a Unix time (clamped to years 1 to 9999).
    static DateTime FromUnixSeconds(int64_t unixSeconds, int32_t offsetSeconds = 0);
    static DateTime FromUnixMs(int64_t unixMs, int32_t offsetSeconds = 0);
    // The Unix time of this wall time read at `offsetSeconds` east of UTC (whole seconds, floored).
    int64_t ToUnixSeconds(int32_t offsetSeconds = 0) const;
    int64_t ToUnixMs(int32_t offsetSeconds = 0) const;

    int64_t Ticks() const { return mTicks; }
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // Sunday 0 .. Saturday 6
    int DayOfYear() const;  // 1..366

    DateTime Date() const;  // the same day at 00:00
    TimeSpan TimeOfDay() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    DateTime& operator+=(TimeSpan span) {
        mTicks += span.count();
        return *this;
    }
    DateTime& operator-=(TimeSpan span) {
        mTicks -= span.count();
        return *this;
    }
    friend DateTime operator+(DateTime t, TimeSpan span) { return t += span; }
    friend DateTime operator-(DateTime t, TimeSpan span) { return t -= span; }
    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.mTicks - b.mTicks); }
    auto operator<=>(const DateTime&) const = default;

private:
    struct Civil {
        int year, month, day;
    };
    Civil Parts() const;
    int64_t DayNumber() const;  // days since 0001-01-01

    int64_t mTicks = 0;
};
