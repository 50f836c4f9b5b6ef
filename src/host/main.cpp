// Headless launcher: stands in for the platform that starts the client. It creates the
// long-lived objects and the platform layer, installs the modules of the subsystems that
// exist (ClientModules.h), adds the start-up object, and drives the frames in real time until
// told to stop.
//
//   client [--data DIR] [--frames N] [--seconds S] [--ui-script FILE] [--package FILE]
//          [--set KEY=VALUE]...   (start-up settings: ResUpdateSite, PatchFileName,
//                                  PatchPublicKey, HttpCaFile)
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "app/MPEventManager.h"
#include "app/SceneHooks.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "host/ClientModules.h"
#include "net/GameSession.h"
#include "platform/BuiltInArchive.h"
#include "platform/DeviceInfo.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlatformIdentity.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "ui/UiScript.h"
#include "update/UpdateHooks.h"

namespace {

volatile std::sig_atomic_t gQuitSignal = 0;
void OnQuitSignal(int) { gQuitSignal = 1; }

struct Options {
    std::string dataDir = "./data";
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::string> uiScript;
    std::optional<std::string> package;
    std::vector<std::pair<std::string, std::string>> settings;
};

void PrintUsage() {
    std::cerr << "usage: client [--data DIR] [--frames N] [--seconds S] [--ui-script FILE] [--package FILE]"
                 " [--set KEY=VALUE]...\n";
}

// Reads the command line; false (after a message) when it is not understood.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "client: " << arg << " needs a value\n";
            return false;
        }
        std::string value = argv[++i];
        try {
            size_t used = 0;
            if (arg == "--data") {
                options.dataDir = value;
                used = value.size();
            } else if (arg == "--frames") {
                options.frames = std::stoll(value, &used);
            } else if (arg == "--ui-script") {
                options.uiScript = value;
                used = value.size();
            } else if (arg == "--package") {
                options.package = value;
                used = value.size();
            } else if (arg == "--set") {
                size_t eq = value.find('=');
                if (eq == 0 || eq == std::string::npos) throw std::invalid_argument(value);
                options.settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
                used = value.size();
            } else if (arg == "--seconds") {
                options.seconds = std::stod(value, &used);
            } else {
                std::cerr << "client: unknown option " << arg << "\n";
                return false;
            }
            if (used != value.size() || value.empty()) throw std::invalid_argument(value);
        } catch (const std::exception&) {
            std::cerr << "client: bad value for " << arg << ": " << value << "\n";
            return false;
        }
    }
    return true;
}

// The modules in layer order, then the launcher's own stand-ins. The long-lived objects the
// modules' slots use (the session, the table database) exist by then and are reached
// through their Instance().
void InstallModules() {
    for (const ClientModule& module : kClientModules) module.install();
    // What the launcher itself stands in for: the login scene (a later subsystem), whose
    // request it reports, and the platform's quit.
    SceneHooks::Get().EnterLoginSceneInternal = [] { plaf::Log::Info("login scene requested"); };
    UpdateHooks::Get().QuitGame = [] {
        plaf::Log::Info("quit requested");
        gQuitSignal = 1;
    };
}

// In reverse order; the core's and the other declaring modules' groups end up empty.
void UninstallModules() {
    for (auto it = std::rbegin(kClientModules); it != std::rend(kClientModules); ++it) it->uninstall();
}

// Reachability as the device reports it: the host's network counts as Wi-Fi unless the
// settings "NetWorkOk" / "NetWorkWifi" say "0".
void ApplyReachability() {
    auto& device = plaf::DeviceInfo::Current();
    device.networkReachable = plaf::Settings::Get("NetWorkOk", "1") != "0";
    device.networkWifiOrLan = plaf::Settings::Get("NetWorkWifi", "1") != "0";
}

// One line a second: the frame count and the frames of the last second.
class FrameRateLog {
public:
    void OnFrame(const plaf::FrameDriver& driver) {
        double now = driver.UnscaledTime();
        if (now - mLastTime < 1.0) return;
        double fps = static_cast<double>(driver.FrameCount() - mLastFrames) / (now - mLastTime);
        char text[64];
        std::snprintf(text, sizeof text, "frame %lld, fps %.1f", static_cast<long long>(driver.FrameCount()), fps);
        plaf::Log::Info(text);
        mLastTime = now;
        mLastFrames = driver.FrameCount();
    }

private:
    double mLastTime = 0;
    int64_t mLastFrames = 0;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    try {
        for (const auto& [key, value] : options.settings) plaf::Settings::Set(key, value);
        plaf::Storage::SetPersistentDataPath(options.dataDir);
        plaf::Log::Info("client starting, data folder " + plaf::Storage::PersistentDataPath());

        MPEventManager bus;
        DataManager data;
        DBMgr db;
        GameConfig::RegisterLoadTask(db);
        GameSession session;
        ApplyReachability();
        if (options.package) plaf::Application::SetPackagePath(*options.package);
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        InstallModules();
        {
            plaf::FrameDriver driver;
            driver.SetTargetFrameRate(30);
            plaf::GameObject::Create("AppStart")->AddComponent<AppStart>();

            if (options.uiScript) {
                CodeShare::UiScript script(CodeShare::UiScript::RealClock());
                bool ok = script.Run(*options.uiScript);
                if (!ok) plaf::Log::Error(script.Error());
                plaf::Log::Info(ok ? "ui script passed" : "ui script failed");
                if (AppGame* game = AppGame::Instance()) game->IsApplicationQuit = true;
                UninstallModules();
                return ok ? 0 : 1;
            }

            FrameRateLog rateLog;
            driver.Run([&] {
                rateLog.OnFrame(driver);
                if (gQuitSignal) return true;
                if (options.frames && driver.FrameCount() >= *options.frames) return true;
                return options.seconds && driver.UnscaledTime() >= *options.seconds;
            });
            plaf::Log::Info("client stopping after " + std::to_string(driver.FrameCount()) + " frames");
            if (AppGame* game = AppGame::Instance()) game->IsApplicationQuit = true;
        }
        UninstallModules();
    } catch (const std::exception& e) {
        plaf::Log::Exception(e);
        return 1;
    }
    plaf::Log::Info("client stopped");
    return 0;
}
