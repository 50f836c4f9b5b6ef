// The loading window on a stepped clock, with a worlddb.bin and scene bundles written by the
// fixture generators: the first pass (common bundles, the table database, the login scene),
// a map pass that loads no tables, the bar's shares, a second BeginLoad during a pass, the
// ripple of a map on the scene already active, and the failures that go back to the login
// scene (or stop there when the login scene itself fails).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "app/GameTools.h"
#include "app/AppModule.h"
#include "app/AppState.h"
#include "app/SceneHooks.h"
#include "data/DataHooks.h"
#include "hud/HudModule.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "fixtures/RunGenerator.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/SceneManager.h"
#include "platform/Storage.h"
#include "resources/ResourceManager.h"
#include "resources/ResourcePath.h"
#include "resources/web/UIItemTexture.h"
#include "resources/web/WebTextureClasses.h"
#include "scene/LoadingForm.h"
#include "platform/Shader.h"
#include "scene/posteffect/PostEffectWaterWave.h"
#include "data/DataModule.h"
#include "scene/SceneModule.h"
#include "scene/SceneSetUpHooks.h"
#include "scene/camera/CameraController.h"
#include "ui/UiTestSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using State = LoadingForm::ELoadingState;

constexpr uint32_t kTownScene = 7;
// This scene has its rows in the tables but never gets a bundle, so its name can be found while
// its load must fail.
constexpr uint32_t kMissingScene = 8;

// One sample of the window, taken after a step: the state it is in and the progress of its bar.
struct Frame {
    State state;
    float bar;
};

