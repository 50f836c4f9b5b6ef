/*
 * Answers calendar questions about Unix times by converting them to local DateTime values, cutting
 * those to a day, week or month, and converting back where seconds are wanted. Both conversions
 * use the same fixed offset, so a round trip returns the starting second. The rest splits
 * comma-separated text, finds a flag's bit index and opens the charge windows through the UI
 * hooks.
 */
#include "app/PlafHelper.h"

#include "app/AppTime.h"
#include "app/AppUiHooks.h"
#include "platform/HookSlot.h"
#include "platform/Clock.h"

namespace {
constexpr int64_t kSecondsPerDay = 86'400;

// The offset is read at Unix second 0 for every date, so a later change of the device zone's
// offset by season does not alter day lengths here.
int32_t LocalEpochOffset() { return plaf::Clock::LocalOffsetSeconds(0); }

// Unix seconds of the local midnight that starts `date`'s day.
int64_t LocalMidnight(const DateTime& date) { return PlafHelper::ConvertDateTimeInt(date.Date()); }

// Monday of the local week of t.
DateTime WeekStart(int64_t t) {
    // Dropping the time of day makes all times of one week yield an identical value, which
    // CheckTimeIsSameWeek compares.
    DateTime day = PlafHelper::ConvertIntDatetime(t).Date();
    // Shifts the weekday so that Monday counts 0 and Sunday 6: a Wednesday (3) gives 9 % 7 = 2
    // days back.
    return day - std::chrono::days((day.DayOfWeek() + 6) % 7);
}
} // namespace

DateTime PlafHelper::ConvertIntDatetime(int64_t utc) { return DateTime::FromUnixSeconds(utc, LocalEpochOffset()); }

int64_t PlafHelper::ConvertDateTimeInt(const DateTime& local) { return local.ToUnixSeconds(LocalEpochOffset()); }

bool PlafHelper::IsSameDay(int64_t timeA, int64_t timeB) { return CheckTimeIsSameDay(timeA, timeB); }

bool PlafHelper::CheckTimeIsSameDay(int64_t timeA, int64_t timeB) {
    return ConvertIntDatetime(timeA).Date() == ConvertIntDatetime(timeB).Date();
}

bool PlafHelper::CheckTimeIsSameWeek(int64_t timeA, int64_t timeB) { return WeekStart(timeA) == WeekStart(timeB); }

bool PlafHelper::CheckTimeIsSameMonth(int64_t timeA, int64_t timeB) {
    DateTime a = ConvertIntDatetime(timeA), b = ConvertIntDatetime(timeB);
    return a.Year() == b.Year() && a.Month() == b.Month();
}

int32_t PlafHelper::CheckSpendDays(int64_t t) {
    const int64_t start = LocalMidnight(ConvertIntDatetime(t));
    // With now 90,000 seconds after that midnight, the division gives 1 and the result is day 2.
    return static_cast<int32_t>((AppTime::RealServerTime() - start) / kSecondsPerDay + 1);
}

int64_t PlafHelper::GetDayEndTimes(int64_t t) {
    return LocalMidnight(ConvertIntDatetime(t) + std::chrono::days(1));
}

int64_t PlafHelper::GetWeekEndTimes(int64_t t) { return LocalMidnight(WeekStart(t) + std::chrono::days(7)); }

int64_t PlafHelper::GetMonthEndTimes(int64_t t) {
    DateTime local = ConvertIntDatetime(t);
    const bool december = local.Month() == 12;
    // December has no month 13, so it rolls over to January of the next year.
    return ConvertDateTimeInt(DateTime(december ? local.Year() + 1 : local.Year(), december ? 1 : local.Month() + 1, 1));
}

std::vector<std::string> PlafHelper::ParseParams(std::string_view s) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        size_t comma = s.find(',', start);
        // Without a further comma the length is still at least the rest of the text, so substr
        // takes the remainder. "a,,b" gives "a", "" and "b"; an empty text gives one empty field.
        fields.emplace_back(s.substr(start, comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

int32_t PlafHelper::EnumFlagToIndex(int32_t value) {
    int32_t index = 0;
    // Lower bits are shifted out unseen: 12 goes 6, 3, 1 and gives 3, the same as 8.
    while (value > 1) {
        value >>= 1;
        ++index;
    }
    return index;
}

namespace {
constexpr uint64_t kChargeText = 40000075;
}

void PlafHelper::ShowChargeMsg() { RunHook(AppUiHooks::Get().PopTwoButtonBox, kChargeText, [] { ShowPayForm(); }); }

void PlafHelper::ShowPayForm() { RunHook(AppUiHooks::Get().PushMainForm, std::string("PayShopView")); }
