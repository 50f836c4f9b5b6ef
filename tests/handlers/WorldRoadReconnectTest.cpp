// The road into the world against the scripted game server's world road
// (tests/peers/world_road.json): login, character login, map entry and load, the hero's
// create message, in the world; the joystick's movement sync, also when the server's speed
// grant comes late; still in the world 31 s later;
// a dropped socket and the reconnect with the token; refused reconnects and their dialog; bad
// frames in the world, each closing with its cause and reconnecting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "control/GameState.h"
#include "control/HeroController.h"
#include "control/ScriptCommands.h"
#include "handlers/WorldRoadFixture.h"
#include "net/PeerHarness.h"
#include "net/ReconnectManager.h"
#include "platform/Log.h"
#include "ui/MessageBox.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"

namespace handlertest {
namespace {

using nlohmann::json;

ReconnectManager& Reconnect() { return *ReconnectManager::Instance(); }
size_t At(const std::vector<int>& opcodes, int opcode) {
    return static_cast<size_t>(std::find(opcodes.begin(), opcodes.end(), opcode) - opcodes.begin());
}

TEST_F(WorldRoadTest, InTheWorldWalksStaysAndComesBackAfterADrop) {
    nettest::ScriptedPeer peer(Road("drop").dump());
    EnterWorld(peer);
    ExpectInWorld();
    std::vector<int> first = Received(peer, 1);
    ASSERT_TRUE(Has(first, 33)) << peer.Output();
    EXPECT_LT(At(first, 9), At(first, 18));
    EXPECT_LT(At(first, 18), At(first, 20));
    EXPECT_LT(At(first, 20), At(first, 33));
    ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 1), 45); })) << peer.Output();

    // 31 s of frames: the pings are answered, nothing times out, the hero stays.
    for (int frame = 0; frame < 31 * 30; ++frame) Frame();
    ExpectInWorld();
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find(" MainWindow kind=508"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("WaitingBox"), std::string::npos) << dump;

    // The hero walks on the map's ground; the joystick's sync carries the grant's number; the
    // peer then drops the socket.
    HeroController* hero = app->GetController<HeroController>(ObjGUID(kRoadHero));
    ASSERT_NE(hero, nullptr);
    const float startZ = hero->PositionReal().z;
    Walk(peer);
    EXPECT_GT(hero->PositionReal().z, startZ + 1) << "one second forward";
    for (const json& r : Records(peer)) {
        if (r.value("opcode", 0) != 40) continue;
        EXPECT_EQ(r["decoded"]["sync"], 5) << r.dump();
    }
    ASSERT_TRUE(PumpUntil([&] { return !GameState::Instance().IsInWorld; })) << peer.Output();
    EXPECT_EQ(disconnects, (std::vector<int32_t>{static_cast<int32_t>(KConnection::CloseConnectionBy::RemoteClosed)}));

    // The second connection: the token of the last login reply with the flag (the peer checks
    // both), the same character without a list, and the same instance set up again.
    ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 2), 45); }, 20)) << peer.Output();
    std::vector<int> second = Received(peer, 2);
    EXPECT_FALSE(Has(second, 18));
    EXPECT_LT(At(second, 9), At(second, 20));
    EXPECT_LT(At(second, 20), At(second, 33));
    EXPECT_LE(Reconnect().TriesMade(), ReconnectManager::kMaxTries);
    ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld)) << peer.Output();
    ExpectInWorld();
    EXPECT_EQ(Dialog(), nullptr);
}

// The server grants the hero's move speed (44) after it has added the hero to the world: until
// then the hero is not in the world for the UI script's wait, since it could not walk. Here the
// grant waits for the test's go-ahead.
TEST_F(WorldRoadTest, TheHeroIsInTheWorldOnceItsMoveSpeedIsGrantedAndThenWalks) {
    json script = Road("");
    json& enter = script["lists"]["enter_map"];
    const auto grant = std::find_if(enter.begin(), enter.end(), [](const json& step) {
        return step.is_object() && step.value("step", "") == "send" && step.value("opcode", 0) == 44;
    });
    ASSERT_NE(grant, enter.end());
    enter.insert(grant, nettest::AwaitGoAhead(1));
    nettest::ScriptedPeer peer(script.dump());
    session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(PumpUntil([&] { return !CharacterNames().empty(); })) << peer.Output();
    session->SendLoginCharacter(9);
    ASSERT_TRUE(PumpUntil([] { return GameState::Instance().IsInWorld && Hero::Instance().IsAddToWorld(); }, 20))
        << peer.Output();
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_FALSE(ControlScriptCommands::IsHeroInWorld()) << "no speed granted yet";
    ASSERT_TRUE(nettest::SendGoAhead(*session, 1));
    ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld)) << peer.Output();
    Walk(peer);
    size_t syncs = 0;
    for (const json& r : Records(peer)) {
        if (r.value("opcode", 0) != 40) continue;
        ++syncs;
        EXPECT_EQ(r["decoded"]["sync"], 5) << r.dump();
    }
    EXPECT_GT(syncs, 0u);
}

