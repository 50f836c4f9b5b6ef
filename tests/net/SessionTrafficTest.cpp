// What travels over a live connection: pings and pongs, fragmented packets both ways, RPC
// requests and replies, server requests, the drain's handling of handler results, and bad
// data from the server.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "PeerHarness.h"
#include "app/AppTime.h"
#include "app/ServerValue.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

using nettest::Client;
using nettest::ScriptedPeer;
using Status = SessionHandleStatus;

// Connects and waits for the connected event (the login message is on its way).
void Connect(Client& client, const ScriptedPeer& peer) {
    // A failed ASSERT leaves only this helper, not the test that called it. The count of 1 makes
    // it fit for a client's first connection only; a test that connects again has to wait for 2
    // itself.
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));
}

TEST(SessionTraffic, PingsEveryThreeSecondsAndThePongMovesTheServerClock) {
    // Fixes the wall clock at 1700000000000 ms, so the client_ms values in the script are exact: 3
    // s later gives 1700000003000 and 6 s later 1700000006000.
    plaf::FakeClockScope clock(100.0, 1'700'000'000'000);
    // The server time offset is static state that outlives a test, so it is cleared here and again
    // at the end.
    AppTime::Reset();
    // Pings are skipped by default; the empty ignore list makes them visible to the expect steps.
    ScriptedPeer peer(R"({"ignore": [], "steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 1, "checks": {"client_ms": 1700000003000}},
        {"step": "pong", "server_ms": 1700000008250},
        {"step": "expect", "opcode": 1, "checks": {"client_ms": 1700000006000}},
        {"step": "wait_close"}]})");
    Client client;
    Connect(client, peer);
    // No ping may go out at 2.9 s: it would carry 1700000002900 and fail the script's first check.
    plaf::Clock::Advance(2.9);
    client.Frame();
    plaf::Clock::Advance(0.1);
    client.Frame();  // 3 s after the connection: the first ping
    // The pong is handled only in a frame, and none runs between the ping and this step, so the
    // round trip is exactly 250 ms however fast the peer answers.
    plaf::Clock::Advance(0.25);
    ASSERT_TRUE(client.PumpUntil([&] { return client.session->LastRoundTripMs() != 0; }));
    EXPECT_EQ(client.session->LastRoundTripMs(), 250);
    // The pong says 1700000008250 while the client's clock stands at 1700000003250, which leaves
    // 5000 ms. The pong's time is taken as it is, with nothing added for the way back.
    EXPECT_EQ(AppTime::OffsetServerTime(), 8250 - 3250);
    // Whole seconds: the integer division gives 1700000003, and the offset of 5 s makes it
    // 1700000008.
    EXPECT_EQ(AppTime::RealServerTime(), 1'700'000'003'250 / 1000 + 5);
    // 0.25 s have passed since the first ping, so 2.75 s more reach the next one exactly.
    plaf::Clock::Advance(2.75);
    client.Frame();  // 3 s after the first ping: the second
    // The condition never holds, so this just runs frames for 0.1 s of real time to let the ping
    // leave before the shutdown. The fake clock stands still meanwhile, and no third ping falls
    // due.
    client.PumpUntil([] { return false; }, 0.1);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    AppTime::Reset();
}

