/*
 * Checks the time and money texts of GameTools against fixed strings. The fixture fills TextHooks
 * with lambdas for unit words, patterns and money steps, and the formatters fetch these through
 * the hooks, so the results do not depend on real tables. Spans are either passed in directly,
 * given as a number of seconds, or derived from an end time and the server clock. Broken patterns
 * and uninstalled hooks are covered as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppModule.h"
#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/TextHooks.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

// The count of whole seconds converts to the finer TimeSpan without loss; Dhms(1, 2, 3, 4) is
// 93784 s.
TimeSpan Dhms(int64_t d, int64_t h, int64_t m, int64_t s) {
    return std::chrono::seconds(((d * 24 + h) * 60 + m) * 60 + s);
}

// Unit words "d", "h", "m", "s" for client texts 816-819; UI text 325 and base text 115.
class GameToolsFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& hooks = TextHooks::Get();
        hooks.clientText = [](uint32_t id) -> std::string {
            switch (id) {
            case 816: return "d";
            case 817: return "h";
            case 818: return "m";
            case 819: return "s";
            default: return "?";
            }
        };
        hooks.uiText = [](uint32_t id) { return id == 325 ? std::string("{0}:{1}:{2}") : std::string(); };
        hooks.baseText = [](uint32_t id) { return id == 115 ? std::string("{0}h{1}m") : std::string(); };
        // The list holds pairs of lowest amount and colour: from 0 colour 1, from 10000 colour 2,
        // from 1000000 colour 3.
        hooks.globalValueU32Vals = [](uint32_t id) {
            return id == 152 ? std::vector<uint32_t>{0, 1, 10000, 2, 1000000, 3} : std::vector<uint32_t>{};
        };
    }
    void TearDown() override { AppModule::Uninstall(); }
};

// In showInclude bits 0 to 3 stand for days, hours, minutes and seconds, so -2 hides days and -9
// hides seconds. A hidden larger unit flows into the next one shown: 1 day 2 hours becomes 26
// hours. timeInclude is read differently, as 15 leaves days and hours.
struct SpanCase {
    TimeSpan span;
    int32_t timeInclude, showInclude;
    // Limits the number of parts from the largest down. Zero parts use up the limit in the colon
    // form, but in the word form they are skipped and do not count unless showZero is set.
    uint32_t showCounts;
    bool showZero, useColon;
    const char* expected;
};

TEST_F(GameToolsFormatTest, TimeSpanText) {
    // TimeSpan counts 100 ns ticks, so this is below one second and all parts are zero; the text
    // is then empty unless showZero is set. Negative spans give the same results.
    const TimeSpan halfMs = TimeSpan(5'000);
    const SpanCase cases[] = {
        {Dhms(1, 2, 3, 4), -1, -1, UINT32_MAX, false, true, "01:02:03:04"},
        {Dhms(1, 2, 3, 4), -1, -2, UINT32_MAX, false, true, "26:03:04"},      // days into hours
        {Dhms(5, 3, 0, 0), -1, -2, UINT32_MAX, false, true, "123:00:00"},
        {Dhms(0, 1, 2, 5), -1, 0b1100, UINT32_MAX, false, true, "62:05"},     // minutes and seconds only
        {Dhms(1, 2, 3, 4), -1, -9, 2, false, true, "01:02"},                  // seconds hidden, two parts
        {Dhms(0, 3, 4, 0), -1, -9, 2, false, true, "00:03"},                  // colon form keeps zeros
        {Dhms(1, 2, 3, 4), 15, -1, UINT32_MAX, false, true, "01:02"},         // bit numbers, not a mask
        {halfMs, -1, -1, UINT32_MAX, false, true, ""},
        {halfMs, -1, -1, UINT32_MAX, true, true, "00:00:00:00"},
        {-Dhms(0, 0, 0, 5), -1, -1, UINT32_MAX, false, true, ""},
        {-Dhms(0, 0, 0, 5), -1, -2, UINT32_MAX, true, true, "00:00:00"},
        {Dhms(1, 0, 3, 0), -1, -1, UINT32_MAX, false, false, "01d 03m "},     // zero parts skipped
        {Dhms(1, 0, 3, 0), -1, -1, UINT32_MAX, true, false, "01d 00h 03m 00s "},
        {Dhms(0, 0, 0, 7), -1, -1, 1, false, false, "07s "},                  // skipped parts do not count
        {Dhms(2, 5, 0, 9), -1, -1, 2, false, false, "02d 05h "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameTools::GetTimeDesByTimeSpan(c.span, c.timeInclude, c.showInclude, c.showCounts, c.showZero,
                                                  c.useColon),
                  c.expected)
            << "seconds " << TotalSeconds(c.span) << " showInclude " << c.showInclude;
    }
}

TEST_F(GameToolsFormatTest, RemainTimeByTimeStamp) {
    // 90061 s is 86400 + 3600 + 60 + 1. The second argument picks the layout and the third formats
    // each number.
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90061, 1, "D2"), "25:01:01");  // 1 d 1 h = 25 hours
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90061, 1, ""), "25:1:1");
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90061, 8, "G2"), "25h1m");
    // Layout 9 gives just the seconds left over after whole minutes, not the total: 90061 gives 1
    // and 90065 gives 5.
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90061, 9, "D2"), "01");
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90065, 9, ""), "5");
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90061, 2, "D2"), "");
}

TEST_F(GameToolsFormatTest, BrokenOrMissingTextsGiveEmptyText) {
    plaf::LogCapture log;
    // The pattern asks for argument 5, but the layout supplies hours, minutes and seconds. The
    // failure is logged with the text's id and does not reach the caller as an exception.
    TextHooks::Get().uiText = [](uint32_t) { return std::string("{0}:{1}:{5}"); };
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90061, 1, "D2"), "");
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Text[325]"), 1u);

    AppModule::Uninstall();
    EXPECT_EQ(GameTools::GetRemainTimeByTimeStamp(90061, 1, "D2"), "");
    // Without unit words the number and its trailing space remain.
    EXPECT_EQ(GameTools::GetTimeDesByTimeSpan(Dhms(1, 0, 0, 0), -1, -1, UINT32_MAX, false, false), "01 ");
    int32_t color = -1;
    EXPECT_EQ(GameTools::GetMoneyStrByCount(5, 11, color), "5");
    EXPECT_EQ(color, 0);
}

TEST_F(GameToolsFormatTest, RemainTimeWithColonCountsFromServerTime) {
    plaf::FakeClockScope clock(0.0, 1'700'000'000'000);
    AppTime::Reset();
    AppTime::SetRealServerTime(1'700'000'000'000 + 5'000);  // server 5 s ahead
    // In seconds, unlike the millisecond clock, and with the 5 s server lead included, so now +
    // 90061 leaves exactly 90061 s.
    const int64_t now = 1'700'000'005;
    EXPECT_EQ(GameTools::GetRemainTimeWithColon(now + 90061, 1, "D2"), "25:01:01");
    EXPECT_EQ(GameTools::GetRemainTimeWithColon(now + 90061, 11, "D2"), "01:01:01:01");
    // An end time in the past gives the elapsed time with a minus sign.
    EXPECT_EQ(GameTools::GetRemainTimeWithColon(now - 7200, 1, "D2"), "-02:00:00");
    // Removes the server offset so that it does not carry over into later tests.
    AppTime::Reset();
}

TEST_F(GameToolsFormatTest, MoneyText) {
    struct Case {
        int64_t count;
        int32_t cheque;
        const char* text;
        int32_t color;
    } const cases[] = {
        {1234567, 11, "1,234,567", 3}, {1234567, 3, "1234567", 0}, {999, 12, "999", 1},
        {1000, 14, "1,000", 1},        {10000, 13, "10,000", 2},   {0, 11, "0", 1},
        {-1234, 11, "-1,234", 0},      {1234, 15, "1234", 0},      {INT64_MIN, 11, "-9,223,372,036,854,775,808", 0},
    };
    // Kinds 11 to 14 take the colour of the highest step not above the amount, so 10000 already
    // gets 2 and a negative amount gets 0. Kinds 3 and 15 stay ungrouped with colour 0. INT64_MIN
    // has no positive counterpart in 64 bits, so grouping must not rely on negating it.
    for (const auto& c : cases) {
        // Starts at a value that no row expects, so a call that leaves the colour unset fails.
        int32_t color = -1;
        EXPECT_EQ(GameTools::GetMoneyStrByCount(c.count, c.cheque, color), c.text) << c.count;
        EXPECT_EQ(color, c.color) << c.count << " cheque " << c.cheque;
    }
}

} // namespace
