// The login road against the scripted game server: the login reply, the character list into
// "RoleSelectorForm", the character login with its waiting box; and the other login replies
// dispatched through the filled table.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppStart.h"
#include "app/SceneHooks.h"
#include "control/GameState.h"
#include "frontend/GC_CharacterItem.h"
#include "data/ports/PromptPort.h"
#include "handlers/HandlersModule.h"
#include "handlers/LoginSupport.h"
#include "net/PeerHarness.h"
#include "peers/AccountServicePeer.h"
#include "platform/Settings.h"
#include "ui/UiScript.h"
#include "world/CharacterHandler.h"
#include "world/Hero.h"

namespace handlertest {
namespace {

using nlohmann::json;

// Writes each byte as two lower-case digits, high half first, which is the form the peer's script
// takes for record bytes. For 0x2f, b >> 4 is 2 and b & 15 is 15, giving "2f".
std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

size_t Windows(const std::string& mainStack) {
    size_t n = 0;
    // Counts lines that begin with "#", so a "#" later in a line or at the very start of the text
    // is left out. The ++pos steps past the match just counted; without it find would return the
    // same place for ever.
    for (size_t pos = 0; (pos = mainStack.find("\n#", pos)) != std::string::npos; ++pos) ++n;
    return n;
}

class LoginRoadTest : public LoginTest {
protected:
    // Returns once the session runs. A fatal failure leaves this function but not the calling
    // test, which goes on to its own waits.
    void Connect(nettest::ScriptedPeer& peer) {
        session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(PumpUntil([&] { return session->IsRunning(); }));
    }
};

TEST_F(LoginRoadTest, ARememberedCharacterLogsInAtOnceWithoutTheList) {
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}, {"token_hex", "aabb"}},
                     {{"step", "expect"}, {"opcode", 20}, {"checks", {{"payload_hex", "07000000"}}}},
                     {{"step", "close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    // The role must be remembered before connecting, since the login reply decides between the two
    // roads: 20 with this id, or 18 for the list. The payload 07000000 is the id 7 in four
    // little-endian bytes.
    reconnect->OnSelectRole(7);
    Connect(peer);
    // The peer fails on an 18 before the 20.
    PumpUntil([&] { return peer.Output().find("CLOSED") != std::string::npos; });
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(LoginRoadTest, CharacterListOpensTheSelectWindowAndACutListKeepsTheOldOne) {
    std::vector<uint8_t> two = WriteCharacters({{11, "Ann", 1, 30}, {12, "Bob", 2, 45}});
    // Three bytes are missing from the end, so Ann's record is whole and Bob's breaks off. If the
    // handler filled the visible list while reading, the count could no longer be relied on to
    // stay at two.
    std::vector<uint8_t> cut(two.begin(), two.end() - 3);
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
                     {{"step", "expect"}, {"opcode", 18}},
                     {{"step", "login_reply"}, {"kind", "character_list"}, {"records_hex", Hex(two)}},
                     {{"step", "sleep"}, {"seconds", 0.3}},
                     {{"step", "login_reply"}, {"kind", "character_list"}, {"records_hex", Hex(cut)}},
                     {{"step", "sleep"}, {"seconds", 0.3}},
                     {{"step", "login_reply"}, {"kind", "character_list"}, {"records_hex", ""}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    // With the login window open first, the later count of one shows that the role window took its
    // place.
    Push("LoginForm");
    Connect(peer);
    ASSERT_TRUE(PumpUntil([&] { return CharacterNames().size() == 2; })) << peer.Output();
    EXPECT_EQ(CharacterNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(legacy->m_CharacterHandler->Characters()[1]->characterGuid, ObjGUID::GetGuidFromLowGuid4Player(12));
    Step();
    std::string stack = MainStack();
    EXPECT_NE(stack.find("RoleSelectorForm"), std::string::npos) << stack;
    EXPECT_EQ(Windows(stack), 1u) << stack;
    EXPECT_EQ(EventsOf(MPETypes::CREATOR_PLAYER_SUCCESSFUL), 1u);

    ASSERT_TRUE(PumpUntil([&] { return log.Contains("exception occurred"); })) << peer.Output();
    EXPECT_EQ(CharacterNames().size(), 2u) << "a cut list keeps the old one";
    EXPECT_EQ(EventsOf(MPETypes::CREATOR_PLAYER_SUCCESSFUL), 1u);

    // The third list is accepted, unlike the cut one: it clears the names, posts the event again
    // and leaves the window up.
    ASSERT_TRUE(PumpUntil([&] { return CharacterNames().empty(); })) << peer.Output();
    Step();
    EXPECT_NE(MainStack().find("RoleSelectorForm"), std::string::npos);
    EXPECT_EQ(EventsOf(MPETypes::CREATOR_PLAYER_SUCCESSFUL), 2u);
    // The peer's last step waits for the client to close, so the shutdown has to come before
    // Finish().
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(LoginRoadTest, CharacterLoginShowsItsErrorOrTheWaitingBoxAndANewInWorldState) {
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
                     {{"step", "expect"}, {"opcode", 18}},
                     {{"step", "login_reply"}, {"kind", "character_login"}, {"err", 5}},
                     // The second login waits until the test has seen the first and set the old state.
                     nettest::AwaitGoAhead(1, 10),
                     {{"step", "login_reply"}, {"kind", "character_login"}, {"err", 0}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    Connect(peer);
    // Set by hand so that the reply's clearing of it can be seen. It is cleared on a failed login
    // too, here with error 5.
    reconnect->WaitingCharacterReLogin = true;
    ASSERT_TRUE(PumpUntil([&] { return !errorCodes.empty(); })) << peer.Output();
    EXPECT_EQ(errorCodes, (std::vector<int32_t>{5}));
    EXPECT_FALSE(reconnect->WaitingCharacterReLogin);
    EXPECT_EQ(MainStack().find("WaitingBox"), std::string::npos);

    // The true put here must be gone after the successful login. The check asks Instance() again
    // and leaves this pointer alone, as it may then refer to the replaced object.
    GameState* before = &GameState::Instance();
    before->IsInWorld = true;
    // Releases the peer's AwaitGoAhead step with the same number 1. Without this hold the second
    // reply could arrive before IsInWorld was set, and the later check would prove nothing.
    ASSERT_TRUE(nettest::SendGoAhead(*session, 1));
    ASSERT_TRUE(PumpUntil([&] { return MainStack().find("WaitingBox") != std::string::npos; })) << peer.Output();
    EXPECT_NE(MainStack().find("Waiting Login..."), std::string::npos) << MainStack();
    EXPECT_FALSE(GameState::Instance().IsInWorld) << "a fresh in-world state";

    // No prompt after 29 seconds and one after 30.5 puts the box's time-out between the two,
    // without tying the test to an exact frame.
    StepSeconds(29);
    EXPECT_TRUE(prompts.empty());
    StepSeconds(1.5);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Login failed"}));
    EXPECT_EQ(MainStack().find("WaitingBox #"), std::string::npos);
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// The opened box's first continuation asks the account service whether the character is a GM;
// its time-out, with no map entered, prompts and leaves for the login scene.
TEST_F(LoginRoadTest, TheLoginBoxChecksTheGmRightAndItsTimeOutLogsOut) {
    peertest::TestCa ca;
    peertest::AccountServicePeer service(json::object(), ca.ServerCert(), ca.ServerKey());
    service.SetScenario({{"gm_site", service.Site()}, {"gm_answer_hex", "01"}});
    // The destructor clears the settings even when an ASSERT leaves the test early, so the CA file
    // setting does not reach later tests.
    struct SettingsReset {
        ~SettingsReset() { plaf::Settings::Clear(); }
    } settingsReset;
    plaf::Settings::Set("HttpCaFile", ca.CaFile());
    auto* start = app->GetGameObject()->AddComponent<AppStart>();
    ASSERT_TRUE(WaitReal([&] { return start->IsConfigLoaded(); }));
    start->WebSite = service.Site();
    int loginScenes = 0;
    SceneHooks::Get().EnterLoginSceneInternal = [&] { ++loginScenes; };
    // Starts as true so that the false at the end shows the log-out took the flag back.
    app->m_isChangeRole = true;

    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "login_reply"}, {"kind", "login"}, {"err", 0}},
                     {{"step", "expect"}, {"opcode", 20}, {"checks", {{"payload_hex", "07000000"}}}},
                     {{"step", "login_reply"}, {"kind", "character_login"}, {"err", 0}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    reconnect->OnSelectRole(7);
    Connect(peer);
    ASSERT_TRUE(PumpUntil([&] { return MainStack().find("WaitingBox") != std::string::npos; })) << peer.Output();

    // The check runs while the fake clock stands still.
    ASSERT_TRUE(WaitReal([&] { return start->isDebug; })) << peer.Output();
    // isDebug has turned true by now, so both requests are in: the configuration first, then the
    // question about role 7, the one given to OnSelectRole.
    std::vector<peertest::AccountServiceRequest> seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/GetConfig.html");
    EXPECT_EQ(seen[1].path, "/CheckAllowGM.html?playerId=7");
    EXPECT_EQ(start->GMWebSite, service.Site());

    StepSeconds(29);
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(loginScenes, 0);
    StepSeconds(1.5);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Login failed"}));
    EXPECT_TRUE(log.Contains("AppGame OnLogout"));
    EXPECT_FALSE(app->m_isChangeRole) << "a log-out, not a character change";
    EXPECT_EQ(loginScenes, 1);
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(LoginRoadTest, TheQueueBoxCountsFromOneAndItsButtonEndsTheSession) {
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "login_reply"}, {"kind", "queue"}, {"ahead", 0}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    Connect(peer);
    ASSERT_TRUE(PumpUntil([&] { return MainStack().find("MessageBox") != std::string::npos; })) << peer.Output();
    std::string stack = MainStack();
    EXPECT_NE(stack.find("The server is full"), std::string::npos) << stack;
    EXPECT_NE(stack.find("1 players ahead of you"), std::string::npos) << stack;
    CodeShare::UiScript script2(CodeShare::UiScript::SteppedClock());
    ASSERT_TRUE(script2.RunText("click MessageBox/ButtonPanel/btn_confirm\n")) << script2.Error();
    ASSERT_TRUE(PumpUntil([&] { return !disconnects.empty(); }));
    // The button closes with the same reason as ShutdownSession, so the test needs no shutdown of
    // its own before Finish().
    EXPECT_EQ(disconnects.front(), static_cast<int32_t>(KConnection::CloseConnectionBy::Shutdown));
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(LoginRoadTest, ACutCharacterLoginStopsTheDrainForTheFrameAndTheNextPacketFollows) {
    // Two bytes are too few for the error code that opcode 21 carries, so its handler runs out of
    // range. With flush off, the message can go out together with the delete reply behind it, so
    // that both wait in the same drain.
    json script = {{"steps",
                    {{{"step", "expect"}, {"opcode", 9}},
                     {{"step", "send"}, {"opcode", 21}, {"payload_hex", "0000"}, {"flush", false}},
                     {{"step", "login_reply"}, {"kind", "delete"}},
                     {{"step", "wait_close"}}}}};
    nettest::ScriptedPeer peer(script.dump());
    reconnect->WaitingCharacterReLogin = true;
    Connect(peer);
    ASSERT_TRUE(PumpUntil([&] { return log.Contains("exception occurred"); })) << peer.Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Handle session opcode[21] exception occurred, out of range"),
              1u);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 2u) << "the message line and the stack line";
    EXPECT_FALSE(reconnect->WaitingCharacterReLogin) << "cleared before the error code is read";
    // At this point the delete reply has not been handled: the failure ended the drain for that
    // frame. The next wait sees it arrive in a later one, with the session still running.
    EXPECT_EQ(EventsOf(MPETypes::DELETEROLE), 0u);
    ASSERT_TRUE(PumpUntil([&] { return EventsOf(MPETypes::DELETEROLE) == 1; }));
    EXPECT_TRUE(session->IsRunning());
    session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

// --- the other replies, straight through the table ---

TEST_F(LoginTest, CreateCheckPostsThreeTypedListsOnlyWhenEveryRecordWasRead) {
    // A record is six bytes: a four-byte id and two flags. These twelve bytes give id 7 with 1 and
    // 0, then id 9 with 1 and 1, and so the lists {7, 9}, {true, true} and {false, true}. There is
    // no count in front; records are read until the message ends.
    NetPacketPtr p = Packet(26, {7, 0, 0, 0, 1, 0, 9, 0, 0, 0, 1, 1});
    ASSERT_EQ(handler->HandlePacket(p), SessionHandleStatus::SessionHandleSuccess);
    NetPacketPtr empty = Packet(26, {});
    handler->HandlePacket(empty);
    // Five bytes hold an id and its first flag but not the second. The throw comes before anything
    // is posted, which is why the count below is 2 for three packets.
    NetPacketPtr cut = Packet(26, {7, 0, 0, 0, 1});
    EXPECT_THROW(handler->HandlePacket(cut), std::exception);
    Step();
    ASSERT_EQ(EventsOf(MPETypes::CREATEROLE), 2u);
    const MPEventArgs& first = *std::find_if(events.begin(), events.end(),
                                             [](const MPEventArgs& e) { return e.Type == MPETypes::CREATEROLE; });
    EXPECT_EQ(first.Param<std::vector<uint32_t>>(0), (std::vector<uint32_t>{7, 9}));
    EXPECT_EQ(first.Param<std::vector<bool>>(1), (std::vector<bool>{true, true}));
    EXPECT_EQ(first.Param<std::vector<bool>>(2), (std::vector<bool>{false, true}));
    const MPEventArgs* last = LastEvent(MPETypes::CREATEROLE);
    EXPECT_TRUE(last->Param<std::vector<uint32_t>>(0).empty());
}

TEST_F(LoginTest, ErrorsAndCharacterRepliesDoWhatTheyName) {
    // The payload is the code 3, a two-byte length 2 and the text "no", which ends up in the log
    // line while the code goes to the error list.
    NetPacketPtr trans = Packet(6, {3, 0, 0, 0, 2, 0, 'n', 'o'});
    handler->HandlePacket(trans);
    EXPECT_TRUE(log.Contains("Trans error, no."));
    NetPacketPtr error = Packet(7, {9, 0, 0, 0, 1, 2});
    handler->HandlePacket(error);
    NetPacketPtr createFailed = Packet(15, {4, 0, 0, 0});
    handler->HandlePacket(createFailed);
    EXPECT_TRUE(log.Contains("Create Role Failed."));
    EXPECT_EQ(errorCodes, (std::vector<int32_t>{3, 9, 4}));
    NetPacketPtr deleted = Packet(17, {});
    handler->HandlePacket(deleted);
    Step();
    EXPECT_EQ(EventsOf(MPETypes::DELETEROLE), 1u);
}

TEST_F(LoginTest, TheModuleShowsAnErrorCodeAsItsErrorTextWithRepeatsDropped) {
    std::vector<std::pair<std::string, bool>> shown;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string& text, bool discardSame) {
        shown.emplace_back(text, discardSame);
    };
    HandlersModule::Install();
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> messages = {
        {7, {9, 0, 0, 0, 1, 2}},           // the error with arguments left in the message
        {6, {9, 0, 0, 0, 2, 0, 'n', 'o'}}, // the same code without a packet
        {15, {4, 0, 0, 0}},                // a code without error text
        {7, {0xff, 0xff, 0xff, 0xff}},     // -1: no text either
        {7, {0, 0, 0, 0}},                 // 0: nothing
    };
    for (const auto& [opcode, payload] : messages) {
        NetPacketPtr p = Packet(opcode, payload);
        EXPECT_EQ(handler->HandlePacket(p), SessionHandleStatus::SessionHandleSuccess) << opcode;
    }
    using Shown = std::vector<std::pair<std::string, bool>>;
    // Five messages give two calls, both for code 9. The repeat still reaches the port: dropping
    // it is left to whoever takes the true flag.
    EXPECT_EQ(shown, (Shown{{"No room in the bag", true}, {"No room in the bag", true}}));
    HandlersModule::Uninstall();
    EXPECT_FALSE(session->errorCodePrompt) << "the module takes back its own prompt";
}

TEST_F(LoginTest, TheFillRegistersTheSessionsOwnHandlersAgain) {
    // The session's own code runs: a pong is read whole, a reply 29 without a waiting request
    // is taken (1), and one shorter than its trailer throws.
    NetPacketPtr pong = Packet(2, {0x10, 0x27, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(handler->HandlePacket(pong), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_TRUE(pong->IsReadableEmpty());
    NetPacketPtr reply = Packet(29, std::vector<uint8_t>(13, 0));
    // Thirteen zero bytes are just enough for the trailer, and the reply is taken although no
    // request waits; the twelve below are one short and throw.
    EXPECT_EQ(handler->HandlePacket(reply), SessionHandleStatus::SessionHandleCapture);
    NetPacketPtr shortReply = Packet(29, std::vector<uint8_t>(12, 0));
    EXPECT_THROW(handler->HandlePacket(shortReply), std::exception);
}

} // namespace
} // namespace handlertest