TEST(SessionTraffic, LargePacketsTravelAsFragmentsBothWays) {
    ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 62, "fill": {"hex": "0102030405060708090a0b", "length": 200000}},
        {"step": "expect", "opcode": 438, "checks": {"payload_len": 100000, "fragmented": true}},
        {"step": "wait_close"}]})");
    Client client;
    std::vector<uint8_t> got;
    // Registered before connecting, since the peer sends the message as soon as it has the login.
    client.session->Handlers().Register(GAME_OPCODE::SMSG_CREATE_OBJECT, [&](NetPacketPtr& pck) {
        got = pck->ReadableBytes();
        return Status::SessionHandleSuccess;
    });
    Connect(client, peer);
    ASSERT_TRUE(client.PumpUntil([&] { return !got.empty(); }));
    ASSERT_EQ(got.size(), 200000u);
    // Checks 21 positions instead of all 200000. The step is no multiple of 11, so they run
    // through every byte of the repeated pattern: position 9973 leaves 7 when divided by 11 and
    // must hold 8.
    for (size_t i = 0; i < got.size(); i += 9973) ASSERT_EQ(got[i], uint8_t(i % 11 + 1)) << i;
    NetPacketPtr big = NetPacket::New(GAME_OPCODE::CMSG_SAVE_CLIENT_DATA);
    for (int i = 0; i < 100000; ++i) big->Write(uint8_t(i));
    // Ownership of the packet passes to the session here, so big must not be used afterwards.
    client.session->SendAndDropNetPacket(std::move(big));
    client.PumpUntil([] { return false; }, 0.2);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// The send mark names the latest connection made by the port the server sees it from, and
// counts the messages queued on it (a fragmented one once): a reader of the server's record
// knows which messages were sent before the mark. A closed connection's mark stays until
// another connection is made.
TEST(SessionTraffic, TheSendMarkNamesTheConnectionByItsPortAndCountsItsMessages) {
    ScriptedPeer peer(R"({"record": "frames.jsonl", "connections": [
        [{"step": "expect", "opcode": 9}, {"step": "expect", "opcode": 438}, {"step": "wait_close"}],
        [{"step": "expect", "opcode": 9}, {"step": "wait_close"}]]})");
    Client client;
    EXPECT_EQ(client.session->LastSendMark().localPort, 0) << "no connection made yet";
    Connect(client, peer);
    NetPacketPtr big = NetPacket::New(GAME_OPCODE::CMSG_SAVE_CLIENT_DATA);
    for (int i = 0; i < 100000; ++i) big->Write(uint8_t(i));
    client.session->SendAndDropNetPacket(std::move(big));
    // Kept as a copy, because the mark is read again after the close and replaced by the second
    // connection.
    const Session::SendMark first = client.session->LastSendMark();
    EXPECT_NE(first.localPort, 0);
    EXPECT_EQ(first.packetsQueued, 2u) << "the login and one message in fragments";
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    // Read straight after the shutdown and before any new connection, the only span in which the
    // old mark can be seen to stay.
    EXPECT_EQ(client.session->LastSendMark().localPort, first.localPort) << "kept after the close";
    EXPECT_EQ(client.session->LastSendMark().packetsQueued, 2u);
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 2; }));
    const Session::SendMark second = client.session->LastSendMark();
    // The count starts afresh with the connection: just its login, not 3 in total.
    EXPECT_EQ(second.packetsQueued, 1u);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    // The record is read only after the peer has ended, so it is complete and no barrier is
    // needed.
    ASSERT_TRUE(peer.Finish()) << peer.Output();

    std::map<int, int> ports, messages;
    for (const std::string& line : peer.ReadLines("frames.jsonl")) {
        nlohmann::json record = nlohmann::json::parse(line);
        // The record mixes connection events and received messages. The defaults of value() and
        // the contains() test let each kind pass the other's check without an exception.
        if (record.value("event", "") == "connected") ports[record["conn"]] = record["port"];
        if (record.contains("opcode")) ++messages[record["conn"]];
    }
    // Compares both marks with what the server saw: the ports by connection number, then 2
    // messages on the first connection and 1 on the second, the fragmented one counted once.
    EXPECT_EQ(ports, (std::map<int, int>{{1, first.localPort}, {2, second.localPort}}));
    EXPECT_EQ(messages, (std::map<int, int>{{1, 2}, {2, 1}}));
}

