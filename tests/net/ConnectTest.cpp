// Making the connection: packets queued while it is being made, names and numeric addresses,
// the connect time limit and a shutdown while the connect gets no answer.
#include <gtest/gtest.h>

#include <chrono>

#include "PeerHarness.h"
#include "platform/ManualResetEvent.h"

namespace {

using nettest::Client;
using nettest::ScriptedPeer;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

TEST(Connect, PacketsQueuedBeforeTheConnectGoOutWithoutAnotherSend) {
    // Each connection: one packet queued before Start, one while connecting, nothing after.
    constexpr int kConnections = 6;
    std::string connection = R"([{"step": "expect", "opcode": 600, "checks": {"payload_hex": "01"}},
                                 {"step": "expect", "opcode": 601, "checks": {"payload_hex": "02"}},
                                 {"step": "close"}])";
    std::string script = R"({"ignore": [], "connections": [)";
    for (int i = 0; i < kConnections; ++i) script += (i ? "," : "") + connection;
    ScriptedPeer peer(script + "]}");
    for (int i = 0; i < kConnections; ++i) {
        // Names go through the resolver ("localhost" may come first as ::1, where nobody listens).
        const char* host = i % 2 ? "localhost" : "127.0.0.1";
        plaf::ManualResetEvent closed;
        KConnection::CloseConnectionBy cause = KConnection::CloseConnectionBy::Shutdown;
        KConnection::Callbacks callbacks;
        callbacks.onClosed = [&](KConnection::CloseConnectionBy c, const std::string&) {
            cause = c;
            closed.Set();
        };
        KConnection connection(host, peer.Port(), callbacks);
        NetPacketPtr first = NetPacket::New(static_cast<GAME_OPCODE>(600));
        first->Write(uint8_t{1});
        connection.Send(*first);
        connection.Start();
        NetPacketPtr second = NetPacket::New(static_cast<GAME_OPCODE>(601));
        second->Write(uint8_t{2});
        connection.Send(*second);
        ASSERT_TRUE(closed.WaitFor(20)) << host << " " << peer.Output();
        EXPECT_EQ(cause, KConnection::CloseConnectionBy::RemoteClosed) << host;
    }
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST(Connect, NoAnswerEndsWithConnectFailedWithinTheLimitWhileFramesRun) {
    EXPECT_EQ(Session().ConnectTimeout(), 20.0);
    ScriptedPeer peer(R"({"full_backlog": true})");
    Client client;
    client.session->SetConnectTimeout(0.5);
    auto start = Clock::now();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    int frames = 0;
    ASSERT_TRUE(client.PumpUntil([&] { return ++frames, !client.disconnects.empty(); }));
    double waited = SecondsSince(start);
    EXPECT_EQ(client.disconnects, (std::vector<int32_t>{ToInt(KConnection::CloseConnectionBy::ConnectFailed)}));
    EXPECT_GE(waited, 0.45);
    EXPECT_LT(waited, 5.0);
    EXPECT_GT(frames, 20) << "the frames went on while the connect waited";
}

TEST(Connect, ShutdownDuringAConnectWithoutAnswerReturnsAtOnce) {
    ScriptedPeer peer(R"({"full_backlog": true})");
    auto client = std::make_unique<Client>();  // the default limit: 20 s
    client->session->ConnectServer("127.0.0.1", peer.Port());
    client->PumpUntil([] { return false; }, 0.2);
    ASSERT_EQ(client->session->GetStatus(), Session::Status::Connecting);
    auto start = Clock::now();
    client->session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_LT(SecondsSince(start), 0.5);
    client->PumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(client->disconnects, (std::vector<int32_t>{ToInt(KConnection::CloseConnectionBy::Shutdown)}))
        << "the abandoned connect reports nothing";
    start = Clock::now();
    client.reset();
    EXPECT_LT(SecondsSince(start), 1.0) << "the connect thread ended when it was woken";
}

} // namespace
