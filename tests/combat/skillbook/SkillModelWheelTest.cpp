// The skill model wheel on the frame driver with injected pointer input: which swipes turn it
// (speed, the touch area, the held button, a turn already running), the quarter turns of its
// panels with their hiding and showing, a frame longer than the turn, and the release buttons
// announced on the panels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/skillbook/skillscrollscr.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiCamera.h"
#include "ui/UiTestSupport.h"

namespace {

// Turns the skill wheel frame by frame with injected pointer input and compares panel angles,
// visibility and messages. Each Frame() call sets the hovered object, the button and the mouse
// axis, then steps the driver, so the wheel sees that input within the step. Starting a turn makes
// the wheel announce release buttons, and the receiver stores message and sender name in order of
// arrival. The pointer state is static and is reset after each test.
class Receiver : public plaf::Component, public plaf::UiMessageReceiver {
public:
    bool ReceiveUiMessage(std::string_view message, plaf::GameObject* sender) override {
        got.push_back(std::string(message) + "<" + (sender ? sender->Name() : "") + ">");
        return true;
    }
    std::vector<std::string> got;
};

class SkillModelWheelTest : public uitest::UiTest {
protected:
    // The receiver must exist before the panels, because Button() takes its game object as the
    // message target. One panel starts at the front, at 0 degrees, and the other a quarter turn
    // away at 270. The closing step runs a frame without a swipe before the test begins.
    SkillModelWheelTest() {
        plaf::GameObject* root = plaf::GameObject::Create("wheel");
        area = plaf::GameObject::Create("area", root);
        elsewhere = plaf::GameObject::Create("elsewhere", root);
        receiver = plaf::GameObject::Create("window", root)->AddComponent<Receiver>();
        wheel = root->AddComponent<skillscrollscr>();
        wheel->addressControl = plaf::Ref<plaf::GameObject>(area);
        front = Panel(root, "front", 0);
        side = Panel(root, "side", 270);
        wheel->gameObjects = {plaf::Ref<plaf::GameObject>(front), plaf::Ref<plaf::GameObject>(side)};
        Step();
    }
    // Button, axis and hovered object would otherwise carry over into the next test.
    ~SkillModelWheelTest() override {
        plaf::Input::Reset();
        plaf::UiCamera::SetHoveredObject(nullptr);
    }
    // A panel at that turn with a release button, a click button and an inactive release button.
    plaf::GameObject* Panel(plaf::GameObject* parent, const std::string& name, float yaw) {
        plaf::GameObject* panel = plaf::GameObject::Create(name, parent);
        panel->GetTransform().SetLocalEulerAngles({0, yaw, 0});
        // The three buttons differ in trigger or active state and have distinct names, so a
        // wrongly announced one would show up in the receiver's list.
        Button(panel, name + "Release", plaf::ButtonMessage::Trigger::OnRelease, "OnShowModel");
        Button(panel, name + "Click", plaf::ButtonMessage::Trigger::OnClick, "OnClickModel");
        Button(panel, name + "Hidden", plaf::ButtonMessage::Trigger::OnRelease, "OnShowModel")->SetActive(false);
        return panel;
    }
    plaf::GameObject* Button(plaf::GameObject* panel, const std::string& name, plaf::ButtonMessage::Trigger trigger,
                             const std::string& function) {
        plaf::GameObject* button = plaf::GameObject::Create(name, panel);
        auto* message = button->AddComponent<plaf::ButtonMessage>();
        message->target = plaf::Ref<plaf::GameObject>(receiver->GetGameObject());
        message->functionName = function;
        message->trigger = trigger;
        return button;
    }
    // All three inputs are set anew each time, so a call with no hover, no button and 0 ends a
    // swipe. The default step of 1/30 s makes 15 degrees at 450 degrees a second.
    void Frame(plaf::GameObject* hovered, bool held, float mouseX, double seconds = 1.0 / 30) {
        plaf::UiCamera::SetHoveredObject(hovered);
        plaf::Input::SetMouseButton(0, held);
        plaf::Input::SetAxis("Mouse X", mouseX);
        driver->Step(seconds);
    }
    static float Yaw(plaf::GameObject* panel) { return panel->GetTransform().LocalEulerAngles().y; }

