// Dates, durations and relative times with a fixed device zone and a fake clock.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "data/NamesFixture.h"
#include "platform/Clock.h"

using namespace lookupfixtures;
using nlohmann::json;

namespace {

constexpr int64_t kNow = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

struct TimeFormatTest : ::testing::Test {
    // The zone is fixed at eight hours ahead of UTC, so results don't depend on the machine
    // running the test.
    plaf::FakeClockScope clock{0.0, kNow * 1000, 8 * 3600};
    LookupScope scope;
    void SetUp() override {
        // Server time is set to the same instant as the device clock, so expected values can all
        // be counted from kNow.
        AppTime::SetRealServerTime(kNow * 1000);
        json texts = json::array({ClientText(816), ClientText(818), Text((1ull << 32) | 6022, "in {0} h")});
        // Each text repeats its own id before the number, so a result shows both which text was
        // chosen and what was put in it.
        for (uint32_t id : {400000241u, 400000243u, 400000244u}) texts.push_back(Text(id, std::to_string(id) + ":{0}"));
        LoadInto(scope.db, {{"string_text_list", texts}});
    }
    // The server time is not held by the fixture and would otherwise carry over into later tests.
    void TearDown() override { AppTime::Reset(); }
};

} // namespace

TEST_F(TimeFormatTest, UnixTimesRoundTripThroughLocalTime) {
    EXPECT_EQ(DataManager::DateTimeToString(DataManager::UnixTimeToDateTime(0)), "1970-01-01 08:00:00");
    // The values step across 2^31 and end at 2^32 - 1, the largest time the unsigned 32-bit result
    // can hold.
    for (int64_t t : {int64_t{0}, int64_t{1}, int64_t{86'399}, kNow, int64_t{2'147'483'647}, int64_t{2'147'483'648},
                      int64_t{4'294'967'295}}) {
        EXPECT_EQ(DataManager::DateTimeToUnixTime(DataManager::UnixTimeToDateTime(t)), static_cast<uint32_t>(t)) << t;
    }
    EXPECT_EQ(DataManager::DateTimeToStringYMD(DateTime(2024, 3, 7, 9, 5, 1)), "2024-03-07");
}

TEST_F(TimeFormatTest, DurationsAndRemainingTime) {
    using namespace std::chrono;
    // Parts that are zero are left out: one day and five minutes shows no hours or seconds.
    EXPECT_EQ(DataManager::TimeSpanToString(days(1) + minutes(5)), "1c8165c818");
    EXPECT_EQ(DataManager::TimeSpanToString(milliseconds(999)), "");
    // 3700 s is 1 h, 1 min and 40 s, with the days in front.
    EXPECT_EQ(DataManager::GetRemainTime(kNow + 3700), "00:01:01:40");
    EXPECT_EQ(DataManager::GetRemainTime(kNow - 5), "");
    // Three and a half hours are cut down to 3, not rounded.
    EXPECT_EQ(DataManager::GetTimeDiffByTimeStamp(kNow + 3 * 3600 + 1800), "in 3 h");
}

TEST_F(TimeFormatTest, DateFromNowUsesStrictBoundaries) {
    auto at = [](int64_t t) { return DataManager::UnixTimeToDateTime(t); };
    EXPECT_EQ(DataManager::DateStringFromNow(at(kNow - 90), false), "400000243:1");
    // Exactly seven days back is still counted in days, since the limit itself belongs to the
    // shorter range. At 61 days a date is shown instead.
    EXPECT_EQ(DataManager::DateStringFromNow(at(kNow - 7 * 86400), false), "400000241:7");
    EXPECT_EQ(DataManager::DateStringFromNow(at(kNow + 50), true), "400000244:1");
    EXPECT_EQ(DataManager::DateStringFromNow(static_cast<uint32_t>(kNow - 61 * 86400), false), "9/15/2023");
    DataManager::ShortDatePattern = "yyyy/MM/dd";
    EXPECT_EQ(DataManager::DateStringFromNow(at(kNow - 61 * 86400), false), "2023/09/15");
    // The pattern is static, so it is put back for the tests that follow.
    DataManager::ShortDatePattern = "M/d/yyyy";
}

TEST_F(TimeFormatTest, RelativeDayCountsLocalMidnights) {
    // Local now is 2023-11-15 06:13:20; local midnight is kNow - 22400 s.
    EXPECT_EQ(DataManager::GetRelativeDayByUnixTime(kNow), 0);
    // Five minutes before local midnight is already yesterday, although less than seven hours have
    // passed. Days ahead count as negative.
    EXPECT_EQ(DataManager::GetRelativeDayByUnixTime(kNow - 22400 - 300), 1);
    EXPECT_EQ(DataManager::GetRelativeDayByUnixTime(kNow - 22400 + 300), 0);
    EXPECT_EQ(DataManager::GetRelativeDayByUnixTime(kNow + 86400), -1);
}
