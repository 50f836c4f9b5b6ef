// The resource update window driving a whole client against the loopback update site: the
// first start with an empty persistent folder, a second start, and the foreground faults.
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneHooks.h"
#include "frontend/FrontendModule.h"
#include "frontend/GlobalSession.h"
#include "peers/UpdateSitePeer.h"
#include "resources/VersionList.h"
#include "update/DownLoadManager.h"
#include "update/GlobalRes.h"
#include "update/RawFileFlag.h"
#include "update/ResUpdateForm.h"
#include "update/UpdateTestSupport.h"
#include "update/UpdateUi.h"

namespace resupdateflowtest {

namespace {

namespace fs = std::filesystem;
using Step = DownLoadStep;
using updtest::ReadFile;

const std::string kSitePath = "/qir_hotfix/Android/";

class ResUpdateFlowTest : public updtest::UpdateTest {
protected:
    ResUpdateFlowTest() {
        RegisterUpdateUi();
        FrontendModule::Install();
        UpdateHooks::Get().QuitGame = [this] { ++quits; };
        SceneHooks::Get().EnterLoginSceneInternal = [this] { loginAt.push_back(plaf::Clock::AppTime()); };
        plaf::Application::SetVersion("1.0.3", 40);
        LoadInitTexts();
        updtest::RunCommand("/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_update_site.py --site " +
                     updtest::Quote(siteDir) + " --package " + updtest::Quote(packagePath) +
                     " --db-version 3 --res-version 2 --app-version 40");
        peer = std::make_unique<peertest::UpdateSitePeer>(siteDir);
        plaf::Settings::Set("ResUpdateSite", peer->BaseUrl());
        ParseVersionFile(ReadFile(SiteFolder() + "version.txt"), siteList);
    }
    ~ResUpdateFlowTest() override {
        CloseClient();
        peer.reset();
    }

    // A start of the client: a fresh download manager and the update window on the main stack.
    void StartClient() {
        CloseClient();
        managerObject = plaf::GameObject::Create("StartUp");
        manager = managerObject->AddComponent<DownLoadManager>();
        app->m_ClientResType = AppGame::CLIENTRESTYPE::NONE;
        app->m_DownType = AppGame::CLIENTRESTYPE::NONE;
        CodeShare::UIMainLayer::Instance()->PushForm("ResUpdateForm", nullptr);
        ASSERT_NE(Window(), nullptr);
    }
    void CloseClient() {
        if (managerObject) plaf::GameObject::DestroyImmediate(managerObject);
        managerObject = nullptr;
        manager = nullptr;
        if (auto* main = CodeShare::UIMainLayer::Instance()) main->ClearForms();
        Step();
    }
    ResUpdateForm* Window() const {
        auto* main = CodeShare::UIMainLayer::Instance();
        return main ? dynamic_cast<ResUpdateForm*>(main->GetFormFromStack("ResUpdateForm")) : nullptr;
    }
    std::string ShownText() const {
        MessageBox* box = TopMessageBox();
        return box && box->Description ? box->Description->Text() : std::string();
    }
    // Frames until `done`; the Wi-Fi (1026) and size (1025) prompts are answered with their
    // go-on button (1020), each answer recorded.
    bool Drive(const std::function<bool()>& done, double maxFakeSeconds = 120) {
        return StepUntil(
            [&] {
                std::string shown = ShownText();
                if (shown.rfind("T1026", 0) == 0 || shown.rfind("T1025", 0) == 0) {
                    answered.push_back(shown.substr(0, 5));
                    ClickBoxButton("T1020");
                }
                return done();
            },
            maxFakeSeconds);
    }
    static void SetWifi(bool on) {
        plaf::DeviceInfo::Current().networkWifiOrLan = on;
        AppGame::NetWorkWifi = on;
    }
    bool LoginRequested() const { return !loginAt.empty(); }
    size_t Fetches(const std::string& name) const {
        size_t n = 0;
        for (const auto& r : peer->Requests(kSitePath + name)) n += r.method == "GET" ? 1 : 0;
        return n;
    }
    std::vector<std::string> FetchedPaths() const {
        std::vector<std::string> out;
        for (const auto& r : peer->Requests()) out.push_back(r.path);
        return out;
    }
    std::optional<RawFileFlag> Flag() const {
        if (!PersistentExists("RawFile.flag")) return std::nullopt;
        std::string bytes = ReadPersistent("RawFile.flag");
        return RawFileFlag::Decode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }
    const FileHeadInfo& SiteEntry(const std::string& name) const {
        const FileHeadInfo* info = siteList.Find(name);
        EXPECT_NE(info, nullptr) << name;
        static const FileHeadInfo none;
        return info ? *info : none;
    }