TEST_F(WorldRoadTest, RefusedTriesShowTheDialogWhoseButtonsTryAgainOrGoBack) {
    nettest::ScriptedPeer peer(Road("refuse").dump());
    EnterWorld(peer);
    Walk(peer);  // the road's last step, after which the variant runs
    ASSERT_TRUE(peer.Finish()) << peer.Output();  // the peer has closed its port
    ASSERT_TRUE(PumpUntil([&] { return Dialog() != nullptr; }, 30));
    EXPECT_EQ(Reconnect().TriesMade(), ReconnectManager::kMaxTries);
    EXPECT_FALSE(GameState::Instance().IsInWorld);
    MessageBox* box = Dialog();
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("\"Cannot connect\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Try again\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Back\""), std::string::npos) << dump;

    // "Try again": a new round of tries, which fails again into the dialog.
    Press(box, "btn_confirm");
    EXPECT_TRUE(Reconnect().IsReconnecting());
    ASSERT_TRUE(PumpUntil([&] { return Reconnect().TriesMade() >= 1; }));
    ASSERT_TRUE(PumpUntil([&] { return Dialog() != nullptr; }, 30));
    EXPECT_EQ(loginScenes, 0);

    // "Back": the login scene, the reconnect forgotten.
    Press(Dialog(), "btn_cancel");
    ASSERT_TRUE(PumpUntil([&] { return loginScenes == 1; }));
    EXPECT_FALSE(Reconnect().IsReconnecting());
    EXPECT_FALSE(Reconnect().HasToken());
    EXPECT_EQ(Dialog(), nullptr);
}

// A bad frame in the world: the variant, the close cause and the one line naming it.
struct BadFrame {
    const char* variant;
    std::vector<KConnection::CloseConnectionBy> causes;  // a reset may overtake the server's close
    const char* line;
};

void PrintTo(const BadFrame& frame, std::ostream* out) { *out << frame.variant; }

class BadFrameTest : public WorldRoadTest, public ::testing::WithParamInterface<BadFrame> {};

TEST_P(BadFrameTest, ClosesWithItsCauseInOneLineAndReconnects) {
    const BadFrame& c = GetParam();
    nettest::ScriptedPeer peer(Road(c.variant).dump());
    EnterWorld(peer);
    Walk(peer);
    ASSERT_TRUE(PumpUntil([&] { return !disconnects.empty(); })) << peer.Output();
    ASSERT_EQ(disconnects.size(), 1u);
    bool known = false;
    for (KConnection::CloseConnectionBy cause : c.causes) known |= disconnects[0] == static_cast<int32_t>(cause);
    EXPECT_TRUE(known) << "cause " << disconnects[0];
    EXPECT_FALSE(GameState::Instance().IsInWorld);
    size_t lines = 0;
    for (const auto& entry : log.Entries()) lines += entry.text.find(c.line) != std::string::npos;
    EXPECT_EQ(lines, 1u) << "one line for the cause";
    ASSERT_TRUE(PumpUntil([&] { return Has(Received(peer, 2), 45); }, 20)) << peer.Output();
    ASSERT_TRUE(PumpUntil(&ControlScriptCommands::IsHeroInWorld)) << peer.Output();
    ExpectInWorld();
}

INSTANTIATE_TEST_SUITE_P(
    WorldRoad, BadFrameTest,
    ::testing::Values(BadFrame{"size2", {KConnection::CloseConnectionBy::ProtocolError},
                               "Game server connection closed: protocol error"},
                      BadFrame{"lz4_garbage", {KConnection::CloseConnectionBy::ProtocolError},
                               "Game server connection closed: protocol error"},
                      BadFrame{"cut_frame",
                               {KConnection::CloseConnectionBy::RemoteClosed, KConnection::CloseConnectionBy::SocketError},
                               "Game server connection closed in the middle of a frame"}),
    [](const ::testing::TestParamInfo<BadFrame>& info) { return std::string(info.param.variant); });

} // namespace
} // namespace handlertest
