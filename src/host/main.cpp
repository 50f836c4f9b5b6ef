// Headless launcher: stands in for the platform that starts the client. It creates the
// long-lived objects and the platform layer, installs the modules of the subsystems that
// exist (ClientModules.h), adds the start-up object, and drives the frames in real time until
// told to stop.
//
//   client [--data DIR] [--frames N] [--seconds S] [--ui-script FILE] [--dump-dir DIR]
//          [--package FILE] [--log-times] [--set KEY=VALUE]... | --help
// The usage text (PrintUsage) says what each option takes. Exit codes: 0 a clean stop (or
// --help), 1 a failure (an unusable data folder, a failed UI script), 2 a usage error,
// 128 + the signal's number for a UI script run that SIGINT or SIGTERM stopped cleanly before
// its end (130, 143).
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppGame.h"
#include "app/AppStart.h"
#include "host/ClientModules.h"
#include "host/ClientObjects.h"
#include "host/DumpFolder.h"
#include "net/Session.h"
#include "platform/BuiltInArchive.h"
#include "platform/DeviceInfo.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/OutputFile.h"
#include "platform/PlatformIdentity.h"
#include "platform/Settings.h"
#include "platform/Storage.h"
#include "ui/UiScript.h"
#include "ui/WindowDump.h"

