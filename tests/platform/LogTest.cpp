#include <gtest/gtest.h>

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
