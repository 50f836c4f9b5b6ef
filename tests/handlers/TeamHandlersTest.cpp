// The team handlers: invitations answered by the character's settings and the team's messages
// played by the scripted game server on 127.0.0.1 (the record, member updates, leaving with and
// without a remover, the leader change), and the direct calls for what a message leaves unread
// without a team or outside the leader's seat, the follow call in a special instance, the
// member sync and a teammate's teleport effects; the hero's team rule and the member plates on
// the team a message made.
#include <gtest/gtest.h>

#include <optional>

#include "control/AutoCombatFills.h"
#include "control/AutoWayFills.h"
#include "data/ServerDataCache.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/TeamInviteInfo.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/PlayerSetting.h"
#include "handlers/TeamSocialFixture.h"
#include "world/Player.h"
#include "world/UnitIconHooks.h"

namespace teamhandlerstest {

namespace {

using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// Team messages reach the hero's team model by two routes. The scripted sessions send them over a
// socket from a peer and pump the client until a prompt or event shows they arrived; RunFields
// plays one message straight through the handler table and returns the bytes left unread. Both
// routes end in the same shared state: the team lent to Hero::Instance().m_Team, and the fixture's
// prompts and seen lists, which grow through a test and so are cleared before a step that counts
// them. MakeTeam builds its team through SMSG_TEAM_INFO, so the tests that call it lean on that
// handler too.
class TeamHandlersTest : public socialtest::TeamSocialTest {
protected:
    // The team-info records built below list Lea and the hero but not Bob, so Bob serves wherever
    // a message must name somebody outside the team.
    static constexpr ObjGUID kLea = ObjGUID::MakeGuid(1, 10, 2);
    static constexpr ObjGUID kBob = ObjGUID::MakeGuid(1, 10, 3);