    std::unique_ptr<peertest::UpdateSitePeer> peer;
    FileHeadInfoMap siteList;
    plaf::GameObject* managerObject = nullptr;
    DownLoadManager* manager = nullptr;
    std::vector<double> loginAt;
    std::vector<std::string> answered;
    int quits = 0;
};

} // namespace

TEST_F(ResUpdateFlowTest, FirstStartThenSecondStart) {
    SetWifi(false);  // mobile data: every download asks first
    StartClient();
    EXPECT_EQ(Window()->m_lblUpdateContent->Text(), "T1000");

    // Watch the archive's entries arrive and the moment the foreground step hands over.
    std::map<std::string, int> entryFrame;
    int frame = 0;
    std::optional<double> handedOverAt;
    ASSERT_TRUE(Drive([&] {
        ++frame;
        for (const char* entry : {"Scene/first/a.txt", "Scene/first/b.txt"})
            if (!entryFrame.count(entry) && PersistentExists(entry)) entryFrame[entry] = frame;
        if (!handedOverAt && manager->IsStep(Step::DLS_Silence)) handedOverAt = plaf::Clock::AppTime();
        return LoginRequested();
    })) << "stuck in step " << static_cast<int>(manager->m_nStep.load()) << " state "
        << static_cast<int>(manager->m_nState.load()) << ", box \"" << ShownText() << "\"";

    // Prompts: Wi-Fi then size before the table database, and again before the resources.
    EXPECT_EQ(answered, (std::vector<std::string>{"T1026", "T1025", "T1026", "T1025"}));
    // Each file fetched once; the package archive came from the package, the background file waits.
    for (const char* name : {"resversion.html", "worlddb.bin", "version.txt", "Gui/login.plaf3d", "Scene/first.zip"})
        EXPECT_EQ(Fetches(name), 1u) << name;
    EXPECT_EQ(Fetches("res_base.zip"), 0u);
    EXPECT_EQ(Fetches("Scene/later.plaf3d"), 0u);

    // The table database, the unpacked package copy, the fetched files.
    EXPECT_EQ(ReadPersistent("worlddb.bin"), ReadFile(SiteFolder() + "worlddb.bin"));
    EXPECT_EQ(ReadPersistent("Gui/base.txt"), "base resources\n");
    EXPECT_EQ(ReadPersistent("Gui/more/deep.txt"), "deep\n");
    EXPECT_FALSE(PersistentExists("res_base.zip"));
    EXPECT_EQ(ReadPersistent("Gui/login.plaf3d"), ReadFile(SiteFolder() + "Gui/login.plaf3d"));
    EXPECT_EQ(ReadPersistent("Scene/first/a.txt"), "a\n");
    EXPECT_EQ(ReadPersistent("Scene/first/b.txt"), "b\n");
    EXPECT_FALSE(PersistentExists("Scene/first.zip"));
    ASSERT_EQ(entryFrame.size(), 2u);
    EXPECT_LT(entryFrame["Scene/first/a.txt"], entryFrame["Scene/first/b.txt"]);  // one entry per frame

    // The local list holds the site's values of every file the folder now has.
    FileHeadInfoMap local;
    ParseVersionFile(ReadPersistent("version.txt"), local);
    for (const char* name : {"res_base.zip", "Gui/login.plaf3d", "Scene/first.zip"}) {
        ASSERT_NE(local.Find(name), nullptr) << name;
        EXPECT_EQ(*local.Find(name), SiteEntry(name)) << name;
    }
    EXPECT_EQ(local.Find("Scene/later.plaf3d"), nullptr);

    // The final flag: background files remain, so the client version of the resource step.
    std::optional<RawFileFlag> flag = Flag();
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->stamp, -1);
    EXPECT_EQ(flag->resType, static_cast<int32_t>(app->m_DownType));
    EXPECT_EQ(flag->appVersion, "1.0.3");
    EXPECT_EQ(flag->worldDbVersion, 3);

