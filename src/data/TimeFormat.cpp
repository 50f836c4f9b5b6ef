// Dates in the device's zone (the offset in force at the local epoch applies to every date),
// durations and relative times. "Now" is the server clock.
#include <cmath>

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "data/LookupText.h"

using lookuptext::Base;
using lookuptext::Client;

namespace {

// The server time goes through the same conversion as every timestamp here, so the zone offset
// cancels when two dates are subtracted.
DateTime Now() { return PlafHelper::ConvertIntDatetime(AppTime::RealServerTime()); }

// These helpers return whole totals, cut toward zero, not clock parts: 90 minutes gives
// WholeMinutes 90, so callers that want a part take % 60 or % 24 themselves.
int64_t WholeDays(TimeSpan s) { return s.count() / DateTime::kTicksPerDay; }
int64_t WholeHours(TimeSpan s) { return s.count() / (3600 * DateTime::kTicksPerSecond); }
int64_t WholeMinutes(TimeSpan s) { return s.count() / (60 * DateTime::kTicksPerSecond); }
int64_t WholeSeconds(TimeSpan s) { return s.count() / DateTime::kTicksPerSecond; }
// Fractional totals serve the "> 1" tests that choose a unit, where exactly one day is not yet
// above one.
double TotalDays(TimeSpan s) { return static_cast<double>(s.count()) / static_cast<double>(DateTime::kTicksPerDay); }
double TotalHours(TimeSpan s) { return TotalDays(s) * 24; }
double TotalMinutes(TimeSpan s) { return TotalDays(s) * 1440; }

// `pattern` with M, MM, d, dd, yy and yyyy replaced by the date's parts.
std::string ShortDate(const DateTime& dt, const std::string& pattern) {
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // A run of one repeated letter is a single token, and its length is the minimum width. For
        // 5 March 2024, "yyyy/M/d" gives "2024/3/5" and "MM" gives "03"; a value wider than its
        // run is kept whole.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        auto padded = [](int v, size_t width) {
            std::string s = std::to_string(v);
            return s.size() < width ? std::string(width - s.size(), '0') + s : s;
        };
        if (c == 'M') out += padded(dt.Month(), run);
        else if (c == 'd') out += padded(dt.Day(), run);
        else if (c == 'y') out += run <= 2 ? padded(dt.Year() % 100, run) : padded(dt.Year(), run);
        else out.append(run, c);
        i += run;
    }
    return out;
}

} // namespace

DateTime DataNumbers::UnixTimeToDateTime(int64_t unixTime) { return PlafHelper::ConvertIntDatetime(unixTime); }

// Subtracting the converted epoch removes the zone offset that UnixTimeToDateTime put in, so the
// two are inverses for times that fit the result.
uint32_t DataNumbers::DateTimeToUnixTime(const DateTime& dateTime) {
    int64_t seconds = WholeSeconds(dateTime - PlafHelper::ConvertIntDatetime(0));
    // Only the low 32 bits are kept, so one second before the epoch (-1) comes out as 4294967295.
    return static_cast<uint32_t>(static_cast<int32_t>(seconds));
}

// Both times are cut to their date first, so this counts midnights rather than 24-hour periods:
// 23:59 yesterday seen at 00:01 today is 1. Later days are negative.
int32_t DataNumbers::GetRelativeDayByUnixTime(int64_t nTimestamp) {
    return static_cast<int32_t>(WholeDays(Now().Date() - UnixTimeToDateTime(nTimestamp).Date()));
}

std::string DataNumbers::DateTimeToString(const DateTime& dt) {
    return lookuptext::Fill("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}",
                            {dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute(), dt.Second()});
}

std::string DataNumbers::DateTimeToStringYMD(const DateTime& dt) {
    return lookuptext::Fill("{0:0000}-{1:00}-{2:00}", {dt.Year(), dt.Month(), dt.Day()});
}

// The client text supplies the layout; its placeholders rely on this argument order, with `join`
// last as {3}.
std::string DataNumbers::DateTimeToStringYMDChinese(const DateTime& dt, const std::string& join) {
    return lookuptext::Fill(Client(6365), {dt.Year(), dt.Month(), dt.Day(), join});
}

std::string DataNumbers::DateTimeToStringMDChinese(const DateTime& dt, const std::string& join) {
    return lookuptext::Fill(Client(6366), {dt.Month(), dt.Day(), join});
}

std::string DataNumbers::DateTimeToStringYMDhmChinese(const DateTime& dt) {
    return lookuptext::Fill(Client(6367), {dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute()});
}

std::string DataNumbers::GetTime2TimeStringChinese(int64_t nStartTime, int64_t nEndTime) {
    return DateTimeToStringYMDhmChinese(UnixTimeToDateTime(nStartTime)) + " \u2014\u2014 " +
           DateTimeToStringYMDhmChinese(UnixTimeToDateTime(nEndTime));
}