    // One member record of the team-info message.
    static json Member(ObjGUID guid, const std::string& name, uint64_t instance = 0, double hp = 1.0) {
        // The order and widths are those the handler reads, so a field added or dropped shifts
        // what follows it. Level is the fourth field, health the fifth and the instance the sixth;
        // the closing u32 is a transfer count, and at zero no entries follow it.
        return json::array({F("u64", guid.value), F("string", name), F("u8", 1), F("u32", 30), F("f64", hp),
                            F("u64", instance), F("f64", 0.5), F("string", ""), F("u32", 0), F("u8", 0), F("bool", true),
                            F("f32", 1.0), F("f32", 2.0), F("f32", 3.0), F("f32", 0.0), F("u32", 0)});
    }
    // The team-info body: team 5 led by `leader` with Lea and the hero.
    static json TeamInfo(ObjGUID leader, uint64_t heroInstance = 0) {
        // The u16 is the number of member records that follow and has to match the two joined
        // below. Lea comes first in the record with 0.8 health and the hero second with 0.3, so a
        // list sorted by ascending health differs from the record's order.
        json fields = json::array({F("u32", 5), F("u64", leader.value), F("u16", 2)});
        return Join(Join(fields, Member(kLea, "Lea", 0, 0.8)), Member(kHero, "Me", heroInstance, 0.3));
    }
    // The record posts events of its own, so a test that checks `seen` afterwards clears it after
    // this call. A failed assertion here returns from the helper alone; the test that called it
    // goes on.
    void MakeTeam(ObjGUID leader, uint64_t heroInstance = 0) {
        RunFields(Op::SMSG_TEAM_INFO, TeamInfo(leader, heroInstance));
        ASSERT_NE(Hero::Instance().m_Team, nullptr);
    }
    // Dereferences the lent team without a check, so it may be called only once a team has been
    // made or asserted.
    static Team& HeroTeam() { return *Hero::Instance().m_Team; }
};

// The first case has both settings on and still expects an acceptance, which fixes the precedence:
// auto-accept is looked at before hiding. Hiding alone sends a refusal, and with both off nothing
// is sent and the player is asked.
TEST_F(TeamHandlersTest, InvitationsAreAnsweredByTheSettingsAutoAcceptFirst) {
    struct Case {
        bool autoAccept, hide;
        std::optional<bool> answer;  // none: offered to the player (147)
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{false, false, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << "auto " << c.autoAccept << ", hide " << c.hide);
        const auto setting = GameSetting::Instance().m_PlayerSetting();
        ASSERT_TRUE(setting);
        setting->m_bAutoAcceptTeam_save = c.autoAccept;
        setting->m_bHideTeamInvite_save = c.hide;
        // An answer is a u32 team id and a bool, hence 4 + 1 = 5 payload bytes. In the offered
        // case the peer expects the chat line sent further down instead; this step has no "ignore"
        // key, so an unwanted 203 arriving first would not be let by.
        json answer = c.answer ? json{{"step", "expect"}, {"opcode", 203}, {"layout", Layout({{"team", "u32"}, {"accept", "bool"}})},
                                      {"checks", {{"team", 7}, {"accept", *c.answer}, {"payload_len", 5}}}}
                               : json{{"step", "expect"}, {"opcode", 55}};
        // The closing 228 is a marker. A leader change prompts even without a team, so its prompt
        // tells the client side that the invitation before it has been handled and, where one is
        // due, that the peer has accepted the answer.
        json script = {{"steps",
                        {{{"step", "expect"}, {"opcode", 9}},
                         Send(202, json::array({F("u32", 7), F("u64", kLea.value), F("string", "Lea")})), answer,
                         Send(228, json::array({F("u64", 0), F("string", "Marker")})), {{"step", "wait_close"}}}}};
        // All three rounds share one fixture; entries left from the round before would satisfy the
        // waits below at once.
        prompts.clear();
        seen.clear();
        ScriptSession session(*this, script);
        nettest::ScriptedPeer& peer = session.peer;
        nettest::Client& client = session.client;
        ASSERT_TRUE(client.PumpUntil([] { return ServerDataCache::Instance()._teamInviteInfo != nullptr; })) << peer.Output();
        const TeamInviteInfo& invite = *ServerDataCache::Instance()._teamInviteInfo;
        EXPECT_EQ(invite.teamID, 7u);
        EXPECT_EQ(invite.playerGuid, kLea);
        EXPECT_EQ(invite.playerName, "Lea");
        if (!c.answer) {
            ASSERT_TRUE(client.PumpUntil([this] { return Count(MPETypes::TEAM_INVITATION) == 1; }));
            // The peer is waiting for opcode 55 and sends the marker only after it. This chat line
            // is therefore what moves the script on, and it goes out after the invitation event
            // has been seen.
            client.session->SendChatMsg(ChatDef::ChannelType::tWorld, ObjGUID::ObjGUID_NULL, "marker");
        } else {
            EXPECT_EQ(Count(MPETypes::TEAM_INVITATION), 0u);
        }
        ASSERT_TRUE(client.PumpUntil([this] { return !prompts.empty(); })) << peer.Output();
        // The script ends in wait_close, so the connection has to be closed before Finish can find
        // the script played to its end.
        client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
        // The cache outlives the round. With the old invitation still in it, the next round's
        // first wait would end before its own message had arrived.
        ServerDataCache::Instance()._teamInviteInfo.reset();
    }
}

TEST_F(TeamHandlersTest, TheServersTeamMessagesReachTheModelWithPromptsAndEvents) {
    const json steps = {
        {{"step", "expect"}, {"opcode", 9}},
        // Without a team: a refusal shows nothing, a leader change still prompts and posts.
        Send(204, json::array({F("u64", kBob.value), F("string", "Bob"), F("bool", false)})),
        Send(228, json::array({F("u64", kBob.value), F("string", "Cy")})),
        // Each group waits until the test has checked the one before, however slow the client:
        // an event of a type alone is posted once a frame, so 226 and 227, and the two 225, must
        // come in frames of their own.
        nettest::AwaitGoAhead(1, 10),
        Send(221, TeamInfo(kLea)),
        nettest::AwaitGoAhead(2, 10),
        Send(204, json::array({F("u64", kBob.value), F("string", "Bob"), F("bool", true)})),
        Send(204, json::array({F("u64", kBob.value), F("string", "Bob"), F("bool", false)})),
        Send(223, json::array({F("u32", 3), F("string", "the boss")})),
        Send(226, json::array({F("u64", kBob.value), F("string", "Bob")})),
        nettest::AwaitGoAhead(3, 10),
        Send(227, json::array({F("u64", kLea.value), F("string", "Lea")})),
        nettest::AwaitGoAhead(4, 10),
        Send(225, json::array({F("u64", kLea.value), F("string", "Lea"), F("u64", kHero.value), F("string", "Me")})),
        nettest::AwaitGoAhead(5, 10),
        Send(225, json::array({F("u64", kHero.value), F("string", "Me")})),
        {{"step", "wait_close"}}};
    ScriptSession session(*this, json{{"steps", steps}});
    nettest::ScriptedPeer& peer = session.peer;
    nettest::Client& client = session.client;

    // The refusal was sent before the leader change, so once this event is in, both have been
    // handled. The single prompt checked next then proves that the refusal showed nothing.
    ASSERT_TRUE(client.PumpUntil([this] { return Count(MPETypes::TEAM_CHANGE_LEADER) == 1; })) << peer.Output();
    EXPECT_EQ(prompts, std::vector<std::string>{"Cy leads now"});
    ASSERT_TRUE(nettest::SendGoAhead(*client.session, 1));
    ASSERT_TRUE(client.PumpUntil([this] { return Count(MPETypes::TEAM_INFO_REFRISH) == 1; })) << peer.Output();
    ASSERT_NE(Hero::Instance().m_Team, nullptr);
    EXPECT_EQ(HeroTeam().m_teamID, 5u);
    EXPECT_EQ(HeroTeam().m_newMembers.size(), 2u);
    EXPECT_TRUE(HeroTeam().FindMember(kLea)->isLeader);
    ASSERT_EQ(HeroTeam().m_SortHpMembers.size(), 2u);
    EXPECT_EQ(HeroTeam().m_SortHpMembers[0]->objGUID, kHero) << "ascending health";
    // Seen drops the other kinds of event, so this compares number and order: one record posts
    // each of the three once, in this sequence.
    EXPECT_EQ(Seen({MPETypes::TEAM_UPDATE, MPETypes::TEAM_LIST_UPDATE, MPETypes::TEAM_INFO_REFRISH}),
              (std::vector<MPETypes>{MPETypes::TEAM_UPDATE, MPETypes::TEAM_LIST_UPDATE, MPETypes::TEAM_INFO_REFRISH}));
    ASSERT_TRUE(nettest::SendGoAhead(*client.session, 2));

    // The first list update came from the team record; the second comes from 226, the last message
    // of its group. Waiting for it also ensures that the two answers and the goal text sent before
    // it have been handled.
    ASSERT_TRUE(client.PumpUntil([this] { return Count(MPETypes::TEAM_LIST_UPDATE) == 2; })) << peer.Output();
    EXPECT_EQ(HeroTeam().m_GoalDes, "the boss");
    EXPECT_EQ(HeroTeam().FindMember(kBob), nullptr) << "140 even for a member not in the record";
    ASSERT_TRUE(nettest::SendGoAhead(*client.session, 3));
    ASSERT_TRUE(client.PumpUntil([this] { return Count(MPETypes::TEAM_LIST_UPDATE) == 3; })) << peer.Output();
    EXPECT_FALSE(HeroTeam().FindMember(kLea)->isOnline);
    ASSERT_TRUE(nettest::SendGoAhead(*client.session, 4));
    // The three are "Cy leads now", "Bob refused" and the removal of Lea. The accepted answer for
    // Bob added none, otherwise this count would be reached a message too early.
    ASSERT_TRUE(client.PumpUntil([this] { return prompts.size() == 3; })) << peer.Output();
    ASSERT_TRUE(nettest::SendGoAhead(*client.session, 5));

    ASSERT_TRUE(client.PumpUntil([this] { return Count(MPETypes::TEAM_SELF_LEAVE) == 1; })) << peer.Output();
    // This pump ends at the third update or after 2 seconds, whichever comes first. Its result is
    // not asserted; the comparison of the last two events below decides.
    client.PumpUntil([this] { return Count(MPETypes::TEAM_UPDATE) == 3; }, 2.0);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Cy leads now", "Bob refused", "Lea was removed by Me", "you left"}));
    EXPECT_EQ(Hero::Instance().m_Team, nullptr);
    // Only the end of the list is compared, since the team record posted an update of its own
    // earlier. The order matters: the hero's own leaving is announced before the general update.
    const auto tail = Seen({MPETypes::TEAM_SELF_LEAVE, MPETypes::TEAM_UPDATE});
    EXPECT_EQ(std::vector<MPETypes>(tail.end() - 2, tail.end()),
              (std::vector<MPETypes>{MPETypes::TEAM_SELF_LEAVE, MPETypes::TEAM_UPDATE}));
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(TeamHandlersTest, MessagesForATeamOrItsLeaderReadOnlyWhatTheirCaseNeeds) {
    struct Case {
        const char* name;
        Op opcode;
        json fields;
        std::optional<ObjGUID> leader;  // none: no team
        // True when the handler reads the body to its end, false when it returns before reading a
        // byte of it.
        bool readAll;
        std::vector<std::string> prompts;
    };
    const json follow = json::array({F("bool", true)});
    const json answer = json::array({F("string", "Lea"), F("bool", true)});
    const json goal = json::array({F("u32", 3), F("string", "the boss")});
    // The same answer body is run without a team, for a plain member and for the leader; the
    // leader's seat alone gets it read and shown. The expected line is put together from the name
    // and two texts of the fixture: "Lea", then 6281 " agreed" for the true flag, then 6283 " to
    // follow".
    const std::vector<Case> cases = {
        {"218 without a team", Op::SMSG_TEAM_INVITEFOLLOW, follow, std::nullopt, false, {}},
        {"220 without a team", Op::SMSG_TEAM_INVITEFOLLOW_RESP, answer, std::nullopt, false, {}},
        {"220 for a member", Op::SMSG_TEAM_INVITEFOLLOW_RESP, answer, kLea, false, {}},
        {"220 for the leader", Op::SMSG_TEAM_INVITEFOLLOW_RESP, answer, kHero, true, {"Lea agreed to follow"}},
        {"223 without a team", Op::SMSG_TEAM_INFO_MODIFY, goal, std::nullopt, true, {}},
        {"878", Op::SMSG_TEAM_FOLLOWED_TELEPORT_INFO, json::array({F("u32", 4)}), std::nullopt, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.clear();
        seen.clear();
        // The team is shared through the hero, so one made for an earlier case has to go before a
        // case that expects none.
        if (TeamHandler* model = TeamHandler::Instance()) model->DropTeam();
        if (c.leader) MakeTeam(*c.leader);
        // Making the team posted events; they are dropped here so that the check for silence below
        // covers the case's own message alone.
        seen.clear();
        const int left = RunFields(c.opcode, c.fields);
        // An unread body leaves its full size: the follow call is one bool, so 1 byte remains
        // without a team. A body that is read leaves 0, as with the u32 of 878.
        EXPECT_EQ(left, c.readAll ? 0 : Size(c.fields));
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_TRUE(seen.empty());
    }
}

TEST_F(TeamHandlersTest, AFollowCallInASpecialInstanceFollowsTheLeaderAndStartsAutoCombat) {
    const HeroController* hero = SpawnHero();
    ASSERT_NE(hero, nullptr);
    plaf::HookFills control;  // the control module's follow and auto-combat fills
    AutoWayFills::Install(control);
    AutoCombatFills::Install(control);
    // The instance goes into the hero's own member record, not Lea's. The team made again further
    // down differs from this one in that field alone, which is 0 there, and the same message then
    // takes the other path.
    MakeTeam(kLea, InstGUID::MakeInstGuid(20, 8, 1).value);
    seen.clear();
    EXPECT_EQ(RunFields(Op::SMSG_TEAM_INVITEFOLLOW, json::array({F("bool", true)})), 0);
    EXPECT_EQ(HeroTeam().m_FollowMemberGuid, kLea);
    EXPECT_TRUE(Hero::Instance().IsFollowTeamMember());
    EXPECT_TRUE(GameState::Instance().IsAutoCombat());
    EXPECT_EQ(Count(MPETypes::TEAM_UPDATE), 1u);
    // Auto-combat is switched off here so that the check after the second call can tell whether
    // that call started it again.
    GameState::Instance().StopAutoCombat();

    // Outside a special instance the call is offered (150) and not read.
    MakeTeam(kLea);
    seen.clear();
    EXPECT_EQ(RunFields(Op::SMSG_TEAM_INVITEFOLLOW, json::array({F("bool", true)})), 1);
    // Both kinds are asked for and one comes back, so this also proves that no team update was
    // posted: an offered call leaves the team unchanged.
    EXPECT_EQ(Seen({MPETypes::TEAM_INVITEFOLLOW, MPETypes::TEAM_UPDATE}), std::vector<MPETypes>{MPETypes::TEAM_INVITEFOLLOW});
    EXPECT_FALSE(GameState::Instance().IsAutoCombat());
    control.ClearAll();
}

TEST_F(TeamHandlersTest, AMemberSyncUpdatesAListedMemberAndReadsOnlyTheIdOtherwise) {
    MakeTeam(kLea);
    // What follows the member's guid in a sync: level, health, instance, another f64, position,
    // one f32, the effect text and the direction. The values differ from those in the team record,
    // so each field checked below shows that it was really taken over.
    const json sync = json::array({F("u32", 41), F("f64", 0.1), F("u64", 99), F("f64", 0.2), F("f32", 4.0), F("f32", 5.0),
                                   F("f32", 6.0), F("f32", 0.0), F("string", "1,2,3,0;"), F("f32", 0.0), F("f32", 0.0),
                                   F("f32", 1.0)});
    seen.clear();
    // Bob is not listed, so reading stops after his 8-byte guid and the rest of the body is what
    // remains.
    EXPECT_EQ(RunFields(Op::SMSG_TEAM_SYNC_INFO, Join(json::array({F("u64", kBob.value)}), sync)), Size(sync));
    EXPECT_TRUE(seen.empty());

    EXPECT_EQ(RunFields(Op::SMSG_TEAM_SYNC_INFO, Join(json::array({F("u64", kLea.value)}), sync)), 0);
    const auto lea = HeroTeam().FindMember(kLea);
    EXPECT_EQ(lea->level, 41u);
    EXPECT_EQ(lea->instGUID.value, 99u);
    EXPECT_EQ(lea->lastPos, (plaf::Vector3{4, 5, 6}));
    EXPECT_EQ(lea->m_MemberDir, (plaf::Vector3{0, 0, 1}));
    EXPECT_EQ(lea->allEffectItems, "1,2,3,0;");
    // Lea's health drops from 0.8 to 0.1, below the hero's 0.3. The hero stood first until now, so
    // the sync must sort the list again and not just change the member.
    EXPECT_EQ(HeroTeam().m_SortHpMembers.front()->objGUID, kLea) << "re-sorted by health";
    EXPECT_EQ(Count(MPETypes::TEAM_UPDATE), 1u);
}

TEST_F(TeamHandlersTest, TheHerosTeamRuleAndTheMemberPlatesReadTheListedMembers) {
    // These players carry nothing but a guid, so the rule can go by nothing else when it matches
    // them against the listed members.
    Player lea, bob;
    lea.SetGuid(kLea);
    bob.SetGuid(kBob);
    EXPECT_FALSE(Hero::Instance().IsTeamMember(lea)) << "no team";
    MakeTeam(kLea);
    EXPECT_TRUE(Hero::Instance().IsTeamMember(lea));
    EXPECT_FALSE(Hero::Instance().IsTeamMember(bob));
    const auto& hpPerc = UnitIconHooks::Get().TeamMemberHpPerc;
    EXPECT_EQ(hpPerc(HeroTeam(), kLea), std::optional<double>(0.8));
    // A player who is not listed yields no value at all, which a caller can tell apart from a
    // listed member at zero health.
    EXPECT_EQ(hpPerc(HeroTeam(), kBob), std::nullopt);
}

TEST_F(TeamHandlersTest, ACutRecordOrSyncLeavesTheTeamAsItWas) {
    // The cut record names the hero as leader while the whole one made below names Lea. If any
    // part of the cut record were applied to the existing team, the leader check would show it.
    json cut = TeamInfo(kHero);
    cut.erase(cut.size() - 1);  // the last member's transfer count is missing
    EXPECT_THROW(RunFields(Op::SMSG_TEAM_INFO, cut), NetBufferOutOfRange);
    EXPECT_EQ(Hero::Instance().m_Team, nullptr) << "no team is lent before its record is whole";

    MakeTeam(kLea);
    EXPECT_THROW(RunFields(Op::SMSG_TEAM_INFO, cut), NetBufferOutOfRange);
    EXPECT_EQ(HeroTeam().m_leaderGuid, kLea);
    EXPECT_EQ(HeroTeam().m_newMembers.size(), 2u);

    // Level and health are complete in this body and the cut comes after them. Both must still
    // keep their old values, 30 and 0.8, so a handler has to read the whole sync before it writes
    // to the member.
    EXPECT_THROW(RunFields(Op::SMSG_TEAM_SYNC_INFO, json::array({F("u64", kLea.value), F("u32", 41), F("f64", 0.1)})),
                 NetBufferOutOfRange);
    EXPECT_EQ(HeroTeam().FindMember(kLea)->level, 30u);
    EXPECT_DOUBLE_EQ(HeroTeam().FindMember(kLea)->hpPerc, 0.8);
}

TEST_F(TeamHandlersTest, ALeaderChangeMovesTheMarkOnlyFromAListedLeader) {
    MakeTeam(ObjGUID::MakeGuid(1, 10, 9));  // a leader the record does not list
    RunFields(Op::SMSG_TEAM_LEADER_CHANGE, json::array({F("u64", kLea.value), F("string", "Lea")}));
    // With the old leader missing from the list, neither the team's leader guid nor the new
    // leader's mark changes. The prompt and the event still come, which is why both are counted
    // twice at the end.
    EXPECT_EQ(HeroTeam().m_leaderGuid, ObjGUID::MakeGuid(1, 10, 9));
    EXPECT_FALSE(HeroTeam().FindMember(kLea)->isLeader);

    MakeTeam(kLea);
    RunFields(Op::SMSG_TEAM_LEADER_CHANGE, json::array({F("u64", kHero.value), F("string", "Me")}));
    EXPECT_EQ(HeroTeam().m_leaderGuid, kHero);
    EXPECT_FALSE(HeroTeam().FindMember(kLea)->isLeader);
    EXPECT_TRUE(HeroTeam().FindMember(kHero)->isLeader);
    EXPECT_TRUE(HeroTeam().IsTeamLeader());
    EXPECT_EQ(prompts, (std::vector<std::string>{"Lea leads now", "Me leads now"}));
    EXPECT_EQ(Count(MPETypes::TEAM_CHANGE_LEADER), 2u);

    RunFields(Op::SMSG_TEAM_DISBAND, json::array());
    EXPECT_EQ(Hero::Instance().m_Team, nullptr);
}

TEST_F(TeamHandlersTest, JoinsAndAnswersPromptAndAJoinRequestIsKept) {
    // The hero's own joining shows no prompt, and neither does the refused application. Of these
    // four messages Bob's joining and the accepted application are the ones that speak.
    RunFields(Op::SMSG_TEAM_MEMBER_ADD, json::array({F("u64", kHero.value), F("string", "Me")}));
    RunFields(Op::SMSG_TEAM_MEMBER_ADD, json::array({F("u64", kBob.value), F("string", "Bob")}));
    RunFields(Op::SMSG_TEAM_APPLY_RESP, json::array({F("u64", 0), F("string", "Lea"), F("bool", false)}));
    RunFields(Op::SMSG_TEAM_APPLY_RESP, json::array({F("u64", 0), F("string", "Lea"), F("bool", true)}));
    EXPECT_EQ(prompts, (std::vector<std::string>{"Bob joined", "joined Lea"}));
    EXPECT_EQ(Count(MPETypes::TEAM_UPDATE), 2u);

    EXPECT_EQ(RunFields(Op::SMSG_TEAM_APPLY, json::array({F("u64", kBob.value), F("string", "Bob"), F("u8", 2), F("u8", 1),
                                                          F("u32", 33), F("u32", 1)})),
              0);
    // Requests are kept under the applicant's guid in a cache shared by the whole process, which
    // is why the test empties it once it has looked.
    const auto& requests = ServerDataCache::Instance()._teamRequestJoinInfoDic;
    ASSERT_EQ(requests.count(kBob), 1u);
    EXPECT_EQ(requests.at(kBob).name, "Bob");
    EXPECT_EQ(requests.at(kBob).level, 33u);
    EXPECT_EQ(Count(MPETypes::TEAM_JOIN_REQUEST_UPDATE), 1u);
    ServerDataCache::Instance()._teamRequestJoinInfoDic.clear();

    RunFields(Op::SMSG_TELEPORTTEAMMATE_INFO, json::array({F("f32", 1.0), F("f32", 2.0), F("f32", 3.0)}));
    std::vector<std::string> effects;
    // Every live effect is collected, so the comparison of names also fails on an extra one. Both
    // must stand at the position from the message, unrotated.
    for (const EffectProxy* effect : effecttest::LiveEffects()) {
        EXPECT_EQ(effect->GetTransform().Position(), (plaf::Vector3{1, 2, 3}));
        EXPECT_EQ(effect->GetTransform().Rotation(), plaf::Quaternion{});
        effects.push_back(effect->effectName);
    }
    EXPECT_EQ(effects, (std::vector<std::string>{"sfx_fs04_1", "sfx_fs04_2"}));
}

} // namespace

} // namespace teamhandlerstest
