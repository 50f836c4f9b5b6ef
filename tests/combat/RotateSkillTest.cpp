// The skill wheel under injected pointer swipes: the rectangle, the swipe threshold, the
// turn of 15 degrees a frame to each limit, and the buttons kept upright.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/input/RotateSkill.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/UiInput.h"
#include "ui/UiTestSupport.h"

namespace {

// Builds a wheel with three buttons and four marker objects around the origin, then drives it
// through injected pointer events and single frames. Tests read the wheel's turn from wheelObject,
// the object that m_Parent points to.
class RotateSkillTest : public uitest::UiTest {
public:
    RotateSkillTest() {
        // An existing UICamera is reused, so that a lookup by name cannot meet two of them.
        plaf::GameObject* cameraObject = plaf::GameObject::Find("UICamera");
        if (!cameraObject) cameraObject = plaf::GameObject::Create("UICamera");
        camera = cameraObject->GetComponent<plaf::Camera>();
        if (!camera) camera = cameraObject->AddComponent<plaf::Camera>();
        camera->orthographic = true;

        plaf::GameObject* holder = plaf::GameObject::Create("wheelHolder");
        // Kept inactive until m_Parent and the four markers are set, so that the wheel does not
        // start with empty references. The frame stepped after activation lets it work out its
        // rectangle, which the tests then read.
        holder->SetActive(false);
        wheelObject = plaf::GameObject::Create("wheel", holder);
        for (int i = 0; i < 3; ++i) plaf::GameObject::Create("button" + std::to_string(i), wheelObject);
        wheel = holder->AddComponent<RotateSkill>();
        wheel->m_Parent = plaf::Ref<plaf::GameObject>(wheelObject);
        const auto marker = [&](const char* name, plaf::Vector3 at) {
            plaf::GameObject* o = plaf::GameObject::Create(name, holder);
            o->GetTransform().SetPosition(at);
            return plaf::Ref<plaf::GameObject>(o);
        };
        wheel->Top = marker("top", {0, 300, 0});
        wheel->Bottom = marker("bottom", {0, -300, 0});
        wheel->Left = marker("left", {-400, 0, 0});
        wheel->Right = marker("right", {400, 0, 0});
        holder->SetActive(true);
        Step();
        // The centre of the rectangle in screen pixels.
        centre = camera->WorldToScreenPoint({0, 0, 0});
    }
    // The pointer state is shared between tests; a press left down by a test that stopped early
    // would reach the next one.
    ~RotateSkillTest() override { plaf::UiInput::PointerUp(0, 0); }

    float Angle() const { return plaf::EulerAngles(wheelObject->GetTransform().Rotation()).z; }
    // Press, move and release come with no frame between them, so a turn can be seen from the next
    // Step on.
    void Swipe(float x, float y, float dx, float dy) {
        plaf::UiInput::PointerDown(x, y);
        plaf::UiInput::PointerMove(x + dx, y + dy);
        plaf::UiInput::PointerUp(x + dx, y + dy);
    }
    // The wheel's angle after each of `frames` frames.
    std::vector<int> Turn(int frames) {
        std::vector<int> angles;
        for (int i = 0; i < frames; ++i) {
            Step();
            // Rounded first and wrapped second, so that an angle just under 360 reads as 0 and not
            // as 360.
            angles.push_back(static_cast<int>(std::lround(Angle())) % 360);
        }
        return angles;
    }