TEST(SessionTraffic, RpcRepliesTimeOutsDisconnectsAndServerRequests) {
    plaf::FakeClockScope clock;
    // Requests are numbered from 1 in the order they are made. The peer waits for 2, 3 and 4
    // before it replies to 2, and the test makes 4 only after 2 has timed out, so that reply is
    // certain to be late. Number 3 gets no reply at all.
    ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"payload_hex": "0100000000000000"}},
        {"step": "reply_rpc", "body_hex": "2a000000", "eof": false},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"sn": 2}},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"sn": 3}},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"sn": 4}},
        {"step": "reply_rpc", "sn": 2, "body_hex": "ff"},
        {"step": "reply_rpc", "sn": 4, "body_hex": "000000002a"},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"sn": 5}},
        {"step": "reply_rpc", "body_hex": "01000000ff"},
        {"step": "send", "opcode": 185, "payload_hex": "0700", "rpc_sn": 42},
        {"step": "expect", "opcode": 28, "checks": {"sn": 42, "err": 0, "eof": 1, "body_hex": "09"}},
        {"step": "expect", "opcode": 369, "rpc": true, "checks": {"sn": 6}},
        {"step": "close"}]})");
    Client client;
    bool serverRequestAnswered = false;
    client.session->Handlers().RegisterRpc(GAME_OPCODE::SMSG_SPELL_QINGGONG_QUERY,
                                           [&](NetPacketPtr& pck, const RPCReqMetaInfo& info) {
                                               serverRequestAnswered = true;
                                               EXPECT_EQ(pck->ReadableBytes(), (std::vector<uint8_t>{7, 0}));
                                               NetPacketPtr answer = NetPacket::New(GAME_OPCODE::CSMSG_NONE);
                                               answer->Write(uint8_t{9});
                                               // Hands back the sn of the server's request, 42,
                                               // with err 0 and eof true; the script checks all
                                               // three along with the body 09.
                                               client.session->RPCReplyAndDropNetPacket(std::move(answer), info.sn, 0,
                                                                                      true);
                                               return Status::SessionHandleSuccess;
                                           });
    Connect(client, peer);
    // The baseline for the leak check at the end, taken once the connection stands and before the
    // first request.
    int64_t live = NetPacketPool::LiveCount();
    // Makes a new packet for each call, since every request gives its packet away to the session.
    auto request = [] { return NetPacket::New(GAME_OPCODE::CMSG_ACTIVITY_GET_ALL); };
    struct Outcome {
        int calls = 0;
        // -1 is none of the results expected below (0 answered, 1 timed out, 2 connection lost),
        // so a callback that never ran cannot pass for one of them.
        int32_t err = -1;
        bool eof = false;
        std::vector<uint8_t> body;
    };
    auto record = [](Outcome& o) {
        // Holds the Outcome by reference, so it has to outlive the request. The bytes are copied
        // out because the reply buffer goes back to the pool afterwards.
        return [&o](NetBuffer& reply, int32_t err, bool eof) {
            ++o.calls;
            o.err = err;
            o.eof = eof;
            o.body = reply.ReadableBytes();
        };
    };

    Outcome replied;  // sn 1
    client.session->AsyncRPCInvoke(request(), record(replied));
    ASSERT_TRUE(client.PumpUntil([&] { return replied.calls > 0; }));
    EXPECT_EQ(replied.err, 0);
    EXPECT_FALSE(replied.eof);
    EXPECT_EQ(replied.body, (std::vector<uint8_t>{0x2A, 0, 0, 0}));

    Outcome timedOut;  // sn 2; its reply comes late
    client.session->AsyncRPCInvoke(request(), record(timedOut));
    bool calledB = false;  // sn 3, never answered
    // The explicit std::function type selects the overload whose callback has no error parameter.
    // Such a callback is not run on a time-out, which calledB checks.
    client.session->AsyncRPCInvoke(request(), std::function<void(NetBuffer&, bool)>([&](NetBuffer&, bool) {
                                       calledB = true;
                                   }));
    plaf::LogCapture log;
    // 4.5 s leaves both requests pending; the further 1.0 s makes 5.5 s and takes them past the 5
    // s limit in a single frame.
    plaf::Clock::Advance(4.5);
    client.PumpUntil([] { return false; }, 0.05);
    EXPECT_EQ(timedOut.calls, 0) << "not before 5 s";
    plaf::Clock::Advance(1.0);
    client.Frame();
    EXPECT_EQ(timedOut.calls, 1);
    EXPECT_EQ(timedOut.err, 1);
    EXPECT_FALSE(calledB);
    // Two requests have timed out but only one warning is written: sn 2 was given its err through
    // the callback, while the callback of sn 3 has no way to receive one.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "RPC Invoke opcode[369] failed, 1."), 1u);

    std::vector<uint8_t> checked;  // sn 4: result 0, body after it
    // The checked form takes the first four bytes of the reply as a result and passes on the rest:
    // 00000000 2a arrives as the single byte 2A.
    client.session->AsyncRPCInvokeAndCheck(request(), [&](NetBuffer& body, bool) { checked = body.ReadableBytes(); });
    ASSERT_TRUE(client.PumpUntil([&] { return !checked.empty(); }));
    EXPECT_EQ(checked, (std::vector<uint8_t>{0x2A}));
    // Replies come in order on one connection, and the late reply to sn 2 was sent before the one
    // to sn 4, so it has been handled by now and the count means something.
    EXPECT_EQ(timedOut.calls, 1) << "the late reply is discarded";

    bool nonZeroCalled = false;  // sn 5: result 1
    // The reply starts with 01000000, a result of 1, so the request is settled without running the
    // callback.
    client.session->AsyncRPCInvokeAndCheck(request(), [&](NetBuffer&, bool) { nonZeroCalled = true; });
    Outcome lost;  // sn 6: the server closes instead of answering
    // sn 6 goes out only after the answer to the server's request, which the peer expects first.
    ASSERT_TRUE(client.PumpUntil(
        [&] { return client.session->PendingRequestCount() == 0 && serverRequestAnswered; }));
    client.session->AsyncRPCInvoke(request(), record(lost));
    ASSERT_TRUE(client.PumpUntil([&] { return lost.calls > 0; }));
    // A request still open when the connection ends is completed with err 2 and an empty body, not
    // left to its time-out.
    EXPECT_EQ(lost.err, 2);
    EXPECT_TRUE(lost.body.empty());
    EXPECT_FALSE(nonZeroCalled);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    EXPECT_EQ(NetPacketPool::LiveCount(), live) << "every reply went back to the pool";
}