// Every test gets its own folder as persistent storage and writes into it only the tables and
// scene bundles its case needs. What is left out is what the failure tests rely on.
class LoadingFormTest : public uitest::UiTest {
protected:
    LoadingFormTest() {
        plaf::Shader::Register("Custom/PostEffect/CustomPostWaterWave");  // the ripple is drawn
        static std::atomic<int> counter{0};
        // The process id separates test processes that run side by side, and the counter separates
        // the tests within one process. The folder is still removed first, because a process id
        // can come round again.
        dir = (fs::temp_directory_path() / ("loadingtest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                  .string();
        fs::remove_all(dir);
        fs::create_directories(dir + "/data");
        // The storage path has to be set before ResourcePath is initialised, so that the
        // persistent path ends up inside the test folder. Only then can its directory be created.
        plaf::Storage::SetPersistentDataPath(dir + "/data");
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
        fs::create_directories(ResourcePath::PersistentPath());
        plaf::SceneManager::ResetForTests();
        // A scene load is spread over several frames, so the progress state lasts long enough for
        // its bar to be sampled.
        plaf::SceneManager::SetLoadFrames(4);
        // The choice of the loading picture is random; a fixed seed makes each run draw the same
        // series.
        LoadingForm::SeedRandom(5);
        AppModule::Install();
        HudModule::Install();
        RegisterWebTextureClasses();
        DataModule::Install();  // the scene model files
        SceneModule::Install();
        DataHooks::Get().GetHotFileURI = [](const std::string& name) { return ResourcePath::GetHotFileURI(name); };
        // The map the game is in is a plain optional here. An empty one means no map, and the
        // clearing hook below empties it.
        SceneHooks::Get().CurrentMapSceneId = [this] { return mapScene; };
        SceneHooks::Get().ClearGameStateMap = [this] { mapScene.reset(); };
        SceneSetUpHooks::Get().LiftHeroOntoGround = [this] { ++lifts; };
        appRoot = plaf::GameObject::Create("AppRoot");
        app = appRoot->AddComponent<AppGame>();
        appRoot->AddComponent<ResourceManager>();
        plaf::GameObject* cameraObject = plaf::GameObject::Create("Main Camera");
        cameraObject->AddComponent<plaf::Camera>()->isMainCamera = true;
        AddTestTemplate("LoginForm", 1);
    }
    ~LoadingFormTest() override {
        // The modules are taken down in the opposite order to their installation.
        SceneModule::Uninstall();
        DataModule::Uninstall();
        HudModule::Uninstall();
        AppModule::Uninstall();
        DataHooks::Get().GetHotFileURI = nullptr;
        // Some tests set this hook with lambdas that refer to their own locals. Clearing it here
        // covers a test that left early on a failed assertion.
        DataHooks::Get().IsResourceLoadFinish = nullptr;
        plaf::SceneManager::ResetForTests();
        // The overload with an error code does not throw, so a file that cannot be deleted does
        // not end the test process from a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // worlddb.bin with the town's scene row, in the persistent folder.
    void WriteTables() {
        std::string out = fixtures::TempDir();
        // Both scenes get a row in each of the two tables. The town's file is named "town.unity"
        // while its bundle and scene are called "town", so the loader has to drop the ending.
        fixtures::Generate({"system_tables.layout", "maps.layout", "resources.layout"},
                           fixtures::DatabaseArgs(out, {{"SceneInfo", {{{"sceneId", kTownScene}, {"strSceneFile", "town.unity"}},
                                                                      {{"sceneId", kMissingScene}, {"strSceneFile", "nowhere"}}}},
                                                        {"ResourceModel", {{{"Id", kTownScene}, {"strFile", "town.unity"}},
                                                                           {{"Id", kMissingScene}, {"strFile", "nowhere"}}}}}));
        fs::copy_file(out + "/w.bin", ResourcePath::PersistentPath() + "worlddb.bin", fs::copy_options::overwrite_existing);
    }
    // A scene bundle "Scene/<name>" holding the scene <name> (one child object).
    void WriteScene(const std::string& name) {
        json doc = {{"name", name}, {"layer", 0}, {"children", json::array({{{"name", "Ground"}, {"layer", 0}}})}};
        Bundle("bundle", "Scene/" + name, {{"assets", json::array({{{"name", name}, {"kind", "scene"}, {"doc", doc}}})}});
    }
    void WriteLoginScene() { WriteScene("xuanjue"); }
    void WriteTownScene() { WriteScene("town"); }
    void Bundle(const std::string& command, const std::string& path, const json& spec) {
        // The bundles go below the persistent path with the ending ".plaf3d", the form in which
        // the loader looks them up.
        fixturegen::RunGenerator("gen_bundle.py", command, ResourcePath::PersistentPath() + path + ".plaf3d", spec);
    }

    LoadingForm* Loading() { return dynamic_cast<LoadingForm*>(Manager().GetLoadingForm()); }

    // Frames (with a little real time for the table loader's workers) until the pass is
    // done or the window is hidden; each frame's state and bar. The bound is real time, not a
    // count of frames: a slow loader still ends inside the pass.
    std::vector<Frame> RunPass() {
        std::vector<Frame> frames;
        LoadingForm* loading = Loading();
        for (const auto guard = LoaderGuard(); std::chrono::steady_clock::now() < guard;) {
            Step();
            frames.push_back({loading->LoadingState(), loading->Progress()});
            // Both conditions are needed. A login pass hides the window when it is done, while a
            // map pass leaves it open and is recognised by its end state. The frame is stored
            // before the check, so the last state is part of the result.
            if (loading->LoadingState() == State::e_LoadingCount || !Manager().IsLoadingFormActive()) break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return frames;
    }
    // When a wait for the table loader gives up.
    static std::chrono::steady_clock::time_point LoaderGuard() {
        return std::chrono::steady_clock::now() + std::chrono::seconds(30);
    }
    // The states a run went through, each once.
    static std::vector<State> Distinct(const std::vector<Frame>& frames) {
        std::vector<State> states;
        for (const Frame& f : frames)
            if (states.empty() || states.back() != f.state) states.push_back(f.state);
        return states;
    }
    // The first pass of a run: the login scene with the table database.
    void EnterLogin() {
        app->EnterLoginScene();
        Step();
        ASSERT_TRUE(Loading());
        RunPass();
    }
    void EnterMap(uint32_t scene) {
        // The scene id has to be in place before LoadScene(), which learns the map through the
        // CurrentMapSceneId hook.
        mapScene = scene;
        app->LoadScene();
    }
    size_t Errors(const char* part) const { return log.CountContaining(plaf::LogLevel::Error, part); }

    std::string dir;
    plaf::GameObject* appRoot = nullptr;
    AppGame* app = nullptr;
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    std::optional<uint32_t> mapScene;
    int lifts = 0;
};

TEST_F(LoadingFormTest, TheFirstPassLoadsTheBundlesAndTablesThenTheLoginScene) {
    WriteTables();
    WriteLoginScene();
    app->EnterLoginScene();
    Step();
    LoadingForm* loading = Loading();
    ASSERT_TRUE(loading);
    EXPECT_TRUE(Manager().IsLoadingFormActive());
    EXPECT_EQ(loading->GetGameObject()->GetTransform().LocalPosition().z, 100.0f);
    EXPECT_EQ(Main().GetFormStackNum(), 0) << "never on a stack";
    std::vector<Frame> frames = RunPass();

    EXPECT_EQ(Distinct(frames),
              (std::vector<State>{State::e_LoadingDataInit, State::e_LoadingDataLoad, State::e_LoadingDataCSVProgress,
                                  State::e_LoadingSceneInit, State::e_LoadingSceneUnLoad, State::e_LoadingSceneBegin,
                                  State::e_LoadingSceneProgress, State::e_LoadingFinished, State::e_LoadingCount}))
        << "one state per frame, every state of the pass";
    EXPECT_TRUE(data.IsLoadFinished()) << data.FirstFailure();

    // The common bundles, in their order, as the loader looks them up.
    const std::vector<std::string> common = {
        "Role/skeletonanim", "Fashion/base_anim",   "CSV/csv",   "Shader/shaders",
        "Shader/scene_shaders", "Shader/shader_sfx", "AudioItem/audioitem", "Gui/uiatlas",
        "Gui/gui", "Fashion/21000_body_male_001", "Fashion/21000_body_female_001"};
    std::vector<std::string> asked;
    const std::string prefix = "load bundle from path : " + ResourcePath::PersistentPath();
    for (const plaf::LogEntry& e : log.Entries()) {
        // The order of the bundles is read from the log. The path is what remains between the
        // prefix and the ".plaf3d" ending, and bundles outside the common list, such as the
        // scene's, are passed over. Comparing the whole list then checks the order and that each
        // was loaded once.
        if (e.text.rfind(prefix, 0) != 0) continue;
        std::string path = e.text.substr(prefix.size());
        path = path.substr(0, path.size() - std::string(".plaf3d").size());
        if (std::find(common.begin(), common.end(), path) != common.end()) asked.push_back(path);
    }
    EXPECT_EQ(asked, common);

    for (const Frame& f : frames)
        if (f.state == State::e_LoadingDataCSVProgress) {
            EXPECT_GE(f.bar, 0.0f);
            EXPECT_LE(f.bar, 0.2f + 1e-6f) << "the table phase fills the first fifth";
        }
    std::vector<float> sceneBars;
    for (const Frame& f : frames)
        if (f.state == State::e_LoadingSceneProgress) sceneBars.push_back(f.bar);
    ASSERT_FALSE(sceneBars.empty());
    EXPECT_TRUE(std::is_sorted(sceneBars.begin(), sceneBars.end()));
    // In a pass with tables the first 0.2 belongs to them and the scene fills the other 0.8. The
    // scene load waits at 0.9 until it may activate, which gives 0.2 + 0.8 * 0.9 = 0.92.
    EXPECT_NEAR(sceneBars.back(), 0.92f, 1e-5f) << "parked while activation is held";
    EXPECT_NEAR(loading->Progress(), 1.0f, 1e-5f);

    EXPECT_EQ(plaf::SceneManager::GetActiveSceneName(), "xuanjue");
    EXPECT_TRUE(log.Contains("Load xuanjueSingle"));
    EXPECT_TRUE(Main().IsTopmostFormByName("LoginForm"));
    EXPECT_FALSE(Manager().IsLoadingFormActive()) << "the login set-up hides the window";
    EXPECT_TRUE(log.Contains("Loading Controller Close "));
    // The login scene ends with normal loading priority; after a map pass it is High.
    EXPECT_EQ(plaf::SceneManager::backgroundLoadingPriority(), plaf::ThreadPriority::Normal);
    UIItemTexture* picture = loading->ItemTexture();
    EXPECT_FALSE(picture) << "the picture goes at every close";
}

// The window reads whether the loader ended and whether it loaded on the same frame: a load
// that ends between the two reads must be seen as still running, not as failed. The frame's
// resource check and the loader's last phase wait for each other, so the end always falls
// inside the window's step.
TEST_F(LoadingFormTest, ALoadThatEndsDuringTheFramesCheckIsNotTakenForAFailedOne) {
    WriteTables();
    WriteLoginScene();
    // The last phase holds the loader until the check waits; the check then waits for the end.
    std::atomic<bool> lastPhase{false};
    std::atomic<bool> checkWaits{false};
    int endsWaitedFor = 0;
    // This runs on the loader's side and keeps its last phase open until the window's check has
    // begun. The wait is bounded at 20000 tries of 1 ms, so a check that never comes makes the
    // test fail and not hang.
    db.AddPhaseTask(3, [&] {
        lastPhase.store(true);
        for (int i = 0; i < 20000 && !checkWaits.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    DataHooks::Get().IsResourceLoadFinish = [&] {
        // The check steps in only between the start of the last phase and the loader's end.
        // Afterwards the condition is false, so the wait happens once.
        if (lastPhase.load() && !db.IsLoaderEnded()) {
            // The flag must be raised before the wait below. The loader holds its last phase until
            // it sees the flag, so the other order would leave each side waiting for the other
            // until the bounds run out.
            checkWaits.store(true);
            for (int i = 0; i < 20000 && !db.IsLoaderEnded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++endsWaitedFor;
        }
        return true;
    };
    EnterLogin();
    DataHooks::Get().IsResourceLoadFinish = nullptr;
    // If the end had fallen outside the step, the checks below would pass without having tested
    // anything.
    ASSERT_EQ(endsWaitedFor, 1) << "the loader's end did not fall inside the window's step";
    EXPECT_TRUE(data.IsLoadFinished()) << data.FirstFailure();
    EXPECT_EQ(Errors("Loading Controller failed"), 0u);
    EXPECT_TRUE(Main().IsTopmostFormByName("LoginForm"));
}

// The loader's thread sets the load state and then queues the load-finished call: the
// window goes on to the scene only once that call has run. Here the frame's resource check
// takes the call back out of the queue once it is there, as if the loader had not queued it
// yet, and queues it again later.
TEST_F(LoadingFormTest, TheTableStepWaitsForTheLoadFinishedCall) {
    WriteTables();
    WriteLoginScene();
    bool heldBack = false;
    DataHooks::Get().IsResourceLoadFinish = [&] {
        if (!heldBack && data.IsLoadFinished()) {
            // The call is queued only after the load state is set. Waiting for the loader's end
            // makes sure it is in the queue; clearing earlier would find nothing, and the call
            // would still arrive.
            for (int i = 0; i < 20000 && !db.IsLoaderEnded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            GameTools::ClearAsyncTasks();  // the loader queues nothing else
            heldBack = true;
        }
        return true;
    };
    app->EnterLoginScene();
    Step();
    ASSERT_TRUE(Loading());
    // Steps go on until the hook has taken the call away, with the real-time bound in case the
    // loader never finishes.
    for (const auto guard = LoaderGuard(); !heldBack && std::chrono::steady_clock::now() < guard;) {
        Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(heldBack);
    // The data is already loaded, yet twenty frames do not move the window past the table step,
    // because it also waits for the call to have run.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(Loading()->LoadingState(), State::e_LoadingDataCSVProgress);
    EXPECT_FALSE(data.HasFinishCallRun());

    // Queuing the call again supplies the one thing that was missing, and the same pass then runs
    // to its end.
    DBLoader::QueueLoadFinished();
    RunPass();
    DataHooks::Get().IsResourceLoadFinish = nullptr;
    EXPECT_TRUE(data.HasFinishCallRun());
    EXPECT_EQ(Errors("Loading Controller failed"), 0u);
    EXPECT_TRUE(Main().IsTopmostFormByName("LoginForm"));
}

TEST_F(LoadingFormTest, AMapPassLoadsNoTablesAndBeginLoadDuringItOnlyLogs) {
    WriteTables();
    WriteLoginScene();
    WriteTownScene();
    EnterLogin();
    ASSERT_TRUE(data.IsLoadFinished());
    // The log is emptied after the login pass, so the counts and messages below belong to the map
    // pass alone.
    log.Clear();

    EnterMap(kTownScene);
    LoadingForm* loading = Loading();
    EXPECT_TRUE(Manager().IsLoadingFormActive());
    EXPECT_EQ(loading->NextScene(), "town");
    Step();
    Step();
    // Two frames in, the pass is under way. The second BeginLoad() must leave one error in the log
    // and must not restart or stop the pass, which still reaches its end state below.
    loading->BeginLoad();
    EXPECT_EQ(Errors("Loading Controller Is Loading Now!!!"), 1u);
    std::vector<Frame> frames = RunPass();
    std::vector<State> states = Distinct(frames);
    EXPECT_EQ(std::count(states.begin(), states.end(), State::e_LoadingDataCSVProgress), 0) << "no table database";
    EXPECT_EQ(states.back(), State::e_LoadingCount) << "the pass went on";
    std::vector<float> sceneBars;
    for (const Frame& f : frames)
        if (f.state == State::e_LoadingSceneProgress) sceneBars.push_back(f.bar);
    ASSERT_FALSE(sceneBars.empty());
    // Without a table phase the scene has the whole bar, so it waits at 0.9 and not at the first
    // pass's 0.92.
    EXPECT_NEAR(sceneBars.back(), 0.9f, 1e-5f) << "a later pass parks at 0.9";
    EXPECT_EQ(plaf::SceneManager::GetActiveSceneName(), "town");
    EXPECT_TRUE(log.Contains("UnLoad xuanjue"));
    EXPECT_TRUE(log.Contains("Load townSingle"));
    EXPECT_TRUE(log.Contains("map load finished sent"));
    EXPECT_TRUE(Manager().IsLoadingFormActive()) << "a game pass waits for the hero's create block";
    ASSERT_TRUE(CameraController::Instance) << "the game set-up makes the follow camera";
    EXPECT_EQ(CameraController::Instance->Camera(), plaf::Camera::Main());
    EXPECT_EQ(plaf::SceneManager::backgroundLoadingPriority(), plaf::ThreadPriority::High);
    // The picture is still there because the window has not been closed.
    ASSERT_TRUE(loading->ItemTexture());
    EXPECT_NE(loading->ItemTexture()->m_path.find("tazo_loading_"), std::string::npos);
    Manager().HideLoadingForm();
    EXPECT_FALSE(Manager().IsLoadingFormActive());
}

TEST_F(LoadingFormTest, AMapOnTheActiveSceneRipplesAndSendsTheFinishAgain) {
    WriteTables();
    WriteLoginScene();
    WriteTownScene();
    EnterLogin();
    // Login may already have cleared the cache, so the later checks compare with this count and
    // not with zero.
    const int clears = plaf::Audio::Instance().ClipCacheClears();
    EnterMap(kTownScene);
    EXPECT_EQ(plaf::Audio::Instance().ClipCacheClears(), clears + 1) << "another scene: the audio cache goes";
    RunPass();
    Manager().HideLoadingForm();
    ASSERT_FALSE(Manager().IsLoadingFormActive());
    log.Clear();

    // The town is already the active scene, so this pass loads nothing. It replaces the begin,
    // progress and finish states of a scene load with the fade state.
    EnterMap(kTownScene);
    EXPECT_EQ(plaf::Audio::Instance().ClipCacheClears(), clears + 1) << "the same scene keeps it";
    LoadingForm* loading = Loading();
    PostEffectWaterWave* wave = loading->WaterWave();
    ASSERT_TRUE(wave) << "the ripple on the follow camera";
    EXPECT_FLOAT_EQ(wave->strength, 0.04f);
    // The ripple lasts 1.5 s, which is why the step of 1.6 s further down is enough to see it end.
    EXPECT_FLOAT_EQ(wave->m_elapsedTime, 1.5f);
    std::vector<Frame> frames = RunPass();
    EXPECT_EQ(Distinct(frames),
              (std::vector<State>{State::e_LoadingDataInit, State::e_LoadingDataLoad, State::e_LoadingSceneInit,
                                  State::e_LoadingSceneUnLoad, State::e_LoadingFakeFadeProgress, State::e_LoadingCount}));
    EXPECT_NEAR(loading->Progress(), 1.0f, 1e-6f);
    EXPECT_EQ(lifts, 1) << "the hero dropped onto the ground";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "map load finished sent"), 1u);
    EXPECT_FALSE(log.Contains("Load townSingle")) << "no scene load";

    // Hiding is refused as long as the ripple runs. No further call is made before the last check,
    // so the window goes away by itself once the effect is over.
    Manager().HideLoadingForm();
    EXPECT_TRUE(Manager().IsLoadingFormActive()) << "refused while the ripple runs";
    StepSeconds(1.6);
    EXPECT_FALSE(wave->Enabled());
    EXPECT_FALSE(Manager().IsLoadingFormActive()) << "the ripple's end hides the window";
}

TEST_F(LoadingFormTest, FailedLoadsGoBackToTheLoginSceneOnce) {
    WriteTables();
    WriteLoginScene();
    EnterLogin();
    log.Clear();

    EnterMap(kMissingScene);
    // A fixed number of frames is used because two passes follow each other here, the failing one
    // and the return to login, and RunPass() could stop after the first.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(Errors("target bundlefile isNotExists :nowhere"), 1u);
    EXPECT_EQ(Errors("Loading Controller failed: the scene bundle of nowhere did not load, back to the login scene"), 1u);
    EXPECT_TRUE(log.Contains("AppGame OnLogout"));
    EXPECT_TRUE(log.Contains("enter the LoginScene"));
    EXPECT_EQ(plaf::SceneManager::GetActiveSceneName(), "xuanjue");
    EXPECT_TRUE(Main().IsTopmostFormByName("LoginForm"));
    EXPECT_FALSE(Manager().IsLoadingFormActive());
    // One failure in total means that the return to the login scene did not fail in its turn.
    EXPECT_EQ(Errors("Loading Controller failed"), 1u);
}

TEST_F(LoadingFormTest, AFailingLoginSceneStopsThere) {
    struct Case {
        bool tables;
        const char* cause;
    };
    // The order matters: the first round runs before any tables exist and fails there. The second
    // has the tables, so it gets as far as the scene, whose bundle this test never writes.
    for (const Case& c : {Case{false, "the table database did not load"}, Case{true, "the scene bundle of xuanjue did not load"}}) {
        SCOPED_TRACE(c.cause);
        if (c.tables) WriteTables();
        log.Clear();
        app->EnterLoginScene();
        Step();
        RunPass();
        // The extra frames give a repeated attempt time to appear; the error counts must still be
        // one each.
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_EQ(Errors(c.cause), 1u);
        EXPECT_EQ(Errors("Loading Controller failed"), 1u) << "no loop";
        EXPECT_EQ(Errors("the login scene cannot be shown"), 1u);
        EXPECT_FALSE(Manager().IsLoadingFormActive());
    }
}

TEST_F(LoadingFormTest, ThePictureIsOneOfTheNineOrTheUpdateWindowsOne) {
    // A picture number left by the update window is taken for the first show and then set to -1,
    // so the later shows draw their own.
    app->nUpdateResRandomVal = 4;
    Manager().ShowLoadingForm();
    LoadingForm* loading = Loading();
    ASSERT_TRUE(loading && loading->ItemTexture());
    EXPECT_EQ(loading->ItemTexture()->m_path, "tazo_loading_4");
    EXPECT_EQ(app->nUpdateResRandomVal, -1);
    std::set<std::string> seen;
    // With nine pictures, a hundred even draws miss one of them with a chance of less than one in
    // ten thousand, and the fixed seed makes the outcome the same each time.
    for (int i = 0; i < 100; ++i) {
        // Closing drops the picture, so each new show has to choose again.
        loading->Close();
        Manager().ShowLoadingForm();
        seen.insert(loading->ItemTexture()->m_path);
    }
    std::set<std::string> all;
    for (int n = 1; n <= 9; ++n) all.insert("tazo_loading_" + std::to_string(n));
    EXPECT_EQ(seen, all);
}

} // namespace