    plaf::Camera* camera = nullptr;
    plaf::GameObject* wheelObject = nullptr;
    RotateSkill* wheel = nullptr;
    plaf::Vector3 centre{};
};

TEST_F(RotateSkillTest, TheRectangleComesFromTheMarkersAndIsOpen) {
    // The markers' offsets of 300 and 400 come back unchanged, because this camera shows one world
    // unit as one pixel.
    EXPECT_FLOAT_EQ(wheel->m_Top, centre.y + 300);
    EXPECT_FLOAT_EQ(wheel->m_Bottom, centre.y - 300);
    EXPECT_FLOAT_EQ(wheel->m_Left, centre.x - 400);
    EXPECT_FLOAT_EQ(wheel->m_Right, centre.x + 400);
    struct Case {
        float dx, dy;
        bool inside;
    };
    // Points on an edge are outside: 399 is in, 400 is not.
    const std::vector<Case> cases = {{0, 0, true},     {399, 299, true},   {400, 0, false},
                                     {-400, 0, false}, {0, 300, false},    {0, -300, false},
                                     {-399, -299, true}, {500, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(wheel->IsCanDrag({centre.x + c.dx, centre.y + c.dy}), c.inside) << c.dx << "," << c.dy;
}

TEST_F(RotateSkillTest, Swipes) {
    struct Case {
        const char* name;
        float startAngle;
        float x, y;    // start, from the rectangle's centre
        float dx, dy;  // the swipe
        std::vector<int> angles;
    };
    // Swipes mostly down or left turn the wheel towards 82, mostly up or right back to 0. Steps
    // are 15 degrees and the last is cut at the limit: 75 goes to 82, 7 to 0. The swipe must be
    // longer than 50: (-30, -40) is exactly 50 and does nothing, while -40.01 is enough. The row
    // starting at 500 lies beyond the right edge at 400.
    const std::vector<Case> cases = {
        {"to the lower left from 0", 0, 0, 0, -40, -40, {15, 30, 45, 60, 75, 82, 82}},
        {"to the upper right from 82", 82, 0, 0, 40, 40, {67, 52, 37, 22, 7, 0, 0}},
        {"straight up from 82", 82, 0, 0, 1, 60, {67, 52, 37, 22, 7, 0, 0}},
        {"to the left from 82 stays", 82, 0, 0, -60, 1, {82, 82}},
        {"to the lower right from 0", 0, 0, 0, 30, -50, {15, 30, 45, 60, 75, 82}},
        {"exactly the threshold", 0, 0, 0, -30, -40, {0, 0}},
        {"just over the threshold", 0, 0, 0, -30, -40.01f, {15, 30}},
        {"starting outside", 0, 500, 0, -60, -60, {0, 0}},
    };
    for (const Case& c : cases) {
        wheelObject->GetTransform().SetRotation(plaf::Euler(0, 0, c.startAngle));
        // The wheel object is shared by the cases, so the turn state is cleared along with the
        // angle; a leftover direction would spoil a row that expects no movement.
        wheel->m_IsRotate = false;
        wheel->m_Dir = 0;
        Swipe(centre.x + c.x, centre.y + c.y, c.dx, c.dy);
        EXPECT_EQ(Turn(static_cast<int>(c.angles.size())), c.angles) << c.name;
        // Let a running turn end before the next case.
        for (int i = 0; i < 8 && wheel->m_IsRotate; ++i) Step();
    }
}

TEST_F(RotateSkillTest, TheButtonsStayUpright) {
    Swipe(centre.x, centre.y, -40, -40);
    Turn(3);  // 45 degrees
    // This is the z component of the quaternion and not an angle: for 45 degrees it is sin(22.5),
    // about 0.383. The check against 0.3 makes sure that the wheel has really turned.
    const float z = wheelObject->GetTransform().Rotation().z;
    ASSERT_GT(z, 0.3f);
    // The buttons are expected at an Euler angle equal to that component, so about 0.38 of a
    // degree, which looks upright while the wheel stands at 45.
    for (size_t i = 0; i < wheelObject->ChildCount(); ++i)
        EXPECT_NEAR(plaf::EulerAngles(wheelObject->Child(i)->GetTransform().Rotation()).z, z, 1e-3) << i;
}

TEST_F(RotateSkillTest, NoSwipeStartsWhileTurning) {
    Swipe(centre.x, centre.y, -40, -40);
    // The first frame brings the wheel to 15, so the list below starts at 30.
    Step();
    // A new press during the turn does not move the start, and the turn goes on to 82.
    Swipe(centre.x + 500, centre.y, 60, 60);
    EXPECT_EQ(Turn(5), (std::vector<int>{30, 45, 60, 75, 82}));
    // The flag drops in the very frame that reaches the limit.
    EXPECT_FALSE(wheel->m_IsRotate);
}

} // namespace