// A reply that its request's reader refuses is reported once, naming the request it answers.
TEST(SessionTraffic, ARefusedRpcReplyNamesTheRequestItAnswers) {
    ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369, "rpc": true},
        {"step": "reply_rpc", "body_hex": "2a00"},
        {"step": "wait_close"}]})");
    Client client;
    plaf::LogCapture log;
    Connect(client, peer);
    // The reply has two bytes and the read wants eight, so it throws inside the callback.
    client.session->AsyncRPCInvoke(NetPacket::New(GAME_OPCODE::CMSG_ACTIVITY_GET_ALL),
                                   [](NetBuffer& reply, int32_t, bool) { reply.Read<uint64_t>(); });
    ASSERT_TRUE(client.PumpUntil([&] { return log.Contains("exception occurred"); }));
    // Opcode 29 is that of the reply message and the same for any request, so the line is useful
    // only with the request's own opcode 369 and its name.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Handle session opcode[29] exception occurred, reply to "
                                                         "opcode[369] CMSG_ACTIVITY_GET_ALL: out of range"),
              1u);
    EXPECT_TRUE(client.session->IsRunning());
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// The drain gathers the warnings of one message: a field's many values out of range are one
// line after the message, each message its own.
TEST(SessionTraffic, AFieldsValuesOutOfRangeInOneMessageAreOneWarning) {
    // The payloads are little-endian record counts: e803 is 1000 and 0200 is 2.
    ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 786, "payload_hex": "e803", "flush": false},
        {"step": "send", "opcode": 786, "payload_hex": "0200"},
        {"step": "wait_close"}]})");
    Client client;
    plaf::LogCapture log;
    int messages = 0;
    client.session->Handlers().Register(GAME_OPCODE::SMSG_GAME_PALY_PROMPT, [&](NetPacketPtr& pck) {
        const auto records = pck->Read<uint16_t>();
        // Every value from 100 up exceeds 60, so each record is clamped. Only the first value,
        // 100, is quoted, which is why both warnings begin alike.
        for (uint16_t i = 0; i < records; ++i) servervalue::AtMost<uint32_t>(100 + i, 60, "SMSG_GAME_PALY_PROMPT", "tip time");
        ++messages;
        return Status::SessionHandleSuccess;
    });
    Connect(client, peer);
    // The second warning is written after its handler returns but within the same drain, so it is
    // in the log when the pump looks at the count again.
    ASSERT_TRUE(client.PumpUntil([&] { return messages == 2; }));
    std::vector<std::string> warnings;
    for (const plaf::LogEntry& entry : log.Entries())
        if (entry.level == plaf::LogLevel::Warning) warnings.push_back(entry.text);
    const std::string line = "SMSG_GAME_PALY_PROMPT: tip time 100 lies outside 0..60, taken as 60; ";
    // Compares the full list of warnings, so a line for each value, or one line for both messages,
    // would fail.
    EXPECT_EQ(warnings, (std::vector<std::string>{line + "1000 values of the field clamped in the message",
                                                  line + "2 values of the field clamped in the message"}));
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST(SessionTraffic, DrainActsOnHandlerResultsAndStopsTheFrameAtAThrow) {
    // 881 and 28 have no handler here; 600 to 605 get one each, and their results decide what the
    // drain does next.
    ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "send", "opcode": 881, "flush": false},
        {"step": "send", "opcode": 28, "flush": false},
        {"step": "send", "opcode": 600, "flush": false},
        {"step": "send", "opcode": 601, "flush": false},
        {"step": "send", "opcode": 602, "flush": false},
        {"step": "send", "opcode": 603, "flush": false},
        {"step": "send", "opcode": 604, "flush": false},
        {"step": "send", "opcode": 605},
        {"step": "wait_close"}]})");
    Client client;
    std::vector<int> handled;
    auto handler = [&](int opcode, Status status) {
        // handled is shared by reference, but opcode and status are copied, as they are parameters
        // that end with this call while the handler lives on.
        client.session->Handlers().Register(static_cast<GAME_OPCODE>(opcode), [&handled, opcode, status](NetPacketPtr&) {
            handled.push_back(opcode);
            // Thrown after the opcode was noted, so 602 counts as handled even though it failed.
            if (opcode == 602) throw std::runtime_error("boom");
            return status;
        });
    };
    handler(600, Status::SessionHandleWarning);
    handler(601, Status::SessionHandleError);
    handler(602, Status::SessionHandleSuccess);
    handler(603, Status::SessionHandleSuccess);
    // A value outside the named results used above; the drain treats it as fatal and removes the
    // session.
    handler(604, static_cast<Status>(7));
    handler(605, Status::SessionHandleSuccess);
    int64_t live = NetPacketPool::LiveCount();
    Connect(client, peer);
    // Let everything arrive before the next drain.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Sleeps without running frames, so that nothing is drained yet. All eight messages must be
    // waiting, or a frame that ended early could not be told from one that had no more to do.
    while (client.session->PendingReportCount() < 8 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(client.session->PendingReportCount(), 8u);

    // Started only now, so that lines logged while connecting do not count among the six expected.
    plaf::LogCapture log;
    client.Frame();
    // Warning and Error results let the drain go on, while the exception at 602 ends the frame
    // with 603 to 605 still queued.
    EXPECT_EQ(handled, (std::vector<int>{600, 601, 602}));
    std::vector<plaf::LogEntry> lines = log.Entries();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].text, "SessionHandleUnhandle Opcode[881].");
    EXPECT_EQ(lines[1].text, "SessionHandleUnhandle Opcode[28].");
    EXPECT_EQ(lines[2].text, "Handle Opcode[600] Warning!");
    EXPECT_EQ(lines[3].text, "Handle Opcode[601] Error!");
    EXPECT_EQ(lines[4].text, "Handle session opcode[602] exception occurred, boom.");
    EXPECT_EQ(lines[4].level, plaf::LogLevel::Error);
    EXPECT_EQ(lines[5].level, plaf::LogLevel::Error);  // the stack line
    EXPECT_EQ(lines[5].text, "  at std::runtime_error");
    log.Clear();
    // Takes up where the throw stopped: 603 succeeds, 604 removes the session, and 605 is dropped
    // without reaching its handler.
    client.Frame();
    EXPECT_EQ(handled, (std::vector<int>{600, 601, 602, 603, 604})) << "605 came after the session was removed";
    EXPECT_TRUE(log.Contains("Fatal error occurred when processing opcode[604], the session has been removed."));
    ASSERT_EQ(client.disconnects, (std::vector<int32_t>{0}));
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    // Covers the packet of 605 as well: a message dropped with the session must return to the pool
    // like a handled one.
    EXPECT_EQ(NetPacketPool::LiveCount(), live);
}

