// The world road's scene: the login road's fixture with the map of the world road (map 5,
// "Five", its scene loaded from a generated bundle with its ground and navigation mesh), the
// modules the hero's create block and the main window need, the reconnect dialog, and the
// helpers that enter the world and read what the scripted game server received.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "handlers/LoginSupport.h"

class MessageBox;
namespace nettest {
class ScriptedPeer;
}
namespace plaf {
class AssetBundle;
}

namespace handlertest {

class WorldRoadTest : public LoginTest {
protected:
    static constexpr uint64_t kRoadHero = 281517926383625ull;      // SID 1, TID 10, UID 9
    static constexpr uint64_t kRoadInstance = 281496451547143ull;  // TID 1, MAPID 5, UID 7
    static constexpr uint64_t kOther = kRoadHero + 1;               // the short create message's object

    WorldRoadTest();
    ~WorldRoadTest() override;

    // The world road with `variant` (a switch of the scenario, or none), recording what it
    // receives and answering pings.
    static nlohmann::json Road(const std::string& variant);
    // Connects, answers the character list with the login of its one character, and runs
    // frames until the hero is in the world (its move speed granted).
    void EnterWorld(nettest::ScriptedPeer& peer);
    // The opcodes the peer received on connection `conn` (pings left out).
    std::vector<int> Received(nettest::ScriptedPeer& peer, int conn) const;
    static std::vector<nlohmann::json> Records(nettest::ScriptedPeer& peer);
    static bool Has(const std::vector<int>& opcodes, int opcode);
    // Walks the hero through the UI script's joystick command, then waits for the peer's 40.
    void Walk(nettest::ScriptedPeer& peer);
    void ExpectInWorld();
    // The reconnect dialog while it is open.
    MessageBox* Dialog();
    void Press(MessageBox* box, const char* button);

    int loginScenes = 0;
    std::shared_ptr<plaf::AssetBundle> mapScene;
};

} // namespace handlertest
