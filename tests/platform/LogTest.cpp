#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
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
