/*
 * Runs a scripted game server as a child process and drives a client against it from the test's
 * own thread. ScriptedPeer writes its script to a scratch folder, starts the Python peer there and
 * holds on to the port, while a Client moves only when Frame or PumpUntil is called. The barrier
 * functions join the two sides: a numbered go-ahead sent on the session turns up in the peer's
 * record file, which AwaitRecorded polls through ReadLines.
 */
#include "PeerHarness.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "net/NetPacket.h"
#include "peers/PeerProcess.h"

namespace nettest {

ScriptedPeer::ScriptedPeer(const std::string& scriptJson) {
    mDir = peertest::detail::MakeTempDir("netpeer");
    std::string scriptPath = mDir + "/script.json";
    // The temporary stream is flushed and closed at the end of this statement, so the script is
    // complete on disk before the peer starts.
    std::ofstream(scriptPath) << scriptJson;
    std::string peer = std::string(CLIENT_SOURCE_DIR) + "/tests/peers/game_server.py";
    mPeer = std::make_unique<peertest::detail::PeerChild>();
    mPeer->Start({"/usr/bin/python3", peer, scriptPath}, "game_server.py", mDir, true);
    // The peer listens with SO_REUSEPORT, so this socket can share its port.
    mPortHold = peertest::detail::BindLoopback(mPeer->Port(), true);
    if (mPortHold < 0) throw std::runtime_error("cannot hold the game server's port " + std::to_string(Port()));
}

ScriptedPeer::~ScriptedPeer() {
    mPeer.reset();
    close(mPortHold);
    // With an error_code a failed removal is reported here instead of thrown; an exception leaving
    // a destructor would end the test program.
    std::error_code ignored;
    std::filesystem::remove_all(mDir, ignored);
}

uint16_t ScriptedPeer::Port() const { return mPeer->Port(); }

bool ScriptedPeer::Finish(double timeoutSeconds) {
    if (!mPeer->WaitExit(timeoutSeconds)) return false;
    return Output().find("DONE") != std::string::npos;
}

std::string ScriptedPeer::Output() { return mPeer->Output(); }

std::vector<std::string> ScriptedPeer::ReadLines(const std::string& file) const {
    std::vector<std::string> lines;
    std::ifstream in(Path(file));
    // Only whole lines: the peer may be writing the last one while it is read.
    for (std::string line; std::getline(in, line);)
        if (!in.eof()) lines.push_back(line);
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
    // Reset by hand because identity and disconnects are declared after these members and would
    // otherwise be destroyed before them, while the callbacks set in the constructor still refer
    // to both.
    reconnect.reset();
    session.reset();
    bus.reset();
}

void Client::Frame() {
    session->Update();
    bus->Update();
}

// The condition is tested before the deadline, so one met by the last frame still counts, and one
// that already holds runs no frame. The deadline is in real time, which a fake clock does not
// move.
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

nlohmann::json AwaitGoAhead(uint32_t n, double timeout) {
    std::string hex;  // the body as the peer records it: u32 n, little-endian
    // Low byte first: 0x40000001 becomes "01000040".
    for (int shift = 0; shift < 32; shift += 8) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", (n >> shift) & 0xFFu);
        hex += digits;
    }
    // The double braces around payload_hex matter: nlohmann makes an object from a list of pairs,
    // but a single pair of strings would become a two-element array.
    return {{"step", "expect"}, {"opcode", kGoAheadOpcode}, {"ignore", "all"}, {"timeout", timeout}, {"checks", {{"payload_hex", hex}}}};
}

bool SendGoAhead(Session& session, uint32_t n) {
    NetPacket goAhead;
    goAhead.Opcode = kGoAheadOpcode;
    goAhead.Write(n);
    return session.SendPacket(goAhead);
}

bool AwaitRecorded(Session& session, const ScriptedPeer& peer, double seconds, const std::string& file) {
    static uint32_t barrier = 0x40000000;  // apart from the go-ahead numbers of the scripts
    const uint32_t n = ++barrier;
    if (!SendGoAhead(session, n)) return false;
    const std::string hex = AwaitGoAhead(n)["checks"]["payload_hex"];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        for (const std::string& line : peer.ReadLines(file)) {
            // Parsing without exceptions gives a discarded value for malformed text; is_object
            // then skips it before value(), which throws on anything but an object.
            const nlohmann::json frame = nlohmann::json::parse(line, nullptr, false);
            if (frame.is_object() && frame.value("opcode", 0) == kGoAheadOpcode && frame.value("payload_hex", "") == hex)
                return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::string SkippingBarriers(const std::string& script) {
    nlohmann::json json = nlohmann::json::parse(script);
    // Indexing a missing key creates a null, so a script without the list ends up with [1, 65000],
    // while an explicit [] gets only 65000. The entry must be a list, since push_back throws on a
    // string.
    nlohmann::json& ignore = json["ignore"];
    if (ignore.is_null()) ignore = {1};  // the peer's default: pings
    ignore.push_back(kGoAheadOpcode);
    return json.dump();
}

double RealTimeStep::Next() {
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - mLast).count();
    // Moves on by the whole elapsed time even when the step is capped: after a stall of 0.5 s the
    // step is 1/30 s and the rest is dropped, not made up later.
    mLast = now;
    return std::min(elapsed, mCap);
}

} // namespace nettest
