/*
 * Holds a date and time as one tick count from 0001-01-01 and derives the calendar fields from it
 * on demand. DaysFromCivil and Parts convert between dates and day numbers and must stay exact
 * inverses. The object stores no time zone: the Unix conversions add the given offset on the way
 * in and subtract it on the way out, so a round trip needs the same offset.
 */
#include "app/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace {

// Rounds down where C++ division rounds towards zero: -1 by 7 gives -1, not 0. Moments before the
// epoch need this to fall into the right second and day.
int64_t DateTimeFloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 of a civil date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last, where it shifts no other month.
    y -= m <= 2;
    const int64_t era = DateTimeFloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year from 0: 1 April gives (153 * 1 + 2) / 5 = 31, the length of
    // March.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the era is 4 and doe is 135080, so
    // 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

constexpr int64_t kEpochDays = 719162;  // days from 0001-01-01 to 1970-01-01
constexpr int64_t kMinUnixSeconds = DateTime::kMinUnixSeconds;
constexpr int64_t kMaxUnixSeconds = DateTime::kMaxUnixSeconds;

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // DaysInMonth throws for a bad month, so the month's range has to be tested before it is
    // called.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        throw DateTimeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw DateTimeError("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
    mTicks = days * kTicksPerDay + ((hour * 60LL + minute) * 60 + second) * kTicksPerSecond +
             millisecond * kTicksPerMillisecond;
}

// Takes the count as it is, without a range check.
DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime t;
    t.mTicks = ticks;
    return t;
}

DateTime DateTime::FromUnixSeconds(int64_t unixSeconds, int32_t offsetSeconds) {
    // The clamp comes before the offset and the multiplication, so an extreme stamp ends at a
    // limit instead of overflowing.
    const int64_t local = std::clamp(unixSeconds, kMinUnixSeconds, kMaxUnixSeconds) + offsetSeconds;
    return FromTicks(kUnixEpochTicks + local * kTicksPerSecond);
}

DateTime DateTime::FromUnixMs(int64_t unixMs, int32_t offsetSeconds) {
    const int64_t local = std::clamp(unixMs, kMinUnixSeconds * 1000, kMaxUnixSeconds * 1000) + offsetSeconds * 1000LL;
    return FromTicks(kUnixEpochTicks + local * kTicksPerMillisecond);
}

// Rounds down: a moment half a second before the epoch gives -1 at offset 0.
int64_t DateTime::ToUnixSeconds(int32_t offsetSeconds) const {
    return DateTimeFloorDiv(mTicks - kUnixEpochTicks, kTicksPerSecond) - offsetSeconds;
}

int64_t DateTime::ToUnixMs(int32_t offsetSeconds) const {
    return DateTimeFloorDiv(mTicks - kUnixEpochTicks, kTicksPerMillisecond) - offsetSeconds * 1000LL;
}

int64_t DateTime::DayNumber() const { return DateTimeFloorDiv(mTicks, kTicksPerDay); }

DateTime::Civil DateTime::Parts() const {
    // The inverse of DaysFromCivil.
    const int64_t z = DayNumber() - kEpochDays + 719468;
    const int64_t era = DateTimeFloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, so that dividing by 365 gives the year of the era.
    // On the era's last day, 146096, it is (146096 - 100 + 4 - 1) / 365 = 399; a plain division
    // would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0: day 306 gives 1532 / 153 = 10, which is January.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Gives January and February back the year that DaysFromCivil took from them.
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int DateTime::Year() const { return Parts().year; }
int DateTime::Month() const { return Parts().month; }
int DateTime::Day() const { return Parts().day; }

// DayNumber rounds down, so the rest is never negative, and neither are the clock fields derived
// from it.
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(mTicks - DayNumber() * kTicksPerDay); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay().count() / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDay().count() / (60 * kTicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay().count() / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(TimeOfDay().count() / kTicksPerMillisecond % 1000); }

// Sunday is 0. 1970-01-01 is day 719162, whose remainder by 7 is 3, so (3 + 7 + 1) % 7 = 4, a
// Thursday. The added 7 keeps a negative day number in range.
int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((DayNumber() % 7 + 7 + 1) % 7);
}

// Counts from 1: 1 March is day 61 in 2024 and day 60 in 2023.
int DateTime::DayOfYear() const {
    Civil c = Parts();
    return static_cast<int>(DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) -
                            DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return FromTicks(DayNumber() * kTicksPerDay); }

// A full century is a leap year only when 400 divides it: 2000 is one, 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw DateTimeError("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Writes 24-hour time and drops the fraction of a second.
std::string DateTime::ToString() const {
    Civil c = Parts();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(),
                  Second());
    return buf;
}
