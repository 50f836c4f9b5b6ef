#include "PeerHarness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "peers/PeerProcess.h"

namespace nettest {

ScriptedPeer::ScriptedPeer(const std::string& scriptJson) {
    mDir = peertest::detail::MakeTempDir("netpeer");
    std::string scriptPath = mDir + "/script.json";
    std::ofstream(scriptPath) << scriptJson;

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    std::string peer = std::string(CLIENT_SOURCE_DIR) + "/tests/peers/game_server.py";
    try {
        mPid = peertest::detail::Spawn({"/usr/bin/python3", peer, scriptPath}, fds[1], false, mDir);
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    close(fds[1]);
    mOut = fds[0];

    // Read the first line here; the rest in the background.
    std::string line;
    char c;
    while (read(mOut, &c, 1) == 1 && c != '\n') line += c;
    mOutput = line + "\n";
    if (line.rfind("PORT ", 0) != 0) throw std::runtime_error("peer did not print its port: " + line);
    mPort = static_cast<uint16_t>(std::stoi(line.substr(5)));
    mReader = std::thread([this] {
        char buf[512];
        ssize_t n;
        while ((n = read(mOut, buf, sizeof(buf))) > 0) {
            std::lock_guard lock(mMutex);
            mOutput.append(buf, static_cast<size_t>(n));
        }
    });
}

ScriptedPeer::~ScriptedPeer() {
    if (!mExited && mPid > 0) {
        kill(mPid, SIGKILL);
        waitpid(mPid, &mStatus, 0);
    }
    if (mReader.joinable()) mReader.join();
    if (mOut >= 0) close(mOut);
    std::error_code ignored;
    std::filesystem::remove_all(mDir, ignored);
}

bool ScriptedPeer::Finish(double timeoutSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (!mExited) {
        pid_t r = waitpid(mPid, &mStatus, WNOHANG);
        if (r == mPid) {
            mExited = true;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (mReader.joinable()) mReader.join();
    return Output().find("DONE") != std::string::npos;
}

std::string ScriptedPeer::Output() {
    std::lock_guard lock(mMutex);
    return mOutput;
}

std::vector<std::string> ScriptedPeer::ReadLines(const std::string& file) const {
    std::vector<std::string> lines;
    std::ifstream in(Path(file));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

Client::Client() {
    bus = std::make_unique<MPEventManager>();
    session = std::make_unique<GameSession>();
    reconnect = std::make_unique<ReconnectManager>();
    session->loginIdentity = [this] { return identity; };
    bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
        if (e.Type == MPETypes::OnConnected) ++connects;
        if (e.Type == MPETypes::OnDisconnected) disconnects.push_back(e.Param<int32_t>(0));
        if (e.Type == ReconnectManager::kReconnectFailedEvent) ++reconnectFailed;
    });
}

Client::~Client() {
    reconnect.reset();
    session.reset();
    bus.reset();
}

void Client::Frame() {
    session->Update();
    bus->Update();
}

bool Client::PumpUntil(const std::function<bool()>& done, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string ReadPeerScript(const std::string& name) {
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/peers/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace nettest
