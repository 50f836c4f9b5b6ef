// The game session of a window test on a scripted game server over 127.0.0.1: the session
// made and signed in, what the server received, and frames run until a condition holds.
#pragma once

#include <functional>
#include <memory>

class GameSession;
namespace nettest {
class ScriptedPeer;
}

namespace tipstest {

class TipsPeerLink {
public:
    // Makes `session` and connects it to `peer`; `step` runs one frame of the test's scene.
    TipsPeerLink(nettest::ScriptedPeer& peer, std::unique_ptr<GameSession>& session, std::function<void()> step);

    // How many frames of `opcode` the server has received.
    int Received(int opcode) const;
    // Session updates and frames (a little real time apart) until `done` holds, for at most
    // 15 s of real time.
    bool Pump(const std::function<bool()>& done) const;
    // Pumps until the server has the login (9).
    bool SignedIn() const;

private:
    nettest::ScriptedPeer& mPeer;
    GameSession& mSession;
    std::function<void()> mStep;
};

} // namespace tipstest
