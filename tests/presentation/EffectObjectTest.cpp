// Server-placed effects: the effect object's create block and its controller, which plays the
// named effect at its place before its first frame (unturned for "NoRotation") through the
// pool that the presentation module puts in its slots, and removes it when it goes.
#include <gtest/gtest.h>

#include <memory>

#include "app/AppGame.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/PresentationModule.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "world/EffectObject.h"
#include "world/EffectObjectController.h"
#include "world/WorldTestSupport.h"

namespace {

// The tests build a server create block in memory, feed it to an effect object or its controller,
// and check what then plays in the effect pool. EffectBlock writes the common property part, a
// position of (4, 0, 6) and, last, the argument string, whose parts are split by "|" with the
// effect's name second. Place takes such a block through the controller's whole start: load,
// configure, turn, first frame. The effect begins in that frame, and the controller's sfxHandle
// then links it to its entry in the pool, or stays -1 if nothing plays.
worldwire::BodyWriter EffectBlock(const std::string& args) {
    worldwire::LocatableFields located;
    located.position[0] = 4;
    located.position[2] = 6;
    worldwire::BodyWriter block;
    block.PropertyBody(3).LocatablePart(located).Str(args);
    return block;
}

class EffectObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = plaf::GameObject::Create("Root");
        root->AddComponent<AppGame>();
        scope = std::make_unique<effecttest::EffectLoaderScope>(*root);
        effecttest::WriteEffects({"sfx_a"});
        // Installed once the loader scope and its effect file are ready, since the controller
        // reaches the pool through the slots filled here.
        PresentationModule::Install();
    }
    void TearDown() override {
        // Undoes SetUp: the slots are emptied first, then the root goes with the controllers
        // beneath it, and the loader scope built on that root is released last.
        PresentationModule::Uninstall();
        plaf::GameObject::DestroyImmediate(root);
        scope.reset();
    }
    // An effect object whose scene object is turned by `yaw` before its first frame.
    EffectObjectController* Place(const std::string& args, float yaw = 0) {
        auto* controller = plaf::GameObject::Create("EffectObjectController_1", root)->AddComponent<EffectObjectController>();
        NetBuffer packet = worldtest::Packet(EffectBlock(args));
        controller->LoadFormPacket(packet);
        // Bytes left over would mean that the reader and the block's layout disagree.
        EXPECT_TRUE(packet.IsReadableEmpty());
        controller->ConfigComponent();
        // The turn must come before the step, because the effect takes its rotation when it starts
        // in the first frame.
        controller->GetTransform().SetRotation(plaf::Euler(0, yaw, 0));
        driver.Step(0.1);
        return controller;
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* root = nullptr;
    std::unique_ptr<effecttest::EffectLoaderScope> scope;
};

TEST_F(EffectObjectTest, TheBlockEndsWithTheEffectArguments) {
    EffectObject effect;
    EXPECT_EQ(effect.GetObjectType(), ObjectDef::OBJECT_TYPE::TYPE_EFFECTOBJECT);
    EXPECT_TRUE(worldtest::ReadWhole(effect, EffectBlock("x|sfx_a|NoRotation")));
    EXPECT_EQ(effect.effectArgs, "x|sfx_a|NoRotation");
    // Cuts the block short at each place and expects a refusal, so a truncated packet cannot pass
    // as a complete object.
    worldtest::ExpectEveryCutRefused<EffectObject>(EffectBlock("x|sfx_a"));
}

TEST_F(EffectObjectTest, ItPlaysItsEffectAtItsPlaceAndRemovesItWhenItGoes) {
    EffectObjectController* unturned = Place("x|sfx_a|NoRotation", 90);
    EXPECT_EQ(unturned->GetGameObject()->Tag(), "NPC");
    EXPECT_EQ(unturned->GetGameObject()->Layer(), plaf::LayerMask::NameToLayer("NpcLayer"));
    ASSERT_NE(unturned->sfxHandle, -1);
    EffectProxy* effect = scope->pool->GetEffectById(unturned->sfxHandle);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->effectName, "sfx_a");
    EXPECT_EQ(effect->GetTransform().Position(), (plaf::Vector3{4, 0, 6}));
    // The scene object is turned by 90 degrees, so an identity rotation can only come from the
    // "NoRotation" argument.
    EXPECT_EQ(effect->GetTransform().Rotation(), plaf::Quaternion{});

    EffectObjectController* turned = Place("x|sfx_a", 90);
    EffectProxy* second = scope->pool->GetEffectById(turned->sfxHandle);
    ASSERT_TRUE(second);
    EXPECT_NEAR(plaf::EulerAngles(second->GetTransform().Rotation()).y, 90, 1e-3) << "turned as its scene object";

    // Copied out first, because the controller that holds it is destroyed on the next line.
    const int64_t handle = unturned->sfxHandle;
    plaf::GameObject::DestroyImmediate(unturned->GetGameObject());
    EXPECT_FALSE(scope->pool->HasEffect(handle));
    // Both controllers play "sfx_a", so this shows that removal goes by handle and not by name.
    EXPECT_TRUE(scope->pool->HasEffect(turned->sfxHandle));
}

TEST_F(EffectObjectTest, ArgumentsWithoutANameOrWithAnUnsafeOnePlayNothing) {
    EXPECT_EQ(Place("x")->sfxHandle, -1);
    EXPECT_EQ(Place("")->sfxHandle, -1);
    EXPECT_EQ(Place("x|../../outside|NoRotation")->sfxHandle, -1);
    // The name with parent folder steps is turned down with one warning, and the controller keeps
    // its handle of -1 just as it does when the name is absent.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "effect refused: \"../../outside\""), 1u);
    EXPECT_TRUE(scope->pool->LiveEffects().empty());
}

} // namespace
