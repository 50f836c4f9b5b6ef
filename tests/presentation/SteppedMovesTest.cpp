// Stepped moves and drains on the stepped clock: overlapping steps that add up within a frame,
// homing steps that land on their aim point and take their speed from the squared distance,
// and the drain's drops, one a frame, each with its burst and homing and removed after its life.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppGame.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "presentation/EffectPoolSupport.h"
#include "presentation/effects/BloodSuckingEffect.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/EffectProxy.h"
#include "presentation/effects/MoveByStepEffect.h"

namespace stepped_moves_test {

// One clock step. At the default step speed of 1 unit per second it is also the distance moved in
// one frame, which the overlap test relies on.
constexpr double kFrame = 1.0 / 30;
using Step = MoveByStepEffect::MoveStepInfo;
using Kind = MoveByStepEffect::StepType;

// Fields not set here keep their defaults, among them a speed of 1. The offset matters for homing
// steps, where it is added to the reference position to give the aim point.
Step MakeStep(Kind kind, float start, float duration, plaf::Vector3 lookAtOffset = {}) {
    Step step;
    step.m_step = kind;
    step.m_startTime = start;
    step.m_duration = duration;
    step.m_lookAtOffset = lookAtOffset;
    return step;
}

class SteppedMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = plaf::GameObject::Create("Root");
        root->AddComponent<AppGame>();
        // A fixed seed makes every random draw repeat from run to run, so the drops of the drain
        // tests burst the same way each time.
        plaf::Random::InitState(170);
        StepFrame();
        caster = plaf::GameObject::Create("Caster", root);
        target = plaf::GameObject::Create("Target", root);
    }
    // Everything the tests create is parented under the root, so destroying it also removes the
    // caster, the target and the movers.
    void TearDown() override { plaf::GameObject::DestroyImmediate(root); }
    void StepFrame() { driver.Step(kFrame); }
    void StepFor(double seconds) {
        // The small slack absorbs rounding in the summed time. For 0.2 s the loop should run 6
        // frames; if six additions of 1/30 came out a hair below 0.2, a plain comparison would run
        // a seventh.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) StepFrame();
    }
    // The mover starts at the root's origin and stays idle until Play is called, so a test can
    // turn it or inspect its list first.
    MoveByStepEffect* Mover(std::vector<Step> steps) {
        auto* mover = plaf::GameObject::Create("Mover", root)->AddComponent<MoveByStepEffect>();
        mover->m_stepList = std::move(steps);
        return mover;
    }

    // Members are built in this order and destroyed in reverse, so the fake clock is in place
    // before the driver exists and outlasts it.
    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    plaf::GameObject* root = nullptr;
    plaf::GameObject* caster = nullptr;
    plaf::GameObject* target = nullptr;
};

TEST_F(SteppedMovesTest, AnEmptyListEndsAtOnce) {
    MoveByStepEffect* mover = Mover({});
    EXPECT_EQ(mover->CalEndEffectTime(), 0.0f);
    // With no steps the task ends inside StartTask itself, without waiting for a frame.
    const plaf::TaskId task = mover->StartTask(mover->RunMoveByStep());
    EXPECT_FALSE(mover->IsTaskRunning(task));
    // The step would end at -3 + 1 = -2 s, which is raised to 0.
    mover->m_stepList = {MakeStep(Kind::Up, -3, 1)};
    EXPECT_EQ(mover->CalEndEffectTime(), 0.0f) << "never below zero";
}

TEST_F(SteppedMovesTest, OverlappingStepsAddUpWithinAFrame) {
    // A: up from 0 to 1 s; B: forward (the object's own, here world +x) from 0.5 to 1.5 s.
    MoveByStepEffect* mover = Mover({MakeStep(Kind::Up, 0, 1), MakeStep(Kind::Forward, 0.5f, 1)});
    // A yaw of 90 degrees turns the object's forward from +z to +x. A step that wrongly used the
    // world's forward would show up in the z check.
    mover->GetTransform().SetRotation(plaf::Euler(0, 90, 0));
    mover->Play(&caster->GetTransform(), &target->GetTransform(), true);
    // The end is the latest of the step ends: max(0 + 1, 0.5 + 1) = 1.5.
    EXPECT_EQ(mover->CalEndEffectTime(), 1.5f);
    struct Phase {
        double until;
        bool up, forward;
    };
    // Each phase ends a little before the next change at 0.5, 1.0 or 1.5 s, so the frame that
    // crosses a change falls at the start of the following phase, where nothing is checked.
    const Phase phases[] = {{0.45, true, false}, {0.95, true, true}, {1.45, false, true}, {1.7, false, false}};
    double now = 0;
    for (const Phase& phase : phases) {
        // The time is carried over from phase to phase and not reset. Every frame is stepped, but
        // only those in the last 0.1 s of a phase are judged; in the first phase these start at
        // about 0.367, 0.4 and 0.433 s.
        for (; now < phase.until; now += kFrame) {
            const plaf::Vector3 before = mover->GetTransform().Position();
            StepFrame();
            if (now < phase.until - 0.1) continue;  // judge the phase away from its edges
            const plaf::Vector3 move = mover->GetTransform().Position() - before;
            // A running step moves 1 unit per second, so 1/30 per frame. While both run, each axis
            // must show the full amount, which proves that the steps are added and not averaged or
            // run in turn.
            EXPECT_NEAR(move.y, phase.up ? kFrame : 0, 1e-4) << "at " << now;
            EXPECT_NEAR(move.x, phase.forward ? kFrame : 0, 1e-4) << "at " << now;
            EXPECT_NEAR(move.z, 0, 1e-4);
        }
    }
}

