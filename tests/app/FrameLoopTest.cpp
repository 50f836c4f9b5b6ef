/*
 * Drives the game frame by frame with hooks replaced by lambdas that write to a shared journal,
 * then compares the journal with the expected order. Game() runs the creation step, the first
 * Step() adds the start step to its frame, and later calls run a frame alone. Within a frame,
 * queued tasks run near the beginning and again at the end, with the session, hero, event and red
 * dot steps between them. Other cases cover a throwing step, slowed time and the delayed entry
 * into the login scene.
 */
#include <thread>

#include "AppGameFixture.h"
#include "app/AppUiHooks.h"
#include "app/FrameHooks.h"
#include "app/GameStartHooks.h"
#include "app/SceneHooks.h"

using namespace apptest;

namespace {

class FrameLoopTest : public CoreTest {
protected:
    // Every frame step notes itself.
    void RecordFrameSteps() {
        // The hooks live in a shared object and the lambdas capture this fixture, so they are
        // valid only while the fixture exists.
        auto& frame = FrameHooks::Get();
        frame.FrameRateMonitor = [this] { journal.push_back("fps"); };
        frame.CutSceneUpdate = [this] { journal.push_back("cutscene"); };
        frame.SessionUpdate = [this] { journal.push_back("session"); };
        // std::to_string writes six decimals, so 0.25 becomes "0.250000" and the first four
        // characters give "0.25".
        frame.HeroUpdate = [this](float dt) { journal.push_back("hero " + std::to_string(dt).substr(0, 4)); };
        frame.RedDotUpdate = [this] { journal.push_back("red dots"); };
    }
};

TEST_F(FrameLoopTest, StepsRunInOrder) {
    RecordFrameSteps();
    RecordEvents();
    Game();
    Step();  // start step and first frame
    // Drops what the start step and first frame noted, leaving one frame to compare.
    journal.clear();

    GameTools::AddAsyncTask([this] { journal.push_back("inbox"); });
    bus.AddNewEvent(MPETypes::OnConnected, 7);
    FrameHooks::Get().SessionUpdate = [this] {
        journal.push_back("session");
        // A worker hands work over during the frame: it runs after the event delivery.
        std::thread worker([this] { GameTools::AddAsyncTask([this] { journal.push_back("worker task"); }); });
        // The join makes sure the task is queued before the session step ends; without it the
        // task's place in the journal would depend on thread timing.
        worker.join();
    };
    Step(0.25);
    EXPECT_EQ(journal, (Journal{"fps", "inbox", "cutscene", "session", "hero 0.25", "event 0 uid 7", "red dots",
                                "worker task"}));
}

TEST_F(FrameLoopTest, EventsQueuedDuringDeliveryArriveNextFrame) {
    Game();
    Step();
    std::vector<int64_t> deliveredAt;
    bus.AddEventHandlerOfObj(&deliveredAt, [&](const MPEventArgs& e) {
        deliveredAt.push_back(driver->FrameCount());
        // The check on UID 1 stops the chain; otherwise each delivery would queue another event.
        if (e.UID == 1) bus.AddNewEvent(MPETypes::OnConnected, 2);
    });
    bus.AddNewEvent(MPETypes::OnConnected, 1);
    Step();
    Step();
    // The first Step is frame 1, so event 1 arrives in frame 2. Event 2 is queued during that
    // delivery and waits for frame 3.
    EXPECT_EQ(deliveredAt, (std::vector<int64_t>{2, 3}));
}

TEST_F(FrameLoopTest, AFailingStepIsLoggedAndTheLaterStepsRun) {
    RecordFrameSteps();
    FrameHooks::Get().SessionUpdate = [] { throw std::runtime_error("bad packet"); };
    Game();
    Step();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "bad packet"), 1u);
    // The red dot step comes after the session step, so finding it last shows that the exception
    // did not end the frame.
    EXPECT_EQ(journal.back(), "red dots");
}

