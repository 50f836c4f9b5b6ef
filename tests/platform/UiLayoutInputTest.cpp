// The toolkit's layout helpers (anchors, the safe area, natural sprite sizes, deferred grid
// layout, Euler turns) and its raw pointer listeners and global click block.
#include <cmath>
#include <vector>

#include "platform/DeviceInfo.h"
#include "platform/SceneTestSupport.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Tween.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"

namespace {

using plaf::GameObject;

class UiLayoutInputTest : public scenetest::SceneTest {
protected:
    // Resolution and safe area are static, so they are put back after each test, even one that
    // fails half way.
    void TearDown() override { plaf::Screen::Reset(); }
};

TEST_F(UiLayoutInputTest, AnchorsPlaceBySideAndPixelOffsetAndReapplyOnEnable) {
    // A 2160 x 1080 screen under a root laid out at 540 units high: half a unit per pixel.
    plaf::Screen::SetResolution(2160, 1080, plaf::FullScreenMode::FullScreenWindow, 60);
    GameObject* root = GameObject::Create("root");
    root->AddComponent<plaf::UiRoot>()->manualHeight = 540;
    GameObject* window = GameObject::Create("window", root);
    // Off the root's centre, so that a position computed for the root but not converted to the
    // parent's space would be wrong.
    window->GetTransform().SetLocalPosition({100, 50, 0});
    struct Case {
        plaf::Anchor::Side side;
        plaf::Vector2 offset;
        float x, y;  // local to the window
    };
    using S = plaf::Anchor::Side;
    // At half a unit per pixel the root spans -540 to 540 by -270 to 270. BottomLeft is then (-540
    // - 100, -270 - 50) = (-640, -320) in the window. TopRight with -40 pixels is 540 - 20 - 100 =
    // 420 across. Left with (40, 10) gives -540 + 20 - 100 = -620 and 0 + 5 - 50 = -45.
    const Case cases[] = {
        {S::BottomLeft, {0, 0}, -640, -320},
        {S::TopRight, {-40, 0}, 420, 220},
        {S::Left, {40, 10}, -620, -45},
        {S::Center, {0, 0}, -100, -50},
    };
    for (const Case& c : cases) {
        GameObject* w = GameObject::Create("w", window);
        // x and y must be overwritten by the anchor, while z must survive.
        w->GetTransform().SetLocalPosition({7, 7, -3});
        auto* anchor = w->AddComponent<plaf::Anchor>();
        anchor->side = c.side;
        anchor->pixelOffset = c.offset;
        // Side and offset are set only after the component was added, so it takes a disable and an
        // enable to apply them.
        anchor->SetEnabled(false);
        anchor->SetEnabled(true);
        const plaf::Vector3 p = w->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(p.x, c.x) << static_cast<int>(c.side);
        EXPECT_FLOAT_EQ(p.y, c.y) << static_cast<int>(c.side);
        EXPECT_FLOAT_EQ(p.z, -3) << "depth kept";
    }

    // Without a side the widget stays; a changed offset shows after the next enable.
    GameObject* free = GameObject::Create("free", window);
    free->GetTransform().SetLocalPosition({3, 4, 0});
    free->AddComponent<plaf::Anchor>();
    EXPECT_FLOAT_EQ(free->GetTransform().LocalPosition().x, 3);
    auto* anchor = GameObject::Create("a", root)->AddComponent<plaf::Anchor>();
    anchor->side = S::Left;
    anchor->SetEnabled(false);
    anchor->SetEnabled(true);
    EXPECT_FLOAT_EQ(anchor->GetTransform().LocalPosition().x, -540);
    // Changing the field moves nothing by itself. After the next enable, 100 pixels count as 50
    // units: -540 + 50 = -490.
    anchor->pixelOffset = {100, 0};
    EXPECT_FLOAT_EQ(anchor->GetTransform().LocalPosition().x, -540);
    anchor->SetEnabled(false);
    anchor->SetEnabled(true);
    EXPECT_FLOAT_EQ(anchor->GetTransform().LocalPosition().x, -490);
}

TEST_F(UiLayoutInputTest, SafeAreaIsTheWholeScreenUntilTheDeviceSetsOne) {
    plaf::Screen::SetResolution(1920, 1080, plaf::FullScreenMode::FullScreenWindow, 60);
    plaf::ScreenRect area = plaf::Screen::SafeArea();
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.width, 1920);
    EXPECT_EQ(area.height, 1080);
    // The area starts 88 pixels in and is 1800 wide, which leaves 1920 - 88 - 1800 = 32 on the
    // right.
    plaf::Screen::SetSafeArea({88, 0, 1800, 1080});
    area = plaf::Screen::SafeArea();
    EXPECT_EQ(area.x, 88);
    EXPECT_EQ(area.width, 1800);
    // Reset drops the device's safe area along with the resolution.
    plaf::Screen::Reset();
    EXPECT_EQ(plaf::Screen::SafeArea().x, 0);
}

TEST_F(UiLayoutInputTest, PixelPerfectTakesTheNaturalSizeWhenKnown) {
    auto* sprite = GameObject::Create("s")->AddComponent<plaf::Sprite>();
    sprite->width = 10;
    sprite->height = 20;
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width, 10) << "unknown natural size: unchanged";
    sprite->naturalWidth = 64;
    sprite->naturalHeight = 32;
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width, 64);
    EXPECT_EQ(sprite->height, 32);
    // Both calls count, including the first one, which changed nothing.
    EXPECT_EQ(sprite->PixelPerfectCount(), 2);
}

