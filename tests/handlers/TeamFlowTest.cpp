// The team model's derived values and records, the join flow (applications, automatic and
// stored join requests, disbanding, teleporting, the open-team list) and following and
// convening, against the scripted game server on 127.0.0.1 where a request goes out.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "data/ObjectDef.h"
#include "data/ServerDataCache.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/TeamHooks.h"
#include "features/guild/team/TeamRecords.h"
#include "features/guild/team/stTeamListInfo.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/Clock.h"
#include "platform/HookSlot.h"
#include "world/Hero.h"

namespace teamflowtest {

namespace {

using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// Drives the team model and its handler by two routes and checks the state, prompts, events and
// hook calls that result. RunFields feeds in a server message built by the fixture's helpers, and
// works in tests that open no session; a ScriptSession lists the requests the peer must receive,
// in order. Both routes act on the shared Hero and ServerDataCache, so a test clears what it has
// gathered or seeded before a check that depends on it. Session tests connect first, send their
// requests, and close with Finish.
constexpr ObjGUID kAnn = ObjGUID::MakeGuid(1, 10, 2);
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kCid = ObjGUID::MakeGuid(1, 10, 4);

class TeamFlowTest : public socialtest::TeamSocialTest {
protected:
    // Extends the base texts instead of replacing them; the added row is the prompt for following
    // an offline member.
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = TeamSocialTest::Texts();
        texts[1963] = "member offline";
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base fills the tables first and the prompt rows are appended. Every row carries the
        // same text in its three language columns, so the expected prompts don't depend on which
        // of them is read.
        TeamSocialTest::AddTables(layouts, tables, texts);
        for (const auto& [id, text] : std::vector<std::pair<uint64_t, const char*>>{
                 {400000616, "already in a team"}, {400200212, "too many applications"},
                 {400001143, "cannot hand over"}, {400000280, "your own request"}, {400000617, "already a member"},
                 {400000357, "only the leader accepts"}})
            texts.push_back({{"stringID", id}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}});
    }

    // One member of the team-info message.
    static json Member(ObjGUID guid, const std::string& name, double hp = 1.0, bool online = true, uint64_t instance = 0) {
        // The fields are positional, so their order and widths must match what the team-info
        // handler reads. Health is a fraction, 1.0 being full, and the three floats 1, 2, 3 are
        // the member's position.
        return json::array({F("u64", guid.value), F("string", name), F("u8", 1), F("u32", 30), F("f64", hp),
                            F("u64", instance), F("f64", 0.5), F("string", ""), F("u32", 0), F("u8", 0), F("bool", online),
                            F("f32", 1.0), F("f32", 2.0), F("f32", 3.0), F("f32", 0.0), F("u32", 0)});
    }
    static json TeamInfo(uint32_t id, ObjGUID leader, std::initializer_list<json> members) {
        // The count is taken from the list itself, so it can't disagree with the member records
        // that follow it.
        json fields = json::array({F("u32", id), F("u64", leader.value), F("u16", static_cast<int>(members.size()))});
        for (const json& member : members) fields = Join(fields, member);
        return fields;
    }
    // A member-sync body: level 31, the health, an instance, the position, the effect items.
    static json Sync(ObjGUID guid, const std::string& effects, const std::vector<float>& pos = {7, 8, 9}) {
        // pos is indexed without a check and must hold at least three floats. The level 31 differs
        // from the 30 in Member, which lets a test tell that a sync was applied.
        return json::array({F("u64", guid.value), F("u32", 31), F("f64", 0.7), F("u64", 0), F("f64", 0.4), F("f32", pos[0]),
                            F("f32", pos[1]), F("f32", pos[2]), F("f32", 0.0), F("string", effects), F("f32", 0.0),
                            F("f32", 0.0), F("f32", 1.0)});
    }
    // Dereferences the hero's team pointer, so a team must exist: run a SMSG_TEAM_INFO or assign
    // m_Team first, and don't call it after SendLeaveTeam, which sets the pointer to null.
    static Team& HeroTeam() { return *Hero::Instance().m_Team; }
    static void SetHeroLevel(int32_t level) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    static TeamHandler& Handler() { return *TeamHandler::Instance(); }
    static json Expect(int opcode, const json& layout, const json& checks) {
        return {{"step", "expect"}, {"opcode", opcode}, {"layout", layout}, {"checks", checks}};
    }
    // The marker chat line that closes a run of expected requests.
    static json Marker() { return {{"step", "expect"}, {"opcode", 55}}; }
    // Sends the chat line that Marker waits for. As the script's steps are in order, a request
    // that should have been held back would turn up where this line is due.
    static void SendMarker(nettest::Client& client) {
        client.session->SendChatMsg(ChatDef::ChannelType::tWorld, ObjGUID::ObjGUID_NULL, "marker");
    }
};

