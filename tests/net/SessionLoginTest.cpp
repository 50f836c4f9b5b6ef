// Connecting, the login message, the login reply, reconnecting with the token, and kicks,
// against the scripted game server.
#include <gtest/gtest.h>

#include "PeerHarness.h"
#include "platform/Clock.h"
#include "platform/Log.h"

namespace {

using nettest::Client;
using nettest::ScriptedPeer;

// Members without the enclosing braces, so that each script can add its own token checks after
// them. The values 5 and 77 must match Client::identity in the harness.
constexpr const char* kLoginChecks =
    R"("device_model": "Headless", "operating_system": "Linux", "graphics_device_name": "Headless Renderer",
       "graphics_device_version": "1.0", "language": 1, "gs_id": 5, "acct": 77)";

// `jsonText`: the diagnostic text as a JSON string's contents.
std::string LoginReply(int err, const char* tokenHex, const char* jsonText = "diag") {
    // jsonText is pasted in unescaped, so a backslash sequence in it is decoded by the peer's JSON
    // parser, and a bare quote would break the script.
    return std::string(R"({"step": "send", "opcode": 10, "fields": [["u32", 0], ["i32", )") + std::to_string(err) +
           R"(], ["string", ")" + jsonText + R"("], ["bytes", ")" + tokenHex + R"("]]})";
}

TEST(SessionLogin, LoginReplyLeadsToTheCharacterListThenReconnectLogsTheCharacterInWithTheToken) {
    plaf::FakeClockScope clock;
    // The two connections differ on purpose: after the first login reply the client asks for the
    // character list (18) and the test picks character 42, while after the second it must send 20
    // for that character by itself, with no 18 before it.
    ScriptedPeer peer(std::string(R"({"connections": [[
        {"step": "expect", "opcode": 9, "checks": {)") + kLoginChecks +
                      R"(, "token": "acct-token", "token_was_sent": false}},
        )" + LoginReply(0, "aabbcc") + R"(,
        {"step": "expect", "opcode": 18, "checks": {"payload_len": 0}},
        {"step": "expect", "opcode": 20, "checks": {"player_id": 42}},
        {"step": "close"}
      ], [
        {"step": "expect", "opcode": 9, "checks": {)" + kLoginChecks +
                      R"(, "token_hex": "aabbcc", "token_was_sent": true}},
        )" + LoginReply(0, "ddeeff") + R"(,
        {"step": "expect", "opcode": 20, "checks": {"player_id": 42}},
        {"step": "wait_close"}
      ]]})");
    Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.reconnect->HasToken(); }));
    EXPECT_EQ(client.reconnect->m_lastReconnectToken, (std::vector<uint8_t>{0xAA, 0xBB, 0xCC}));
    client.session->SendLoginCharacter(42);
    EXPECT_EQ(client.reconnect->lastChoosePlayerId(), 42u);

    // The server drops the connection: the manager waits 2 s, then reconnects with the token.
    ASSERT_TRUE(client.PumpUntil([&] { return !client.disconnects.empty(); }));
    EXPECT_EQ(client.disconnects[0], 2);
    EXPECT_TRUE(client.reconnect->IsReconnecting());
    // 1.9 s and then 0.2 s more bracket the 2 s delay: the session must still be closed at 1.9 s
    // and may connect at 2.1 s.
    plaf::Clock::Advance(1.9);
    client.Frame();
    EXPECT_EQ(client.session->GetStatus(), Session::Status::Closed);
    plaf::Clock::Advance(0.2);
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 2; }));
    // HasToken would not do here, as the first token may still be stored. Waiting for 0xDD shows
    // that the second reply was taken, and the size test keeps the index valid while the token is
    // empty.
    ASSERT_TRUE(client.PumpUntil([&] { return client.reconnect->m_lastReconnectToken.size() == 3 &&
                                              client.reconnect->m_lastReconnectToken[0] == 0xDD; }));
    EXPECT_TRUE(client.reconnect->WaitingCharacterReLogin);
    EXPECT_FALSE(client.reconnect->IsReconnecting());
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    client.Frame();
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    EXPECT_FALSE(client.reconnect->HasToken()) << "an orderly shutdown forgets the token";
    EXPECT_EQ(client.reconnect->lastChoosePlayerId(), 0u);
}

