#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/AppStart.h"
#include "app/StartUpHooks.h"
#include "platform/Camera.h"
#include "platform/OutlineHighlighter.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "AppGameFixture.h"

using namespace apptest;

namespace {

class AppStartTest : public CoreTest {
protected:
    std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "appstart-test-data";
    std::string previousDataPath = plaf::Storage::PersistentDataPath();

    void SetUp() override {
        std::filesystem::remove_all(dataDir);
        plaf::Storage::SetPersistentDataPath(dataDir.string());
    }
    void TearDown() override {
        CoreTest::TearDown();
        plaf::Storage::SetPersistentDataPath(previousDataPath);
        std::filesystem::remove_all(dataDir);
    }

    void WriteConfig(const std::string& text) { std::ofstream(dataDir / "config.ini", std::ios::binary) << text; }

    AppStart* Start() { return plaf::GameObject::Create("StartUp")->AddComponent<AppStart>(); }

    // The file is read on a worker: run frames until the values are in (bounded).
    void StepUntilConfigLoaded(AppStart* start) {
        for (int i = 0; i < 5000 && !start->IsConfigLoaded(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(start->IsConfigLoaded());
    }

    void RecordStartUp() {
        auto& s = StartUpHooks::Get();
        auto note = [this](const char* text) { return [this, text] { journal.push_back(text); }; };
        auto noteOn = [this](const char* text) {
            return [this, text](plaf::GameObject& object) {
                journal.push_back(std::string(text) + (object.GetComponent<AppGame>() ? " (after AppGame)" : ""));
            };
        };
        s.InitPersistentPath = note("persistent path");
        s.ShowHotFixObject = [this](bool visible) { journal.push_back(visible ? "show hot-fix" : "hide hot-fix"); };
        s.LoadHotFixPatch = note("load patch");
        s.GenericBinaryHelperInit = note("binary codec");
        s.AddPackageFileList = noteOn("package files");
        s.CreateCustomTexture2DMgr = note("texture manager");
        s.AddDeviceStatistics = noteOn("device statistics");
        s.AddResourceManager = noteOn("resources");
        s.AddEffectManager = noteOn("effects");
        s.AddSpellEffectManager = noteOn("spell effects");
        s.AddCoolDownMgr = noteOn("cooldowns");
        s.AddQualityController = noteOn("quality");
        s.AddDownLoadManager = noteOn("downloads");
        s.AddBubblingBoxManager = noteOn("bubbling boxes");
        s.AddWebRequestHelper = noteOn("web requests");
        s.AsyncLoadInitTexts = [this](plaf::Component&) { journal.push_back("texts"); };
    }
};

TEST_F(AppStartTest, StartUpOrder) {
    RecordStartUp();
    std::function<void()> videoEnd, hotFixEnd;
    StartUpHooks::Get().PlayStartVideo = [&](std::function<void()> end) { videoEnd = std::move(end); };
    StartUpHooks::Get().StartHotFix = [&](std::function<void()> end) {
        journal.push_back("hot-fix");
        hotFixEnd = std::move(end);
    };
    AppStart* start = Start();
    EXPECT_EQ(AppStart::Instance(), start);
    EXPECT_EQ(journal, (Journal{"persistent path"}));  // then the video plays
    videoEnd();
    EXPECT_EQ(journal.back(), "hot-fix");
    hotFixEnd();
    EXPECT_EQ(journal, (Journal{"persistent path", "show hot-fix", "load patch", "binary codec",
                                "package files", "hot-fix", "hide hot-fix", "texture manager",
                                "device statistics", "resources (after AppGame)", "effects (after AppGame)",
                                "spell effects (after AppGame)", "cooldowns (after AppGame)",
                                "quality (after AppGame)", "downloads (after AppGame)",
                                "bubbling boxes (after AppGame)", "web requests (after AppGame)", "texts"}));
    EXPECT_EQ(AppGame::Instance(), start->GetGameObject()->GetComponent<AppGame>());
}

TEST_F(AppStartTest, TheOutlineRendererGoesOnTheMainCameraOnce) {
    AppStart* start = Start();
    start->InitLightingComponent();  // no main camera yet: nothing, and a later call tries again
    plaf::GameObject* cameraObject = plaf::GameObject::Create("Main Camera");
    cameraObject->AddComponent<plaf::Camera>()->isMainCamera = true;
    start->InitLightingComponent();
    start->InitLightingComponent();
    EXPECT_EQ(cameraObject->GetComponents<plaf::OutlineHighlightRenderer>().size(), 1u);
    plaf::GameObject::DestroyImmediate(cameraObject);
}

TEST_F(AppStartTest, ConfigValuesAreApplied) {
    WriteConfig("WebSite=acc.example.com\nGMWebSite=gm.example.com\nAccountType=2\nLangType=2\nDebug=1\n"
                "updateurl=https://update.example.com/res\n");
    AppStart* start = Start();  // empty hooks: no video, no hot-fix, straight to the game
    EXPECT_EQ(start->langType, LANG_CN);
    StepUntilConfigLoaded(start);
    EXPECT_EQ(start->langType, LANG_VN);
    EXPECT_EQ(start->WebSite, "acc.example.com");
    EXPECT_EQ(start->GMWebSite, "gm.example.com");
    EXPECT_EQ(start->AccountType, 2);
    EXPECT_TRUE(start->isDebug);
    EXPECT_EQ(start->mUpdateUrl, "https://update.example.com/res");
}

TEST_F(AppStartTest, TheCustomerServiceSiteIsAStartUpSettingNotAConfigKey) {
    WriteConfig("CSWebSite=config.example.com\n");
    EXPECT_TRUE(Start()->CSWebSite.empty()) << "no setting: empty";
    plaf::GameObject::DestroyImmediate(AppStart::Instance()->GetGameObject());
    plaf::Settings::Set("CSWebSite", "cs.example.com:8080");
    AppStart* start = Start();
    StepUntilConfigLoaded(start);
    EXPECT_EQ(start->CSWebSite, "cs.example.com:8080");
    plaf::Settings::Clear();
}

TEST_F(AppStartTest, MissingConfigKeepsTheDefaults) {
    AppStart* start = Start();
    StepUntilConfigLoaded(start);
    EXPECT_EQ(start->langType, LANG_CN);
    EXPECT_TRUE(start->WebSite.empty());
    EXPECT_FALSE(start->isDebug);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "config.ini"), 1u);
}

} // namespace