namespace {

// The first SIGINT or SIGTERM asks for a clean stop at the next frame; a second one ends
// the process at once (the default action is back).
volatile std::sig_atomic_t gQuitSignal = 0;
void OnQuitSignal(int signal) {
    gQuitSignal = signal;
    std::signal(signal, SIG_DFL);
}

constexpr int kUsageError = 2;

struct Options {
    std::string dataDir = "./data";
    std::optional<long long> frames;
    std::optional<double> seconds;
    std::optional<std::string> uiScript;
    std::optional<std::string> dumpDir;
    std::optional<std::string> package;
    std::vector<std::pair<std::string, std::string>> settings;
    bool logTimes = false;
    bool help = false;
};

// The built-in archive (window templates, built-in assets): the copy the build puts next to
// the program, so a client that is moved or copied with it still opens its windows.
std::string BuiltInArchivePath() { return plaf::Application::ProgramFolder() + "/" + CLIENT_BUILTIN_NAME; }

void PrintUsage(std::ostream& out) {
    out << "usage: client [options]\n"
           "  --data DIR          persistent data folder (default ./data, made when missing)\n"
           "  --frames N          stop after N frames (a whole number above 0)\n"
           "  --seconds S         stop after S seconds (a finite number, 0 or more)\n"
           "  --ui-script FILE    replay the UI script FILE, then stop (exit 1 after a window dump when a line fails)\n"
           "  --dump-dir DIR      write the UI script's window dumps to DIR/dump-NN.txt (default: standard output),\n"
           "                      and the windows at each step's start to DIR/step-NNN.txt\n"
           "  --package FILE      the application package (a zip) holding the package copy\n"
           "  --log-times         start each log line with the time it was written (seconds since the epoch)\n"
           "  --set KEY=VALUE     a start-up setting, repeatable (the last one of a key wins); the client reads\n"
           "                      these (src/host/README.md has their table: each one's meaning, default and\n"
           "                      what the main job passes):\n"
           "      ResUpdateSite        the update site, scheme and host[:port] (default https://update.example.com)\n"
           "      CSWebSite            the customer-service site of the complaint form, host[:port]\n"
           "      PatchFileName        the hot-fix patch's file name (unset: no patch is fetched or loaded)\n"
           "      PatchPublicKey       the Ed25519 key, 64 hex digits, of the patch's and module update's signatures\n"
           "      HttpCaFile           a PEM file of the CAs that HTTPS trusts in place of the system's\n"
           "      NetWorkOk            0: the device has no network (default 1)\n"
           "      NetWorkWifi          0: a mobile network, the update asks before it downloads (default 1)\n"
           "      MaxDownloadBytes     the largest download without a listed size, in bytes (default 536870912)\n"
           "      CollectionDataSalt   the device statistics' signature salt, three characters (default 000)\n"
           "      ChatPassPhrase       a whisper line holding it toggles the saved debug download mode\n"
           "      SdkLoginReply        the SDK stand-in's sign-in answer, <uid>,<token> (unset: no answer)\n"
           "      SdkPurchaseReply     the SDK stand-in's purchase answer: 1 paid, any other text shown\n"
           "      AppFilesDir          the app files folder (default <data folder>/app_files)\n"
           "      ModraUpdateFileName  the stored game-logic module update's file name (default libModra.so)\n"
           "      ModraPackagePath     the built-in module's place in the package (default <package>/lib/libModra.so)\n"
           "  -h, --help          print this text and exit\n"
           "Without --frames, --seconds or --ui-script it runs until SIGINT or SIGTERM; either also stops a\n"
           "UI script run at its next frame (exit 128 + the signal's number).\n"
           "The window templates and built-in assets are read from <program folder>/"
        << CLIENT_BUILTIN_NAME << " (" << BuiltInArchivePath() << ").\n";
}

// One option's value; throws std::invalid_argument with what it must be.
void ReadValue(const std::string& arg, const std::string& value, Options& options) {
    size_t used = 0;
    if (arg == "--data") {
        options.dataDir = value;
    } else if (arg == "--frames") {
        long long frames = 0;
        try {
            frames = std::stoll(value, &used);
        } catch (const std::exception&) {
        }
        if (used != value.size() || frames <= 0) throw std::invalid_argument("a whole number above 0");
        options.frames = frames;
    } else if (arg == "--seconds") {
        double seconds = -1;
        try {
            seconds = std::stod(value, &used);
        } catch (const std::exception&) {
        }
        if (used != value.size() || !std::isfinite(seconds) || seconds < 0)
            throw std::invalid_argument("a finite number, 0 or more");
        options.seconds = seconds;
    } else if (arg == "--ui-script") {
        options.uiScript = value;
    } else if (arg == "--dump-dir") {
        options.dumpDir = value;
    } else if (arg == "--package") {
        options.package = value;
    } else if (arg == "--set") {
        size_t eq = value.find('=');
        if (eq == 0 || eq == std::string::npos) throw std::invalid_argument("KEY=VALUE");
        options.settings.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    }
}

// Reads the command line; false (after a message) when it is not understood.
bool ParseOptions(int argc, char** argv, Options& options) {
    static const std::vector<std::string> kWithValue = {"--data",     "--frames",  "--seconds", "--ui-script",
                                                        "--dump-dir", "--package", "--set"};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            options.help = true;
            continue;
        }
        if (arg == "--log-times") {
            options.logTimes = true;
            continue;
        }
        if (arg.empty() || arg[0] != '-') {
            std::cerr << "client: unexpected argument " << arg << "\n";
            return false;
        }
        if (std::find(kWithValue.begin(), kWithValue.end(), arg) == kWithValue.end()) {
            std::cerr << "client: unknown option " << arg << "\n";
            return false;
        }
        if (i + 1 >= argc) {
            std::cerr << "client: " << arg << " needs a value\n";
            return false;
        }
        std::string value = argv[++i];
        try {
            if (value.empty()) throw std::invalid_argument("a value");
            ReadValue(arg, value, options);
        } catch (const std::invalid_argument& e) {
            std::cerr << "client: bad value for " << arg << ": \"" << value << "\" (expected " << e.what() << ")\n";
            return false;
        }
    }
    return true;
}