TEST_F(FrameLoopTest, SlowMotionScalesGameTimeButNotTheHeroStep) {
    std::vector<float> heroSteps;
    FrameHooks::Get().HeroUpdate = [&](float dt) { heroSteps.push_back(dt); };
    AppGame* game = Game();
    Step(0.25);
    game->StartTimeSlow(1.0f, 0.5f);
    Step(0.25);
    // A real step of 0.25 at scale 0.5 gives 0.125 of game time. RealDeltaTime(true) and the hero
    // step keep the unscaled 0.25.
    EXPECT_FLOAT_EQ(AppTime::deltaTime, 0.125f);
    EXPECT_FLOAT_EQ(game->RealDeltaTime(false), 0.125f);
    EXPECT_FLOAT_EQ(game->RealDeltaTime(true), 0.25f);
    EXPECT_FLOAT_EQ(heroSteps.back(), 0.25f);
    // With the slowed step above, these make 1.25 s of real time, more than the 1.0 passed to
    // StartTimeSlow.
    for (int i = 0; i < 4; ++i) Step(0.25);  // the timer passes: the time scale is 1 again
    EXPECT_EQ(driver->TimeScale(), 1.0f);
    // One more step takes its delta under the restored scale.
    Step(0.25);
    EXPECT_FLOAT_EQ(AppTime::deltaTime, 0.25f);
    EXPECT_FLOAT_EQ(game->RealDeltaTime(false), 0.25f);
}

TEST_F(FrameLoopTest, StartStepRunsOnceBeforeTheFirstFrame) {
    auto& start = GameStartHooks::Get();
    start.GameSettingInit = [this] { journal.push_back("setting init"); };
    start.GameSettingLoad = [this] { journal.push_back("load"); };
    start.GameSettingInitAllSettings = [this] { journal.push_back("init all"); };
    start.GameSettingSet = [this] { journal.push_back("set"); };
    start.InitWindowManager = [this] { journal.push_back("window manager"); };
    AppUiHooks::Get().PushMainForm = [this](const std::string& name) { journal.push_back("push " + name); };
    start.InitPacketHandlerTable = [this] { journal.push_back("opcodes"); };
    start.FormManagerInit = [this] { journal.push_back("form manager"); };
    Game();
    EXPECT_EQ(journal, (Journal{"setting init"}));  // the creation step
    // Sets a rate other than the expected 30, so the check below proves that the steps changed it.
    driver->SetTargetFrameRate(60);
    Step();
    Step();
    EXPECT_EQ(journal, (Journal{"setting init", "load", "init all", "set", "window manager", "push ResUpdateForm",
                                "opcodes", "form manager"}));
    EXPECT_EQ(driver->TargetFrameRate(), 30);
    EXPECT_TRUE(bus.HasHandlerOfObj(Game()));
}

TEST_F(FrameLoopTest, LoginSceneWaitsForTheLoadingWindow) {
    bool loadingActive = true, loadingFinished = false;
    AppUiHooks::Get().IsLoadingFormActive = [&] { return loadingActive; };
    AppUiHooks::Get().IsLoadingFinished = [&] { return loadingFinished; };
    SceneHooks::Get().EnterLoginSceneInternal = [this] { journal.push_back("enter login"); };
    Game()->EnterLoginScene();
    Step();
    // EnterLoginScene only leaves a request: while loading is unfinished, a frame passes without
    // calling the hook.
    EXPECT_TRUE(journal.empty());
    loadingFinished = true;
    Step();
    // A second step after loading has finished shows that the request is used up once served. The
    // window still counts as active, so the finished flag is what releases it.
    Step();
    EXPECT_EQ(journal, (Journal{"enter login"}));
}

TEST_F(FrameLoopTest, TheRedDotRefreshRunsRightAfterEventDelivery) {
    RecordFrameSteps();
    RecordEvents();
    FrameHooks::Get().RedDotUpdate = [this] { journal.push_back("red dots"); };
    Game();
    Step();
    journal.clear();
    bus.AddNewEvent(MPETypes::OnConnected, 3);
    Step(0.25);
    // Removes the lambda from the shared hooks, since it refers to this fixture.
    FrameHooks::Get().RedDotUpdate = nullptr;
    EXPECT_EQ(journal, (Journal{"fps", "cutscene", "session", "hero 0.25", "event 0 uid 3", "red dots"}));
}

} // namespace
