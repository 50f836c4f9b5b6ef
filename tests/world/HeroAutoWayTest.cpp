// The local player's auto-way entry points (the pending move-to action, a run to a world
// object), the team-follow flags and the leader's follow order with their events, and team
// creation against the scripted game server over 127.0.0.1 (tests/peers/hero_team.json).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "data/ports/PromptPort.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/HeroAutoWayHooks.h"
#include "world/HeroQuestHooks.h"
#include "world/HeroTestSupport.h"
#include "world/LocatableController.h"

namespace {

using Journal = std::vector<std::string>;
constexpr ObjGUID kHero = ObjGUID::MakeGuid(1, 13, 5);
constexpr ObjGUID kLeader = ObjGUID::MakeGuid(1, 10, 9);

// Drives the Hero singleton with its outside calls replaced by hooks that write short lines into
// one journal, so a test can compare both which calls were made and their order. The hooks capture
// the fixture, and the pointer checks inside them confirm that the hero passes on the very objects
// it was given.
class HeroAutoWay : public ::testing::Test {
protected:
    herotest::FreshHero fresh;
    plaf::LogCapture log;
    plaf::FrameDriver driver;
    MPEventManager bus;
    Journal calls;
    // These ints only lend their addresses to the opaque pointers below. No real controller,
    // movement component or team stands behind them, so a hook may compare such a pointer but must
    // not dereference it.
    int controllerStand = 0, movementStand = 0, teamStand = 0;
    HeroController* controller = herotest::OpaquePtr<HeroController>(&controllerStand);
    MovementComponent* movement = herotest::OpaquePtr<MovementComponent>(&movementStand);
    Team* team = herotest::OpaquePtr<Team>(&teamStand);
    bool hasMovement = true;
    MoveToAction pending;
    bool hasPending = true;

    HeroAutoWay() {
        HeroAutoWayHooks& h = HeroAutoWayHooks::Get();
        // A null result is how the hook says that no action is pending; hasPending switches that
        // without touching the action's fields.
        h.MoveToAction = [this] { return hasPending ? &pending : nullptr; };
        // Hands out the same object that the MoveToAction hook returns, so whatever the hero
        // writes into a taken action can be read back from pending.
        h.TakeMoveToAction = [this] {
            hasPending = true;
            return &pending;
        };
        // Only records the call. The fields of pending stay as they were, so a field found reset
        // was reset by the hero's own code and not by this hook.
        h.ClearMoveToAction = [this] { calls.push_back("clear action"); };
        h.Movement = [this](HeroController& c) {
            EXPECT_EQ(&c, controller);
            return hasMovement ? movement : nullptr;
        };
        h.AutoFindWay = [this](MovementComponent& m, MoveToAction& action) {
            EXPECT_EQ(&m, movement);
            EXPECT_EQ(&action, &pending);
            calls.push_back("find way");
        };
        h.ClearChoosedEffect = [this](HeroController&) { calls.push_back("ring off"); };
        h.EndFollowTeamMember = [this](HeroController&) { calls.push_back("end follow member"); };
        h.FollowTeamMember = [this](Team& t, ObjGUID member) {
            EXPECT_EQ(&t, team);
            calls.push_back("follow " + std::to_string(member.value));
        };
        // The two flags print as 0 or 1: "auto combat 0 0 1 1" means type 0, id 0, event true and
        // setPos true.
        h.StartAutoCombat = [this](uint32_t type, uint32_t id, bool event, bool setPos) {
            calls.push_back("auto combat " + std::to_string(type) + " " + std::to_string(id) + " " +
                            std::to_string(event) + " " + std::to_string(setPos));
        };
        h.LeaderGuid = [](const Team&) { return kLeader; };
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            calls.push_back("event " + std::to_string(static_cast<int>(e.Type)) + " uid " + std::to_string(e.UID));
        });
        hero().SetGuid(kHero);
    }
    // The controller pointer refers to an int inside this fixture, while the Hero singleton is
    // reached through a static call, so it is detached before that int goes away.
    ~HeroAutoWay() override { hero().Controller(nullptr); }
    static Hero& hero() { return Hero::Instance(); }
    // Events wait in the bus until Update, so direct hook calls come first in the result and
    // events after them, even if the hero raised an event earlier. The swap leaves the journal
    // empty for the next step.
    Journal Delivered() {
        bus.Update();
        Journal out;
        out.swap(calls);
        return out;
    }
};

} // namespace