TEST(SessionTraffic, BadServerDataClosesWithOneProtocolErrorLine) {
    struct Case {
        const char* fault;
        int32_t cause;
    };
    // The first three faults are data the client itself rejects (cause 4, one error line). A
    // truncated frame is no protocol error: it ends with cause 2, the same as when the server
    // closes, and logs no such line.
    for (const Case& c : {Case{"size2", 4}, Case{"random_bytes", 4}, Case{"fragment_5mib", 4},
                          Case{"truncated_frame", 2}}) {
        ScriptedPeer peer(std::string(R"({"steps": [{"step": "expect", "opcode": 9},
            {"step": "fault", "kind": ")") + c.fault + R"("}, {"step": "wait_close"}]})");
        Client client;
        plaf::LogCapture log;
        Connect(client, peer);
        ASSERT_TRUE(client.PumpUntil([&] { return !client.disconnects.empty(); })) << c.fault;
        EXPECT_EQ(client.disconnects[0], c.cause) << c.fault;
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "protocol error"), c.cause == 4 ? 1u : 0u) << c.fault;
        EXPECT_TRUE(peer.Finish()) << c.fault << peer.Output();
    }
}

TEST(SessionTraffic, TruncatedMessageTakesTheExceptionPathAndTheConnectionStays) {
    // The message after the cut-off one shows that the stream is still in step: only the one
    // message is lost, not the connection.
    ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9},
        {"step": "fault", "kind": "truncated"}, {"step": "send", "opcode": 2, "fields": [["i64", 0]]},
        {"step": "wait_close"}]})");
    Client client;
    plaf::LogCapture log;
    Connect(client, peer);
    ASSERT_TRUE(client.PumpUntil([&] { return log.Contains("exception occurred"); }));
    // The reply is cut to 6 bytes: the leading u32 takes 4, and the i32 error code needs 4 more
    // where only 2 remain.
    EXPECT_TRUE(log.Contains("Handle session opcode[10] exception occurred, SMsgMmorpgLoginResp: out of range: rpos=4,wpos=6,size=4."));
    EXPECT_TRUE(client.session->IsRunning());
    // Reading stopped before the token field, so nothing may be stored, unlike a complete reply
    // that reports a failed login.
    EXPECT_FALSE(client.reconnect->HasToken());
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace
