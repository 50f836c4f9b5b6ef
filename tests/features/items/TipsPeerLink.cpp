#include "features/items/TipsPeerLink.h"

#include <chrono>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "net/GameSession.h"
#include "net/PeerHarness.h"

namespace tipstest {

namespace {
GameSession& Connect(nettest::ScriptedPeer& peer, std::unique_ptr<GameSession>& session) {
    session = std::make_unique<GameSession>();
    session->loginIdentity = [] { return LoginIdentity{1, 5, 77, "acct-token"}; };
    session->ConnectServer("127.0.0.1", peer.Port());
    return *session;
}
} // namespace

TipsPeerLink::TipsPeerLink(nettest::ScriptedPeer& peer, std::unique_ptr<GameSession>& session, std::function<void()> step)
    : mPeer(peer), mSession(Connect(peer, session)), mStep(std::move(step)) {}

int TipsPeerLink::Received(int opcode) const {
    int count = 0;
    for (const std::string& line : mPeer.ReadLines("frames.jsonl"))
        if (nlohmann::json::parse(line).value("opcode", 0) == opcode) ++count;
    return count;
}

bool TipsPeerLink::Pump(const std::function<bool()>& done) const {
    // Bounded by real time rather than a number of rounds: on a loaded machine (a sanitizer
    // build beside other builds) the server's answers take longer than 2000 short rounds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < end) {
        mSession.Update();
        mStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

bool TipsPeerLink::SignedIn() const {
    return Pump([this] { return Received(9) > 0; });
}

} // namespace tipstest
