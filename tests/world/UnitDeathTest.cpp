// The death fall in a drop zone: the drop animation's push, curve, time and rotation for
// another unit, and for the local player the reasons, the revive dialog and the sound.
#include <gtest/gtest.h>

#include "app/AppWorldHooks.h"
#include "app/AppGameFixture.h"
#include "presentation/SoundGateScope.h"
#include "world/WorldModule.h"
#include "world/UnitTestSupport.h"
#include "world/WorldTestSupport.h"

namespace unitdeathtest {

using OT = ObjectDef::OBJECT_TYPE;
using unittest::HookRecorder;
using unittest::WorldData;

namespace {

constexpr uint32_t kBloodCastleRotation = 181;

class DropZone : public apptest::CoreTest {
protected:
    effecttest::SoundGateScope soundGate;  // the core's sounds reach the sound gate
    void SetUp() override {
        data.Load({{"GlobalValue", {{{"Id", kBloodCastleRotation}, {"u32Vals", {90, 270}}}}}});
        Game();
        Step();  // the root's first frame starts the audio
        plaf::Audio::Instance().ClearPlays();
        unit.SetGuid(ObjGUID::MakeGuid(1, 10, 40));
    }

    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const plaf::AudioPlay& play : plaf::Audio::Instance().Plays()) names.push_back(play.name);
        return names;
    }

    WorldData data;
    HookRecorder hooks;
    Unit unit{OT::TYPE_PLAYER};
};

void ExpectVector(const plaf::Vector3& got, const plaf::Vector3& want) { worldtest::ExpectNear(got, want); }

} // namespace

TEST_F(DropZone, AnotherUnitFallsWithItsPushCurveAndSpin) {
    hooks.dropZone = 1;  // rotation 270: the push is forward turned by -90 degrees
    unit.SetIsDead(true);
    EXPECT_TRUE(unit.IsDead());
    EXPECT_EQ(hooks.turns, (std::vector<float>{270}));
    ASSERT_EQ(hooks.drops.size(), 1u);
    const DropAnimRequest& fall = hooks.drops[0];
    ExpectVector(fall.addSpeed, {-15, 0, 0});
    EXPECT_EQ(fall.speedCurve, (std::vector<SpeedCurveKey>{{0, 1}, {0.5f, 0}}));
    EXPECT_EQ(fall.playTime, 3.0f);
    EXPECT_EQ(fall.addRotate, (plaf::Vector3{30, 0, 0}));
    EXPECT_FALSE(fall.onFinished);
    EXPECT_FALSE(unit.IsOutOfMove());
    EXPECT_FALSE(unit.IsOutOfControl());
    EXPECT_TRUE(Sounds().empty());

    hooks.dropZone = 0;  // rotation 90
    unit.SetIsDead(true);
    ASSERT_EQ(hooks.drops.size(), 2u);
    ExpectVector(hooks.drops[1].addSpeed, {15, 0, 0});
}

TEST_F(DropZone, TheLocalPlayerIsLockedAndOfferedTheReviveDialog) {
    AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(1, 10, 40); };
    hooks.dropZone = 0;
    unit.SetIsDead(true);
    EXPECT_TRUE(unit.IsOutOfControl());
    EXPECT_TRUE(unit.IsOutOfMove());
    ASSERT_EQ(hooks.drops.size(), 1u);
    const DropAnimRequest& fall = hooks.drops[0];
    ExpectVector(fall.addSpeed, {15, 0, 0});
    EXPECT_EQ(fall.addRotate, (plaf::Vector3{10, 0, 0}));
    EXPECT_EQ(fall.playTime, 3.0f);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"voice_audio530"}));
    EXPECT_EQ(hooks.reviveDialogs, 0);
    ASSERT_TRUE(fall.onFinished);
    fall.onFinished();  // the animation completes
    EXPECT_EQ(hooks.reviveDialogs, 1);

    unit.Init();  // the controller's configuration clears the reasons
    EXPECT_FALSE(unit.IsOutOfControl());
    EXPECT_FALSE(unit.IsOutOfMove());
}

TEST_F(DropZone, NoFallOutsideAZoneOrWithoutItsRotation) {
    AppWorldHooks::Get().HeroGuid = [] { return ObjGUID::MakeGuid(1, 10, 40); };
    unit.SetIsDead(true);  // not in a drop zone
    EXPECT_EQ(hooks.dropZoneAsks, 1);
    hooks.dropZone = 2;  // a zone the rotation list does not cover
    unit.SetIsDead(true);
    unit.SetIsDead(false);  // a revive asks nothing
    EXPECT_EQ(hooks.dropZoneAsks, 2);
    EXPECT_TRUE(hooks.drops.empty());
    EXPECT_TRUE(hooks.turns.empty());
    EXPECT_FALSE(unit.IsOutOfMove());
    EXPECT_FALSE(unit.IsOutOfControl());
    EXPECT_TRUE(Sounds().empty());

    WorldModule::Uninstall();  // no in-world state: never in a drop zone
    unit.SetIsDead(true);
    EXPECT_TRUE(hooks.drops.empty());
}

} // namespace unitdeathtest
