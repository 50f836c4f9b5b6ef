// The effect keys and the client missiles on explicit time steps: the key sequence, the
// missile list's frame step, and the line and parabola flights with the effect pool.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "combat/presentation/MissileEffect.h"
#include "combat/presentation/SpellEffectMgr.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Log.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "world/Unit.h"
#include "world/UnitController.h"
#include "data/ObjectDef.h"

namespace missiletest {

namespace {

using Type = MissileEffect::MISSILE_TYPE;
const ObjGUID kCaster = ObjGUID::MakeGuid(0, 9, 1);
const ObjGUID kTarget = ObjGUID::MakeGuid(0, 9, 2);

// The app, the missile manager and the effect loader all hang on root, which is why root is
// declared before them. Missiles move only in mgr.Step with the seconds given there, so each
// position can be worked out by hand.
struct MissileTest : ::testing::Test {
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* root = plaf::GameObject::Create("AppGame");
    AppGame& app = *root->AddComponent<AppGame>();
    SpellEffectMgr& mgr = *root->AddComponent<SpellEffectMgr>();
    effecttest::EffectLoaderScope effects{*root};
    plaf::GameObject* target = nullptr;

    MissileTest() {
        effecttest::WriteEffects({"fly", "hit", "arc"});
        Register(kCaster, {0, 0, 0});
        target = Register(kTarget, {10, -1, 0});  // its target point is 1 higher: (10, 0, 0)
    }
    // The units go with root, because Register creates them below it.
    ~MissileTest() override { plaf::GameObject::DestroyImmediate(root); }
    // Enters a unit into the app under its guid. A guid that was not entered, like 77 in the
    // lost-target test, stands for a target that is gone.
    plaf::GameObject* Register(ObjGUID guid, plaf::Vector3 pos) {
        plaf::GameObject* object = plaf::GameObject::Create("Unit", root);
        auto* controller = object->AddComponent<UnitController>();
        controller->Guid = guid;
        object->GetTransform().SetPosition(pos);
        app.AddGameObject(guid, controller, object);
        return object;
    }
    // Hits are seen through the live copies of the "hit" effect.
    static size_t Hits() { return effecttest::LiveCount("hit"); }
};

TEST_F(MissileTest, KeysStartAtTwoAndWrapAfter65534) {
    EXPECT_EQ(SpellEffectMgr::Instance(), &mgr);
    EXPECT_EQ(mgr.GetCurrentKey(), 2);
    // Uses up keys 3 to 65533, so that the next call hands out the last key before the wrap. The
    // sequence then goes on at 1, although the first key of all was 2.
    for (int k = 3; k < 65534; ++k) mgr.GetCurrentKey();
    EXPECT_EQ(mgr.GetCurrentKey(), 65534);
    EXPECT_EQ(mgr.GetCurrentKey(), 1);
    EXPECT_EQ(mgr.GetCurrentKey(), 2);
}

TEST_F(MissileTest, ALineMissileAdaptsItsSpeedAndLandsOnItsTarget) {
    // Planned 10 / 5 = 2 s. A first step of 1 s needs 5 per second: flown at 5.
    const int32_t key = mgr.AddMissileEffect(kCaster, kTarget, "fly", "hit", 5, {0, 0, 0}, {}, Type::MISSILE_TYPE_LINE);
    MissileEffect* m = mgr.GetMissileEffect(key);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->Duration(), 2.0f);
    mgr.Step(1.0f);
    EXPECT_NEAR(m->Position().x, 5.0f, 1e-3);
    // The pooled effect is moved in the same step as the missile, so the two agree exactly.
    EXPECT_EQ(effects.pool->GetEffectById(m->SfxHandle())->GetTransform().Position().x, m->Position().x);
    // The target moved 20 further: 25 to go in the 1 s planned: capped at 3 x 5.
    target->GetTransform().SetPosition({30, -1, 0});
    mgr.Step(1.0f);
    // 5 + 15 x 1 = 20.
    EXPECT_NEAR(m->Position().x, 20.0f, 1e-3);
    // At the planned time the needed speed is huge: still capped.
    mgr.Step(0.5f);
    // 20 + 15 x 0.5 = 27.5. The planned 2 s were used up before this step.
    EXPECT_NEAR(m->Position().x, 27.5f, 1e-3);
    // Past the planned time (a negative divisor) it flies at its base speed, never below.
    target->GetTransform().SetPosition({40, -1, 0});
    mgr.Step(0.5f);
    // 27.5 + 5 x 0.5 = 30, with 10 still to go.
    EXPECT_NEAR(m->Position().x, 30.0f, 1e-3);
    // A step past the target lands exactly on it, plays the hit and ends the next frame.
    mgr.Step(10.0f);
    // Ten seconds at 5 would cover 50, far more than the 10 left, so the position is set to the
    // target and does not overshoot; the exact comparison below relies on that.
    EXPECT_TRUE(m->IsHitTarget());
    EXPECT_EQ(m->Position(), (plaf::Vector3{40, 0, 0}));
    EXPECT_EQ(Hits(), 1u);
    // Read now, because the next step takes the missile out of the list and m must not be used
    // after it.
    const int64_t handle = m->SfxHandle();
    mgr.Step(0.1f);
    EXPECT_EQ(mgr.MissileCount(), 0u);
    EXPECT_FALSE(effects.pool->HasEffect(handle));
}

TEST_F(MissileTest, AMissileThatLostItsTargetEndsWithoutAHit) {
    mgr.AddMissileEffect(kCaster, ObjGUID::MakeGuid(0, 9, 77), "fly", "hit", 5, {}, {}, Type::MISSILE_TYPE_LINE);
    mgr.Step(0.1f);
    // The second step leaves room for the frame between a missile's end and its removal, as after
    // a hit.
    mgr.Step(0.1f);
    EXPECT_EQ(mgr.MissileCount(), 0u);
    EXPECT_EQ(Hits(), 0u);
}

TEST_F(MissileTest, AParabolaLastsItsDistanceOverSpeedAndPeaksAtHalfTheDistance) {
    // The flight goes to the fixed point (10, 0, 0): 10 / 5 = 2 s long, and 10 / 2 = 5 high at the
    // top.
    const int32_t key =
        mgr.AddMissileEffect(kCaster, kTarget, "fly", "", 5, {0, 0, 0}, {10, 0, 0}, Type::MISSILE_TYPE_PARABOLA);
    MissileEffect* m = mgr.GetMissileEffect(key);
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->Duration(), 2.0f);
    EXPECT_FLOAT_EQ(m->MaxHeight(), 5.0f);
    // Ten steps make 1 s, half the flight, so the missile is midway and at its peak.
    for (int i = 0; i < 10; ++i) mgr.Step(0.1f);
    EXPECT_NEAR(m->Position().x, 5.0f, 1e-3);
    EXPECT_NEAR(m->Position().y, 5.0f, 1e-3);
    // Ten more steps should do; two spare ones absorb the rounding of adding up 0.1. The landing
    // itself is exact, as the comparison after it requires.
    for (int i = 0; i < 12 && !m->IsHitTarget(); ++i) mgr.Step(0.1f);
    EXPECT_TRUE(m->IsHitTarget());
    EXPECT_EQ(m->Position(), (plaf::Vector3{10, 0, 0}));
    EXPECT_EQ(Hits(), 0u) << "an empty hit name plays nothing";
}