// The first message makes the hero a member of Ann's team 5, the second the leader of team 6
// without Ann. Keeping the Team pointer from the first lets the test prove that the object is
// refilled, not replaced.
TEST_F(TeamFlowTest, ASecondTeamInfoReplacesTheListInTheSameTeamAndClearsTheCaches) {
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann"), Member(kHero, "Me"), Member(kCid, "Cid")}));
    Team* team = Hero::Instance().m_Team;
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->m_teamInfo.m_Goal, 0u) << "a new team's goal";
    ServerDataCache& cache = ServerDataCache::Instance();
    // Seeds the application and invitation caches so that their being empty later shows the second
    // message cleared them. Null invitations are enough, since just the presence of entries is
    // checked.
    cache._applyedTeamDic[9] = 100;
    cache.friend_teamInvitation[kBo] = nullptr;
    cache.gang_teamInvitation[kBo] = nullptr;
    cache.local_teamInvitation[kBo] = nullptr;
    // Drops the events of the first message; the order compared below must come from the second
    // alone.
    seen.clear();
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(6, kHero, {Member(kHero, "Me"), Member(kBo, "Bo")}));
    EXPECT_EQ(Hero::Instance().m_Team, team) << "the same object";
    EXPECT_EQ(team->m_teamID, 6u);
    EXPECT_EQ(team->m_newMembers.size(), 2u);
    EXPECT_EQ(team->FindMember(kAnn), nullptr);
    EXPECT_TRUE(team->FindMember(kHero)->isLeader);
    EXPECT_FALSE(team->FindMember(kBo)->isLeader);
    EXPECT_TRUE(cache._applyedTeamDic.empty());
    EXPECT_TRUE(cache.friend_teamInvitation.empty() && cache.gang_teamInvitation.empty() && cache.local_teamInvitation.empty());
    EXPECT_EQ(Seen({MPETypes::TEAM_UPDATE, MPETypes::TEAM_LIST_UPDATE, MPETypes::TEAM_INFO_REFRISH}),
              (std::vector<MPETypes>{MPETypes::TEAM_UPDATE, MPETypes::TEAM_LIST_UPDATE, MPETypes::TEAM_INFO_REFRISH}));
    EXPECT_FALSE(team->bIsFull()) << "two announced";
    // The same team id again, now with four members: the count follows the newest message, so the
    // team turns from not full to full.
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(6, kHero, {Member(kHero, "Me"), Member(kBo, "Bo"), Member(kAnn, "Ann"), Member(kCid, "Cid")}));
    EXPECT_TRUE(team->bIsFull()) << "full at four announced members";
}

