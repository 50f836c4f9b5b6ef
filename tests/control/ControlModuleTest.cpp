// The control module's fills: the lower folders read the in-world state through them, and a
// lost connection takes the hero out of the world; its UI script commands.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/MPEventManager.h"
#include "app/SceneHooks.h"
#include "control/ControlModule.h"
#include "control/GameState.h"
#include "control/MoveProver.h"
#include "data/ports/GameStatePort.h"
#include "net/GameSession.h"
#include "net/NetPacket.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "ui/UiScript.h"
#include "world/Hero.h"
#include "world/HeroRuleHooks.h"

namespace {

// Checks what installing the control module connects, first through the hooks and then through the
// script commands it registers. Install fills the ports through which other folders read GameState
// and takes up the session's disconnect callback; Uninstall empties them again. The commands act
// on the GameState, Hero and MoveProver singletons, so tests that change these put them back at
// the end. Waiting commands run on a clock given to the script: a stepped one for the hero's
// states, and a real one that pumps the client when a server has to answer.
TEST(ControlModule, FillsTheStatesReadersAndClearsTheInWorldFlagOnDisconnect) {
    MPEventManager bus;
    GameSession session;
    GameState::NewInstance();
    ControlModule::Install();
    GameState& state = GameState::Instance();
    state.OnLoadMap(ObjGUID(1), InstGUID::MakeInstGuid(2, 30, 4), {});
    state.SetDuelTargetGuidAnDInsoloPk(ObjGUID(9), true);
    EXPECT_EQ(GameStatePort::Get().MAPID(), 30u);
    EXPECT_EQ(GameStatePort::Get().UID(), 4u);
    EXPECT_EQ(HeroRuleHooks::Get().DuelTargetGuid(), ObjGUID(9));
    SceneHooks::Get().ClearGameStateMap();
    EXPECT_EQ(state.MAPID(), 0u);

    state.IsInWorld = true;
    bus.AddNewEvent(MPETypes::OnDisconnected, 0, {static_cast<int32_t>(KConnection::CloseConnectionBy::Kick)});
    bus.Update();
    EXPECT_FALSE(state.IsInWorld);

    ControlModule::Uninstall();
    EXPECT_FALSE(static_cast<bool>(GameStatePort::Get().MAPID));
    EXPECT_FALSE(static_cast<bool>(session.onDisconnected));
    GameState::NewInstance();
}

TEST(ControlModule, TheScriptCommandsRefuseWithoutAHeroAndTheWaitEndsAtItsLimit) {
    plaf::FakeClockScope clock;
    plaf::FrameDriver driver;
    GameState::NewInstance();
    ControlModule::Install();
    using CodeShare::UiScript;
    struct Case {
        const char* script;
        const char* error;
    };
    // Only the in-world wait uses up its limit; the other lines are refused on their arguments or
    // for want of a hero. The last wait-state line fails because it has one argument too many.
    const Case cases[] = {
        {"joystick 0 1 1\n", "line 1: no hero to drive"},
        {"joystick 0 1\n", "line 1: usage: joystick DX DZ SECONDS"},
        {"wait-state flying\n", "line 1: unknown state: flying"},
        {"wait-state in-world 0.5\n", "line 1: the hero is not in the world"},
        {"wait-state answered 0.5 1\n", "line 1: usage: wait-state in-world|answered [SECONDS]"},
        {"auto-combat\n", "line 1: usage: auto-combat on|off"},
        {"auto-combat fight\n", "line 1: usage: auto-combat on|off"},
    };
    for (const Case& c : cases) {
        UiScript script(UiScript::SteppedClock());
        const double start = driver.UnscaledTime();
        EXPECT_FALSE(script.RunText(c.script)) << c.script;
        EXPECT_EQ(script.Error(), c.error);
        // The longest wait is 0.5 s, so 0.6 leaves room for the final step and still catches a
        // command that overruns its limit.
        EXPECT_LT(driver.UnscaledTime() - start, 0.6) << c.script;
    }
    // In the world once the flag is set, the hero added and its move speed granted: the
    // server's grant comes after the hero is added, and a hero without it cannot walk.
    GameState::Instance().IsInWorld = true;
    Hero::Instance().IsAddToWorld(true);
    UiScript script(UiScript::SteppedClock());
    // Two of the three conditions hold here, the flag and the added hero. The wait must still fail
    // until a move speed is granted below.
    EXPECT_FALSE(script.RunText("wait-state in-world 0.5\n"));
    EXPECT_EQ(script.Error(), "line 1: the hero is not in the world");
    MoveProver::Instance().SyncMoveSpeed(5, 6);
    EXPECT_TRUE(script.RunText("wait-state in-world 0.5\n")) << script.Error();
    // The speed lives in a singleton that outlasts this test, so the grant is taken back.
    MoveProver::Instance().SyncMoveSpeed(0, 0);
    // The auto-combat button: without a hero id the switch stays off; off stops it.
    EXPECT_TRUE(script.RunText("auto-combat on\nauto-combat off\n")) << script.Error();
    EXPECT_EQ(GameState::Instance().autoCombatState, GameState::None);

    ControlModule::Uninstall();
    // After the uninstall the command itself is gone, so the error is about an unknown command and
    // no longer about the hero's state.
    EXPECT_FALSE(script.RunText("wait-state in-world\n"));
    EXPECT_EQ(script.Error(), "line 1: unknown command: wait-state");
    Hero::ResetInstanceForTests();
    GameState::NewInstance();
}

// "answered": the script goes on once the game session's requests have their answers; the
// scripted server holds its answer until the test's go-ahead.
TEST(ControlModule, TheAnsweredStateWaitsForTheSessionsRequests) {
    ControlModule::Install();
    using CodeShare::UiScript;
    {
        // The fake clock is confined to this block, because the part after it talks to a real
        // server in real time.
        plaf::FakeClockScope clock;
        plaf::FrameDriver driver;
        EXPECT_TRUE(UiScript(UiScript::SteppedClock()).RunText("wait-state answered 0.5\n")) << "no session, nothing asked";
    }
    // The peer expects the opening frame and then the request, holds its reply until go-ahead 1
    // arrives, and finally waits for the connection to close.
    const std::string script = nlohmann::json{{"steps", {{{"step", "expect"}, {"opcode", 9}},
                                                        {{"step", "expect"}, {"opcode", 369}, {"rpc", true}},
                                                        nettest::AwaitGoAhead(1),
                                                        {{"step", "reply_rpc"}, {"fields", nlohmann::json::array({nlohmann::json::array({"u32", 0})})}},
                                                        {{"step", "wait_close"}}}}}
                                   .dump();
    nettest::ScriptedPeer peer(script);
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    bool answered = false;
    // Asked without waiting, so the request stays open until the script below looks at it.
    client.session->AsyncRPCInvoke(NetPacket::New(GAME_OPCODE::CMSG_ACTIVITY_GET_ALL),
                                   std::function<void(NetBuffer&, bool)>([&](NetBuffer&, bool) { answered = true; }));
    const auto start = std::chrono::steady_clock::now();
    // Each step of the wait runs a client frame, since otherwise the answer would never be taken
    // in, and then sleeps briefly to avoid spinning. Time is read as real seconds since the
    // request.
    UiScript::Clock real{[&] {
                             client.Frame();
                             std::this_thread::sleep_for(std::chrono::milliseconds(2));
                         },
                         [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }};
    UiScript waiting(real);
    // The peer still holds its reply, so this short wait has to run out and report the one open
    // request.
    EXPECT_FALSE(waiting.RunText("wait-state answered 0.2\n"));
    EXPECT_EQ(waiting.Error(), "line 1: 1 requests have no answer");
    ASSERT_TRUE(nettest::SendGoAhead(*client.session, 1));
    // The 30 is only an upper limit; the wait ends as soon as no request is open.
    EXPECT_TRUE(waiting.RunText("wait-state answered 30\n")) << waiting.Error() << "\n" << peer.Output();
    EXPECT_TRUE(answered);
    // Closing has to come before Finish, because the peer's last step waits for it.
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    ControlModule::Uninstall();
}

} // namespace
