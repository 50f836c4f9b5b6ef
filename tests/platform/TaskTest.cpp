/*
 * Checks coroutine tasks that run on a component: when each kind of wait resumes, how a stop or
 * the loss of the owner ends a task, and what an exception does. Tests start tasks through `host`
 * and step the driver by hand, and the tasks report through `resumed`, frame numbers or the
 * journal. A Cleanup inside a coroutine writes its note when the coroutine's frame is destroyed,
 * so its place in the journal shows when the task really ended.
 */
#include "platform/Task.h"
#include "SceneTestSupport.h"

using namespace scenetest;
using plaf::GameObject;

namespace {

// Notes into the journal when it goes out of scope: the coroutine's clean-up.
struct Cleanup {
    Journal& journal;
    std::string text;
    ~Cleanup() { journal.push_back(text); }
};

class TaskTest : public SceneTest {
protected:
    // The base fixture is built first, so the driver already exists when this object is created.
    GameObject* object = GameObject::Create("owner");
    Host* host = object->AddComponent<Host>();
    int resumed = 0;

    // Counts one resume after each wait produced by `wait`, forever.
    template <class MakeWait> plaf::Task Loop(MakeWait wait) {
        while (true) {
            // `wait` is a by-value parameter and so lives in the coroutine's frame; a reference to
            // the caller's temporary lambda would dangle after the first suspension.
            co_await wait();
            ++resumed;
        }
    }
};

TEST_F(TaskTest, ScaledWaitFollowsTheTimeScaleAndRealWaitIgnoresIt) {
    driver->SetTimeScale(0.5f);
    int scaledAt = 0, realAt = 0;
    // A coroutine lambda reaches its captures through the closure object, so the closure is kept
    // in a named variable for as long as its tasks may be resumed.
    auto waiter = [&](bool real, int& at) -> plaf::Task {
        if (real)
            co_await plaf::WaitRealSeconds{0.5f};
        else
            co_await plaf::WaitSeconds{0.5f};
        at = static_cast<int>(driver->FrameCount());
    };
    host->StartTask(waiter(false, scaledAt));
    host->StartTask(waiter(true, realAt));
    // Steps of 0.25 s, scaled to 0.125 s, are exact in binary, so both sums reach 0.5 without
    // rounding and the frame numbers are fixed.
    for (int i = 0; i < 6; ++i) Step(0.25);
    EXPECT_EQ(realAt, 2);    // 0.5 s of real time
    EXPECT_EQ(scaledAt, 4);  // 0.5 s of game time = 1 s of real time at scale 0.5
}

TEST_F(TaskTest, FrameAndConditionWaits) {
    host->StartTask(Loop([] { return plaf::NextFrame{}; }));
    EXPECT_EQ(resumed, 0);  // the first step runs inside StartTask, up to the wait
    Step();
    Step();
    EXPECT_EQ(resumed, 2);

    bool ready = false;
    int readyAt = 0;
    auto waiter = [&]() -> plaf::Task {
        plaf::WaitUntil isReady{[&] { return ready; }};
        co_await isReady;
        readyAt = static_cast<int>(driver->FrameCount());
    };
    host->StartTask(waiter());
    Step();
    ready = true;
    Step();
    // Two frames ran in the first half and the third found `ready` false, so the fourth is the one
    // that resumes.
    EXPECT_EQ(readyAt, 4);
}

TEST_F(TaskTest, EndOfFrameResumesAfterTheLateHooksOfTheSameFrame) {
    auto* r = GameObject::Create("r")->AddComponent<Recorder>(journal, "r");
    auto waiter = [&]() -> plaf::Task {
        co_await plaf::EndOfFrame{};
        journal.push_back("end 1");
        co_await plaf::EndOfFrame{};  // from the end step: the end of the next frame
        journal.push_back("end 2");
    };
    r->onFrame = [&] {
        // Cleared first, so the second frame does not start another task.
        r->onFrame = nullptr;
        host->StartTask(waiter());
    };
    // Drops the notes that creating the recorder has already written.
    journal.clear();
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"r.FirstFrame", "r.Frame", "r.LateFrame", "end 1", "r.Frame", "r.LateFrame",
                                "end 2"}));
}