TEST(SessionLogin, FailedLoginStillStoresTheTokenAndAsksForNothing) {
    // The raw string leaves the backslash and n for the peer to decode, so the client receives a
    // real line break; the log must show it as the two characters again.
    ScriptedPeer peer(std::string(R"({"steps": [
        {"step": "expect", "opcode": 9},
        )") + LoginReply(1234, "0102", R"(diag\nforged line)") + R"(,
        {"step": "wait_close"}]})");
    Client client;
    int shownError = 0;
    client.session->errorCodePrompt = [&](int32_t code, NetBuffer*) { shownError = code; };
    plaf::LogCapture log;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.reconnect->HasToken(); }));
    EXPECT_EQ(shownError, 1234);
    // The server's text stays on the one line of the warning.
    EXPECT_TRUE(log.Contains("Login Failed, diag\\nforged line."));
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();  // wait_close would fail on any 18 or 20
}

TEST(SessionLogin, KickReason51KeepsTheTokenForAReconnectOthersShutDown) {
    struct Case {
        uint32_t reason;
        int32_t cause;
        bool keepsToken;
    };
    // 50 and 52 are the neighbours of 51, so a comparison that took in a range of reasons would
    // fail here.
    for (const Case& c : {Case{51, 6, true}, Case{50, 0, false}, Case{52, 0, false}}) {
        plaf::FakeClockScope clock;
        ScriptedPeer peer(std::string(R"({"steps": [
            {"step": "expect", "opcode": 9},
            )") + LoginReply(0, "aabb") + R"(,
            {"step": "expect", "opcode": 18},
            {"step": "send", "opcode": 8, "fields": [["u32", )" + std::to_string(c.reason) + R"(]]},
            {"step": "wait_close"}]})");
        Client client;
        client.session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(client.PumpUntil([&] { return !client.disconnects.empty(); })) << c.reason;
        EXPECT_EQ(client.disconnects[0], c.cause) << c.reason;
        EXPECT_EQ(client.reconnect->HasToken(), c.keepsToken) << c.reason;
        EXPECT_EQ(client.reconnect->IsReconnecting(), c.keepsToken) << c.reason;
        // No ShutdownSession comes before this: the script ends only if the client closes the
        // connection on its own after the kick.
        EXPECT_TRUE(peer.Finish()) << peer.Output();
    }
}

TEST(SessionLogin, ReconnectGivesUpAfterThreeTriesTwoSecondsApart) {
    plaf::FakeClockScope clock;
    uint16_t closedPort;
    {
        ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9}, {"step": "close"}]})");
        closedPort = peer.Port();
        Client client;
        client.session->ConnectServer("127.0.0.1", closedPort);
        ASSERT_TRUE(client.PumpUntil([&] { return !client.disconnects.empty(); }));
        // The peer must have ended before the first retry, or its listening socket could still
        // accept it. The ScriptedPeer object stays alive through the loop and keeps the port from
        // going to another process, so the tries are refused.
        ASSERT_TRUE(peer.Finish()) << peer.Output();
        // Nothing listens on the port any more: every try fails to connect.
        for (int attempt = 1; attempt <= ReconnectManager::kMaxTries; ++attempt) {
            client.Frame();
            EXPECT_EQ(client.reconnect->TriesMade(), attempt - 1) << "no try before 2 s";
            plaf::Clock::Advance(ReconnectManager::kRetryDelay);
            // The server's own close is the first entry, so try 1 is finished when there are two
            // entries and try 3 when there are four.
            ASSERT_TRUE(client.PumpUntil([&] { return client.disconnects.size() == size_t(attempt) + 1; }));
            EXPECT_EQ(client.disconnects.back(), 1) << "connect failed";
            EXPECT_EQ(client.reconnect->TriesMade(), attempt);
        }
        // The result is not needed, because the exact count is checked next; the pump only gives
        // the failure event time to be delivered.
        client.PumpUntil([&] { return client.reconnectFailed > 0; }, 1.0);
        EXPECT_EQ(client.reconnectFailed, 1);
        EXPECT_FALSE(client.reconnect->IsReconnecting());
        plaf::Clock::Advance(10);
        client.Frame();
        EXPECT_EQ(client.reconnect->TriesMade(), ReconnectManager::kMaxTries) << "no fourth try";
    }
}

} // namespace
