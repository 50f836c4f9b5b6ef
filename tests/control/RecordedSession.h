// A game session to the scripted game server on 127.0.0.1, which records every frame it
// receives, and what that server received, decoded.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "net/GameSession.h"
#include "net/PeerHarness.h"

namespace controltest {

// The decoded fields of the frames of `opcode` that `peer` recorded, in the order received.
std::vector<nlohmann::json> ReceivedFrames(const nettest::ScriptedPeer& peer, int opcode);

class RecordedSession {
public:
    // The server takes the login (9), then records until the session closes.
    static constexpr const char* kLoginOnly = R"({"record": "frames.jsonl", "connections": [[
        {"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})";

    // `frame` runs one client frame while the session is pumped (the event bus hands the
    // session its connection's events there). The script is the server's, as JSON text.
    explicit RecordedSession(std::function<void()> frame, const std::string& script = kLoginOnly);

    // Connects and waits for the login request; false when none came.
    bool Connect();
    // Shuts the session down; true when the server ended its script.
    bool Close();
    // Pumps the session and runs frames until `done` or the time runs out.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10);
    // Runs frames for `seconds`, then waits until the peer has recorded all the session sent.
    bool Settle(double seconds);
    // The decoded frames of `opcode` received, after `settle` seconds of frames (see Settle).
    std::vector<nlohmann::json> Received(int opcode, double settle = 0.2);

    nettest::ScriptedPeer peer;
    GameSession session;

private:
    std::function<void()> mFrame;
};

} // namespace controltest