TEST_F(TeamFlowTest, EffectItemsAndTheHealthOrder) {
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann", 0.555), Member(kBo, "Bo", 0.559), Member(kCid, "Cid", 0.9),
                                                  Member(kHero, "Me", 0.2)}));
    const auto bo = HeroTeam().FindMember(kBo);
    // A null piece under key 3 is a sentinel: it survives a sync with an empty effect string and
    // is gone after one with a new string.
    bo->EffectItemList[3] = nullptr;  // a piece held from before
    RunFields(Op::SMSG_TEAM_SYNC_INFO, Sync(kBo, ""));
    EXPECT_EQ(bo->EffectItemList.count(3), 1u) << "an empty string keeps the pieces";
    EXPECT_EQ(bo->level, 31u);
    RunFields(Op::SMSG_TEAM_SYNC_INFO, Sync(kBo, "1,999,0,0,2,998,1,1,;"));
    EXPECT_TRUE(bo->EffectItemList.empty()) << "a new string replaces them (types without a row give no piece)";
    EXPECT_EQ(bo->allEffectItems, "1,999,0,0,2,998,1,1,;");

    // Ann 0.555 and Bo (now 0.7) apart; 0.555 and 0.559 are the same whole percent.
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann", 0.559), Member(kBo, "Bo", 0.555), Member(kCid, "Cid", 0.9),
                                                  Member(kHero, "Me", 0.2)}));
    const auto& order = HeroTeam().m_SortHpMembers;
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front()->objGUID, kHero) << "0.2 first";
    EXPECT_EQ(order.back()->objGUID, kCid) << "0.9 last";
    EXPECT_EQ(static_cast<int>(order[1]->hpPerc * 100), static_cast<int>(order[2]->hpPerc * 100)) << "ranked equal";
}

TEST_F(TeamFlowTest, DerivedValuesOfTheDetailedRecords) {
    Team team;
    // The hero points at a local object here, so the pointer has to be reset before the test
    // returns.
    Hero::Instance().m_Team = &team;
    SetHeroLevel(60);
    EXPECT_EQ(team.GetCalcLevel(), 60) << "no detailed records: the hero's level";
    const Character_Info* out = nullptr;
    // With no detailed records both checks pass and out stays null, even though the hero's level
    // 60 lies outside 10 to 20.
    EXPECT_TRUE(team.CheckTeamerLevel(out, 10, 20));
    EXPECT_TRUE(team.CheckTeamervitality(out, 1000));
    EXPECT_EQ(out, nullptr);
    team.m_members[kAnn].lastLevel = 50;
    // (60 + 50) / 2 = 55, which is less than 10 below the top level 60, so the average stands.
    EXPECT_EQ(team.GetCalcLevel(), 55) << "one record: the halved sum";
    team.m_members[kBo].lastLevel = 40;
    // Levels are averaged from the top down. All three give (60 + 50 + 40) / 3 = 50, a gap of
    // exactly 10 from the top level, which is already too wide; the top two give 55, and that is
    // used.
    EXPECT_EQ(team.GetCalcLevel(), 55) << "60 50 40: a3 50 is 10 away, a2 55";
    SetHeroLevel(70);
    // With 70 on top, three levels average about 53 and two give (70 + 50) / 2 = 60. Both lie 10
    // or more below, so the highest level stands alone.
    EXPECT_EQ(team.GetCalcLevel(), 70) << "70 50 40: a2 60 is 10 away too";
    team.m_members[kBo].lastPower = 5;
    EXPECT_FALSE(team.CheckTeamervitality(out, 10));
    // Compares addresses: out points at the record held in m_members, not at a copy. Bo is named
    // because his power 5 is under the 10 asked for.
    EXPECT_EQ(out, &team.m_members[kBo]);
    // Ann's 50 lies within 45 to 60 and Bo's 40 below it, so Bo is the one reported.
    EXPECT_FALSE(team.CheckTeamerLevel(out, 45, 60));
    EXPECT_EQ(out, &team.m_members[kBo]);

    EXPECT_FALSE(team.ChangeLeader(ObjGUID::ObjGUID_NULL));
    EXPECT_EQ(prompts, std::vector<std::string>{"cannot hand over"});
    // Team is a stack object; without this reset the hero would keep a dangling pointer once the
    // test ends.
    Hero::Instance().m_Team = nullptr;
}