    plaf::GameObject* area = nullptr;
    plaf::GameObject* elsewhere = nullptr;
    plaf::GameObject* front = nullptr;
    plaf::GameObject* side = nullptr;
    Receiver* receiver = nullptr;
    skillscrollscr* wheel = nullptr;
};

TEST_F(SkillModelWheelTest, WhichSwipesTurnTheWheel) {
    // The limit itself does not turn the wheel: 0.2 stays still and 0.25 turns. The sign plays no
    // part, as -0.3 turns too.
    struct Case {
        const char* what;
        bool overArea, held;
        float mouseX;
        bool turns;
    } cases[] = {
        {"slow swipe", true, true, 0.1f, false},
        {"exactly the threshold", true, true, 0.2f, false},
        {"fast swipe", true, true, 0.25f, true},
        {"fast swipe to the left", true, true, -0.3f, true},
        {"button not held", true, false, 0.5f, false},
        {"outside the touch area", false, true, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case without a turn can leave press set, and the last case, outside the area, expects
        // it cleared.
        wheel->press = false;
        Frame(c.overArea ? area : elsewhere, c.held, c.mouseX);
        EXPECT_EQ(wheel->isRotate, c.turns);
        // Turns are counted per panel, so one swipe over two panels gives 2.
        EXPECT_EQ(wheel->RunningTurns(), c.turns ? 2u : 0u);
        // press follows the pointer being over the area, not the mouse button: it is set in the
        // case where the button is not held.
        EXPECT_EQ(wheel->press, c.overArea && !c.turns) << "press is cleared by a turn";
        // A turn needs seven frames including the one that starts it, so ten are enough, and a
        // stuck turn fails instead of hanging.
        for (int i = 0; i < 10 && wheel->RunningTurns() > 0; ++i) Frame(nullptr, false, 0);
        EXPECT_FALSE(wheel->isRotate);
    }
}

TEST_F(SkillModelWheelTest, ASwipeStartedOutsideTheAreaTurnsOnceOverIt) {
    Frame(elsewhere, true, 0.6f);
    EXPECT_FALSE(wheel->isRotate);
    Frame(area, true, 0.6f);
    EXPECT_TRUE(wheel->isRotate);
    // While the turn runs further swipes are ignored.
    Frame(area, true, 0.6f);
    // Still 2 and not 4: the third swipe came during the turn and added none.
    EXPECT_EQ(wheel->RunningTurns(), 2u);
    // The frame that starts the turn already moves the panels, so the second and third frames give
    // 15 degrees each.
    EXPECT_NEAR(Yaw(front), 2 * 15.0f, 1e-3) << "two frames of 450 degrees a second";
}

TEST_F(SkillModelWheelTest, QuarterTurnsHideTheFrontPanelAndShowTheOther) {
    Frame(area, true, 0.5f);
    // Visibility changes in the frame of the swipe, while the panels have turned just 15 degrees.
    EXPECT_FALSE(front->ActiveSelf());
    EXPECT_TRUE(side->ActiveSelf());
    // Only the active release buttons are announced, each with its own object.
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"OnShowModel<frontRelease>", "OnShowModel<sideRelease>"}));
    int frames = 1;
    while (wheel->RunningTurns() > 0 && frames < 20) {
        Frame(nullptr, false, 0);
        ++frames;
    }
    EXPECT_EQ(frames, 7) << "six frames of 1/30 s reach 0.2 s; the seventh ends the turn";
    // The panels turn in opposite directions: front goes from 0 up to 90, side from 270 down to
    // 180.
    EXPECT_NEAR(Yaw(front), 90.0f, 1e-3);
    EXPECT_NEAR(Yaw(side), 180.0f, 1e-3);
    EXPECT_FALSE(wheel->isRotate);

    // Neither panel faces the front now: both turn a quarter back and show.
    receiver->got.clear();
    Frame(area, true, 0.5f);
    while (wheel->RunningTurns() > 0) Frame(nullptr, false, 0);
    // This time both lose 90 degrees: 90 becomes 0 and 180 becomes 90.
    EXPECT_NEAR(Yaw(front), 0.0f, 1e-3);
    EXPECT_NEAR(Yaw(side), 90.0f, 1e-3);
    EXPECT_TRUE(front->ActiveSelf());
    EXPECT_TRUE(side->ActiveSelf());
}

TEST_F(SkillModelWheelTest, AFrameLongerThanTheTurnOvershootsThenTurnsBack) {
    Frame(area, true, 0.5f, 0.3);
    // 0.3 s at 450 degrees a second is 135 degrees: 0 + 135 for the front and 270 - 135 for the
    // side, 45 past their targets.
    EXPECT_NEAR(Yaw(front), 135.0f, 1e-3);
    EXPECT_NEAR(Yaw(side), 135.0f, 1e-3);
    // The end of a turn is noticed in the frame after its time has run out, so the turn still
    // counts as running here.
    EXPECT_TRUE(wheel->isRotate);
    Frame(nullptr, false, 0, 0.3);
    // The closing frame sets the exact target angles, whatever the overshoot was.
    EXPECT_NEAR(Yaw(front), 90.0f, 1e-3);
    EXPECT_NEAR(Yaw(side), 180.0f, 1e-3);
    EXPECT_EQ(wheel->RunningTurns(), 0u);
    EXPECT_FALSE(wheel->isRotate);
}

} // namespace