TEST_F(SteppedMovesTest, AHomingStepLandsExactlyOnItsAimPointAndFollowsIt) {
    target->GetTransform().SetPosition({0, 0, 20});
    // The aim is the target's position plus the offset, here (0, 1, 20), about 20 units from the
    // start.
    MoveByStepEffect* mover = Mover({MakeStep(Kind::ToTarget, 0, 0.5f, {0, 1, 0})});
    mover->Play(&caster->GetTransform(), &target->GetTransform(), true);
    // One frame is enough to arrive. The squared distance is 401, and 401 / 0.5 s gives 802 units
    // per second, or about 26.7 in a frame. That exceeds the 20 units left, so without the cut the
    // mover would overshoot.
    StepFrame();
    EXPECT_EQ(mover->GetTransform().Position(), (plaf::Vector3{0, 1, 20})) << "the long step is cut to the way left";
    // The target moves while the step still has time left, so the aim has to be read anew and not
    // kept from the start.
    target->GetTransform().SetPosition({0, 0, 24});
    StepFor(1.0);
    EXPECT_EQ(mover->GetTransform().Position(), (plaf::Vector3{0, 1, 24})) << "at the end of its time it is on the moved aim";
}

TEST_F(SteppedMovesTest, TheHomingSpeedIsTheSquaredDistanceOverTheTimeLeft) {
    struct Case {
        float distance, passed, speed;
    };
    // The speed is distance squared / (duration - passed), with a duration of 1: 16 / 0.5 = 32,
    // 0.25 / 0.5 = 0.5 and 4 / 0.25 = 16. The distance of 0.5 gives a speed below 1 because
    // squaring makes it smaller. A plain distance over time would give 8, 1 and 8.
    for (const Case& c : {Case{4, 0.5f, 32}, Case{0.5f, 0.5f, 0.5f}, Case{2, 0.75f, 16}}) {
        caster->GetTransform().SetPosition({c.distance, 0, 0});
        Step step = MakeStep(Kind::ToCaster, 0, 1);
        // The measuring object is new and stands at the origin, so the caster's x is the whole
        // distance. No target is passed, since this step only refers to the caster.
        step.ResetSpeed(plaf::GameObject::Create("At", root)->GetTransform(), &caster->GetTransform(), nullptr, c.passed);
        EXPECT_FLOAT_EQ(step.m_speed, c.speed) << c.distance;
    }
    Step fixed = MakeStep(Kind::Up, 0, 1);
    fixed.ResetSpeed(caster->GetTransform(), &caster->GetTransform(), &target->GetTransform(), 0.5f);
    EXPECT_EQ(fixed.m_speed, 1.0f) << "a fixed step keeps its speed";
    EXPECT_FALSE(MakeStep(Kind::ToCaster, 0, 1).IsFinished(100)) << "a homing step runs to the end";
}

TEST_F(SteppedMovesTest, AHomingStepWhoseReferenceIsGoneStops) {
    MoveByStepEffect* mover = Mover({MakeStep(Kind::ToCaster, 0, 0.2f)});
    caster->GetTransform().SetPosition({0, 0, 50});
    mover->Play(&caster->GetTransform(), nullptr, true);
    // Taken after Play but before any frame, so it is the place where the mover has to stay.
    const plaf::Vector3 at = mover->GetTransform().Position();
    // The caster goes before the first frame. It stood 50 units away, so even a short move towards
    // its last known place would break the comparison below.
    plaf::GameObject::DestroyImmediate(caster);
    StepFor(0.5);
    EXPECT_EQ(mover->GetTransform().Position(), at) << "no aim and no direction of its own";
}

