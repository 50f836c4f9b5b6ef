/*
 * Checks the calendar and text helpers of PlafHelper against Unix seconds worked out by hand. The
 * fixture pins the wall clock to one Wednesday morning and the device zone to UTC+8, so local and
 * UTC dates differ at chosen instants. AppTime is shared state and is reset on both sides of a
 * test, because one test moves the server clock that the day count reads.
 */
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "app/PlafHelper.h"
#include "platform/Clock.h"

namespace {

constexpr int32_t kZone = 8 * 3600;  // the device's fixed zone in these tests
// Unix seconds of a local (UTC+8) wall time, worked out apart from the code under test.
constexpr int64_t kWed15Nov0613 = 1'700'000'000;     // 2023-11-15 06:13:20, a Wednesday
// 06:13:20 is 22,400 seconds into the day, and 1,700,000,000 - 22,400 gives this value.
constexpr int64_t kWed15NovMidnight = 1'699'977'600;  // 2023-11-15 00:00
constexpr int64_t kDay = 86'400;

class PlafHelperTest : public ::testing::Test {
protected:
    void SetUp() override { AppTime::Reset(); }
    void TearDown() override { AppTime::Reset(); }
    // Built before SetUp and destroyed after TearDown, so both resets run while the fake clock is
    // in place. It takes milliseconds, hence the factor 1000.
    plaf::FakeClockScope clock{0.0, kWed15Nov0613 * 1000, kZone};
};

TEST_F(PlafHelperTest, LocalDateConversions) {
    DateTime local = PlafHelper::ConvertIntDatetime(kWed15Nov0613);
    EXPECT_EQ(local.ToString(), "2023-11-15 06:13:20");
    EXPECT_EQ(local.DayOfWeek(), 3);
    EXPECT_EQ(PlafHelper::ConvertIntDatetime(0).ToString(), "1970-01-01 08:00:00");
    EXPECT_EQ(PlafHelper::ConvertDateTimeInt(local), kWed15Nov0613);
    EXPECT_EQ(PlafHelper::ConvertDateTimeInt(DateTime(2023, 11, 15)), kWed15NovMidnight);
}

TEST_F(PlafHelperTest, SameDayWeekAndMonth) {
    const int64_t midnight = kWed15NovMidnight;
    struct Case {
        int64_t a, b;
        bool day, week, month;
    };
    // Weeks run from Monday to Sunday and may span two months; a matching day number alone does
    // not make the same day or month.
    const Case cases[] = {
        {midnight, midnight + kDay - 1, true, true, true},
        {midnight - 1, midnight, false, true, true},  // one UTC date, two local dates
        {kWed15Nov0613, kWed15Nov0613 + 30 * kDay, false, false, false},  // same day of the month
        {midnight + 4 * kDay, midnight + 5 * kDay, false, false, true},   // Sunday 19th, Monday 20th
        {midnight - 2 * kDay, midnight + 4 * kDay, false, true, true},    // Monday 13th, Sunday 19th
        {midnight + 15 * kDay, midnight + 16 * kDay, false, true, false}, // Thursday 30th, Friday 1st
        {midnight - 365 * kDay, midnight, false, false, false},           // a year apart, same date
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        EXPECT_EQ(PlafHelper::IsSameDay(c.a, c.b), c.day);
        EXPECT_EQ(PlafHelper::CheckTimeIsSameDay(c.a, c.b), c.day);
        EXPECT_EQ(PlafHelper::CheckTimeIsSameWeek(c.a, c.b), c.week);
        EXPECT_EQ(PlafHelper::CheckTimeIsSameMonth(c.a, c.b), c.month);
    }
}

TEST_F(PlafHelperTest, SpendDaysCountFromTheLocalMidnight) {
    // The result is 1 plus the local midnights passed since the stamp: 23:59:59 yesterday gives 2
    // although just 22,401 seconds have gone by.
    EXPECT_EQ(PlafHelper::CheckSpendDays(kWed15NovMidnight + 1), 1);  // today 00:00:01
    EXPECT_EQ(PlafHelper::CheckSpendDays(kWed15Nov0613), 1);
    EXPECT_EQ(PlafHelper::CheckSpendDays(kWed15NovMidnight - 1), 2);  // yesterday 23:59:59
    EXPECT_EQ(PlafHelper::CheckSpendDays(kWed15NovMidnight - 9 * kDay), 10);
    // "Now" is the server clock.
    AppTime::SetRealServerTime((kWed15Nov0613 + kDay) * 1000);
    EXPECT_EQ(PlafHelper::CheckSpendDays(kWed15NovMidnight + 1), 2);
}

TEST_F(PlafHelperTest, EndTimes) {
    const int64_t monday20 = kWed15NovMidnight + 5 * kDay;
    // An end is the first second of the following period, so a stamp lying exactly on a boundary
    // gets the next boundary, not itself.
    EXPECT_EQ(PlafHelper::GetDayEndTimes(kWed15Nov0613), kWed15NovMidnight + kDay);
    EXPECT_EQ(PlafHelper::GetDayEndTimes(kWed15NovMidnight), kWed15NovMidnight + kDay);

    EXPECT_EQ(PlafHelper::GetWeekEndTimes(kWed15Nov0613), monday20);
    EXPECT_EQ(PlafHelper::GetWeekEndTimes(monday20 - 14 * 3600), monday20);  // Sunday 10:00 -> next day
    EXPECT_EQ(PlafHelper::GetWeekEndTimes(monday20), monday20 + 7 * kDay);    // a Monday -> the next one

    const int64_t newYear2024 = 1'704'067'200 - kZone;  // 2024-01-01 00:00 local
    EXPECT_EQ(PlafHelper::GetMonthEndTimes(1'702'612'800), newYear2024);     // 2023-12-15 12:00 local
    EXPECT_EQ(PlafHelper::GetMonthEndTimes(kWed15Nov0613), 1'701'360'000);   // 2023-12-01 00:00 local
}

TEST(PlafHelper, ParseParamsAndFlagIndex) {
    using Fields = std::vector<std::string>;
    // n commas make n + 1 fields, empty ones kept, so empty text yields one empty field.
    EXPECT_EQ(PlafHelper::ParseParams("a,,b"), (Fields{"a", "", "b"}));
    EXPECT_EQ(PlafHelper::ParseParams(""), (Fields{""}));
    EXPECT_EQ(PlafHelper::ParseParams(",x,"), (Fields{"", "x", ""}));
    EXPECT_EQ(PlafHelper::ParseParams("icon,name,sfx"), (Fields{"icon", "name", "sfx"}));

    // The index is that of the highest set bit: 12 is 8 + 4 and gives 3. Zero and negative input
    // give 0, the same answer as for 1.
    for (auto [value, index] : std::vector<std::pair<int32_t, int32_t>>{
             {8, 3}, {1, 0}, {12, 3}, {0x40000000, 30}, {0, 0}, {-8, 0}})
        EXPECT_EQ(PlafHelper::EnumFlagToIndex(value), index) << value;
}

} // namespace
