// The hero in the world on a navigation mesh, with a game session to the scripted game server
// on 127.0.0.1 that records every frame it receives.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "control/HeroController.h"
#include "control/RecordedSession.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/NavMesh.h"
#include "world/HeroTestSupport.h"
#include "world/UnitControllerTestSupport.h"

class StaticObjectController;

namespace controltest {

class HeroOnPeerTest : public unitctrl::UnitControllerTest {
protected:
    using Json = nlohmann::json;
    static constexpr ObjGUID kHero = ObjGUID::MakeGuid(1, 10, 1);
    static constexpr double kFrame = 0.05;

    HeroOnPeerTest() : HeroOnPeerTest(kLoginOnly) {}
    // With the peer's script given as JSON text.
    explicit HeroOnPeerTest(const std::string& script) : server([this] { Step(0); }, script) {}

    // The mesh the hero stands on; by default one ground square of 100 by 100 around the origin.
    virtual std::vector<plaf::NavMesh::Polygon> Mesh() const {
        return {{{{-50, 0, -50}, {50, 0, -50}, {50, 0, 50}, {-50, 0, 50}}, 1}};
    }

    // The spell rows a test needs (SpellInfo), joined into the spell model at set-up.
    virtual std::vector<Json> SpellRows() const { return {}; }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   Json& texts) override;
    // One spell row with the flags named set.
    static Json SpellRow(uint32_t id, const std::vector<std::string>& flags = {}, uint32_t showType = 0,
                         std::vector<uint32_t> stageTimes = {});

    void SetUp() override;
    void TearDown() override;

    // Pumps the session and steps zero-length frames until `done` or the time runs out.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 10);
    // The opcodes the server received, in order, keeping those of `wanted` (all for 0).
    std::vector<int> Opcodes(int wanted = 0);
    // The decoded frames of `opcode` the server received, once the session has sent them.
    std::vector<Json> Received(int opcode) { return server.Received(opcode); }
    // A static object of prototype `proto` (a chest, say) spawned at `pos`; null if it failed.
    StaticObjectController* SpawnStatic(uint32_t proto, uint32_t uid, plaf::Vector3 pos);

    static constexpr const char* kLoginOnly = RecordedSession::kLoginOnly;

    RecordedSession server;
    nettest::ScriptedPeer& peer = server.peer;
    GameSession& session = server.session;
    HeroController* hero = nullptr;
};

} // namespace controltest