// Any one of an npc id, a radius or a target instance is enough to need the check, provided that
// an action is pending.
TEST_F(HeroAutoWay, TheAutoWayCheckLooksAtTheNpcTheRadiusAndTheTargetInstance) {
    struct Case {
        const char* what;
        bool pendingAction;
        uint64_t npc;
        float radius;
        uint64_t instance;
        bool need;
    };
    // The first row fills all three fields and still expects false, because without an action they
    // don't count. The radius rows place the limit: 0.0002 counts as a radius, while exactly
    // 0.0001 does not.
    for (const Case& c : {Case{"no action", false, 7, 1, 1, false}, Case{"an npc", true, 7, 0, 0, true},
                          Case{"a radius", true, 0, 0.0002f, 0, true}, Case{"the radius limit", true, 0, 0.0001f, 0, false},
                          Case{"a target instance", true, 0, 0, 3, true}, Case{"nothing", true, 0, 0, 0, false}}) {
        hasPending = c.pendingAction;
        // A new action each round keeps a field of the previous row from deciding this one.
        pending = MoveToAction();
        pending.NpcId = c.npc;
        pending.destRadius = c.radius;
        pending.AutoTargetInstanceID = InstGUID(c.instance);
        EXPECT_EQ(hero().IsNeedAutoWayCheck(), c.need) << c.what;
    }
    hero().CleanAutoWayInfo();
    // The exact match also shows that none of the checks in the loop reached a recording hook.
    EXPECT_EQ(calls, Journal{"clear action"});
}

TEST_F(HeroAutoWay, AutoWayRunsNeedTheMovementComponent) {
    plaf::GameObject* npcObject = plaf::GameObject::Create("CreatureController7");
    npcObject->GetTransform().SetLocalPosition({3, 0, 4});
    auto* npc = npcObject->AddComponent<LocatableController>();
    npc->Guid = ObjGUID::MakeGuid(1, 9, 7);

    // Without a controller or its movement component nothing runs and the action stays.
    pending.NpcId = 99;
    // At this point the hero has no controller. Further down it has one but the Movement hook
    // returns null; both stages must refuse in the same way.
    EXPECT_FALSE(hero().DoAutoWay());
    EXPECT_FALSE(hero().DoAutoWayToNpc(*npc));
    hero().Controller(controller);
    hasMovement = false;
    EXPECT_FALSE(hero().DoAutoWay());
    EXPECT_FALSE(hero().DoAutoWayToNpc(*npc));
    // DoAutoWayToNpc would replace the npc id, so the surviving 99 shows that it gives up before
    // it writes to the action.
    EXPECT_EQ(pending.NpcId, 99u);
    EXPECT_TRUE(calls.empty());

    hasMovement = true;
    EXPECT_TRUE(hero().DoAutoWay());
    EXPECT_EQ(calls, Journal{"find way"});

    // The run to the creature cleans the action first.
    calls.clear();
    // Leftovers of an earlier action, set so that the reset can be seen: a run to a creature must
    // not inherit the teleport flag or the target instance.
    pending.useSpellTeleprot = true;
    pending.AutoTargetInstanceID = InstGUID(5);
    EXPECT_TRUE(hero().DoAutoWayToNpc(*npc));
    // No "clear action" appears here, so the old values are reset on the taken action itself and
    // not through the ClearMoveToAction hook.
    EXPECT_EQ(calls, (Journal{"ring off", "find way"}));
    EXPECT_EQ(pending.NpcId, npc->Guid.value);
    EXPECT_EQ(pending.destRadius, 1.0f);
    // The destination is the creature's own position, (3, 0, 4), copied from its transform, with a
    // fixed arrival radius of 1.
    EXPECT_EQ(pending.destPosition.x, 3.0f);
    EXPECT_EQ(pending.destPosition.z, 4.0f);
    EXPECT_EQ(pending.MoveType, MoveToAction::MoveToType::MOVE_TO_LOCATABLE);
    EXPECT_FALSE(pending.useSpellTeleprot);
    EXPECT_TRUE(pending.AutoTargetInstanceID.IsNull());
}

