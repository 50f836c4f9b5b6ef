// The hero's speed grant and the local teleport finish against the scripted game server on
// 127.0.0.1: 44 is stored and answered at once by 45 with its inst and key, 188 by an empty
// 189 (the server's script checks both answers).
#include <gtest/gtest.h>

#include "control/MoveProver.h"
#include "handlers/GameSessionHandler.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"

namespace {

TEST(SpeedGrantPeerTest, GrantIsStoredAndAnsweredAndTeleportFinishAcknowledged) {
    MoveProver::Instance().SyncMoveSpeed(0, 0);
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("speed_grant.json"));
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([] { return MoveProver::Instance().SpeedSyncInst() == 5; })) << peer.Output();
    EXPECT_EQ(MoveProver::Instance().MoveSpeedReal(), 9.0f);
    EXPECT_TRUE(client.PumpUntil([&] {
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (line.find("\"opcode\": 189") != std::string::npos) return true;
        return false;
    })) << peer.Output();
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    MoveProver::Instance().SyncMoveSpeed(0, 0);
}

} // namespace