TEST_F(TaskTest, StopFromInsideItsOwnStepFinishesTheStep) {
    auto task = [&]() -> plaf::Task {
        Cleanup guard{journal, "clean-up"};
        co_await plaf::NextFrame{};
        // The running step goes on to its next co_await and the coroutine is destroyed there.
        // Destroying it at once would pull the frame, `guard` included, from under the code being
        // run.
        host->StopTask("job");
        journal.push_back("rest of step");
        co_await plaf::NextFrame{};
        journal.push_back("never");
    };
    host->StartTask("job", task());
    EXPECT_TRUE(host->IsTaskRunning("job"));
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"rest of step", "clean-up"}));
    EXPECT_FALSE(host->IsTaskRunning("job"));
}

TEST_F(TaskTest, StopFromOutsideEndsAtOnceWithClean_up) {
    auto task = [&](std::string tag) -> plaf::Task {
        Cleanup guard{journal, tag + " clean-up"};
        while (true) co_await plaf::NextFrame{};
    };
    plaf::TaskId id = host->StartTask(task("a"));
    host->StartTask("named", task("b"));
    host->StartTask("named", task("c"));  // the same name stops the running one
    EXPECT_EQ(journal, (Journal{"b clean-up"}));
    // The task is suspended, so its frame can be destroyed right away and the note is written
    // before the call returns.
    host->StopTask(id);
    EXPECT_EQ(journal.back(), "a clean-up");
    host->StopAllTasks();
    EXPECT_EQ(journal.back(), "c clean-up");
    EXPECT_FALSE(host->IsTaskRunning(id));
}

TEST_F(TaskTest, DestroyingTheOwnerEndsItsTasks) {
    auto task = [&]() -> plaf::Task {
        Cleanup guard{journal, "clean-up"};
        while (true) {
            co_await plaf::WaitSeconds{0.1f};
            ++resumed;
        }
    };
    host->StartTask(task());
    Step(0.1);
    GameObject::DestroyImmediate(object);
    EXPECT_EQ(journal, (Journal{"clean-up"}));
    // The wait that was pending must not fire any more: `resumed` stays at the 1 from the first
    // step.
    Step(0.1);
    EXPECT_EQ(resumed, 1);
}

TEST_F(TaskTest, OwnerDestroyedByItsOwnTaskStep) {
    auto task = [&]() -> plaf::Task {
        Cleanup guard{journal, "clean-up"};
        co_await plaf::NextFrame{};
        // `object` and `host` are gone from here on, so the rest of the step touches only the
        // journal. The task itself lasts until its next wait, as with a stop from inside.
        GameObject::DestroyImmediate(object);
        journal.push_back("after destroy");
        co_await plaf::NextFrame{};
        journal.push_back("never");
    };
    host->StartTask(task());
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"after destroy", "clean-up"}));
}

TEST_F(TaskTest, DeactivationStopsTasksAndInactiveObjectsStartNone) {
    host->StartTask(Loop([] { return plaf::NextFrame{}; }));
    object->SetActive(false);
    // Activating the object again does not bring back the stopped task.
    object->SetActive(true);
    Step();
    EXPECT_EQ(resumed, 0);
    object->SetActive(false);
    // 0 is the id returned when no task was started.
    EXPECT_EQ(host->StartTask("late", Loop([] { return plaf::NextFrame{}; })), 0u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "\"late\" not started"), 1u);
}

TEST_F(TaskTest, ExceptionInATaskIsLoggedAndEndsOnlyThatTask) {
    auto bad = [&]() -> plaf::Task {
        // Waiting first makes the exception come out of a driver step and not out of StartTask.
        co_await plaf::NextFrame{};
        throw std::runtime_error("task failed");
    };
    host->StartTask(bad());
    host->StartTask(Loop([] { return plaf::NextFrame{}; }));
    Step();
    Step();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "task failed"), 1u);
    // The other task resumed in both frames, including the one in which its neighbour threw.
    EXPECT_EQ(resumed, 2);
}

} // namespace