// The setters keep the flags even without a team; the getters hide them until a team is there.
// That is why both turn true as soon as m_Team is assigned, with no further setter call.
TEST_F(HeroAutoWay, FollowFlagsNeedATeamAndTheLeaderNeverFollowsItself) {
    bool leader = false;
    // The hook reads the local by reference, so changing leader later in the test changes the
    // answer without installing it again.
    HeroAutoWayHooks::Get().IsTeamLeader = [&](const Team&) { return leader; };
    hero().IsFollowLeader(true);
    hero().IsFollowLeader(true);  // the same value: no second event
    hero().IsFollowTeamMember(true);
    EXPECT_FALSE(hero().IsFollowLeader()) << "no team";
    EXPECT_FALSE(hero().IsFollowTeamMember()) << "no team";
    hero().m_Team = team;
    EXPECT_TRUE(hero().IsFollowLeader());
    EXPECT_TRUE(hero().IsFollowTeamMember());
    leader = true;
    EXPECT_FALSE(hero().IsFollowLeader());
    hero().IsFollowLeader(false);
    // The journal is drained only here, so it covers all four setter calls: two events of type 314
    // in total, each with the hero's own guid as uid.
    EXPECT_EQ(Delivered(), (Journal{"event 314 uid " + std::to_string(kHero.value),
                                    "event 314 uid " + std::to_string(kHero.value)}));
}

// Where the hero and the leader stand decides the reaction. With both in the instance the order is
// taken from the packet and acted on, ending in event 139; with both outside it stays unread and
// event 150 is raised; with only the leader inside nothing happens.
TEST_F(HeroAutoWay, TheLeadersFollowOrderInAndOutOfTheSpecialInstance) {
    struct Case {
        const char* what;
        bool hasTeam, heroInInstance, leaderInInstance, isLeader, alreadyFollowing;
        bool follow;
        Journal expected;
        // Whether the handler takes the follow value out of the packet. The team leader inside the
        // instance does take it but does nothing with it.
        bool boolRead;
    };
    const std::string leaderId = std::to_string(kLeader.value);
    // An order to follow while already following skips the follow and auto combat calls but still
    // raises event 139. Outside the instance, being the leader makes no difference: event 150
    // comes either way.
    const Case cases[] = {
        {"no team", false, true, false, false, false, true, {}, false},
        {"in the instance, on", true, true, true, false, false, true,
         {"follow " + leaderId, "auto combat 0 0 1 1", "event 139 uid 0"}, true},
        {"in the instance, on, already following", true, true, true, false, true, true, {"event 139 uid 0"}, true},
        {"in the instance, off", true, true, true, false, false, false, {"end follow member", "event 139 uid 0"}, true},
        {"in the instance as its leader", true, true, true, true, false, true, {}, true},
        {"outside, the leader inside", true, false, true, false, false, true, {}, false},
        {"outside, the leader outside", true, false, false, false, false, true, {"event 150 uid 0"}, false},
        {"outside as its leader", true, false, false, true, false, true, {"event 150 uid 0"}, false},
    };
    hero().Controller(controller);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroAutoWayHooks& h = HeroAutoWayHooks::Get();
        h.IsTeamLeader = [&](const Team&) { return c.isLeader; };
        // Answers separately for the hero and the leader, and false for any other guid, so a row
        // can put one inside and the other outside.
        h.IsTeamMemberInInstance = [&](const Team&, ObjGUID member) {
            return member == kHero ? c.heroInInstance : member == kLeader && c.leaderInInstance;
        };
        hero().m_Team = c.hasTeam ? team : nullptr;
        // Set on the field in each round so that no row depends on the following state left by the
        // row before it.
        hero().m_isFollowTeamMember = c.alreadyFollowing;
        NetBuffer order;
        order.Write(c.follow);
        // A marker behind the order, which shows how far the handler has read. In the row with
        // follow false the packet holds false, true; getting true from the next read means that
        // the order itself was consumed.
        order.Write(true);
        hero().HandleBeInviteFollow(order);
        EXPECT_EQ(Delivered(), c.expected);
        bool first = false, second = false;
        order.Read(first);
        if (c.boolRead) EXPECT_TRUE(first) << "the next value is the one after the order";
        else {
            EXPECT_EQ(first, c.follow) << "the order is not read";
            order.Read(second);
        }
    }
    // None of the rows may log a short read, including those that leave the order in the packet.
    EXPECT_FALSE(log.Contains("cut"));

    // A cut order in the instance is an error and changes nothing.
    HeroAutoWayHooks::Get().IsTeamMemberInInstance = [](const Team&, ObjGUID) { return true; };
    HeroAutoWayHooks::Get().IsTeamLeader = nullptr;
    hero().m_Team = team;
    hero().m_isFollowTeamMember = false;
    // An empty buffer has no follow value to read. With a complete order this same state would at
    // least raise event 139, so the empty journal shows that the handler stops at the failed read.
    NetBuffer cut;
    hero().HandleBeInviteFollow(cut);
    EXPECT_TRUE(Delivered().empty());
    EXPECT_TRUE(log.Contains("team follow: the follow order is cut"));
}