    // The login scene is asked for 2 s after the foreground step ended; the window is gone.
    ASSERT_TRUE(handedOverAt);
    EXPECT_NEAR(loginAt.front() - *handedOverAt, 2.0, 0.1);
    EXPECT_EQ(loginAt.size(), 1u);
    EXPECT_EQ(Window(), nullptr);

    // Back on Wi-Fi the background file follows; then the flag claims the site's version.
    SetWifi(true);
    ASSERT_TRUE(Drive([&] { return manager->IsStep(Step::DLS_Finished); }));
    EXPECT_EQ(Fetches("Scene/later.plaf3d"), 1u);
    EXPECT_EQ(ReadPersistent("Scene/later.plaf3d"), ReadFile(SiteFolder() + "Scene/later.plaf3d"));
    EXPECT_EQ(Flag()->stamp, 2);

    // Second start: only the version record and the site's list are asked for.
    peer->ClearRequests();
    loginAt.clear();
    answered.clear();
    StartClient();
    ASSERT_TRUE(Drive([&] { return LoginRequested(); }));
    std::vector<std::string> paths = FetchedPaths();
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(paths, (std::vector<std::string>{kSitePath + "resversion.html", kSitePath + "version.txt"}));
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(manager->WorldDbVersion(), 3);
}

TEST_F(ResUpdateFlowTest, VersionRecordAskedForEverySecondUntilItArrives) {
    peer->SetFaults({{.path = kSitePath + "resversion.html", .count = 3, .status = 503}});
    StartClient();
    // The fake clock stands still while a request is in flight, so the spacing of the
    // attempts is the window's own pause.
    std::vector<double> starts;
    auto attempts = [&] { return log.CountContaining(plaf::LogLevel::Info, "start download resversion data"); };
    auto ended = [&] { return log.CountContaining(plaf::LogLevel::Error, "HTTP 503") + (manager->GlobalResInfo()._resVersion >= 0 ? 1 : 0); };
    auto start = std::chrono::steady_clock::now();
    while (starts.size() < 4 || ended() < 4) {
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        bool inFlight = attempts() > ended();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step(inFlight ? 0.0 : 1.0 / 30);
        while (starts.size() < attempts()) starts.push_back(plaf::Clock::AppTime());
    }
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(Fetches("resversion.html"), 4u);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 1.0, 0.1) << i;
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "HTTP 503"), 3u);
    // Then the update goes on.
    ASSERT_TRUE(Drive([&] { return LoginRequested(); }));
    EXPECT_EQ(Fetches("worlddb.bin"), 1u);
}

