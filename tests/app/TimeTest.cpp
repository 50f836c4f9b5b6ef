/*
 * Tests the time layer from the bottom up: DateTime's calendar arithmetic, the server clock that
 * AppTime keeps as an offset from the device clock, the daily windows CTimeInfo parses from text,
 * the cache CTimeZoneMgr builds from a loader, and RefreshTime's packed text. AppTime and
 * CTimeZoneMgr hold shared state, so tests touching them use a fixture that fakes the wall clock
 * and resets that state. Window tests set the server clock first and then query a CTimeInfo.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/AppTime.h"
#include "app/CTimeInfo.h"
#include "app/CTimeZoneMgr.h"
#include "app/DateTime.h"
#include "app/RefreshTime.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

constexpr int32_t kHour = 3600;
// 2023-11-14 22:13:20 UTC, a Tuesday.
constexpr int64_t kUnix = 1'700'000'000;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override { AppTime::Reset(); }
    // The loader test installs a lambda that captures one of its locals by reference, so the
    // manager must not keep it past the test.
    void TearDown() override {
        AppTime::Reset();
        CTimeZoneMgr::Reset();
    }
    // The device is at UTC+8 so a mix-up of device and server zones shows.
    plaf::FakeClockScope clock{0.0, kUnix * 1000 + 123, 8 * kHour};
};

TEST(DateTime, CalendarParts) {
    struct Case {
        DateTime t;
        int year, month, day, dayOfWeek, dayOfYear;
    };
    // Weekdays count from Sunday as 0, so Saturday 2000-01-01 is 6; days of the year count from 1,
    // so 29 February is 31 + 29 = 60. The last two rows are one instant: 22:13:20 plus eight hours
    // falls on the next date.
    const Case cases[] = {
        {DateTime(1970, 1, 1), 1970, 1, 1, 4, 1},
        {DateTime(2000, 1, 1), 2000, 1, 1, 6, 1},
        {DateTime(2024, 2, 29, 23, 59, 59, 999), 2024, 2, 29, 4, 60},
        {DateTime(2024, 12, 31), 2024, 12, 31, 2, 366},
        {DateTime(1, 1, 1), 1, 1, 1, 1, 1},
        {DateTime::FromUnixSeconds(kUnix), 2023, 11, 14, 2, 318},
        {DateTime::FromUnixSeconds(kUnix, 8 * kHour), 2023, 11, 15, 3, 319},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t.ToString());
        EXPECT_EQ(c.t.Year(), c.year);
        EXPECT_EQ(c.t.Month(), c.month);
        EXPECT_EQ(c.t.Day(), c.day);
        EXPECT_EQ(c.t.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.t.DayOfYear(), c.dayOfYear);
    }
    DateTime t(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(t.Hour(), 23);
    EXPECT_EQ(t.Minute(), 59);
    EXPECT_EQ(t.Second(), 58);
    EXPECT_EQ(t.Millisecond(), 999);
    EXPECT_EQ(t.Date(), DateTime(2024, 2, 29));

    // Impossible parts throw instead of carrying over: 2023 has no 29 February, and hour 24 is not
    // taken as the next midnight.
    EXPECT_THROW(DateTime(2023, 2, 29), DateTimeError);
    EXPECT_THROW(DateTime(2023, 13, 1), DateTimeError);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), DateTimeError);
}

TEST(DateTime, ArithmeticAndUnixTimes) {
    DateTime newYearsEve(2023, 12, 31, 23, 30);
    DateTime later = newYearsEve + std::chrono::minutes(45);
    EXPECT_EQ(later, DateTime(2024, 1, 1, 0, 15));
    EXPECT_EQ(later - newYearsEve, std::chrono::minutes(45));
    EXPECT_EQ(later - std::chrono::minutes(45), newYearsEve);
    EXPECT_LT(newYearsEve, later);

    EXPECT_EQ(DateTime::FromUnixSeconds(kUnix).ToString(), "2023-11-14 22:13:20");
    EXPECT_EQ(DateTime::FromUnixSeconds(kUnix, 8 * kHour).ToUnixSeconds(8 * kHour), kUnix);
    EXPECT_EQ(DateTime::FromUnixMs(-1).ToString(), "1969-12-31 23:59:59");
    EXPECT_EQ(DateTime::FromUnixMs(-1).Millisecond(), 999);
    // Integer division of -1 by 1000 gives 0 in C++, which would move a moment of 1969 into 1970;
    // flooring gives -1 and leaves 999 ms.
    EXPECT_EQ(DateTime::FromUnixMs(-1).ToUnixSeconds(), -1);  // floored
    // Far-off times from outside are clamped, never overflowing.
    EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()).Year(), 9999);
    EXPECT_EQ(DateTime::FromUnixMs(std::numeric_limits<int64_t>::min()).Year(), 1);
}

TEST_F(TimeTest, ServerTimeTruncatesTowardZero) {
    EXPECT_EQ(AppTime::RealServerTime(), kUnix);
    AppTime::SetRealServerTime(kUnix * 1000 + 123 + 5000);  // a pong 5 s ahead
    EXPECT_EQ(AppTime::OffsetServerTime(), 5000);
    EXPECT_EQ(AppTime::RealServerTime(), 1'700'000'005);
    AppTime::SetRealServerTime(kUnix * 1000 + 123 - 124);
    EXPECT_EQ(AppTime::RealServerTime(), 1'699'999'999);
    plaf::Clock::Advance(2.0);  // the offset is kept as the device clock runs
    EXPECT_EQ(AppTime::RealServerTime(), 1'700'000'001);

    // Both clocks stand at -1500 ms, so the offset is 0. Here -1.5 s becomes -1, whereas
    // DateTime's floor would give -2; the two conversions differ before 1970.
    plaf::Clock::SetFakeWallClockMs(-1500);
    AppTime::SetRealServerTime(-1500);
    EXPECT_EQ(AppTime::RealServerTime(), -1);
}

// A server's time may be anything: outside the calendar's years it counts as the nearer end,
// and no sum with it overflows.
TEST_F(TimeTest, ServerTimesOutsideTheCalendarCountAsItsEnds) {
    constexpr int64_t kLimits[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    constexpr int64_t kEnds[] = {DateTime::kMinUnixSeconds, DateTime::kMaxUnixSeconds};
    AppTime::SetOffsetServerTZ(8 * kHour);
    for (int i = 0; i < 2; ++i) {
        AppTime::SetRealServerTime(kLimits[i]);
        EXPECT_EQ(AppTime::RealServerTimeMs(), kEnds[i] * 1000) << i;
        AppTime::SetStartServerTime(kLimits[i]);
        EXPECT_EQ(AppTime::StartServerTime(), kEnds[i]) << i;
        EXPECT_EQ((AppTime::StartServerDay() + 8 * kHour) % 86400, 0) << i;
    }
}

TEST_F(TimeTest, StartDayIsTheServerZonesMidnight) {
    AppTime::SetOffsetServerTZ(8 * kHour);
    AppTime::SetStartServerTime(kUnix);  // 2023-11-15 06:13:20 at UTC+8
    EXPECT_EQ(AppTime::StartServerTime(), kUnix);
    EXPECT_EQ(AppTime::StartServerDay(), 1'699'977'600);  // 2023-11-15 00:00 at UTC+8

    // The start time is set again after the zone change, so the test does not ask whether an
    // already stored day follows the zone. 17:13:20 is 62,000 seconds, and 1,700,000,000 - 62,000
    // is the expected midnight.
    AppTime::SetOffsetServerTZ(-5 * kHour);
    AppTime::SetStartServerTime(kUnix);  // 2023-11-14 17:13:20 at UTC-5
    EXPECT_EQ(AppTime::StartServerDay(), 1'699'938'000);
}

TEST_F(TimeTest, CurrentServerDateUsesTheServerZone) {
    AppTime::SetOffsetServerTZ(kHour);
    AppTime::SetRealServerTime(kUnix * 1000 + 123 + 5000);
    DateTime now = CTimeZoneMgr::curTime();
    // This is 22:13:20 UTC plus 5 s plus one hour. The device's UTC+8 would show the 15th, so a
    // wrong zone changes the date too.
    EXPECT_EQ(now.ToString(), "2023-11-14 23:13:25");
    EXPECT_EQ(now.Millisecond(), 123);
    EXPECT_EQ(now.DayOfWeek(), 2);
    EXPECT_EQ(CTimeZoneMgr::todayStart(), DateTime(2023, 11, 14));
    EXPECT_EQ(AppTime::RealServerDateTime(), now);

    // Stamps are the device's local time of their low 32 bits.
    EXPECT_EQ(CTimeZoneMgr::GetDateTimeByStamp(0x12345678'00000000ull | kUnix).ToString(), "2023-11-15 06:13:20");
    // The server zone is UTC+1 here and would give 01:00:00.
    EXPECT_EQ(CTimeZoneMgr::GetDateTimeByStamp(0).ToString(), "1970-01-01 08:00:00");
}

// Sets the server clock to `hh:mm` of Tuesday 2023-11-14 in a UTC server zone.
void SetServerClock(int hour, int minute) {
    // With a zero zone the date read as UTC is the server's wall time, so the hour and minute
    // passed in are the ones the windows see.
    AppTime::SetOffsetServerTZ(0);
    AppTime::SetRealServerTime(DateTime(2023, 11, 14, hour, minute).ToUnixMs());
}

TEST_F(TimeTest, GameTimeRow39Windows) {
    // The second field is the length of a window in seconds and the third lists the starts, split
    // by semicolons: 20:00 + 1800 s ends at 20:30.
    CTimeInfo info = CTimeInfo::FromGameTimeRow(39, std::nullopt, "0,1800,20:00;21:30");
    ASSERT_EQ(info.timeItems.size(), 2u);
    EXPECT_EQ(info.timeItems[0].mHourStart, 20);
    EXPECT_EQ(info.timeItems[0].mMinuteStart, 0);
    EXPECT_EQ(info.timeItems[0].mHourEnd, 20);
    EXPECT_EQ(info.timeItems[0].mMinuteEnd, 30);
    EXPECT_EQ(info.timeItems[1].mHourEnd, 22);  // 21:30 + 30 min carries into the hour
    EXPECT_EQ(info.timeItems[1].mMinuteEnd, 0);

    struct Case {
        int hour, minute;
        bool inZone, endToday;
        int nextStartHour;  // -1: none; a running window is the next one up to its end second
    };
    // IsInTimeZones excludes a window's end, yet GetNextStartTimeItem still returns the window at
    // that exact second: at 20:30 the answers are false and 20, at 20:31 false and 21. At 22:00
    // the day has ended while the 21:30 window is still reported.
    const Case cases[] = {
        {19, 59, false, false, 20}, {20, 10, true, false, 20}, {20, 30, false, false, 20},
        {20, 31, false, false, 21}, {21, 45, true, false, 21}, {22, 0, false, true, 21},
        {22, 1, false, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        SetServerClock(c.hour, c.minute);
        EXPECT_TRUE(info.IsTodayEnable());
        EXPECT_EQ(info.IsInTimeZones(), c.inZone);
        EXPECT_EQ(info.IsEndToday(), c.endToday);
        const CTimeItem* next = info.GetNextStartTimeItem();
        EXPECT_EQ(next ? next->mHourStart : -1, c.nextStartHour);
    }
}

TEST_F(TimeTest, BadGameTimeTextsAndEmptyParsers) {
    SetServerClock(20, 10);
    // A start that cannot be read stops the parse with one error and keeps the windows before it:
    // 20:00 stays, while 21:00 after the bad 2x:00 is lost.
    for (auto [text, windows] : std::vector<std::pair<const char*, size_t>>{
             {"0,abc,20:00", 0}, {"0,1800", 0}, {"0,600,20:00;2x:00;21:00", 1}, {"0,600,20", 0}}) {
        SCOPED_TRACE(text);
        plaf::LogCapture log;
        EXPECT_EQ(CTimeInfo::FromGameTimeRow(39, std::nullopt, text).timeItems.size(), windows);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Error on parse GameTime table!"), 1u);
    }
    // The general parser and the one of rows 29, 35 and 42 build no windows.
    for (uint32_t id : {1u, 29u, 35u, 42u})
        EXPECT_TRUE(CTimeInfo::FromGameTimeRow(id, std::nullopt, "0,1800,20:00").timeItems.empty()) << id;
    CTimeInfo general(std::nullopt, "0,1800,20:00", "desc");
    EXPECT_TRUE(general.timeItems.empty());
    EXPECT_EQ(general.des, "desc");
    // Having no windows counts as a day already over, not as open all day.
    CTimeInfo none;
    EXPECT_FALSE(none.IsInTimeZones());
    EXPECT_TRUE(none.IsEndToday());
    EXPECT_EQ(none.GetNextStartTimeItem(), nullptr);
}

TEST_F(TimeTest, WeekDaysGateToday) {
    SetServerClock(20, 10);  // a Tuesday
    auto withDays = [](std::vector<uint8_t> days) {
        return CTimeInfo::FromGameTimeRow(39, std::move(days), "0,1800,20:00");
    };
    // 20:10 lies inside the window, so the weekday list alone decides. An empty list means no
    // limit, and Sunday matches as 7 or 0.
    EXPECT_TRUE(withDays({2, 4}).IsInTimeZones());
    EXPECT_FALSE(withDays({1, 3}).IsTodayEnable());
    EXPECT_FALSE(withDays({1, 3}).IsInTimeZones());
    EXPECT_TRUE(withDays({}).IsTodayEnable());
    AppTime::SetRealServerTime(DateTime(2023, 11, 19, 20, 5).ToUnixMs());  // a Sunday
    EXPECT_TRUE(withDays({7}).IsTodayEnable());
    EXPECT_TRUE(withDays({0}).IsTodayEnable());
}

TEST_F(TimeTest, TimeInfoComesFromTheLoader) {
    EXPECT_EQ(CTimeZoneMgr::GetTimeInfo(39), nullptr);  // no tables yet
    int lookups = 0;
    CTimeZoneMgr::SetGameTimeLoader([&lookups](uint32_t id) -> std::optional<CTimeZoneMgr::GameTimeRow> {
        ++lookups;
        if (id != 39 && id != 7) return std::nullopt;
        return CTimeZoneMgr::GameTimeRow{std::nullopt, "0,1800,20:00;21:30", {}};
    });
    std::shared_ptr<const CTimeInfo> row39 = CTimeZoneMgr::GetTimeInfo(39);
    ASSERT_NE(row39, nullptr);
    EXPECT_EQ(row39->timeItems.size(), 2u);
    EXPECT_EQ(CTimeZoneMgr::GetTimeInfo(39), row39);  // built once
    EXPECT_EQ(CTimeZoneMgr::GetTimeInfo(5), nullptr);

    lookups = 0;
    CTimeZoneMgr::LoadAllTimes();
    // LoadAllTimes asks the loader 1000 times, absent rows included, and the lookups after it are
    // answered from what it built.
    EXPECT_EQ(lookups, 1000);
    lookups = 0;
    ASSERT_NE(CTimeZoneMgr::GetTimeInfo(7), nullptr);
    EXPECT_TRUE(CTimeZoneMgr::GetTimeInfo(7)->timeItems.empty());  // general text: no windows
    // row39 still owns the old object, so the new one cannot reuse its address and the comparison
    // is reliable.
    EXPECT_NE(CTimeZoneMgr::GetTimeInfo(39), row39);                // rebuilt
    EXPECT_EQ(lookups, 0);
}

// A scanner over packed text as the table layer reads it: a number is the longest run of
// digits (with a sign for signed reads), then exactly one character is skipped.
struct PackedText {
    std::string text;
    size_t pos = 0;
    bool IsEmpty() const { return pos >= text.size(); }
    // Looks at the character the last read skipped, not at the next one: in "5,0,0,3;9,9" it sees
    // the semicolon once the 3 is read, which is how a caller can find the end of the list.
    bool IsDelimiter(char d) const { return pos >= 1 && pos - 1 < text.size() && text[pos - 1] == d; }
    int64_t Number(bool allowSign) {
        if (pos > text.size()) return 0;
        bool negative = false;
        if (allowSign && pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
        int64_t v = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') v = v * 10 + (text[pos++] - '0');
        // At the end of the text this leaves pos one past the size, 6 for "1,2,3": the bound check
        // in IsDelimiter then finds no delimiter, and further reads return 0 without moving.
        ++pos;
        return negative ? -v : v;
    }
    int32_t UnpackInt32() { return static_cast<int32_t>(Number(true)); }
    uint32_t UnpackUInt32() { return static_cast<uint32_t>(Number(false)); }
};

TEST(CTimeZoneMgr, TimeStringOfAWindowHasTwoDigitsEach) {
    CTimeItem item;
    item.mHourStart = 9;
    item.mMinuteStart = 5;
    item.mHourEnd = 21;
    item.mMinuteEnd = 0;
    EXPECT_EQ(CTimeZoneMgr::GetTimeStringByTimeItem(item, true), "09:05--21:00");
    EXPECT_EQ(CTimeZoneMgr::GetTimeStringByTimeItem(item, false), "09:05--21:00");
}

TEST(RefreshTime, LoadsFromPackedText) {
    struct Case {
        const char* text;
        TimeSpan time;
        std::vector<uint32_t> kinds;
    };
    using namespace std::chrono;
    // Three numbers give hours, minutes and seconds, and kinds follow until a semicolon: in
    // "6,0,0;7" it comes right after the seconds, so the 7 is not a kind.
    const Case cases[] = {
        {"4,30,15,1,2", hours(4) + minutes(30) + seconds(15), {1, 2}},
        {"5,0,0,3;9,9", hours(5), {3}},
        {"6,0,0;7", hours(6), {}},
        {"1,2,3", hours(1) + minutes(2) + seconds(3), {}},
        {"", TimeSpan(0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RefreshTime refresh;
        // A leftover kind shows that loading replaces the list, even for empty text.
        refresh.m_needRefreshType = {42};
        PackedText packed{c.text};
        refresh.LoadFromPck(packed);
        EXPECT_EQ(refresh.m_refreshNeedTime, c.time);
        EXPECT_EQ(refresh.m_needRefreshType, c.kinds);
    }
}

} // namespace