TEST_F(MissileTest, AHomingMissileRisesTurnsAndAcceleratesIntoItsTarget) {
    // The flight draws on random numbers, and a fixed seed makes each run the same.
    plaf::Random::InitState(3);
    const int32_t key = mgr.AddMissileEffect(kCaster, kTarget, "fly", "hit", 3, {0, 0, 0}, {}, Type::MISSILE_TYPE_MISSILE);
    MissileEffect* m = mgr.GetMissileEffect(key);
    ASSERT_NE(m, nullptr);
    // A homing missile starts at 8, not at the 3 passed in, and gains 10 per second.
    EXPECT_FLOAT_EQ(m->RealSpeed(), 8.0f);
    EXPECT_EQ(m->TargetDir().y, 0.0f);
    EXPECT_NEAR(m->TargetDir().Magnitude(), 1.0f, 1e-5);
    mgr.Step(0.01f);
    // The speed is raised before the move: (8 + 10 x 0.01) x 0.01 = 0.081.
    EXPECT_NEAR(m->Position().y, 0.081f, 1e-3) << "it starts straight up";
    EXPECT_NEAR(m->Position().x, 0.0f, 1e-3);
    // One step has been made already, so after the step of round i the missile has gained i + 1
    // times 0.1.
    for (int i = 1; i < 150 && !m->IsHitTarget(); ++i) {
        mgr.Step(0.01f);
        EXPECT_NEAR(m->RealSpeed(), 8.0f + 10.0f * 0.01f * static_cast<float>(i + 1), 1e-3);
    }
    // The bound makes a missile that keeps circling fail the test and not hang it.
    for (int i = 0; i < 1000 && !m->IsHitTarget(); ++i) mgr.Step(0.01f);
    EXPECT_TRUE(m->IsHitTarget());
    EXPECT_EQ(m->Position(), (plaf::Vector3{10, 0, 0}));
    EXPECT_EQ(Hits(), 1u);
}

TEST_F(MissileTest, ZeroSpeedArrivesAtOnceAndDeInitDestroysEveryMissile) {
    const int32_t key = mgr.AddMissileEffect(kCaster, kTarget, "fly", "hit", 0, {}, {}, Type::MISSILE_TYPE_LINE);
    MissileEffect* m = mgr.GetMissileEffect(key);
    mgr.Step(0.1f);
    EXPECT_TRUE(m->IsHitTarget());
    // Distance over a speed of zero has no finite value, and none of that may reach the position.
    EXPECT_FALSE(std::isnan(m->Position().x));
    mgr.AddMissileEffect(kCaster, kTarget, "fly", "", 5, {}, {10, 0, 0}, Type::MISSILE_TYPE_PARABOLA);
    // The list holds two missiles here: the one that has landed but not yet left, and one in
    // flight. Both go, so m is dead after this call.
    mgr.DeInit();
    EXPECT_EQ(mgr.MissileCount(), 0u);
    // A second call finds the list empty.
    mgr.DeInit();
}

} // namespace

} // namespace missiletest
