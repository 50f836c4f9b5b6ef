// Handlers of declared messages over a live connection: the decode before the handler, a
// message that does not decode, a server request answered with a record, and an RPC reply
// handed over as a record.
#include <gtest/gtest.h>

#include "PeerHarness.h"
#include "TestMessages.h"
#include "platform/Log.h"

namespace {

using nettest::Client;
using nettest::ScriptedPeer;

TEST(TypedHandlers, DecodeFailureStopsTheFrameAndTheNextMessageFollows) {
    // The first body is kind 1 followed by the single byte 07, where the u32 count needs four, so
    // its read fails. The second is kind 2, the u16 length 1 (01 00) and 78, which is "x".
    ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 63, "payload_hex": "0107", "flush": false},
        {"step": "send", "opcode": 63, "payload_hex": "02010078"},
        {"step": "wait_close"}]})");
    Client client;
    std::vector<nettest::SMsgTestBranch> got;
    client.session->Handlers().On<nettest::SMsgTestBranch>([&](const nettest::SMsgTestBranch& m, NetPacket& pck) {
        EXPECT_EQ(pck.Opcode, 63);
        got.push_back(m);
        return SessionHandleStatus::SessionHandleSuccess;
    });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // No frame is run while waiting, so both messages are queued before the first Frame().
    // Otherwise an empty `got` could just mean that the second had not arrived yet. The deadline
    // keeps a silent peer from hanging the test.
    while (client.session->PendingReportCount() < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(client.session->PendingReportCount(), 2u);

    plaf::LogCapture log;
    // This frame takes the bad message and ends there, leaving the good one for the next frame. In
    // the logged text, rpos=1 is the position after the kind byte, wpos=2 the body's length and
    // size=4 the width of the count.
    client.Frame();
    EXPECT_TRUE(got.empty());
    // One report, naming the message, with its stack line.
    EXPECT_TRUE(log.Contains("Handle session opcode[63] exception occurred, SMsgTestBranch: out of range: rpos=1,wpos=2,size=4."));
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 2u);
    EXPECT_EQ(log.Entries().back().text, "  at NetMessageDecodeError");
    client.Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, 2);
    EXPECT_EQ(got[0].name, std::optional<std::string>("x"));
    EXPECT_TRUE(client.session->IsRunning());
    // The script's last step waits for the close, so the session has to shut down before Finish().
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST(TypedHandlers, ServerRequestAndRpcReplyTravelAsRecords) {
    // The seven floats fill start (1, 2, 3), dir (0, 0, 1) and distance 1.5. The answer doubles
    // the distance to 3.0, which is 00004040 in little-endian bytes.
    ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 185, "rpc_sn": 42,
         "fields": [["f32", 1], ["f32", 2], ["f32", 3], ["f32", 0], ["f32", 0], ["f32", 1], ["f32", 1.5]]},
        {"step": "expect", "opcode": 28, "checks": {"sn": 42, "err": 0, "eof": 1, "body_hex": "00004040"}},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"sn": 1}},
        {"step": "reply_rpc", "body_hex": "0000c03f", "eof": false},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"sn": 2}},
        {"step": "reply_rpc", "body_hex": "00"},
        {"step": "wait_close"}]})");
    Client client;
    bool answered = false;
    client.session->Handlers().OnRequest<nettest::SMsgTestQuery>(
        [&](const nettest::SMsgTestQuery& query, const RPCReqMetaInfo& info) {
            EXPECT_EQ(query.start, (plaf::Vector3{1, 2, 3}));
            nettest::TestAnswer answer;
            answer.distance = query.distance * 2;
            // Passing back info.sn ties the answer to request 42; the 0 and true arrive as the err
            // 0 and eof 1 that the script checks.
            client.session->RPCReply(answer, info.sn, 0, true);
            answered = true;
        });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return answered; }));

    std::vector<std::pair<float, bool>> replies;
    auto ask = [&] {
        client.session->AsyncRPCInvoke<nettest::TestAnswer>(
            NetPacket::New(GAME_OPCODE::CMSG_ACTIVITY_GET_ALL),
            [&](const nettest::TestAnswer& answer, bool eof) { replies.emplace_back(answer.distance, eof); });
    };
    // The reply 0000c03f is 1.5f, and its eof of false reaches the callback unchanged.
    ask();
    ASSERT_TRUE(client.PumpUntil([&] { return !replies.empty(); })) << peer.Output();
    EXPECT_EQ(replies[0], std::make_pair(1.5f, false));

    plaf::LogCapture log;
    ask();
    // A reply that does not decode never reaches the callback, so the log is what shows that it
    // came: one byte, where the f32 needs four.
    ASSERT_TRUE(client.PumpUntil([&] { return log.Contains("exception occurred"); }));
    EXPECT_TRUE(log.Contains("TestAnswer (the reply to request 369): out of range: rpos=0,wpos=1,size=4."));
    EXPECT_EQ(replies.size(), 1u);
    // The failed reply still uses up its request, so nothing stays pending.
    EXPECT_EQ(client.session->PendingRequestCount(), 0u);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
