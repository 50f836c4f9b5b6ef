// The frame's fixed step: its hook and the tasks waiting for it run after the first-frame
// hooks and before the per-frame hooks, once a frame; and the position tween.
#include "platform/ui/Tween.h"
#include "SceneTestSupport.h"

using namespace scenetest;

namespace {

class FixedStepTest : public SceneTest {};

// Writes a journal entry from each hook and from a task that waits for two fixed steps, so the
// journal shows how hooks and tasks interleave.
class Stepper : public plaf::Component {
public:
    explicit Stepper(Journal& journal) : mJournal(journal) {}
    plaf::Task WaitFixed(std::string tag) {
        co_await plaf::WaitForFixedFrame{};
        mJournal.push_back(tag + " after the fixed step");
        co_await plaf::WaitForFixedFrame{};
        mJournal.push_back(tag + " one frame later");
    }
    bool startInFrame = false;

protected:
    void OnFirstFrame() override { mJournal.push_back("first"); }
    void OnFixedFrame() override { mJournal.push_back("fixed"); }
    void OnFrame() override {
        mJournal.push_back("frame");
        if (startInFrame) {
            // Cleared before the task starts, so that one request starts one task and not another
            // in every later frame.
            startInFrame = false;
            StartTask(WaitFixed("in frame"));
        }
    }

private:
    Journal& mJournal;
};

// The fixed hook is reported apart from the others: the FrameHooksOf mask below does not contain
// it, although Stepper overrides it.
static_assert(plaf::FixedFrameHookOf<Stepper>() == plaf::kFixedFrameHook);
static_assert(plaf::FixedFrameHookOf<Host>() == 0);
static_assert(plaf::FrameHooksOf<Stepper>() == (plaf::kFirstFrameHook | plaf::kFrameHook));

TEST_F(FixedStepTest, FixedHooksAndTheirTasksRunBeforeThePerFrameHooks) {
    plaf::GameObject* o = plaf::GameObject::Create("o");
    auto* stepper = o->AddComponent<Stepper>(journal);
    // Started between frames, the task is already waiting when the next frame begins and so
    // resumes in that frame's fixed step.
    stepper->StartTask(stepper->WaitFixed("outside"));
    Step();
    EXPECT_EQ(journal, (Journal{"first", "fixed", "outside after the fixed step", "frame"}));
    journal.clear();
    // This task starts in the per-frame hook, when the fixed step of that frame is over, so its
    // first entry comes one frame later.
    stepper->startInFrame = true;
    Step();
    EXPECT_EQ(journal, (Journal{"fixed", "outside one frame later", "frame"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"fixed", "in frame after the fixed step", "frame"}));
    journal.clear();
    // Disabling stops the hooks but not the task already started, which still resumes and writes
    // its last entry.
    stepper->SetEnabled(false);
    Step();
    EXPECT_EQ(journal, (Journal{"in frame one frame later"})) << "a disabled component's hook does not run";
}

TEST_F(FixedStepTest, APositionTweenMovesLinearlyOrAtOnce) {
    plaf::GameObject* o = plaf::GameObject::Create("o");
    o->GetTransform().SetLocalPosition({10, 0, 0});
    // The tween starts from the current position, and Begin with a duration does not move the
    // object yet.
    plaf::TweenPosition* tween = plaf::TweenPosition::Begin(o, 1, {20, 4, 0});
    EXPECT_EQ(o->GetTransform().LocalPosition(), (plaf::Vector3{10, 0, 0}));
    // Sixteen default steps make half the duration: x = 10 + 10 * 0.5 = 15 and y = 4 * 0.5 = 2.
    for (int i = 0; i < 16; ++i) Step();
    EXPECT_NEAR(o->GetTransform().LocalPosition().x, 15, 1e-4);
    EXPECT_NEAR(o->GetTransform().LocalPosition().y, 2, 1e-4);
    EXPECT_FALSE(tween->IsFinished());
    // One step more than the other half needs; the object must stop exactly at the target and not
    // run past it.
    for (int i = 0; i < 17; ++i) Step();
    EXPECT_TRUE(tween->IsFinished());
    EXPECT_EQ(o->GetTransform().LocalPosition(), (plaf::Vector3{20, 4, 0}));
    // A duration of 0 puts the object at the target inside Begin, with no frame in between.
    EXPECT_EQ(plaf::TweenPosition::Begin(o, 0, {1, 2, 3}), tween) << "the object's tween is reused";
    EXPECT_EQ(o->GetTransform().LocalPosition(), (plaf::Vector3{1, 2, 3}));
    EXPECT_TRUE(tween->IsFinished());
}

} // namespace
