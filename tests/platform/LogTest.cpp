#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"

TEST(Log, CaptureCollectsLinesByLevel) {
    plaf::LogCapture cap;
    plaf::Log::Info("a");
    plaf::Log::Warning("b");
    plaf::Log::Error("c b");
    EXPECT_EQ(cap.Count(), 3u);
    EXPECT_EQ(cap.Count(plaf::LogLevel::Warning), 1u);
    EXPECT_EQ(cap.CountContaining(plaf::LogLevel::Error, "b"), 1u);
}

namespace logtest {
struct PlainError : std::runtime_error {
    PlainError() : std::runtime_error("plain") {}
};
} // namespace logtest

// The second line of a logged exception names its type as written in the code.
TEST(Log, AnExceptionsStackLineNamesItsTypeReadably) {
    struct Case {
        std::function<void()> raise;
        const char* line;
    };
    for (const Case& c : {Case{[] { throw std::runtime_error("boom"); }, "  at std::runtime_error"},
                          Case{[] { throw logtest::PlainError(); }, "  at logtest::PlainError"}}) {
        plaf::LogCapture cap;
        try {
            c.raise();
        } catch (const std::exception& e) {
            plaf::Log::Exception(e);
        }
        std::vector<plaf::LogEntry> lines = cap.Entries();
        ASSERT_EQ(lines.size(), 2u) << c.line;
        EXPECT_EQ(lines[1].text, c.line);
        EXPECT_EQ(lines[1].level, plaf::LogLevel::Error);
    }
}

// A line from outside may hold line breaks, NUL bytes and terminal escapes: the log writes it
// as one whole line, the control bytes escaped, both to a capture and to standard output.
TEST(Log, EveryLineIsWrittenWholeOnOneLineWithItsControlBytesEscaped) {
    using namespace std::string_literals;
    const std::string raw = "say \"a\0b\" \x1b[31mred\x7f\r\nnext\tend"s;
    const std::string safe = R"(say "a\x00b" \x1b[31mred\x7f\r\nnext\x09end)";
    {
        plaf::LogCapture cap;
        plaf::Log::Warning(raw);
        ASSERT_EQ(cap.Entries().size(), 1u);
        EXPECT_EQ(cap.Entries()[0].text, safe);
    }
    testing::internal::CaptureStdout();
    plaf::Log::Warning(raw);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[warning] " + safe + "\n");
}

// With the time stamps on, a line on standard output starts with the time it was written (a
// reader that comes late still knows when it came); off, the line is as before.
TEST(Log, TimeStampsStartEachLineWithTheTimeItWasWritten) {
    auto now = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    };
    const double before = now();
    plaf::Log::SetTimeStamps(true);
    testing::internal::CaptureStdout();
    plaf::Log::Info("stamped");
    const std::string out = testing::internal::GetCapturedStdout();
    plaf::Log::SetTimeStamps(false);
    const double after = now();
    const size_t space = out.find(' ');
    ASSERT_NE(space, std::string::npos) << out;
    const std::string stamp = out.substr(0, space);
    ASSERT_EQ(stamp.size() - stamp.find('.'), 7u) << out;  // six decimals
    const double at = std::stod(stamp);
    EXPECT_GE(at, before - 1e-6);
    EXPECT_LE(at, after + 1e-6);
    EXPECT_EQ(out.substr(space), " [info] stamped\n");
    testing::internal::CaptureStdout();
    plaf::Log::Info("plain");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[info] plain\n");
}
