// Numbers from the server kept within what the client holds: clamps that warn once, and time
// arithmetic that saturates instead of overflowing.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/ServerValue.h"
#include "platform/Log.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST(ServerValue, AValueOutsideItsRangeIsClampedWithOneWarningNamingTheMessageAndTheField) {
    struct Case {
        int64_t value, kept;
        size_t warnings;
    };
    for (const Case& c : {Case{5, 5, 0}, Case{0, 0, 0}, Case{64, 64, 0}, Case{65, 64, 1}, Case{-1, 0, 1},
                          Case{kMax, 64, 1}, Case{kMin, 0, 1}}) {
        plaf::LogCapture log;
        EXPECT_EQ(servervalue::Within<int64_t>(c.value, 0, 64, "SMSG_X", "capacity"), c.kept) << c.value;
        EXPECT_EQ(log.Count(plaf::LogLevel::Warning), c.warnings) << c.value;
    }
    plaf::LogCapture log;
    EXPECT_EQ(servervalue::AtMost<uint32_t>(4294967295u, 64, "SMSG_SEND_PACKAGE_MSG", "bank capacity"), 64u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "SMSG_SEND_PACKAGE_MSG: bank capacity 4294967295 lies outside 0..64, taken as 64");
}

// While one message is handled, the values of one field outside their range are one warning,
// written when the message is done with how many there were; each field its own line, in the
// order of their first value; outside a message each value warns at once.
TEST(ServerValue, TheValuesOfOneFieldOutsideTheirRangeInOneMessageAreOneWarning) {
    plaf::LogCapture log;
    {
        const servervalue::MessageWarnings message;
        for (int64_t value : {70, 5, 80, -3}) servervalue::Within<int64_t>(value, 0, 64, "SMSG_TIPS", "tip time");
        servervalue::AtMost<uint32_t>(9, 6, "SMSG_TIPS", "count");
        servervalue::AtMost<uint32_t>(9, 6, "SMSG_OTHER", "tip time");
        EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 0u) << "written when the message is done";
    }
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].text,
              "SMSG_TIPS: tip time 70 lies outside 0..64, taken as 64; 3 values of the field clamped in the message");
    EXPECT_EQ(log.Entries()[1].text, "SMSG_TIPS: count 9 lies outside 0..6, taken as 6");
    EXPECT_EQ(log.Entries()[2].text, "SMSG_OTHER: tip time 9 lies outside 0..6, taken as 6");
    servervalue::AtMost<uint32_t>(9, 6, "SMSG_TIPS", "count");
    servervalue::AtMost<uint32_t>(9, 6, "SMSG_TIPS", "count");
    EXPECT_EQ(log.Entries().size(), 5u) << "no message: each value at once";
}

TEST(ServerValue, TimesStayWithinATimeSpanAndTheirArithmeticSaturates) {
    EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
    EXPECT_EQ(SaturatingAdd(kMin, -1), kMin);
    EXPECT_EQ(SaturatingAdd(-5, 3), -2);
    EXPECT_EQ(SaturatingSub(kMin, 1), kMin);
    EXPECT_EQ(SaturatingSub(0, kMin), kMax);
    EXPECT_EQ(SaturatingSub(7, 9), -2);

    EXPECT_EQ(TimeSpanOfSeconds(1'000'000'000'000), TimeSpan::max());
    EXPECT_EQ(TimeSpanOfSeconds(kMin), TimeSpan::min());
    EXPECT_EQ(TimeSpanOfSeconds(90).count(), 900'000'000);
    EXPECT_EQ(TimeSpanOfMilliseconds(kMax), TimeSpan::max());
    EXPECT_EQ(TimeSpanOfMilliseconds(-1500).count(), -15'000'000);
    EXPECT_EQ(TimeSpanFromSeconds(1e300), TimeSpan::max());
    EXPECT_EQ(TimeSpanFromSeconds(-1e300), TimeSpan::min());
    EXPECT_EQ(TimeSpanFromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::zero());

    plaf::LogCapture log;
    EXPECT_EQ(servervalue::SecondsWithinSpan(1'000'000'000'000, "SMSG_M", "time"), servervalue::kMaxSpanSeconds);
    EXPECT_EQ(servervalue::MillisecondsWithinSpan(kMax, "SMSG_M", "remaining ms"), servervalue::kMaxSpanMilliseconds);
    EXPECT_EQ(servervalue::SecondsWithinSpan(-30, "SMSG_M", "time"), -30);
    // Unsigned fields from zero up; narrower fields than the span's are always within it.
    EXPECT_EQ(servervalue::MillisecondsWithinSpan<uint64_t>(~uint64_t{0}, "SMSG_M", "duration"),
              static_cast<uint64_t>(servervalue::kMaxSpanMilliseconds));
    EXPECT_EQ(servervalue::SecondsWithinSpan<uint32_t>(4294967295u, "SMSG_M", "seconds"), 4294967295u);
    EXPECT_EQ(servervalue::SecondsWithinSpan<int32_t>(-2147483647 - 1, "SMSG_M", "seconds"), -2147483647 - 1);
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 3u);
    // The largest kept values still convert.
    EXPECT_LE(TimeSpanOfSeconds(servervalue::kMaxSpanSeconds), TimeSpan::max());
    EXPECT_LE(TimeSpanOfMilliseconds(servervalue::kMaxSpanMilliseconds), TimeSpan::max());
}

} // namespace