TEST_F(TeamFlowTest, TheDetailedRecordReadsItsTailOnlyWhenFlagged) {
    // Runs the same packet with and without the optional tail, so the second pass can't hide a
    // reader that always or never takes it.
    for (const bool tail : {false, true}) {
        SCOPED_TRACE(tail);
        NetBuffer pck;
        // The writes mirror the order and width in which LoadFromCreatePacket reads. One value of
        // the wrong width would shift everything after it.
        pck.Write(kAnn);
        pck.Write(std::string("Ann"));
        pck.Write(uint32_t{3});
        pck.Write(uint8_t{1});
        for (uint32_t v : {7u, 100u, 45u}) pck.Write(v);  // team, last online, level
        pck.Write(uint8_t{80});
        pck.Write(uint32_t{90});
        pck.Write(uint64_t{12345});
        pck.Write(true);
        pck.Write(std::string("titles"));
        pck.Write(uint32_t{11});
        pck.Write(std::string("Guild"));
        pck.Write(uint32_t{2});
        // Ten look ids numbered by position: the first must land in mFashionId and the tenth in
        // mFashionSfx, which would fail if one were skipped.
        for (uint32_t look = 1; look <= 10; ++look) pck.Write(look);
        pck.Write(tail);
        if (tail) {
            pck.Write(uint32_t{4});
            pck.Write(uint64_t{0x0014000500000009});
            pck.Write(plaf::Vector3{1, 2, 3});
            // The first byte becomes arenaPendingType and the second arenaMode. Their values 1 and
            // 0 differ from the defaults 5 and 2, so a tail that was not read would show.
            for (uint8_t b : {uint8_t{1}, uint8_t{0}, uint8_t{2}}) pck.Write(b);
        }
        Character_Info info;
        info.LoadFromCreatePacket(pck);
        // Nothing may be left over in either pass: unread bytes would mean that the reader and the
        // layout disagree.
        EXPECT_TRUE(pck.IsReadableEmpty());
        EXPECT_EQ(info.guid, kAnn);
        EXPECT_EQ(info.lastLevel, 45u);
        EXPECT_EQ(info.lastPercHP, 80u);
        EXPECT_EQ(info.mGangName, "Guild");
        EXPECT_EQ(info.mFashionId, 1u);
        EXPECT_EQ(info.mFashionSfx, 10u);
        EXPECT_EQ(info.arena_rank, tail ? 4u : 0u);
        EXPECT_EQ(info.arenaPendingType, tail ? 1u : 5u);
        EXPECT_EQ(info.arenaMode, tail ? 0u : 2u);
        EXPECT_EQ(info.lastPos, tail ? (plaf::Vector3{1, 2, 3}) : plaf::Vector3{});
    }
}