TEST_F(UiLayoutInputTest, AMarkedGridLaysOutOnceAtTheEndOfTheFrame) {
    GameObject* g = GameObject::Create("grid");
    auto* grid = g->AddComponent<plaf::Grid>();
    grid->cellWidth = 50;
    int layouts = 0;
    grid->onReposition = [&] { ++layouts; };
    GameObject* a = GameObject::Create("a", g);
    // The grid lays out in its first frame without being marked.
    Step();
    // Fatal on failure, because the later counts build on this first one.
    ASSERT_EQ(layouts, 1) << "the first frame's layout";
    GameObject* b = GameObject::Create("b", g);
    // Marking twice within a frame still leads to a single layout, so the count goes from 1 to 2
    // and not to 3.
    grid->repositionNow = true;
    grid->repositionNow = true;
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, 0) << "not before the frame";
    Step();
    EXPECT_EQ(layouts, 2);
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 0);
    // The second active child takes column 1, and 1 * 50 = 50.
    EXPECT_FLOAT_EQ(b->GetTransform().LocalPosition().x, 50);
    Step();
    EXPECT_EQ(layouts, 2) << "the mark is spent";
}

TEST_F(UiLayoutInputTest, EulerTurnGoesThroughTheGivenAngles) {
    GameObject* arrow = GameObject::Create("arrow");
    // The two end rotations lie half a turn apart, so blending them as rotations could go either
    // way round. Blending the angles fixes the path: 90, 180, 270. At half time the local x axis
    // must point to -1; by way of 0 degrees it would be +1.
    plaf::TweenRotation::Begin(arrow, 0.2f, {0, 0, 90}, {0, 0, 270});
    Step(0.1);
    // Half way is 180 degrees: the arrow points down, not back at 90.
    const plaf::Vector3 right = plaf::Rotate(arrow->GetTransform().LocalRotation(), {1, 0, 0});
    EXPECT_NEAR(right.x, -1, 1e-4);
    // 0.3 seconds in all is past the duration of 0.2, and the turn stays at its end: at 270
    // degrees the x axis points to -y.
    Step(0.2);
    const plaf::Vector3 end = plaf::Rotate(arrow->GetTransform().LocalRotation(), {1, 0, 0});
    EXPECT_NEAR(end.y, -1, 1e-4);
}

// Both a component and a pointer handler, which is why Listen is given the same object twice.
class PointerLog : public plaf::Component, public plaf::UiPointerHandler {
public:
    std::vector<std::string> events;
    void OnPointerDown(const plaf::Vector2& p) override { Note("down", p); }
    void OnPointerMove(const plaf::Vector2& p) override { Note("move", p); }
    void OnPointerDrag(const plaf::Vector2& p) override { Note("drag", p); }
    void OnPointerUp(const plaf::Vector2& p) override { Note("up", p); }

private:
    void Note(const char* kind, const plaf::Vector2& p) {
        events.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                         std::to_string(static_cast<int>(p.y)));
    }
};

TEST_F(UiLayoutInputTest, RawPointerEventsReachListeningWindowsWhileActive) {
    GameObject* window = GameObject::Create("window");
    auto* log = window->AddComponent<PointerLog>();
    plaf::Pointer::Listen(*log, *log);
    // A second registration must not double the events; the exact list below would show it.
    plaf::Pointer::Listen(*log, *log);  // once only
    plaf::UiInput::PointerMove(1, 1);
    plaf::UiInput::PointerDown(10, 20);
    // The same call as the first move, but it arrives as "drag" because the pointer is now down.
    plaf::UiInput::PointerMove(40, 20);
    plaf::UiInput::PointerUp(40, 20);
    EXPECT_EQ(log->events, (std::vector<std::string>{"move 1,1", "down 10,20", "drag 40,20", "up 40,20"}));

    // The press is lost while the window is inactive, but the registration survives: the release
    // after waking is heard, making 4 + 1 = 5 events.
    window->SetActive(false);
    plaf::UiInput::PointerDown(0, 0);
    window->SetActive(true);
    plaf::UiInput::PointerUp(0, 0);
    EXPECT_EQ(log->events.size(), 5u) << "an inactive window hears nothing";

    plaf::Pointer::StopListening(*log);
    plaf::UiInput::PointerDown(0, 0);
    plaf::UiInput::PointerUp(0, 0);
    EXPECT_EQ(log->events.size(), 5u);

    plaf::Pointer::Listen(*log, *log);
    // Destroyed while still registered, without a StopListening call.
    GameObject::DestroyImmediate(window);
    plaf::UiInput::PointerDown(0, 0);  // a destroyed listener is dropped, not called
    plaf::UiInput::PointerUp(0, 0);
}

TEST_F(UiLayoutInputTest, ClickBlockReadsOnForHalfASecondOfRealTime) {
    EXPECT_FALSE(plaf::Button::ClickBlock());
    plaf::Button::SetClickBlock(true);
    EXPECT_TRUE(plaf::Button::ClickBlock());
    // 0.4 seconds is still inside the half second; the next step makes 0.6 and the block has run
    // out by itself.
    Step(0.4);
    EXPECT_TRUE(plaf::Button::ClickBlock());
    Step(0.2);
    EXPECT_FALSE(plaf::Button::ClickBlock());
    plaf::Button::SetClickBlock(true);
    // Switching it off takes effect at once, without waiting for the time to pass.
    plaf::Button::SetClickBlock(false);
    EXPECT_FALSE(plaf::Button::ClickBlock());
}

} // namespace