TEST_F(ResUpdateFlowTest, RejectedTableDatabaseEndsInTheFailurePrompt) {
    // The device already holds the package copy and table database 2 of this version.
    std::vector<uint8_t> held = RawFileFlag{1, 2, "1.0.3", 2}.Encode();
    WritePersistent("RawFile.flag", std::string(held.begin(), held.end()));
    std::string record = ReadFile(SiteFolder() + "resversion.html");
    updtest::WriteFile(SiteFolder() + "resversion.html", std::string(32, 'f') + record.substr(record.find(',')));
    StartClient();
    ASSERT_TRUE(Drive([&] { return ShownText() == "T1023"; }, 3600));
    EXPECT_EQ(Fetches("worlddb.bin"), 21u);
    MessageBox* box = TopMessageBox();
    std::vector<std::string> captions = ButtonCaptions(box);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0].rfind("T1020", 0), 0u);  // left: again, with its count-down
    EXPECT_EQ(captions[1], "T1021");                // right: quit
    EXPECT_FALSE(box->CanClose);
    // Nothing claims the rejected version.
    EXPECT_EQ(Flag()->worldDbVersion, 2);
    EXPECT_FALSE(PersistentExists("worlddb.bin"));
    EXPECT_EQ(manager->WorldDbVersion(), 2);

    // The left button asks again (once: the next rejection shows the prompt at once).
    ASSERT_TRUE(ClickBoxButton("T1020"));
    ASSERT_TRUE(StepUntil([&] { return Fetches("worlddb.bin") == 22u && ShownText() == "T1023"; }, 600));
    // The count-down runs out into the same request within 8 s of the clock; the answer takes
    // the real time the site needs, the clock still.
    ASSERT_TRUE(StepUntil([&] { return ShownText() != "T1023"; }, 8));
    ASSERT_TRUE(WaitReal([&] { return Fetches("worlddb.bin") == 23u && ShownText() == "T1023"; }));
    ASSERT_TRUE(ClickBoxButton("T1021"));
    Step();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Flag()->worldDbVersion, 2);
    EXPECT_FALSE(LoginRequested());
}

TEST_F(ResUpdateFlowTest, MalformedVersionRecordShowsTheFailurePrompt) {
    std::string good = ReadFile(SiteFolder() + "resversion.html");
    for (const std::string& bad : {std::string("abc,12,3"), good.substr(0, good.find(',')) + ",big,3,2,40,none"}) {
        SCOPED_TRACE(bad);
        updtest::WriteFile(SiteFolder() + "resversion.html", bad);
        peer->ClearRequests();
        StartClient();
        ASSERT_TRUE(StepUntil([&] { return ShownText() == "T1023"; }));
        EXPECT_TRUE(log.Contains("resversion.html"));
        EXPECT_EQ(Fetches("resversion.html"), 1u);
        EXPECT_EQ(Fetches("worlddb.bin"), 0u);
        EXPECT_EQ(manager->GlobalResInfo()._resVersion, -1);
        // Left button: the same request again, now answered well.
        updtest::WriteFile(SiteFolder() + "resversion.html", good);
        ASSERT_TRUE(ClickBoxButton("T1020"));
        ASSERT_TRUE(Drive([&] { return LoginRequested(); }));
        EXPECT_EQ(Fetches("resversion.html"), 2u);
        EXPECT_EQ(manager->GlobalResInfo()._resVersion, 2);
        loginAt.clear();
        fs::remove_all(persistent);
        fs::create_directories(persistent);
    }
}

TEST_F(ResUpdateFlowTest, RetryPromptFetchesTheListAgainFromItsHead) {
    // A required file that never matches its digest while the site is broken.
    std::string good = ReadFile(SiteFolder() + "Gui/login.plaf3d");
    updtest::WriteFile(SiteFolder() + "Gui/login.plaf3d", std::string(good.size(), 'x'));
    StartClient();
    ASSERT_TRUE(Drive([&] { return ShownText() == "T1010"; }));
    EXPECT_EQ(Fetches("Gui/login.plaf3d"), 5u);
    EXPECT_EQ(ButtonCaptions(TopMessageBox()), std::vector<std::string>{"T1011"});
    EXPECT_FALSE(PersistentExists("Gui/login.plaf3d"));
    EXPECT_FALSE(Flag() && Flag()->stamp == 2);  // the resource version is not claimed

    updtest::WriteFile(SiteFolder() + "Gui/login.plaf3d", good);
    ASSERT_TRUE(ClickBoxButton("T1011"));
    ASSERT_TRUE(Drive([&] { return LoginRequested(); }));
    EXPECT_EQ(Fetches("Gui/login.plaf3d"), 6u);
    EXPECT_EQ(ReadPersistent("Gui/login.plaf3d"), good);
    EXPECT_EQ(Fetches("Scene/first.zip"), 1u);
}

} // namespace resupdateflowtest
