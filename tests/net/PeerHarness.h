// Test support: the scripted Python game server as a child process, and a client (event bus,
// game session, reconnect manager) driven frame by frame against it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/MPEventManager.h"
#include "net/GameSession.h"
#include "net/ReconnectManager.h"

namespace peertest::detail {
class PeerChild;
}

namespace nettest {

// Runs tests/peers/game_server.py with a JSON script; the port comes from its "PORT n" line.
// The port stays this peer's while the object lives, after the script's end too: a socket
// bound to it, never listening, keeps the system from giving it to another process, so that a
// client still trying it (a reconnect after the last connection) is refused, and a peer of
// another test started meanwhile never gets this test's client.
class ScriptedPeer {
public:
    explicit ScriptedPeer(const std::string& scriptJson);
    ~ScriptedPeer();
    uint16_t Port() const;
    // Waits (bounded) for the peer to end; true when it printed "DONE".
    bool Finish(double timeoutSeconds = 15.0);
    std::string Output();
    // The path of a file in the peer's scratch folder (for "record").
    std::string Path(const std::string& name) const { return mDir + "/" + name; }
    // The received-frame records written to `file`, one JSON text per line; a last line the
    // peer is still writing is left out.
    std::vector<std::string> ReadLines(const std::string& file) const;

private:
    std::string mDir;
    std::unique_ptr<peertest::detail::PeerChild> mPeer;
    int mPortHold = -1;
};

// The text of a script under tests/peers/.
std::string ReadPeerScript(const std::string& name);

// The test's own go-ahead to the game server, for a script whose next steps must wait until
// the test has seen or done what comes first, however slow the client is: a reply that
// would otherwise reach the client before the test's change. AwaitGoAhead(n) is the script's
// step that waits for it (up to `timeout` s), SendGoAhead(n) sends it on the session: a
// message of an opcode the client never sends (kGoAheadOpcode), its body the u32 n.
constexpr uint16_t kGoAheadOpcode = 65000;
nlohmann::json AwaitGoAhead(uint32_t n, double timeout = 60);
bool SendGoAhead(Session& session, uint32_t n);

// The peer records what it receives at its own speed, however long a test has waited. This
// waits (bounded, running no frame) until `peer`'s record `file` holds every frame `session`
// sent before the call: it sends a go-ahead of a number of its own, which the peer records
// after them, and waits for that record. A script must let its "expect" steps skip it (see
// SkippingBarriers) unless it is waiting for the close by then.
bool AwaitRecorded(Session& session, const ScriptedPeer& peer, double seconds = 10,
                   const std::string& file = "frames.jsonl");
// The script with the barrier's go-ahead among the opcodes its "expect" steps skip.
std::string SkippingBarriers(const std::string& script);

// The fake clock's step for each frame of a pump that waits for the server: the real time
// since the last step, at most `cap` seconds. The fake clock then goes no faster than real
// time, so that a reply the server is slow to send still comes within its request's time-out
// (5 s of the fake clock).
class RealTimeStep {
public:
    explicit RealTimeStep(double cap = 1.0 / 30) : mCap(cap) {}
    double Next();

private:
    double mCap;
    std::chrono::steady_clock::time_point mLast = std::chrono::steady_clock::now();
};

// One client: the bus, the session and the reconnect manager, with a fixed login identity.
struct Client {
    Client();
    ~Client();

    // One frame: drain, bus delivery.
    void Frame();
    // Runs frames until `done` holds or `seconds` of real time pass; returns `done()`.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10.0);

    std::unique_ptr<MPEventManager> bus;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<ReconnectManager> reconnect;
    LoginIdentity identity{1, 5, 77, "acct-token"};
    std::vector<int32_t> disconnects;  // causes, in order
    int connects = 0;
    int reconnectFailed = 0;
};

} // namespace nettest
