/*
 * Checks the frame driver's clock arithmetic and its two ways of running. Step advances a fake
 * clock by a given time and throws on the real one, while Run loops in real time until a quit is
 * requested.
 */
#include "platform/Time.h"
#include "SceneTestSupport.h"

using namespace scenetest;

namespace {

class FrameDriverTest : public SceneTest {};

TEST_F(FrameDriverTest, StepTimesFollowTheTimeScale) {
    Step(0.5);
    driver->SetTimeScale(0.25f);
    Step(0.5);
    EXPECT_EQ(driver->FrameCount(), 2);
    EXPECT_FLOAT_EQ(plaf::Time::UnscaledDeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(plaf::Time::DeltaTime(), 0.125f);
    EXPECT_DOUBLE_EQ(driver->UnscaledTime(), 1.0);
    // Scaled time adds up per step: 0.5 * 1 + 0.5 * 0.25 = 0.625, against 1.0 unscaled.
    EXPECT_DOUBLE_EQ(driver->Time(), 0.625);
    driver->SetTimeScale(-1);
    EXPECT_EQ(driver->TimeScale(), 0);
}

TEST_F(FrameDriverTest, StepNeedsTheFakeClock) {
    plaf::Clock::UseReal();
    EXPECT_THROW(driver->Step(0.1), std::logic_error);
}

TEST_F(FrameDriverTest, RealTimeRunStopsOnRequest) {
    plaf::Clock::UseReal();
    driver->SetTargetFrameRate(200);
    auto* r = plaf::GameObject::Create("r")->AddComponent<Recorder>(journal, "r");
    r->onFrame = [&] {
        // Asked for during frame 3, the quit lets that frame finish and prevents a fourth.
        if (driver->FrameCount() == 3) driver->RequestQuit();
    };
    driver->Run();
    EXPECT_EQ(driver->FrameCount(), 3);
    EXPECT_GT(driver->UnscaledTime(), 0);

    driver->Run([] { return true; });  // a quit request stays until cleared by a new driver
    EXPECT_EQ(driver->FrameCount(), 3);
}

} // namespace