// Units at zero are left out: 90061 seconds shows 1 of each unit, while 86405 shows only days and
// seconds. A negative span, or one below a second, gives "".
std::string DataNumbers::TimeSpanToString(TimeSpan timeSpan) {
    std::string out;
    int64_t days = WholeDays(timeSpan);
    int64_t hours = WholeHours(timeSpan) % 24;
    int64_t minutes = WholeMinutes(timeSpan) % 60;
    int64_t seconds = WholeSeconds(timeSpan) % 60;
    if (days >= 1) out += std::to_string(days) + Client(816);
    if (hours > 0) out += std::to_string(hours) + Client(817);
    if (minutes > 0) out += std::to_string(minutes) + Client(818);
    if (seconds >= 1) out += std::to_string(seconds) + Client(819);
    return out;
}

// Here `nTimestamp` is the moment of expiry. Once the server clock reaches it the result is "",
// which callers can use as the sign that the time is up.
std::string DataNumbers::GetRemainTime(int64_t nTimestamp, const std::string& format) {
    (void)format;
    int64_t left = nTimestamp - AppTime::RealServerTime();
    if (left <= 0) return "";
    return GameTools::GetTimeDesByTimeSpan(std::chrono::seconds(left), -1, -1, static_cast<uint32_t>(-1), false, true);
}

// Unlike in GetRemainTime, `nTimestamp` is a length in seconds, not a moment. Only the two largest
// units are shown: 93784 seconds (1 day, 2 h, 3 min, 4 s) gives 1 and 2 in the days text.
std::string DataNumbers::GetRemainTime2(int64_t nTimestamp, const std::string& format) {
    TimeSpan span = std::chrono::seconds(nTimestamp);
    // Each number is formatted with `format` before it is filled in, so the text receives finished
    // strings.
    auto num = [&](int64_t v) { return StringBuilderManager::FormatValue(FormatArg(v), format); };
    int64_t days = WholeDays(span);
    if (days >= 1) return lookuptext::Fill(Base(105), {num(days), num(WholeHours(span) % 24)});
    if (WholeHours(span) < 1) return lookuptext::Fill(Base(103), {num(WholeMinutes(span) % 60), num(WholeSeconds(span) % 60)});
    return lookuptext::Fill(Base(104), {num(WholeHours(span) % 24), num(WholeMinutes(span) % 60)});
}

std::string DataNumbers::GetTimeDiffByTimeStamp(int64_t nRemainTime, const std::string& format) {
    (void)format;
    TimeSpan span = Now() - UnixTimeToDateTime(nRemainTime);
    // `base` is the id of the seconds text; minutes, hours and days sit at base - 1, - 2 and - 3.
    // Past times use 6025 to 6028 and future ones 6021 to 6024, so two and a half hours ago picks
    // 6026 with 2.
    uint32_t base = 6028;
    if (span.count() < 0) {
        span = -span;
        base = 6024;
    }
    // The comparison is strict: exactly 24 hours falls through to the hours text and shows 24.
    if (TotalDays(span) > 1) return lookuptext::Fill(Client(base - 3), {WholeDays(span)});
    if (TotalHours(span) > 1) return lookuptext::Fill(Client(base - 2), {WholeHours(span)});
    if (TotalMinutes(span) > 1) return lookuptext::Fill(Client(base - 1), {WholeMinutes(span)});
    return lookuptext::Fill(Client(base), {WholeSeconds(span)});
}

std::string DataNumbers::DateStringFromNow(const DateTime& dt, bool bNoAfter) {
    TimeSpan span = Now() - dt;
    if (span.count() >= 0) {
        // The tiers run from longest to shortest and the first match wins. The month and week
        // counts are fixed numbers: 45 days ago shows 1 with the 400000239 text, 20 days shows 2
        // and 10 days shows 1 with the 400000240 text.
        double days = TotalDays(span);
        if (days > 60) return ShortDate(dt, ShortDatePattern);
        if (days > 30) return lookuptext::Fill(Base(400000239), {1});
        if (days > 14) return lookuptext::Fill(Base(400000240), {2});
        if (days > 7) return lookuptext::Fill(Base(400000240), {1});
        if (days > 1) return lookuptext::Fill(Base(400000241), {WholeDays(span)});
        if (TotalHours(span) > 1) return lookuptext::Fill(Base(400000242), {WholeHours(span)});
        if (TotalMinutes(span) > 1) return lookuptext::Fill(Base(400000243), {WholeMinutes(span)});
        return lookuptext::Fill(Base(400000244), {WholeSeconds(span)});
    }
    // With `bNoAfter` a date ahead of the server clock, for example through slight clock drift,
    // reads as 1 in the seconds-ago text.
    if (bNoAfter) return lookuptext::Fill(Base(400000244), {1});
    span = -span;
    // Future dates have no week, month or date tier, so 45 days ahead shows 45.
    if (TotalDays(span) > 1) return lookuptext::Fill(Base(100), {WholeDays(span)});
    if (TotalHours(span) > 1) return lookuptext::Fill(Base(101), {WholeHours(span)});
    if (TotalMinutes(span) > 1) return lookuptext::Fill(Base(102), {WholeMinutes(span)});
    return lookuptext::Fill(Base(109), {WholeSeconds(span)});
}

std::string DataNumbers::DateStringFromNow(uint32_t dt, bool bNoAfter) {
    return DateStringFromNow(PlafHelper::ConvertIntDatetime(dt), bNoAfter);
}