// --- drains ---

class DrainTest : public SteppedMovesTest {
protected:
    void SetUp() override {
        SteppedMovesTest::SetUp();
        // The scope is made from the root, so the base SetUp has to run first, and TearDown has to
        // release the scope before the base destroys the root.
        scope = std::make_unique<effecttest::EffectLoaderScope>(*root);
        effecttest::WriteEffects({"sfx_zh14_04"});
        // Drops start apart from the caster, which leaves them a distance of 5 to cover when they
        // home in.
        target->GetTransform().SetPosition({0, 0, 5});
        drain = plaf::GameObject::Create("Drain", root)->AddComponent<BloodSuckingEffect>();
    }
    void TearDown() override {
        scope.reset();
        SteppedMovesTest::TearDown();
    }
    std::unique_ptr<effecttest::EffectLoaderScope> scope;
    BloodSuckingEffect* drain = nullptr;
};

TEST_F(DrainTest, FifteenDropsLeaveInFifteenFramesAndEachGoesAfterItsLife) {
    drain->Play(&caster->GetTransform(), &target->GetTransform());
    std::vector<size_t> live;
    // Twenty frames for fifteen drops: the last five show that the drain really stops. The first
    // drop is already there after the first frame, hence i + 1 below.
    for (int i = 0; i < 20; ++i) {
        StepFrame();
        live.push_back(effecttest::LiveCount("sfx_zh14_04"));
    }
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(live[i], i + 1) << "frame " << i;
    EXPECT_EQ(live[19], 15u) << "no more after the fifteenth";
    EffectProxy* drop = effecttest::LastLive("sfx_zh14_04");
    ASSERT_NE(drop, nullptr);
    auto* mover = drop->GetGameObject()->GetComponentInChildren<MoveByStepEffect>(true);
    ASSERT_NE(mover, nullptr);
    ASSERT_EQ(mover->m_stepList.size(), 2u);
    // The first step is the burst, which flies in a direction stored in the step itself, at least
    // 1 upward. The second brings the drop home to a point 1 unit above the caster.
    EXPECT_EQ(mover->m_stepList[0].m_step, Kind::Self);
    EXPECT_GE(mover->m_stepList[0].m_dir.y, 1.0f);
    EXPECT_EQ(mover->m_stepList[1].m_step, Kind::ToCaster);
    EXPECT_EQ(mover->m_stepList[1].m_lookAtOffset, (plaf::Vector3{0, 1, 0}));
    EXPECT_EQ(mover->GetGameObject(), drop->AssetInsGameObject.Get()) << "the drop's instance moves";
    EXPECT_GT(mover->GetTransform().Position().y, 0.0f) << "the drop bursts upward";
    StepFor(0.4);  // 1 s after the first drop
    EXPECT_LT(effecttest::LiveCount("sfx_zh14_04"), 15u);
    // About 1.67 s have now passed in all. The fifteenth drop left at about 0.5 s, so it is over
    // 1.1 s old and even the youngest must be gone.
    StepFor(0.6);
    EXPECT_EQ(effecttest::LiveCount("sfx_zh14_04"), 0u);
}

TEST_F(DrainTest, NoDropsWithoutACountOrATargetAndAFailedDropIsLogged) {
    // With a count of 0, Play must start no drop at all, and it must not block the second Play
    // below.
    drain->m_playCount = 0;
    drain->Play(&caster->GetTransform(), &target->GetTransform());
    StepFor(0.2);
    EXPECT_EQ(effecttest::LiveCount("sfx_zh14_04"), 0u);
    drain->m_playCount = 5;
    drain->Play(&caster->GetTransform(), &target->GetTransform());
    StepFrame();
    // One of five drops has left by now. The other four would follow in the next frames, but each
    // needs the target, so the drain stops. The drop already flying is not taken back and still
    // counts.
    plaf::GameObject::DestroyImmediate(target);
    StepFor(0.2);
    EXPECT_EQ(effecttest::LiveCount("sfx_zh14_04"), 1u) << "none once the target is gone";
    // A new object stands in for the destroyed target, so that this run fails only because of its
    // effect name, for which no bundle is written.
    plaf::GameObject* other = plaf::GameObject::Create("Other", root);
    drain->m_effectName = "sfx_missing";
    drain->m_playCount = 1;
    drain->Play(&caster->GetTransform(), &other->GetTransform());
    StepFor(0.3);
    EXPECT_TRUE(log.Contains("load failed :sfx_missing"));
}

} // namespace stepped_moves_test
