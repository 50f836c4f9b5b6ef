// The skill effects' shake commands: only effects two levels below the hero shake the camera,
// with exactly their number of parts, the direction codes and the fixed fight-shake decay.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "presentation/effects/EffectEventDelegate.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraHooks.h"

namespace {

// The constructor builds the chain hero, model, sfx, so the effect sits exactly two levels below
// the object that the HeroControllerObject hook returns. Each test parses commands against that
// effect and reads the outcome from the public shake records of the camera controller.
class EffectShakeCommandsTest : public ::testing::Test {
protected:
    EffectShakeCommandsTest() {
        hero = plaf::GameObject::Create("hero");
        // A yaw of 90 degrees turns forward from +z to +x. Behind the hero is then (-1, 0, 0) and
        // its right is (0, 0, -1), the values expected in the table below.
        hero->GetTransform().SetRotation(plaf::Euler(0, 90, 0));  // facing +x
        effect = plaf::GameObject::Create("sfx", plaf::GameObject::Create("model", hero));
        CameraHooks::Get().HeroControllerObject = [this] { return hero; };
        plaf::GameObject* o = plaf::GameObject::Create("Main Camera");
        o->AddComponent<plaf::Camera>();
        camera = o->AddComponent<CameraController>();
    }
    // The hook captures this fixture, so it must not stay set after the fixture is gone.
    ~EffectShakeCommandsTest() override { CameraHooks::Get().Clear(); }

    plaf::FakeClockScope clock;
    // Members are built in order, so the driver exists before the constructor body creates
    // objects, and it is destroyed before the fake clock's scope ends.
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();
    plaf::GameObject* hero = nullptr;
    plaf::GameObject* effect = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(EffectShakeCommandsTest, ShakeDirectionsAndConditions) {
    // In a five-part command the third part comes back as the count, the fourth as the time, and
    // the fifth picks the direction. Code 4 still opens the shake, but with a zero direction. Rows
    // that must not open leave the direction empty, as it is not compared.
    const struct {
        const char* what;
        std::vector<std::string> commands;
        bool under;
        bool opened;
        plaf::Vector3 direction;
    } cases[] = {
        {"behind", {"Shake", "1", "2", "0.1", "3"}, true, true, {-1, 0, 0}},
        {"right", {"Shake", "1", "2", "0.1", "2"}, true, true, {0, 0, -1}},
        {"down", {"Shake", "1", "2", "0.1", "1"}, true, true, {0, -1, 0}},
        {"other code", {"Shake", "1", "2", "0.1", "4"}, true, true, {}},
        {"four parts", {"Shake", "1", "2", "0.1"}, true, false, {}},
        {"six parts", {"Shake", "1", "2", "0.1", "1", "0"}, true, false, {}},
        {"not a number", {"Shake", "x", "2", "0.1", "1"}, true, false, {}},
        {"not under the hero", {"Shake", "1", "2", "0.1", "1"}, false, false, {}},
    };
    for (const auto& c : cases) {
        // Without this reset a shake opened by an earlier row would still be open when a refused
        // command is checked.
        camera->m_ShakeScreen = {};
        // Passing the hero itself breaks the two-level rule while the command stays valid.
        EffectEventDelegate::ParseShake(c.under ? effect : hero, c.commands);
        const SShakeScreen& s = camera->m_ShakeScreen;
        EXPECT_EQ(s.bOpened, c.opened) << c.what;
        if (!c.opened) continue;
        EXPECT_NEAR(s.vecDirection.x, c.direction.x, 1e-5) << c.what;
        EXPECT_NEAR(s.vecDirection.y, c.direction.y, 1e-5) << c.what;
        EXPECT_NEAR(s.vecDirection.z, c.direction.z, 1e-5) << c.what;
        EXPECT_EQ(s.count, 2) << c.what;
        EXPECT_FLOAT_EQ(s.time, 0.1f) << c.what;
    }
}

TEST_F(EffectShakeCommandsTest, FightShakeTakesSixParts) {
    // The five-part command has to come first: nothing resets the record in between, so after an
    // accepted command bOpened would already be true.
    EffectEventDelegate::ParseFightShake(effect, {"Fight", "2", "20", "50", "0"});
    EXPECT_FALSE(camera->m_ShakeFightScreen.bOpened);
    EffectEventDelegate::ParseFightShake(effect, {"Fight", "2", "20", "50", "0", "0"});
    // This reference points into the camera controller and must not be read after the controller
    // is destroyed below.
    const SShakeFightScreen& f = camera->m_ShakeFightScreen;
    EXPECT_TRUE(f.bOpened);
    EXPECT_EQ(f.nPreFrame, 2);
    EXPECT_EQ(f.nPreSwing, 20);
    EXPECT_EQ(f.nShakeSwing, 50);
    // The 100 stands in none of the six parts, so it does not come from the command.
    EXPECT_EQ(f.nPostTime, 100);
    EXPECT_NEAR(f.vecDirection.x, -1, 1e-5);

    // Without a camera controller nothing happens.
    plaf::GameObject::DestroyImmediate(camera);
    EffectEventDelegate::ParseFightShake(effect, {"Fight", "2", "20", "50", "0", "0"});
}

} // namespace