// Makes the data folder when missing and checks that a file can be written there; the
// problem, or nothing.
std::optional<std::string> DataFolderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return "is not a folder";
    fs::create_directories(dir, ec);
    if (ec) return "cannot be made: " + ec.message();
    std::string probe = (fs::path(dir) / ".client-write-check").string();
    plaf::OutputFile file = plaf::OutputFile::Create(probe, plaf::LinkPolicy::Refuse, ec);
    if (!file.IsOpen()) return "cannot be written: " + ec.message();
    ec = file.Close();
    std::error_code removed;
    fs::remove(probe, removed);
    if (ec) return "cannot be written: " + ec.message();
    return std::nullopt;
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

// What the client had sent when a step started, logged after the step's start dump: the main
// job's report gives each step the messages the game server received from that point of the
// connection's stream on, however late they came.
void LogSentMark(const Session& session) {
    const Session::SendMark mark = session.LastSendMark();
    if (mark.localPort == 0) {
        plaf::Log::Info("ui script: sent before the step: nothing, no game connection made");
        return;
    }
    plaf::Log::Info("ui script: sent before the step: " + std::to_string(mark.packetsQueued) +
                    " messages on the connection from port " + std::to_string(mark.localPort));
}

// The windows as they were when a UI script line failed.
void DumpFailedScript(CodeShare::UiScript& script) {
    plaf::Log::Info("ui script: the windows when it failed");
    try {
        script.output(CodeShare::WindowDump::Dump());
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("ui script: ") + e.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "run \"client --help\" for the options\n";
        return kUsageError;
    }
    if (options.help) {
        PrintUsage(std::cout);
        return 0;
    }
    if (std::optional<std::string> problem = DataFolderProblem(options.dataDir)) {
        std::cerr << "client: the data folder " << options.dataDir << " " << *problem << "\n";
        return 1;
    }
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);

    plaf::Log::SetTimeStamps(options.logTimes);
    try {
        for (const auto& [key, value] : options.settings) plaf::Settings::Set(key, value);
        plaf::Storage::SetPersistentDataPath(options.dataDir);
        plaf::Log::Info("client starting, data folder " + plaf::Storage::PersistentDataPath());

        ClientObjects objects;
        ApplyReachability();
        if (options.package) plaf::Application::SetPackagePath(*options.package);
        const std::string archive = BuiltInArchivePath();
        if (!std::filesystem::is_regular_file(archive))
            plaf::Log::Error("the built-in archive is missing: " + archive + "; no window can open");
        plaf::BuiltInArchive::SetArchivePath(archive);
        // The modules in layer order; the long-lived objects their slots use exist by then.
        InstallClientModules();
        {
            plaf::FrameDriver driver;
            driver.SetTargetFrameRate(30);
            plaf::GameObject::Create("AppStart")->AddComponent<AppStart>();

            if (options.uiScript) {
                CodeShare::UiScript script(CodeShare::UiScript::RealClock());
                script.stopRequested = [] { return gQuitSignal != 0; };
                std::optional<DumpFolder> dumps;
                if (options.dumpDir) {
                    dumps.emplace(*options.dumpDir);
                    script.output = [&dumps](const std::string& text) { dumps->Write(text); };
                    script.stepStartOutput = [&dumps, &objects](const std::string& text) {
                        dumps->WriteStepStart(text);
                        LogSentMark(objects.session);
                    };
                }
                bool ok = script.Run(*options.uiScript);  // a failing line is logged there, once
                const int stoppedBy = script.Stopped() ? static_cast<int>(gQuitSignal) : 0;
                if (stoppedBy) plaf::Log::Info("ui script stopped by signal " + std::to_string(stoppedBy));
                else if (!ok) DumpFailedScript(script);
                if (!stoppedBy) plaf::Log::Info(ok ? "ui script passed" : "ui script failed");
                if (AppGame* game = AppGame::Instance()) game->IsApplicationQuit = true;
                UninstallClientModules();
                if (stoppedBy) return 128 + stoppedBy;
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
        UninstallClientModules();
    } catch (const std::exception& e) {
        plaf::Log::Exception(e);
        return 1;
    }
    plaf::Log::Info("client stopped");
    return 0;
}
