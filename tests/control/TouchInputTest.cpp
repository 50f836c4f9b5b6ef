// The local player's touch input fed scripted touches: taps, drags past the threshold,
// widgets under the finger, finger ids out of range, rotate and pinch fingers, the reset,
// and the on-screen stick's knob on its rim.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "control/TouchInput.h"
#include "control/input/Joystick.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Messages.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::Vector3;
using Phase = plaf::Input::TouchPhase;

// Drives TouchInput directly with made-up touches and checks the messages it sends to its receiver
// object. Recorder sits on that receiver and stores message names and arguments in two parallel
// lists, so args[i] belongs to names[i]. The fixture supplies a fake clock, since a tap is told
// from a press by its duration, and sets the global UI camera state that decides whether a finger
// is over a widget. Move, end and reset checks depend on an earlier Began for the same finger.
class Recorder : public plaf::Component, public plaf::MessageReceiver {
public:
    void OnMessage(std::string_view name, const std::any& argument) override {
        names.emplace_back(name);
        args.push_back(argument);
    }
    std::vector<std::string> names;
    std::vector<std::any> args;
};

class TouchInputTest : public ::testing::Test {
protected:
    // The move region is set to 0.25 by 0.5, so a touch at (0.1, 0.1) starts inside it and one at
    // (0.8, 0.8) outside.
    void SetUp() override {
        receiver = plaf::GameObject::Create("hero");
        recorder = receiver->AddComponent<Recorder>();
        input.processGO = plaf::Ref<plaf::GameObject>(receiver);
        input.MouseMoveRegion = {0.25f, 0.5f};
        handler = plaf::GameObject::Create("UIRoot");
        plaf::UiCamera::SetGenericEventHandler(handler);
        plaf::UiCamera::SetHoveredObject(nullptr);
        driver.Step(1.0);  // the clock well past start-up
    }
    // The UI camera's handler and hovered object are static state that would otherwise carry over
    // into the next test.
    void TearDown() override {
        plaf::UiCamera::SetHoveredObject(nullptr);
        plaf::UiCamera::SetGenericEventHandler(nullptr);
    }
    // A touch at viewport point (vx, vy) of a 1000 x 1000 screen.
    void Touch(int finger, Phase phase, float vx, float vy) {
        input.CheckMoveTouch({vx, vy, 0}, {vx * 1000, vy * 1000, 0}, finger, phase);
    }

    // Declared before the driver, so the fake clock is in place when the driver is constructed and
    // outlives it.
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    plaf::GameObject* receiver = nullptr;
    plaf::GameObject* handler = nullptr;
    Recorder* recorder = nullptr;
    TouchInput input;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(TouchInputTest, ScriptedTouches) {
    struct Step {
        int finger;
        Phase phase;
        float vx, vy;
        double wait;  // seconds before the step
    };
    // The taps last 0.2 s and 0.1 s and count as clicks, while the 0.4 s press does not. In the
    // last case 10 px sends nothing and 30 px starts the drag; from then on even the return to the
    // start sends a MouseMove, and the release gives no MouseClick although no time has passed.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Names sent;
        bool overWidget = false;
    } cases[] = {
        {"tap in the move region", {{0, Phase::Began, 0.1f, 0.1f, 0}, {0, Phase::Ended, 0.1f, 0.1f, 0.2}},
         {"MouseDown", "MouseUp", "MouseClick"}},
        {"tap outside", {{1, Phase::Began, 0.8f, 0.8f, 0}, {1, Phase::Ended, 0.8f, 0.8f, 0.1}}, {"MouseClick"}},
        {"slow press", {{0, Phase::Began, 0.8f, 0.8f, 0}, {0, Phase::Ended, 0.8f, 0.8f, 0.4}}, {}},
        {"over a widget",
         {{0, Phase::Began, 0.1f, 0.1f, 0}, {0, Phase::Moved, 0.2f, 0.2f, 0.1}, {0, Phase::Ended, 0.2f, 0.2f, 0.1}},
         {},
         true},
        {"finger id 5", {{5, Phase::Began, 0.1f, 0.1f, 0}, {5, Phase::Ended, 0.1f, 0.1f, 0.1}}, {}},
        {"inside the threshold, then past it, then back",
         {{0, Phase::Began, 0.1f, 0.1f, 0},
          {0, Phase::Moved, 0.11f, 0.1f, 0},
          {0, Phase::Moved, 0.13f, 0.1f, 0},
          {0, Phase::Moved, 0.1f, 0.1f, 0},
          {0, Phase::Ended, 0.1f, 0.1f, 0}},
         {"MouseDown", "MouseMove", "MouseMove", "MouseUp"}},
    };
    for (const Case& c : cases) {
        // A new input for each case keeps finger slots and drag state from one case out of the
        // next; only the recorder is shared, so its names are cleared.
        TouchInput fresh;
        fresh.processGO = input.processGO;
        fresh.MouseMoveRegion = {0.25f, 0.5f};
        recorder->names.clear();
        // Any non-null object can play the widget here; the receiver is simply at hand.
        plaf::UiCamera::SetHoveredObject(c.overWidget ? receiver : nullptr);
        for (const Step& s : c.steps) {
            if (s.wait > 0) driver.Step(s.wait);
            fresh.CheckMoveTouch({s.vx, s.vy, 0}, {s.vx * 1000, s.vy * 1000, 0}, s.finger, s.phase);
        }
        EXPECT_EQ(recorder->names, c.sent) << c.name;
    }
}