TEST_F(TeamFlowTest, ApplicationsAreHeldAtMostTenAndRepeatsCountOnce) {
    const json layout = Layout({{"team", "u32"}});
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
    // The script expects teams 1 to 10 and then the marker. The loop below asks for eleven, so a
    // request for team 11 would arrive in the marker's place.
    for (int team = 1; team <= 10; ++team) steps.push_back(Expect(205, layout, {{"team", team}, {"payload_len", 4}}));
    steps.push_back(Marker());
    steps.push_back(Expect(205, layout, {{"team", 20}}));
    steps.push_back(Expect(205, layout, {{"team", 20}}));
    steps.push_back(Marker());
    steps.push_back({{"step", "wait_close"}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    // The fake clock starts at 100, which makes the expiry times below exact enough to compare.
    plaf::FakeClockScope clock(100.0);
    for (uint32_t team = 1; team <= 11; ++team) Handler().SendTeamJoin(team);
    ServerDataCache& cache = ServerDataCache::Instance();
    EXPECT_EQ(cache._applyedTeamDic.size(), 10u);
    EXPECT_EQ(cache._applyedTeamDic.count(11), 0u);
    EXPECT_TRUE(cache.ApplyedTeamRecordValid(1));
    Step();
    EXPECT_EQ(prompts, std::vector<std::string>{"too many applications"});
    EXPECT_GE(Count(MPETypes::TEAM_LIST_UPDATE), 1u);
    SendMarker(session.client);

    // Empties the ten held applications; otherwise the limit would refuse team 20 as well.
    cache._applyedTeamDic.clear();
    Handler().SendTeamJoin(20);
    plaf::Clock::Advance(5);
    // Both requests for team 20 go out, as the script expects two, but the cache keeps one entry.
    // Its expiry moves from 100 + 30 = 130 to 105 + 30 = 135.
    Handler().SendTeamJoin(20);
    EXPECT_EQ(cache._applyedTeamDic.size(), 1u);
    EXPECT_NEAR(cache._applyedTeamDic[20], 135.0f, 0.5) << "the later expiry";
    // The clock goes from 105 to 136, one second past the expiry at 135.
    plaf::Clock::Advance(31);
    EXPECT_FALSE(cache.ApplyedTeamRecordValid(20));
    SendMarker(session.client);
    Finish(session);

    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann"), Member(kHero, "Me")}));
    prompts.clear();
    // Membership is checked before anything is recorded: the hero gets a prompt and the
    // application cache stays empty.
    Handler().SendTeamJoin(30);
    EXPECT_EQ(prompts, std::vector<std::string>{"already in a team"});
    EXPECT_TRUE(cache._applyedTeamDic.empty());
}

TEST_F(TeamFlowTest, JoinRequestsAreAnsweredByALeadersFlagsElseHeldRenewedAndDropped) {
    const json request = json::array({F("u64", kBo.value), F("string", "Bo"), F("u8", 2), F("u8", 1), F("u32", 33), F("u32", 1)});
    // One 207 answer is expected from the whole session, 9 bytes long: 8 for the guid and 1 for
    // the flag.
    const json steps = json::array({{{"step", "expect"}, {"opcode", 9}},
                                    Expect(207, Layout({{"guid", "u64"}, {"agree", "bool"}}),
                                           {{"guid", kBo.value}, {"agree", true}, {"payload_len", 9}}),
                                    Marker(), {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    plaf::FakeClockScope clock(100.0);
    ServerDataCache& cache = ServerDataCache::Instance();

    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kHero, {Member(kHero, "Me"), Member(kAnn, "Ann")}));
    // Both automatic flags are on, and the expected answer is agree = true, so accepting takes
    // precedence over refusing. A request answered this way is neither stored nor announced.
    HeroTeam().m_teamInfo.m_IsAutoAgreeApply = true;
    HeroTeam().m_teamInfo.m_IsAutoRefuseApply = true;
    seen.clear();
    RunFields(Op::SMSG_TEAM_APPLY, request);
    EXPECT_TRUE(cache._teamRequestJoinInfoDic.empty());
    EXPECT_EQ(Count(MPETypes::TEAM_JOIN_REQUEST_UPDATE), 0u);
    SendMarker(session.client);
    Finish(session);

    // As a member the request is held, with the notice and the red dots.
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kHero, "Me"), Member(kAnn, "Ann")}));
    std::vector<bool> mainDots;
    plaf::HookFills fills;
    // The hook captures the local mainDots by reference, so the fills are cleared once the dot has
    // been checked.
    fills.Fill(TeamHooks::Get().ShowMainTeamRedDot, [&](bool shown) { mainDots.push_back(shown); });
    RunFields(Op::SMSG_TEAM_APPLY, request);
    ASSERT_EQ(cache._teamRequestJoinInfoDic.count(kBo), 1u);
    const stTeamRequestJoinInfo& held = cache._teamRequestJoinInfoDic[kBo];
    EXPECT_EQ(held.name, "Bo");
    EXPECT_EQ(held.level, 33u);
    EXPECT_NEAR(held.lastTime, 100.0f, 0.5);
    EXPECT_GE(Count(MPETypes::TEAM_JOIN_REQUEST_UPDATE), 1u);
    EXPECT_TRUE(!mainDots.empty() && mainDots.back()) << "the team window, made hidden, shows the main window's dot";
    fills.ClearAll();
    plaf::Clock::Advance(20);
    // A repeat from the same guid updates the entry in place: the size stays 1 and lastTime moves
    // from 100 to 120.
    RunFields(Op::SMSG_TEAM_APPLY, request);
    EXPECT_EQ(cache._teamRequestJoinInfoDic.size(), 1u);
    EXPECT_NEAR(cache._teamRequestJoinInfoDic[kBo].lastTime, 120.0f, 0.5) << "renewed";
    // The clock reaches 150, exactly 30 seconds after the renewed time, and that is already enough
    // to drop the entry. The dropping is done by RefreshTeamJoinRequests, which is called by hand
    // here.
    plaf::Clock::Advance(30);
    cache.RefreshTeamJoinRequests();
    EXPECT_TRUE(cache._teamRequestJoinInfoDic.empty()) << "30 s after its last arrival";

    // The hero's own request.
    prompts.clear();
    RunFields(Op::SMSG_TEAM_APPLY, json::array({F("u64", kHero.value), F("string", "Me"), F("u8", 2), F("u8", 1), F("u32", 33),
                                                 F("u32", 1)}));
    EXPECT_EQ(prompts, std::vector<std::string>{"your own request"});
    EXPECT_TRUE(cache._teamRequestJoinInfoDic.empty());
}

