// The state-machine animation of sprite units: state names per facing, play requests and
// the restart rule, speeds, the render queues of the parts per facing, the skill's return
// to idle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Animator.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "presentation/animation/AnimatorComponent.h"

namespace animtest {
namespace {

// Each test drives the component through SetDirection and EnterState, then reads the result off
// the platform objects: the animator's current state, speed and count of play requests, and the
// render queue of a part's material. SetDirection reorders the parts at once but asks for no play;
// the new facing reaches the animator with the next EnterState. The skill test alone steps frames,
// because the return to idle waits for the clip's length to pass.
class AnimatorComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        unit = plaf::GameObject::Create("unit");
        for (const char* tag : {"body", "head", "hair", "righthand", "lefthand", "shadow"}) {
            plaf::GameObject* part = plaf::GameObject::Create(tag, unit);
            part->SetTag(tag);
            part->AddComponent<plaf::SpriteRenderer>()->materialNames = {std::string("sprite_") + tag};
        }
        animator = plaf::GameObject::Create("frames", unit)->AddComponent<plaf::Animator>();
        animator->states = {"idle_8_down", "run_2_left", "run_6_right", "skill_2_left_Fire", "idle_2_left"};
        animator->stateLengths = {{"skill_2_left_Fire", 0.5f}};
        // Added last, when the tagged parts and the animator already exist beneath the unit.
        component = unit->AddComponent<AnimatorComponent>();
    }
    void TearDown() override { plaf::GameObject::DestroyImmediate(unit); }

    int Queue(const char* tag) {
        return unit->FindChild(tag)->GetComponent<plaf::SpriteRenderer>()->GetMaterial()->renderQueue;
    }

    // Members are destroyed in reverse order, so the driver goes before the fake clock it was
    // built after. TearDown runs earlier still and destroys the unit while both are alive.
    plaf::FakeClockScope clock;
    std::unique_ptr<plaf::FrameDriver> driver = std::make_unique<plaf::FrameDriver>();
    plaf::GameObject* unit = nullptr;
    plaf::Animator* animator = nullptr;
    AnimatorComponent* component = nullptr;
};

TEST_F(AnimatorComponentTest, TheFacingOrdersThePartsRenderQueues) {
    EXPECT_EQ(Queue("body"), 3005);
    // A higher queue draws later, so facing left gives, from back to front: right hand 3006, hair
    // 3007, body 3008, head 3009, left hand 3010.
    component->SetDirection(DIR::left);
    EXPECT_EQ(Queue("body"), 3008);
    EXPECT_EQ(Queue("head"), 3009);
    EXPECT_EQ(Queue("hair"), 3007);
    EXPECT_EQ(Queue("righthand"), 3006);
    EXPECT_EQ(Queue("lefthand"), 3010);
    EXPECT_EQ(Queue("shadow"), 3005) << "a renderer without a part tag is left alone";
    component->SetDirection(DIR::none);
    EXPECT_EQ(Queue("body"), 3008) << "no row for none: nothing is set";
}

TEST_F(AnimatorComponentTest, RunningOnKeepsPlayingTurningAndIdleAskAgain) {
    component->SetDirection(DIR::left);
    component->EnterState(STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(animator->CurrentState(), "run_2_left");
    EXPECT_FLOAT_EQ(animator->speed, 9.0f / 7.0f);
    const int requests = animator->PlayRequests();
    component->EnterState(STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(animator->PlayRequests(), requests) << "the same run in the same facing plays on";
    component->SetDirection(DIR::right);
    component->EnterState(STATE_ID::ACTION_STATE_RUN);
    EXPECT_EQ(animator->PlayRequests(), requests + 1);
    EXPECT_EQ(animator->CurrentState(), "run_6_right");

    component->SetDirection(DIR::left);
    component->EnterState(STATE_ID::ACTION_STATE_IDLE);
    component->EnterState(STATE_ID::ACTION_STATE_IDLE);
    // The three are one for the turn to the right and one for each idle. SetDirection adds none,
    // or the turn back to the left would make it four.
    EXPECT_EQ(animator->PlayRequests(), requests + 3) << "idle always plays";
    EXPECT_FLOAT_EQ(animator->speed, 0.72f);

    const int before = animator->PlayRequests();
    component->EnterState(STATE_ID::ACTION_STATE_DEAD);
    EXPECT_EQ(animator->PlayRequests(), before) << "a state without a name plays nothing";
}

TEST_F(AnimatorComponentTest, ASkillReturnsToIdleOnceItHasPlayedThrough) {
    component->SetDirection(DIR::left);
    component->EnterState(std::string("Fire"));
    EXPECT_EQ(animator->CurrentState(), "skill_2_left_Fire");
    EXPECT_EQ(component->mCurState, STATE_ID::ACTION_STATE_SPELL_GO);
    EXPECT_TRUE(component->checkNextAnim);
    // The state lasts 0.5 s: at 0.4 s the skill must still show, and the next step, to 0.6 s, is
    // the first frame past its end.
    driver->Step(0.4);
    EXPECT_EQ(animator->CurrentState(), "skill_2_left_Fire");
    driver->Step(0.2);
    EXPECT_EQ(animator->CurrentState(), "idle_2_left");
    EXPECT_EQ(component->mCurState, STATE_ID::ACTION_STATE_IDLE);
    EXPECT_FALSE(component->checkNextAnim);
}

// No facing is set here, so this also fixes what a fresh component does: it takes the suffix of
// down, and the idle state becomes "idle_8_down".
TEST_F(AnimatorComponentTest, FacingNoneNamesLikeDown) {
    EXPECT_EQ(component->GetDirString(), "_down");
    component->EnterState(STATE_ID::ACTION_STATE_IDLE);
    EXPECT_EQ(animator->CurrentState(), "idle_8_down");
}

} // namespace
} // namespace animtest