// The fingers go down in the order 3, 1, 2, so the choice of 1 and 2 must come from their ids and
// not from their arrival. All three start outside the move region, which is why no MouseDown is
// recorded.
TEST_F(TouchInputTest, PinchUsesTheTwoLowestFingersOnce) {
    Touch(3, Phase::Began, 0.5f, 0.5f);
    Touch(1, Phase::Began, 0.6f, 0.6f);
    Touch(2, Phase::Began, 0.7f, 0.7f);
    input.CheckCurFrameScreenScale();  // nothing moved yet
    EXPECT_TRUE(recorder->names.empty());
    Touch(1, Phase::Moved, 0.6f, 0.9f);  // finger 1 moves 300 px away from finger 2's line
    Touch(3, Phase::Moved, 0.5f, 0.1f);  // finger 3 is not part of the pinch
    input.CheckCurFrameScreenScale();
    ASSERT_EQ(recorder->names, (Names{"MouseScale"}));
    // Fingers 1 and 2: from (600, 600)-(700, 700) to (600, 900)-(700, 700).
    const float previous = std::sqrt(100.0f * 100 + 100.0f * 100);
    // The argument is the change in finger distance in pixels: about 223.6 - 141.4 = 82.2,
    // positive when the fingers spread.
    const float current = std::sqrt(100.0f * 100 + 200.0f * 200);
    EXPECT_NEAR(std::any_cast<float>(recorder->args[0]), current - previous, 1e-3);
    input.CheckCurFrameScreenScale();  // a resting pinch sends nothing more
    EXPECT_EQ(recorder->names.size(), 1u);
}

// Moving from 0.80 to 0.85 on a 1000 px screen gives a delta of 50 px in x.
TEST_F(TouchInputTest, OneFingerRotatesOncePerMove) {
    Touch(0, Phase::Began, 0.8f, 0.8f);
    Touch(0, Phase::Moved, 0.85f, 0.8f);
    input.CheckCurFrameScreenScale();
    input.CheckCurFrameScreenScale();  // still: its delta was cleared
    ASSERT_EQ(recorder->names, (Names{"MouseRotate"}));
    EXPECT_EQ(std::any_cast<Vector3>(recorder->args[0]), (Vector3{50, 0, 0}));
}

TEST_F(TouchInputTest, ResetReleasesAndKeepsTheSlot) {
    Touch(0, Phase::Began, 0.1f, 0.1f);
    input.m_bCanMove = true;
    // The reset sends the MouseUp that balances the earlier MouseDown, with a zero vector as
    // argument, but leaves the finger's slot marked as a move touch.
    input.ResetInput();
    EXPECT_EQ(recorder->names, (Names{"MouseDown", "MouseUp"}));
    EXPECT_EQ(std::any_cast<Vector3>(recorder->args[1]), (Vector3{}));
    EXPECT_FALSE(input.m_bCanMove);
    EXPECT_EQ(input.Slot(0).purpose, TouchInput::TP_Move);
    input.Enable(false);  // disabling releases once more
    // The input is already disabled, so this second call sends nothing and the count stays at
    // three.
    input.Enable(false);
    EXPECT_EQ(recorder->names.size(), 3u);
}

TEST_F(TouchInputTest, KnobSitsOnTheRim) {
    plaf::GameObject* window = plaf::GameObject::Create("Joystick");
    // The window stays inactive until both parts are assigned, so the stick is activated with its
    // background and knob in place.
    window->SetActive(false);
    plaf::GameObject* bk = plaf::GameObject::Create("bk", window);
    bk->AddComponent<plaf::Widget>()->width = 200;
    bk->GetComponent<plaf::Widget>()->height = 160;
    plaf::GameObject* knob = plaf::GameObject::Create("knob", window);
    auto* stick = window->AddComponent<Joystick>();
    stick->guiBk = plaf::Ref<plaf::GameObject>(bk);
    stick->gui = plaf::Ref<plaf::GameObject>(knob);
    window->SetActive(true);
    // 80 is half of the background's height of 160, the smaller side, and not half of its width of
    // 200.
    ASSERT_FLOAT_EQ(stick->Radius(), 80.0f);
    input.joystick = plaf::Ref<Joystick>(stick);

    Touch(0, Phase::Began, 0.1f, 0.1f);
    EXPECT_EQ(knob->GetTransform().LocalPosition(), (Vector3{}));  // no drag yet: the centre
    // The two drags are about 28 px and 283 px long, yet both put the knob 80 units out: it shows
    // the direction of the drag, not its length.
    for (float dx : {0.02f, 0.2f}) {
        Touch(0, Phase::Moved, 0.1f + dx, 0.1f + dx);
        EXPECT_NEAR(knob->GetTransform().LocalPosition().Magnitude(), 80.0f, 1e-3) << dx;
    }
    EXPECT_TRUE(stick->IsShow());
    // The release hides the stick and, after a drag, ends with MouseUp alone.
    Touch(0, Phase::Ended, 0.3f, 0.3f);
    EXPECT_FALSE(stick->IsShow());
    EXPECT_EQ(recorder->names, (Names{"MouseDown", "MouseMove", "MouseMove", "MouseUp"}));
}