TEST_F(TeamFlowTest, InvitesAnswersAndKicksAreRefusedWhereTheTeamSaysSo) {
    // The refused calls have no step of their own: inviting Ann, accepting Bo and kicking Cid must
    // send nothing, or the next expected opcode would not match.
    const json steps = json::array({{{"step", "expect"}, {"opcode", 9}},
                                    Expect(201, Layout({{"guid", "u64"}}), {{"guid", kBo.value}}),
                                    Expect(207, Layout({{"guid", "u64"}, {"agree", "bool"}}), {{"guid", kBo.value}, {"agree", false}}),
                                    Expect(211, Layout({{"guid", "u64"}}), {{"guid", kAnn.value}}), Marker(),
                                    {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann"), Member(kHero, "Me")}));
    Handler().SendTeamInvite(kAnn);
    EXPECT_EQ(prompts, std::vector<std::string>{"already a member"});
    Handler().SendTeamInvite(kBo);
    // The return value tells whether an answer was sent. Agreeing needs leadership, while
    // refusing, two lines on, works for a member too.
    EXPECT_FALSE(Handler().SendTeamJoinAccept(kBo, true)) << "a member accepts nobody";
    EXPECT_EQ(prompts.back(), "only the leader accepts");
    EXPECT_TRUE(Handler().SendTeamJoinAccept(kBo, false)) << "but may refuse";
    Handler().HandleKickMember(kCid);  // not listed: nothing
    Handler().HandleKickMember(kAnn);
    SendMarker(session.client);
    Finish(session);
}

TEST_F(TeamFlowTest, LeavingDisbandingTeleportingAndTheOpenTeamList) {
    // The second number, 2, is the number of teams. Ann leads team 7 but comes second in its
    // members, so a lookup that simply took the first member would return Bo.
    const json listed = json::array(
        {F("u32", 0), F("u32", 2),
         // team 7 with Ann leading and Bo; team 8 without members
         F("u32", 7), F("u32", 3), F("string", "boss"), F("i64", 1000), F("u64", kAnn.value), F("u8", 2),
         F("u64", kBo.value), F("u8", 1), F("u8", 0), F("u32", 20), F("string", "Bo"),
         F("u64", kAnn.value), F("u8", 2), F("u8", 1), F("u32", 40), F("string", "Ann"),
         F("u32", 8), F("u32", 3), F("string", ""), F("i64", 0), F("u64", kCid.value), F("u8", 0)});
    const json steps = json::array(
        {{{"step", "expect"}, {"opcode", 9}},
         Expect(197, Layout({{"goal", "u32"}}), {{"goal", 3}, {"payload_len", 12}}),
         {{"step", "reply_rpc"}, {"fields", listed}},
         Expect(215, Layout({}), {{"payload_len", 0}}),
         Expect(230, Layout({{"guid", "u64"}, {"map", "u32"}}), {{"guid", kAnn.value}, {"map", 12}}),
         Expect(209, Layout({}), {{"payload_len", 0}}),
         {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    bool done = false;
    // Puts a stale entry in the list before asking. Ending with two teams, not three, shows that
    // the reply replaces the old list.
    ServerDataCache::Instance()._teamInfoList.push_back(std::make_shared<stTeamListInfo>());
    // The list is filled from the reply, so it may be read just after the callback has set done.
    Handler().HandleGetTeamList(3, [&] { done = true; });
    ASSERT_TRUE(session.client.PumpUntil([&] { return done; })) << session.peer.Output();
    const auto& teams = ServerDataCache::Instance()._teamInfoList;
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0]->teamGoalDes, "boss");
    ASSERT_TRUE(teams[0]->TeamMembers.has_value());
    ASSERT_NE(teams[0]->GetTeamLeaderData(), nullptr);
    EXPECT_EQ(teams[0]->GetTeamLeaderData()->name, "Ann");
    EXPECT_FALSE(teams[0]->TeamMembers->front()->isLeader);
    EXPECT_FALSE(teams[1]->TeamMembers.has_value()) << "no member list for a team of none";
    EXPECT_EQ(teams[1]->GetTeamLeaderData(), nullptr);

    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kHero, {Member(kHero, "Me"), Member(kAnn, "Ann")}));
    seen.clear();
    // Disbanding sends its request and posts an event but keeps the team, which is why the
    // transfer that follows still has a team to work on.
    Handler().SendDisbandTeam();
    Handler().SendTransferLeader(kAnn, 12);
    Step();
    EXPECT_EQ(Count(MPETypes::TEAM_DISBAND), 1u);
    EXPECT_NE(Hero::Instance().m_Team, nullptr) << "the team goes with the disband message";
    // Unlike disbanding, leaving sets the team pointer to null before the server has answered, so
    // code after this call must not use the team.
    Handler().SendLeaveTeam();
    EXPECT_EQ(Hero::Instance().m_Team, nullptr) << "dropped at once";
    Step();
    EXPECT_EQ(Count(MPETypes::TEAM_SELF_LEAVE), 1u);
    Finish(session);
}

TEST_F(TeamFlowTest, FollowingArmsForAnUnlistedMemberRunsOnItsReportsAndEndsOffline) {
    std::vector<plaf::Vector3> runs;
    // Records each run instead of moving the hero. The distance to keep is expected to be 0 in
    // every call.
    TeamHooks::Get().FollowMemberToPosition = [&](InstGUID, const plaf::Vector3& pos, float keep) {
        EXPECT_EQ(keep, 0.0f);
        runs.push_back(pos);
    };
    int ends = 0;
    // The fill itself clears the follow flag and the target, so the flag checked after the offline
    // report shows that this hook was called.
    TeamHooks::Get().EndFollowTeamMember = [&] {
        ++ends;
        Hero::Instance().IsFollowTeamMember(false);
        HeroTeam().m_FollowMemberGuid = ObjGUID::ObjGUID_NULL;
    };
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann"), Member(kHero, "Me")}));
    // Bo is not in the team yet. The flag and his guid are stored all the same, and the first run
    // waits for his position report.
    HeroTeam().FollowTeamMember(kBo);
    EXPECT_TRUE(Hero::Instance().IsFollowTeamMember()) << "armed";
    EXPECT_EQ(HeroTeam().m_FollowMemberGuid, kBo);
    EXPECT_TRUE(runs.empty()) << "without moving";

    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann"), Member(kHero, "Me"), Member(kBo, "Bo")}));
    EXPECT_TRUE(runs.empty()) << "listing alone does not move";
    // The sync carries 4, 5, 6 where the list had 1, 2, 3, so the recorded run shows that the
    // target came from the report.
    RunFields(Op::SMSG_TEAM_SYNC_INFO, Sync(kBo, "", {4, 5, 6}));
    EXPECT_EQ(runs, std::vector<plaf::Vector3>{(plaf::Vector3{4, 5, 6})});

    // The list now marks Bo offline while the follow is still armed; the sync after it is what
    // ends the follow, without adding a run.
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann"), Member(kHero, "Me"), Member(kBo, "Bo", 1.0, false)}));
    RunFields(Op::SMSG_TEAM_SYNC_INFO, Sync(kBo, ""));
    EXPECT_EQ(ends, 1) << "an offline member's report ends the follow";
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(Hero::Instance().IsFollowTeamMember());

    // Following him directly while offline is refused and changes nothing.
    prompts.clear();
    HeroTeam().FollowTeamMember(kBo);
    EXPECT_EQ(prompts, std::vector<std::string>{"member offline"});
    EXPECT_FALSE(Hero::Instance().IsFollowTeamMember());
}

TEST_F(TeamFlowTest, ConveningAsLeaderTogglesTheCallAndAMemberFollowsTheLeader) {
    const json layout = Layout({{"follow", "bool"}});
    const json steps = json::array({{{"step", "expect"}, {"opcode", 9}}, Expect(217, layout, {{"follow", true}, {"payload_len", 1}}),
                                    Expect(217, layout, {{"follow", false}}), Expect(219, Layout({{"agree", "bool"}}), {{"agree", false}}),
                                    {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kHero, {Member(kHero, "Me"), Member(kAnn, "Ann")}));
    seen.clear();
    // The flag flips at once on the hero's side, without waiting for an answer, and each press
    // sends the new state: true first, then false.
    HeroTeam().OnConvene();
    EXPECT_TRUE(Hero::Instance().IsBeFollowedActive);
    Step();
    HeroTeam().OnConvene();
    EXPECT_FALSE(Hero::Instance().IsBeFollowedActive);
    Step();
    EXPECT_EQ(Count(MPETypes::TEAM_UPDATE), 2u);

    std::vector<plaf::Vector3> runs;
    TeamHooks::Get().FollowMemberToPosition = [&](InstGUID, const plaf::Vector3& pos, float) { runs.push_back(pos); };
    // Same team id, but Ann now leads. OnConvene chooses by leadership, so the same call that
    // toggled the summons now makes the hero follow her.
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kHero, "Me"), Member(kAnn, "Ann")}));
    HeroTeam().OnConvene();
    // Ann is already listed, so the run starts directly and needs no sync message first.
    EXPECT_EQ(runs.size(), 1u) << "a member follows the leader";
    EXPECT_EQ(HeroTeam().m_FollowMemberGuid, kAnn);
    // Sends 219 with agree = false, the last request the script expects.
    HeroTeam().OnRefuseFollowLeader();
    Finish(session);
}

TEST_F(TeamFlowTest, TheLeadersCallInASpecialInstanceWhileFollowingStartsNoSecondFollow) {
    int runs = 0;
    TeamHooks::Get().FollowMemberToPosition = [&](InstGUID, const plaf::Vector3&, float) { ++runs; };
    const uint64_t special = InstGUID::MakeInstGuid(20, 8, 1).value;
    // The instance guid goes into the hero's own member record, not Ann's.
    RunFields(Op::SMSG_TEAM_INFO, TeamInfo(5, kAnn, {Member(kAnn, "Ann"), Member(kHero, "Me", 1.0, true, special)}));
    // Following is set up by hand rather than through FollowTeamMember, so the run counter is
    // still 0 when the call arrives.
    Hero::Instance().IsFollowTeamMember(true);
    HeroTeam().m_FollowMemberGuid = kAnn;
    seen.clear();
    EXPECT_EQ(RunFields(Op::SMSG_TEAM_INVITEFOLLOW, json::array({F("bool", true)})), 0);
    EXPECT_EQ(runs, 0);
    // The call is still processed: the interface gets its update even though no new run starts.
    EXPECT_EQ(Count(MPETypes::TEAM_UPDATE), 1u);
}

} // namespace

} // namespace teamflowtest
