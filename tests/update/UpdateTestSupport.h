// Shared fixture of the update tests: a fake clock, the event bus, a stepped frame driver,
// a fresh persistent folder, package path and site folder per test, the application root,
// the UI root with the window manager (message boxes from the UI's built-in archive), and
// the start-up texts read from a text.bin written by tests/fixtures/gen_textbin.py.
// Tests that need the update-site peer include "peers/UpdateSitePeer.h" and serve siteDir.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/AppGame.h"
#include "app/AppModule.h"
#include "app/CommonTools.h"
#include "app/MPEventManager.h"
#include "data/DataManager.h"
#include "data/InitTextFile.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/BundleAssets.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/PlatformIdentity.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widget.h"
#include "resources/ResourcePath.h"
#include "ui/FormManager.h"
#include "ui/MessageBox.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiRootSetUp.h"
#include "update/DownLoadManager.h"
#include "update/UpdateHooks.h"
#include "update/UpdateModule.h"

namespace updtest {

namespace fs = std::filesystem;

struct InitText {
    uint32_t id;
    std::string text;
};

// The start-up texts of the update flow. Each text begins with its id, so a test can tell
// which one is shown; "{0}" is kept where the flow formats one in.
inline std::vector<InitText> DefaultInitTexts() {
    std::vector<InitText> t;
    for (uint32_t id : {1000u, 1001u, 1002u, 1003u, 1005u, 1006u, 1007u, 1010u, 1011u, 1012u, 1014u, 1015u,
                        1016u, 1018u, 1020u, 1021u, 1022u, 1023u, 1026u})
        t.push_back({id, "T" + std::to_string(id)});
    t.push_back({1004, "T1004 {0}"});
    t.push_back({1017, "T1017 {0}"});
    t.push_back({1019, "T1019 {0}"});
    t.push_back({1025, "T1025 {0}"});
    return t;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Md5Hex(const std::string& bytes) {
    return CommonTools::GetMD5Code(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// Bytes 0, 1, 2 ... of a given length: a file whose every range is recognisable.
inline std::string Pattern(size_t length, uint8_t seed = 0) {
    std::string s(length, '\0');
    for (size_t i = 0; i < length; ++i) s[i] = static_cast<char>((i * 7 + seed) & 0xFF);
    return s;
}

// One "version.txt" line.
inline std::string VersionLine(const std::string& name, const std::string& md5, uint32_t size, uint32_t step,
                               uint32_t order) {
    return name + "," + md5 + "," + std::to_string(size) + "," + std::to_string(step) + "," +
           std::to_string(order) + "\n";
}

// Runs a Python generator (or any command) and fails the test when it does not exit 0.
inline void RunCommand(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

inline std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Writes a zip archive with tests/update/DownLoadZipGen.py; `entries` is its list
// of {"name", "text"} / {"name", "folder": true} / {"name", "zip": [...]} objects.
inline void WriteZip(const std::string& out, const nlohmann::json& entries) {
    fs::create_directories(fs::path(out).parent_path());
    std::string spec = out + ".spec.json";
    {
        std::ofstream f(spec);
        f << entries.dump();
    }
    RunCommand("/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/update/DownLoadZipGen.py " +
        Quote(out) + " " + Quote("@" + spec));
    fs::remove(spec);
}

class UpdateTest : public ::testing::Test {
protected:
    UpdateTest() {
        static std::atomic<int> counter{0};
        dir = (fs::temp_directory_path() / ("updtest_" + std::to_string(::getpid()) + "_" + std::to_string(counter++)))
                  .string();
        fs::remove_all(dir);
        dataDir = dir + "/data";
        siteDir = dir + "/site";
        packagePath = dir + "/client.apk";
        fs::create_directories(dataDir);
        fs::create_directories(SiteFolder());
        plaf::Storage::SetPersistentDataPath(dataDir);
        plaf::Application::SetPackagePath(packagePath);
        ResourcePath::ResetForTests();
        ResourcePath::InitPersistentPath();
        persistent = ResourcePath::PersistentPath();
        fs::create_directories(persistent);
        AppModule::Uninstall();
        UpdateModule::Uninstall();
        plaf::DeviceInfo::ResetToDefaults();
        AppGame::NetWorkOk = true;
        AppGame::NetWorkWifi = true;

        CodeShare::RegisterUiClasses();
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        bus = std::make_unique<MPEventManager>();
        driver = std::make_unique<plaf::FrameDriver>();
        CodeShare::FormManager::SetTemplateSource(
            [this](const std::string& name) { return LoadTemplate(name); });
        uiRoot = uitest::MakeUiRoot();
        appRoot = plaf::GameObject::Create("AppRoot");
        app = appRoot->AddComponent<AppGame>();
    }

    ~UpdateTest() override {
        CodeShare::FormManager::SetTemplateSource(nullptr);
        driver.reset();
        bus.reset();
        DataManager::DestroyCreatedInstance();
        AppModule::Uninstall();
        UpdateModule::Uninstall();
        plaf::Settings::Clear();
        plaf::DeviceInfo::ResetToDefaults();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // A window template by name; the default is the UI's built-in archive.
    virtual CodeShare::FormTemplate LoadTemplate(const std::string& name) {
        return CodeShare::FormTemplate{
            plaf::BuiltInArchive::Load<plaf::Prefab>("BuiltIn/Game/" + name, plaf::AssetKind::Template), nullptr};
    }

    // --- frames ---
    // One frame `seconds` of the fake clock later (AppGame's frame delivers the events).
    void Step(double seconds = 1.0 / 30) { driver->Step(seconds); }
    void StepSeconds(double seconds, double frame = 1.0 / 30) {
        for (double t = 0; t + 1e-9 < seconds; t += frame) Step(frame);
    }
    // Runs frames of `frame` fake seconds until `done` holds, waiting a little real time
    // between frames for transfers on other threads; gives up after `maxFakeSeconds` of
    // fake time or 20 s of real time. True when `done` held.
    bool StepUntil(const std::function<bool()>& done, double maxFakeSeconds = 60, double frame = 1.0 / 30) {
        auto start = std::chrono::steady_clock::now();
        for (double t = 0; t < maxFakeSeconds; t += frame) {
            if (done()) return true;
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(frame);
        }
        return done();
    }
    // Runs frames until `done` holds while the update site answers (or another thread
    // transfers), each frame moving the fake clock by the real time since the one before, at
    // most `frame`: a slow site or machine then never meets the client's timers on the fake
    // clock sooner than for real (the 10 s stall cut), and a retry's pause still passes.
    // Gives up after `maxRealSeconds`. True when `done` held.
    bool StepRealUntil(const std::function<bool()>& done, double maxRealSeconds = 30, double frame = 1.0 / 30) {
        const auto start = std::chrono::steady_clock::now();
        nettest::RealTimeStep step(frame);
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(maxRealSeconds)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(step.Next());
        }
        return true;
    }
    // Waits in real time (frames without moving the fake clock) until `done` holds.
    bool WaitReal(const std::function<bool()>& done, double maxRealSeconds = 20) {
        auto start = std::chrono::steady_clock::now();
        while (!done()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(maxRealSeconds)) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(0);
        }
        return true;
    }

    // The download manager on the application root (as the start-up adds it).
    DownLoadManager* AddDownLoadManager() {
        DownLoadManager::AddTo(*appRoot);
        return DownLoadManager::Instance();
    }

    // --- start-up texts ---
    // Writes text.bin with the generator and reads it into the data manager.
    void LoadInitTexts(const std::vector<InitText>& texts = DefaultInitTexts()) {
        std::string out = dir + "/text.bin";
        std::string cmd = "/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_textbin.py --out " +
                          Quote(out);
        for (const InitText& t : texts) {
            std::string row = std::to_string(t.id) + "|" + t.text + "|" + t.text + "|" + t.text;
            cmd += " --row " + Quote(row);
        }
        RunCommand(cmd);
        std::string body = ReadFile(out);
        std::string error;
        DataManager& dm = DataManager::Instance();
        dm.m_allInitTexts.clear();
        ASSERT_TRUE(InitTextFile::Read(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()),
                                       dm.m_allInitTexts, error))
            << error;
    }
    std::string Text(uint32_t id) const { return DataManager::Instance().GetInitText(id); }

    // --- files ---
    // The site's resource folder below siteDir ("qir_hotfix/Android/").
    std::string SiteFolder() const { return siteDir + "/qir_hotfix/Android/"; }
    void WriteSiteFile(const std::string& name, const std::string& bytes) { WriteFile(SiteFolder() + name, bytes); }
    std::string PersistentFile(const std::string& name) const { return persistent + name; }
    bool PersistentExists(const std::string& name) const { return fs::exists(PersistentFile(name)); }
    std::string ReadPersistent(const std::string& name) const { return ReadFile(PersistentFile(name)); }
    void WritePersistent(const std::string& name, const std::string& bytes) { WriteFile(PersistentFile(name), bytes); }

    // --- message boxes ---
    // The open message box on top of the main stack, or null.
    MessageBox* TopMessageBox() const {
        auto* main = CodeShare::UIMainLayer::Instance();
        if (!main) return nullptr;
        CodeShare::Form* top = main->TopForm();
        if (!top || top->IsClosed()) return nullptr;
        return dynamic_cast<MessageBox*>(top);
    }
    // The caption of each button of the box, in the button panel's order.
    static std::vector<std::string> ButtonCaptions(MessageBox* box) {
        std::vector<std::string> out;
        plaf::GameObject* panel = box ? box->ButtonPanel.Get() : nullptr;
        if (!panel) return out;
        for (size_t i = 0; i < panel->ChildCount(); ++i) {
            plaf::GameObject* b = panel->Child(i);
            if (!b->ActiveSelf()) continue;
            plaf::GameObject* label = b->FindChild("Label");
            auto* l = label ? label->GetComponent<plaf::Label>() : nullptr;
            out.push_back(l ? l->Text() : "");
        }
        return out;
    }
    // Clicks the button of the top box whose caption starts with `caption`; false when none.
    bool ClickBoxButton(const std::string& caption) {
        MessageBox* box = TopMessageBox();
        plaf::GameObject* panel = box ? box->ButtonPanel.Get() : nullptr;
        if (!panel) return false;
        for (size_t i = 0; i < panel->ChildCount(); ++i) {
            plaf::GameObject* b = panel->Child(i);
            if (!b->ActiveSelf()) continue;
            plaf::GameObject* label = b->FindChild("Label");
            auto* l = label ? label->GetComponent<plaf::Label>() : nullptr;
            if (l && l->Text().rfind(caption, 0) == 0) {
                plaf::UiInput::Click(b);
                return true;
            }
        }
        return false;
    }

    plaf::FakeClockScope clock;
    plaf::LogCapture log;
    std::string dir;
    std::string dataDir;
    std::string siteDir;
    std::string packagePath;
    std::string persistent;  // ResourcePath::PersistentPath(), ends in "/"
    std::unique_ptr<MPEventManager> bus;
    std::unique_ptr<plaf::FrameDriver> driver;
    plaf::GameObject* uiRoot = nullptr;
    plaf::GameObject* appRoot = nullptr;
    AppGame* app = nullptr;
};

} // namespace updtest
