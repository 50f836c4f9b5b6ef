/*
 * Checks that the thread pool adds threads when its items block, survives an item that throws and
 * finishes its queue before it is destroyed, and that a manual reset event stays set until reset.
 * Tests that depend on the pool's size pin the processor count before they build the pool. Work
 * items report back through events and atomic counters.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/ManualResetEvent.h"
#include "platform/ThreadPool.h"

#include <array>
#include <atomic>
#include <stdexcept>

namespace threadpooltest {

namespace {

// Pins the processor count for one test.
struct ProcessorCountScope {
    explicit ProcessorCountScope(int n) { plaf::SetProcessorCountOverride(n); }
    // The override holds for the whole process, so it must be undone or later tests would see the
    // pinned count. -1 brings back the machine's own count.
    ~ProcessorCountScope() { plaf::SetProcessorCountOverride(-1); }
};

constexpr double kGenerous = 30.0;  // a hang guard, never a timing assertion

} // namespace

TEST(ThreadPool, WorkItemsWaitingOnLaterItemsAllFinishOnOneProcessor) {
    ProcessorCountScope one(1);
    plaf::ThreadPool pool;
    ASSERT_EQ(pool.MinThreads(), 1);

    constexpr int kItems = 8;
    std::array<plaf::ManualResetEvent, kItems> finished;
    std::atomic<int> done{0};
    // Item i waits for item i + 1, which is queued after it: a fixed-size pool would deadlock.
    for (int i = 0; i < kItems; ++i) {
        // `i` is copied because the loop may have moved on by the time the item runs.
        ASSERT_TRUE(pool.QueueUserWorkItem([&, i] {
            if (i + 1 < kItems) {
                EXPECT_TRUE(finished[i + 1].WaitFor(kGenerous));
            }
            ++done;
            finished[i].Set();
        }));
    }
    // Item 7 finishes first and item 0 last, and each counts before it sets its event, so `done`
    // must be 8 once this wait succeeds.
    ASSERT_TRUE(finished[0].WaitFor(kGenerous));
    EXPECT_EQ(done.load(), kItems);
    EXPECT_GE(pool.ThreadCount(), 1);
}

TEST(ThreadPool, ProcessorCountOverrideOfZeroStillKeepsOneThread) {
    ProcessorCountScope zero(0);
    EXPECT_EQ(plaf::ProcessorCount(), 0);
    plaf::ThreadPool pool;
    EXPECT_EQ(pool.MinThreads(), 1);
    EXPECT_EQ(pool.ThreadCount(), 1);
    plaf::SetProcessorCountOverride(-1);
    EXPECT_EQ(plaf::ProcessorCount(), static_cast<int>(std::thread::hardware_concurrency()));
}

TEST(ThreadPool, ThrowingItemIsLoggedAndPoolKeepsWorking) {
    plaf::LogCapture log;
    ProcessorCountScope one(1);
    plaf::ManualResetEvent after;
    {
        plaf::ThreadPool pool;
        pool.QueueUserWorkItem([] { throw std::runtime_error("work item broke"); });
        // Shows that the worker outlived the throw: an exception that leaves a thread's function
        // would end the whole process.
        pool.QueueUserWorkItem([&] { after.Set(); });
    }  // joined: both items have run
    EXPECT_TRUE(after.IsSet());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "work item broke"), 1u);
}

TEST(ThreadPool, DestructionRunsQueuedItemsAndJoins) {
    ProcessorCountScope one(1);
    std::atomic<int> ran{0};
    // `ran` and `release` stand outside the block because the items use them until the pool has
    // joined.
    plaf::ManualResetEvent release;
    {
        plaf::ThreadPool pool;
        for (int i = 0; i < 5; ++i)
            pool.QueueUserWorkItem([&] {
                release.Wait();
                ++ran;
            });
        // Until now no item could finish, so the destructor meets a queue with work left and must
        // run it, not drop it.
        release.Set();
    }
    EXPECT_EQ(ran.load(), 5);
}

TEST(ManualResetEvent, StaysSetUntilReset) {
    plaf::ManualResetEvent e;
    EXPECT_FALSE(e.IsSet());
    EXPECT_FALSE(e.WaitFor(0));
    e.Set();
    EXPECT_TRUE(e.WaitFor(0));
    e.Wait();  // returns at once, still set
    EXPECT_TRUE(e.IsSet());
    e.Reset();
    EXPECT_FALSE(e.IsSet());
    EXPECT_TRUE(plaf::ManualResetEvent(true).IsSet());
}

TEST(ManualResetEvent, ReleasesEveryWaiter) {
    plaf::ManualResetEvent gate;
    plaf::ThreadPool pool;
    std::array<plaf::ManualResetEvent, 3> passed;
    for (auto& p : passed)
        pool.QueueUserWorkItem([&gate, &p] {
            gate.Wait();
            p.Set();
        });
    // One Set lets all three through, also an item that reaches its wait only afterwards, because
    // passing does not reset the event.
    gate.Set();
    for (auto& p : passed) EXPECT_TRUE(p.WaitFor(kGenerous));
}

} // namespace threadpooltest