// Of three calls only the middle one creates a team: the first is stopped by the map and the last
// by the team that already exists.
TEST(HeroTeamCreation, TheCreateRequestGoesOnceAndTheLocalTeamIsMade) {
    herotest::FreshHero fresh;
    nettest::ScriptedPeer peer(nettest::ReadPeerScript("hero_team.json"));
    nettest::Client client;
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; })) << peer.Output();

    int prompts = 0, made = 0, teamStand = 0;
    bool allowed = false;
    PromptPort::Get().PopPromptBubblingBox = [&](const std::string&, bool) { ++prompts; };
    HeroQuestHooks& h = HeroQuestHooks::Get();
    // Reads allowed by reference, so the same hook first refuses and later permits the creation.
    h.MapAllowsTeam = [&] { return allowed; };
    h.MakeTeam = [&](uint32_t, const std::string&) {
        ++made;
        return herotest::OpaquePtr<Team>(&teamStand);
    };
    Hero& hero = Hero::Instance();
    EXPECT_FALSE(hero.CreateMyTeam("boss", 6)) << "the map forbids teams";
    // The refusal shows one prompt and leaves m_Team null, so the next call starts from a clean
    // state.
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(hero.m_Team, nullptr);
    allowed = true;
    EXPECT_TRUE(hero.CreateMyTeam("boss", 6));
    EXPECT_FALSE(hero.CreateMyTeam("boss", 6)) << "a team exists";
    // MakeTeam ran for the successful call only; the refused calls must not build a team that
    // nobody holds.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(hero.m_Team, herotest::OpaquePtr<Team>(&teamStand));
    client.session->SendReceiveNpcBuff(kLeader);  // the marker after the one request

    ASSERT_TRUE(client.PumpUntil([&] { return client.session->PendingRequestCount() == 0; }));
    // The condition is never true, so this pumps until the 0.2 timeout runs out and its result is
    // ignored. It leaves time for traffic that is still under way before the session is shut down.
    client.PumpUntil([] { return false; }, 0.2);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    // The prompt handler captures a local counter by reference, and the port outlives this test,
    // so the handler has to be removed before the function returns.
    PromptPort::Get().Clear();
}
