// The UI script's device touches: a tap is down one frame and up the next; a pinch moves two
// fingers apart by the given pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "ui/UiScript.h"

namespace {

using Phase = plaf::Input::TouchPhase;

// Keeps one entry per frame that had touches. Frames without any are skipped, so an index counts
// touched frames, not frames of the driver.
class TouchLog : public plaf::Component {
public:
    std::vector<std::vector<plaf::Input::Touch>> frames;

protected:
    void OnFrame() override {
        std::vector<plaf::Input::Touch> now;
        for (int i = 0; i < plaf::Input::TouchCount(); ++i) now.push_back(plaf::Input::GetTouch(i));
        if (!now.empty()) frames.push_back(now);
    }
};

} // namespace

TEST(UiScriptTouch, TapAndPinchFeedDeviceTouches) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    TouchLog* log = plaf::GameObject::Create("log")->AddComponent<TouchLog>();
    CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
    ASSERT_TRUE(script.RunText("tap 120 80\npinch 60\n")) << script.Error();
    EXPECT_EQ(plaf::Input::TouchCount(), 0);
    // The frames have already run when RunText returns. Entries 0 and 1 are the tap, 2 to 4 the
    // pinch, which shows two fingers, moves them and lifts them.
    ASSERT_EQ(log->frames.size(), 5u);
    EXPECT_EQ(log->frames[0][0].phase, Phase::Began);
    EXPECT_EQ(log->frames[0][0].position, (plaf::Vector3{120, 80, 0}));
    EXPECT_EQ(log->frames[1][0].phase, Phase::Ended);
    ASSERT_EQ(log->frames[3].size(), 2u);
    EXPECT_EQ(log->frames[3][0].phase, Phase::Moved);
    // The gap is finger 1's x minus finger 0's, so the check holds wherever the pinch starts.
    const float before = log->frames[2][1].position.x - log->frames[2][0].position.x;
    const float after = log->frames[3][1].position.x - log->frames[3][0].position.x;
    EXPECT_FLOAT_EQ(after - before, 60.0f);
    EXPECT_EQ(log->frames[4][1].phase, Phase::Ended);
    // A pinch without its distance is refused.
    EXPECT_FALSE(script.RunText("pinch\n"));
}
