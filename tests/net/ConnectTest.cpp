// Making the connection: packets queued while it is being made, names and numeric addresses,
// the connect time limit, a shutdown while the connect gets no answer, and ports nothing
// listens on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "PeerHarness.h"
#include "peers/PeerProcess.h"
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
    // A connect that held up the main thread would leave two checks, the one before the frame
    // that finds the failure and the one after it; the frames went on while it waited, however
    // slow each one is.
    EXPECT_GT(frames, 3) << "the frames went on while the connect waited";
}

TEST(Connect, ShutdownDuringAConnectWithoutAnswerReturnsAtOnce) {
    ScriptedPeer peer(R"({"full_backlog": true})");
    auto client = std::make_unique<Client>();  // the default limit: 20 s
    client->session->ConnectServer("127.0.0.1", peer.Port());
    client->PumpUntil([] { return false; }, 0.2);
    ASSERT_EQ(client->session->GetStatus(), Session::Status::Connecting);
    auto start = Clock::now();
    client->session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    // At once, not at the 20 s limit: the bounds are far from both, whatever the machine's load.
    EXPECT_LT(SecondsSince(start), 5.0);
    client->PumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(client->disconnects, (std::vector<int32_t>{ToInt(KConnection::CloseConnectionBy::Shutdown)}))
        << "the abandoned connect reports nothing";
    start = Clock::now();
    client.reset();
    EXPECT_LT(SecondsSince(start), 5.0) << "the connect thread ended when it was woken";
}

TEST(Connect, APortNothingListensOnIsRefusedAndGivenToNoOtherSocket) {
    // The port of a peer whose script has ended, while the peer object lives, and a closed port:
    // both stay bound, so a peer of another test is never given one of them (a reconnect of
    // this test would otherwise reach it).
    ScriptedPeer peer(R"({"connections": []})");
    ASSERT_TRUE(peer.Finish()) << peer.Output();
    const struct {
        const char* name;
        uint16_t port;
    } cases[] = {{"the ended peer's", peer.Port()}, {"a closed port", peertest::ClosedPort()}};
    for (const auto& c : cases) {
        Client client;
        client.session->ConnectServer("127.0.0.1", c.port);
        ASSERT_TRUE(client.PumpUntil([&] { return !client.disconnects.empty(); })) << c.name;
        EXPECT_EQ(client.disconnects[0], ToInt(KConnection::CloseConnectionBy::ConnectFailed)) << c.name;
        const int other = peertest::detail::BindLoopback(c.port, false);
        EXPECT_LT(other, 0) << c.name << " port was free to bind";
        if (other >= 0) close(other);
    }
}

} // namespace
