/*
 * Runs a game session against the scripted peer and reads back what the peer wrote to
 * frames.jsonl. Connect, Settle and Received all rest on PumpUntil, which alternates session
 * updates with the caller's frame callback. The recorded file is the only evidence of what was
 * sent.
 */
#include "control/RecordedSession.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include <gtest/gtest.h>

namespace controltest {

std::vector<nlohmann::json> ReceivedFrames(const nettest::ScriptedPeer& peer, int opcode) {
    std::vector<nlohmann::json> out;
    for (const std::string& line : peer.ReadLines("frames.jsonl")) {
        // With exceptions off, a line that does not parse gives a non-object and is skipped.
        nlohmann::json frame = nlohmann::json::parse(line, nullptr, false);
        if (frame.is_object() && frame.value("opcode", 0) == opcode)
            out.push_back(frame.value("decoded", nlohmann::json()));
    }
    return out;
}

RecordedSession::RecordedSession(std::function<void()> frame, const std::string& script)
    : peer(nettest::SkippingBarriers(script)), mFrame(std::move(frame)) {}

bool RecordedSession::Connect() {
    session.loginIdentity = [] { return LoginIdentity{1, 5, 77, "token"}; };
    session.ConnectServer("127.0.0.1", peer.Port());
    return PumpUntil([&] { return !ReceivedFrames(peer, 9).empty(); });
}

bool RecordedSession::Close() {
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    return peer.Finish();
}

bool RecordedSession::PumpUntil(const std::function<bool()>& done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    // The condition is tested before the clock, so one that already holds succeeds even with zero
    // seconds.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        session.Update();
        if (mFrame) mFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool RecordedSession::Settle(double seconds) {
    // The condition never holds, so this spends the whole time and its false result is ignored.
    PumpUntil([] { return false; }, seconds);
    return nettest::AwaitRecorded(session, peer);
}

std::vector<nlohmann::json> RecordedSession::Received(int opcode, double settle) {
    EXPECT_TRUE(Settle(settle)) << peer.Output();
    return ReceivedFrames(peer, opcode);
}

} // namespace controltest
