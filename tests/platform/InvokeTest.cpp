/*
 * Checks delayed and repeating calls that a component schedules by name. The tests advance the
 * scene by hand with fixed steps and compare the frame numbers in which the calls ran, so the
 * results do not depend on how fast the machine is. Callbacks run during a step, and one of them
 * cancels its own schedule from inside.
 */
#include "SceneTestSupport.h"

using namespace scenetest;
using plaf::GameObject;

namespace {

class InvokeTest : public SceneTest {
protected:
    Host* host = GameObject::Create("owner")->AddComponent<Host>();
    std::vector<int64_t> calls;  // frame numbers
    void Note() { calls.push_back(driver->FrameCount()); }
};

TEST_F(InvokeTest, DelayedCallRunsOnceInScaledTime) {
    driver->SetTimeScale(0.5f);
    host->Invoke("once", 0.25f, [this] { Note(); });
    EXPECT_TRUE(host->IsInvoking("once"));
    // At scale 0.5 a step adds 0.0625 s, and 0.25 / 0.0625 gives frame 4.
    for (int i = 0; i < 6; ++i) Step(0.125);
    EXPECT_EQ(calls, (std::vector<int64_t>{4}));  // 0.25 s of game time = 0.5 s real
    EXPECT_FALSE(host->IsInvoking("once"));
}

TEST_F(InvokeTest, RepeatingCallKeepsItsPaceUntilCancelled) {
    host->InvokeRepeating("tick", 0.25f, 0.5f, [this] { Note(); });
    for (int i = 0; i < 12; ++i) Step(0.125);  // 1.5 s
    // The delay is 0.25 / 0.125 = 2 frames, the interval 0.5 / 0.125 = 4.
    EXPECT_EQ(calls, (std::vector<int64_t>{2, 6, 10}));
    host->CancelInvoke("tick");
    EXPECT_FALSE(host->IsInvoking());
    Step(1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(InvokeTest, ACallMayCancelItselfAndDueCallsRunEarliestFirst) {
    std::vector<std::string> order;
    host->InvokeRepeating("self", 0, 0.01f, [&] {
        order.push_back("self");
        host->CancelInvoke("self");
    });
    host->Invoke("late", 0.2f, [&] { order.push_back("late"); });
    host->Invoke("early", 0.1f, [&] { order.push_back("early"); });
    // Both delays fall within this one step, so "early" can come first only by its due time, as it
    // was added last.
    Step(0.5);
    Step(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"self", "early", "late"}));
}

TEST_F(InvokeTest, DestroyingTheOwnerCancelsItsCalls) {
    host->Invoke("x", 0.1f, [this] { Note(); });
    GameObject::DestroyImmediate(host);
    Step(1);
    EXPECT_TRUE(calls.empty());
}

} // namespace
