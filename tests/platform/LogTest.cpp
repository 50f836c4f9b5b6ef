#include <gtest/gtest.h>

#include <string>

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

// A text from outside stays on its one line: line breaks, NULs and the other control bytes
// are written as \xHH, everything else (UTF-8 among it) as it is.
TEST(Log, ATextWithControlBytesStaysOneLine) {
    using namespace std::string_literals;
    plaf::LogCapture cap;
    plaf::Log::Warning("Login Failed, a\nb\r\0c\x7f\tä."s);
    ASSERT_EQ(cap.Count(), 1u);
    EXPECT_EQ(cap.Entries()[0].text, "Login Failed, a\\x0ab\\x0d\\x00c\\x7f\\x09ä.");
}
