/*
 * Checks the task queue of GameTools, which AddAsyncTask fills from any thread and Update empties
 * on the thread that calls it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/GameTools.h"
#include "platform/Log.h"

namespace {

class GameToolsTaskTest : public ::testing::Test {
protected:
    // The queue is static and shared between tests. Clearing it on both sides keeps a leftover
    // task from running later, when the locals it refers to are gone.
    void SetUp() override { GameTools::ClearAsyncTasks(); }
    void TearDown() override { GameTools::ClearAsyncTasks(); }
};

TEST_F(GameToolsTaskTest, RunsInOrderIncludingTasksQueuedByTasks) {
    std::vector<std::string> ran;
    GameTools::AddAsyncTask([&] {
        ran.push_back("a");
        GameTools::AddAsyncTask([&] { ran.push_back("c"); });
    });
    GameTools::AddAsyncTask([&] { ran.push_back("b"); });
    GameTools::Update();
    // Task "a" queues "c" while it runs; "c" lands behind "b" and still runs in the same Update.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
    // Finished tasks have left the queue, so a second Update adds nothing.
    GameTools::Update();
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(GameToolsTaskTest, ThrowingTaskIsLoggedAndTheRestRun) {
    plaf::LogCapture log;
    int runs = 0;
    GameTools::AddAsyncTask([] { throw std::runtime_error("load failed"); });
    GameTools::AddAsyncTask([&] { ++runs; });
    GameTools::Update();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load failed"), 1u);
}

TEST_F(GameToolsTaskTest, TasksFromOtherThreadsRunOnTheCallingThread) {
    std::atomic<int> runs{0};
    bool offThread = false;
    const auto main = std::this_thread::get_id();
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                GameTools::AddAsyncTask([&] {
                    ++runs;
                    if (std::this_thread::get_id() != main) offThread = true;
                });
            }
        });
    }
    // All threads must finish first; otherwise Update could return before the 4 × 250 = 1000 tasks
    // are queued.
    for (auto& p : posters) p.join();
    GameTools::Update();
    EXPECT_EQ(runs, 1000);
    EXPECT_FALSE(offThread);
}

TEST_F(GameToolsTaskTest, ClearDropsQueuedTasks) {
    int runs = 0;
    GameTools::AddAsyncTask([&] { ++runs; });
    GameTools::ClearAsyncTasks();
    GameTools::Update();
    EXPECT_EQ(runs, 0);
}

} // namespace
