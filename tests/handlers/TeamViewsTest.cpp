// The team view window on its built-in templates, driven by UI scripts on the stepped clock
// and read from the window dump: the goal table by category and level with its go-to button,
// the my-team tab's cells, calls and quitting, the team list's entries, ages and applications,
// and the join requests view, against the scripted game server on 127.0.0.1 where requests go
// out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "data/ObjectDef.h"
#include "data/ServerDataCache.h"
#include "features/guild/Team.h"
#include "features/guild/team/TeamRecords.h"
#include "features/social/FriendInfo.h"
#include "features/social/Social.h"
#include "features/guild/team/TeamTargetRecords.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/Clock.h"
#include "platform/FrameDriver.h"
#include "ui/DumpReader.h"
#include "ui/text/TextClasses.h"
#include "ui/FormType.h"
#include "ui/ports/HeroControllerPort.h"
#include "world/Hero.h"
#include "world/HeroEvents.h"

namespace teamviewstest {

namespace {

using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// The three guids differ only in their last number. Each test hands them out as leader, member,
// requester or friend; kHero from the base fixture stands for the player's own character and
// appears as "Me".
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 3);
constexpr ObjGUID kCy = ObjGUID::MakeGuid(1, 10, 4);
constexpr ObjGUID kDi = ObjGUID::MakeGuid(1, 10, 5);
// Path prefixes for the click commands of the UI scripts. List cells below them are named by
// position from 1000, so "/teams/1001" is the second team shown, and "wupa_TeamView/tabs/1001" is
// the button that brings up the team list.
constexpr const char* kList = "wupa_TeamView/content/wupa_TeamListView";
constexpr const char* kMine = "wupa_TeamView/content/wupa_myTeamView";

// Feeds the views from two sides: team messages and join requests are put straight into the
// client's state by MakeTeam and Request, while traffic that must go out is checked by a
// ScriptSession whose steps are built with Expect and TeamList. A test with a session runs Connect
// first and Finish last, because the script ends in a wait_close step that needs the session shut
// down.
class TeamViewsTest : public socialtest::TeamSocialTest {
protected:
    // Starts from the base fixture's texts and overwrites or adds by id, so an id named here wins
    // over the same id in the base. The prompts compared in the tests are these strings.
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {833, " ago"}, {1902, "nobody to invite"}, {1906, "leave the team?"}, {802, "OK"}, {800, "Cancel"},
                 {1918, "leader only"}, {6143, "no school"}, {1904, "create"}, {1905, "in a team"},
                 {1924, "pick a goal and a channel"}, {1903, "published"}, {1052, "wait {0} s"}, {13014, "World"},
                 {13012, "Nearby"}, {13015, "Guild"}})
            texts[id] = text;
        return texts;
    }
    // The base fills its tables first, which lets the MapInfo search below find a table that is
    // already there.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        layouts.push_back("social_mail.layout");
        tables.push_back({"TableFormConfig", {{{"formid", 3041}, {"formname", "wupa_myTeamView"}, {"iconname", ""}},
                                              {{"formid", 3042}, {"formname", "wupa_TeamListView"}, {"iconname", ""}}}});
        // Categories 3, 1, 3, 2 at the hero's level 1; goal 14 needs level 2.
        json goals = json::array();
        // The rows are deliberately out of category order, and 14 stands before 15 within category
        // 2. A limit of 0, as on goal 13, lets the level 1 hero through just as a limit of 1 does.
        for (const auto& [id, category, level] : std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{
                 {11, 3, 1}, {12, 1, 1}, {14, 2, 2}, {13, 3, 0}, {15, 2, 1}}) {
            goals.push_back({{"id", id}, {"category", category}, {"level_limit", level}, {"Guild_limit", 0}});
            // The text key holds a group number in its upper 32 bits and the goal's id in the
            // lower ones: 93 with id 11 gives "goal 11", and 94 with id 11 gives "kind 3", the
            // name of that goal's category. The category text is therefore stored once per goal,
            // not once per category.
            texts.push_back(Text((93ull << 32) | id, "goal " + std::to_string(id)));
            texts.push_back(Text((94ull << 32) | id, "kind " + std::to_string(category)));
        }
        tables.push_back({"team_target_flag", goals});
        bool maps = false;
        // The map row shares its Id with goal 11, which is how that goal's go-to button finds a
        // destination. No row is added for goal 13, so its button has nowhere to run to.
        const json place = {{"Id", 11}, {"type", 2}, {"pop_pos_x", 4.0}, {"pop_pos_y", 0.5}, {"pop_pos_z", 6.0}};
        for (auto& t : tables)
            if (t.cls == "MapInfo") {
                // The row joins an existing MapInfo table when the base has made one; a second
                // table of the same class is pushed only when the search finds none.
                t.rows.push_back(place);
                maps = true;
            }
        if (!maps) {
            layouts.push_back("maps.layout");
            tables.push_back({"MapInfo", json::array({place})});
        }
        for (const auto& [id, text] : std::vector<std::pair<uint64_t, const char*>>{
                 {400000357, "only the leader accepts"}, {400001154, "wait to call again"}, {400100338, "called"},
                 {2036, "{0}|{1}|{2}"}})
            texts.push_back(Text(id, text));
    }
    void SetUp() override {
        TeamSocialTest::SetUp();
        CodeShare::RegisterTextClasses();  // the label cells of the invitation form and the team info view
    }
    // The cache is a singleton and would carry its requests, applications and listed teams into
    // the next test, so the three containers are emptied before the base takes down the rest.
    void TearDown() override {
        ServerDataCache::Instance()._teamRequestJoinInfoDic.clear();
        ServerDataCache::Instance()._applyedTeamDic.clear();
        ServerDataCache::Instance()._teamInfoList.clear();
        TeamSocialTest::TearDown();
    }

    // One member of the team-info message.
    static json Member(ObjGUID guid, const std::string& name) {
        // The fields are positional and must keep this order and these types: guid, name, a byte,
        // the level (30), then further state up to the online flag, four floats and a closing
        // number, sixteen fields in all.
        return json::array({F("u64", guid.value), F("string", name), F("u8", 1), F("u32", 30), F("f64", 1.0), F("u64", 0),
                            F("f64", 1.0), F("string", ""), F("u32", 0), F("u8", 0), F("bool", true), F("f32", 0.0),
                            F("f32", 0.0), F("f32", 0.0), F("f32", 0.0), F("u32", 0)});
    }
    // Builds a whole SMSG_TEAM_INFO with team id 5, the leader and a member count taken from the
    // list, and runs it through the client's own handler. Calling it again changes the leader in
    // the middle of a test. The ASSERT leaves this helper alone, not the calling test.
    void MakeTeam(ObjGUID leader, std::vector<std::pair<ObjGUID, std::string>> members) {
        json fields = json::array({F("u32", 5), F("u64", leader.value), F("u16", static_cast<int>(members.size()))});
        for (const auto& [guid, name] : members) fields = Join(fields, Member(guid, name));
        RunFields(Op::SMSG_TEAM_INFO, fields);
        ASSERT_NE(Hero::Instance().m_Team, nullptr);
    }
    // A pending join request that arrived `age` seconds of real time ago.
    static void Request(ObjGUID guid, const std::string& name, float age = 0) {
        // Writes the cache entry directly, without a message from the server, so nothing here
        // tells an open view about it. The guid is the key: a second request from the same
        // character replaces the first.
        stTeamRequestJoinInfo request;
        request.requesterGuid = guid;
        request.name = name;
        request.level = 20;
        // The arrival time is back-dated on the application clock, so an age of 31 makes a request
        // look 31 seconds old without any waiting.
        request.lastTime = static_cast<float>(plaf::Clock::AppTime()) - age;
        ServerDataCache::Instance()._teamRequestJoinInfoDic[guid] = request;
    }
    // A 197 answer: u32, u32 n, then each team (id, goal, text, created, leader, members).
    struct ListedTeam {
        // The creation time is in whole seconds of wall-clock time, matching the millisecond clock
        // divided by 1000 where the lists are made.
        uint32_t id, goal;
        int64_t created;
        ObjGUID leader;
        std::vector<std::pair<ObjGUID, std::string>> members;
    };
    // The member entries here are shorter than those of the team-info message: guid, two bytes,
    // level and name. The member count goes out as one byte, and an empty vector gives a valid
    // answer with a count of 0.
    static json TeamList(const std::vector<ListedTeam>& teams) {
        json fields = json::array({F("u32", 0), F("u32", static_cast<uint32_t>(teams.size()))});
        for (const ListedTeam& t : teams) {
            fields = Join(fields, json::array({F("u32", t.id), F("u32", t.goal), F("string", "go"), F("i64", t.created),
                                               F("u64", t.leader.value), F("u8", static_cast<int>(t.members.size()))}));
            for (const auto& [guid, name] : t.members)
                fields = Join(fields, json::array({F("u64", guid.value), F("u8", 1), F("u8", 0), F("u32", 30), F("string", name)}));
        }
        return fields;
    }
    // With the default empty checks the step asks for the opcode alone. Request and reply pairs
    // are written out by hand in the tests, because they need the rpc flag and a reply_rpc step
    // right after.
    static json Expect(int opcode, const json& checks = json::object()) {
        return {{"step", "expect"}, {"opcode", opcode}, {"timeout", 20}, {"ignore", "all"}, {"checks", checks}};
    }
    static void Connect(ScriptSession& session) {
        ASSERT_TRUE(session.client.PumpUntil([&] { return session.client.connects > 0; })) << session.peer.Output();
    }
    // Pumps the session and the frames for that long.
    void Pump(ScriptSession& session, double seconds) {
        // The predicate never holds, so the call runs for the full time and steps one frame per
        // round. It fits waits in which nothing particular can be tested for, such as letting the
        // last messages leave.
        session.client.PumpUntil([&] { Step(); return false; }, seconds);
    }
    // Pumps the session and the frames until `done` holds, with the fake clock still: a
    // request's time-out must not run out in frames while a slow peer's reply is on its way.
    bool PumpUntil(ScriptSession& session, const std::function<bool()>& done) {
        return session.client.PumpUntil([&] {
            Step(0);
            return done();
        });
    }
    // The short pump lets queued messages reach the peer before the connection closes. The
    // shutdown then satisfies the script's wait_close step, and the peer's result tells whether
    // the expected messages came in order.
    void Finish(ScriptSession& session) {
        Pump(session, 0.3);
        session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    }
    // The script has to end in a dump, since the window's block is cut out of what the script
    // returns. The default dumps the present state without touching the window.
    static std::string Shown(const std::string& script = "dump\n") {
        return dumpreader::Window(dumpreader::RunScript(script), "wupa_TeamView");
    }
    // The extra commands run after the window has had 0.2 s to open and before the dump. Each line
    // passed in must end with a line break, or it would merge with the dump command.
    static std::string Open(const std::string& then = "") {
        return Shown("open wupa_TeamView\nwait 0.2\n" + then + "dump\n");
    }
};

TEST_F(TeamViewsTest, GoalsComeByCategoryAtTheHerosLevelAndTheGoToButtonRunsToAMapsArrival) {
    // The expected goals hold at level 1 only; at level 2 goal 14 would be listed as well.
    ASSERT_EQ(Hero::Instance().GetLevel(), 1);
    std::vector<uint32_t> ids;
    for (const auto& record : teamtargets::GoalCatalogue()) ids.push_back(static_cast<yurk_TeamTargetItemData&>(*record).nId);
    // Traced: category 1 gives 12; category 2 gives 15, with 14 dropped for its level; category 3
    // gives 11 and then 13, as they stand in the table.
    EXPECT_EQ(ids, (std::vector<uint32_t>{12, 15, 11, 13})) << "by category, the table order kept; 14 is above the level";
    

    std::vector<std::pair<InstGUID, plaf::Vector3>> runs;
    // Takes the place of the real movement, so a click on a go-to button leaves a record of
    // instance and position instead of moving the hero.
    HeroControllerPort::Get().RunMoveToPosition = [&](InstGUID inst, const plaf::Vector3& pos, float keep, std::function<void()>) {
        EXPECT_EQ(keep, 0.0f);
        runs.emplace_back(inst, pos);
    };
    const std::string list = dumpreader::Block(Open("click wupa_TeamView/tabs/1001\nwait 0.2\n"), "goals");
    // Closed rows show their category name alone, so a single goal name in the list proves that
    // just the first row is unfolded.
    EXPECT_EQ(dumpreader::LabelTexts(list, "name"), (std::vector<std::string>{"kind 1", "goal 12", "kind 2", "kind 3"}))
        << "three rows, the first open\n" << list;
    // Cell 1002 is the third category. Its goal 13 is clicked before goal 11, so a run wrongly
    // started for 13 would come first in the records and also spoil their count.
    const std::string third =
        Shown(std::string("click ") + kList + "/goals/table/1002/header\nwait 0.2\n" + "click " + kList +
              "/goals/table/1002/grid/1001/goto\nclick " + kList + "/goals/table/1002/grid/1000/goto\nwait 0.1\ndump\n");
    EXPECT_EQ(dumpreader::LabelTexts(dumpreader::Block(third, "1002"), "name"),
              (std::vector<std::string>{"kind 3", "goal 11", "goal 13"}));
    ASSERT_EQ(runs.size(), 1u) << "goal 13 has no map row";
    // The type 2 and the map id 11 both come from the MapInfo row added in AddTables, as do the x
    // and z of the position below.
    EXPECT_EQ(runs[0].first, InstGUID::MakeInstGuid(2, 11, 0xFFFFFFFFu));
    EXPECT_EQ(runs[0].second.x, 4.0f);
    EXPECT_EQ(runs[0].second.z, 6.0f);
    // The recorder holds a reference to the local vector, so it is taken out of the shared port
    // before that vector goes out of scope.
    HeroControllerPort::Get().RunMoveToPosition = nullptr;
}

TEST_F(TeamViewsTest, MyTeamShowsTheLeaderFirstCallsWithCooldownsAndQuitsAfterRefusingEveryRequest) {
    // The order is part of the test: the nearby call on channel 1, one refusal for each pending
    // request, and only then the 209 for leaving. The world call and the repeated nearby call have
    // no step of their own.
    const json steps = json::array(
        {Expect(9), Expect(55, {{"channel", 1}}),
         Expect(207, {{"accept", false}}), Expect(207, {{"accept", false}}),
         Expect(209), {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    plaf::Clock::Advance(20);  // past the calls' first cool-down
    MakeTeam(kBo, {{kBo, "Bo"}, {kHero, "Me"}});
    // The hero is in the team but does not lead it, which is what makes the world call below have
    // no effect.
    const std::string mine = dumpreader::Block(Open(), "members");
    EXPECT_EQ(dumpreader::LabelTexts(mine, "name"), (std::vector<std::string>{"Bo", "Me"})) << mine;
    EXPECT_EQ(dumpreader::Block(mine, "1000").find("invite"), std::string::npos);
    // Two members fill cells 1000 and 1001; the four cells after them are free and offer the
    // invitation.
    for (const char* empty : {"1002", "1003", "1004", "1005"}) EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(mine, empty), "invite"));

    // A member's world call does nothing; the nearby call goes out once in 10 s.
    prompts.clear();
    const std::string open = std::string("click ") + kMine + "/joinTalk/open\n";
    // The world button gives no prompt at all, the first nearby click gives "called", and the
    // second, made at once after opening the choices again, runs into the cool-down. Two prompts
    // from three clicks are therefore right.
    const std::string called = open + "click " + kMine + "/joinTalk/grid/world\nclick " + kMine + "/joinTalk/grid/around\n" +
                               open + "click " + kMine + "/joinTalk/grid/around\nwait 0.1\n";
    dumpreader::RunScript(called);
    EXPECT_EQ(prompts, (std::vector<std::string>{"called", "wait to call again"}));
    // An empty cell opens the invitation form.
    prompts.clear();
    const std::string invite = Shown(std::string("click ") + kMine + "/members/1003\nwait 0.2\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(invite, "InvitePanel")) << invite;

    // The leader's toggles: automatic agreement switches the automatic refusal off.
    MakeTeam(kHero, {{kHero, "Me"}, {kBo, "Bo"}});
    Team& team = *Hero::Instance().m_Team;
    // Refusal is switched on first so that the following click on agreement has something to
    // switch off; the two flags must not stay on together.
    dumpreader::RunScript(std::string("wait 0.1\nclick ") + kMine + "/options/autoRefuse\nclick " + kMine + "/options/autoAgree\n");
    EXPECT_TRUE(team.m_teamInfo.m_IsAutoAgreeApply);
    EXPECT_FALSE(team.m_teamInfo.m_IsAutoRefuseApply);

    // Quitting refuses both pending requests, leaves and closes the window.
    Request(kCy, "Cy");
    Pump(session, 0.1);
    Request(kDi, "Di");
    dumpreader::RunScript(std::string("click ") + kMine + "/buttons/quit\nwait 0.1\n");
    // The quit button merely asks; nothing is refused or sent until this confirmation is pressed.
    ASSERT_TRUE(Press("btn_confirm"));
    Pump(session, 0.5);
    EXPECT_EQ(Hero::Instance().m_Team, nullptr);
    EXPECT_TRUE(ServerDataCache::Instance()._teamRequestJoinInfoDic.empty());
    const CodeShare::Form* view = Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_WUPA_TEAM_VIEW);
    // Either outcome counts as closed: the form has left the stack, or it is still there and
    // marked closed.
    EXPECT_TRUE(!view || view->IsClosed()) << "the team view closed";
    Finish(session);
}

TEST_F(TeamViewsTest, TheTeamListShowsLeadersFirstWithTheirAgesAndAppliesOncePerLock) {
    const int64_t now = plaf::Clock::WallClockMs() / 1000;
    // The first team is 183845 s old, which is 51 h 4 min 5 s. Its leader Cy is sent as the second
    // member, so the order on screen cannot simply be the order in the message.
    const json teams = TeamList({{7, 12, now - (2 * 86400 + 3 * 3600 + 4 * 60 + 5), kCy, {{kDi, "Di"}, {kCy, "Cy"}}},
                                 {8, 12, now + 600, kBo, {{kBo, "Bo"}}}});
    json steps = json::array({Expect(9)});
    // Three list requests are answered, the first with no teams. The view must therefore take up a
    // later answer and not settle on the empty one.
    for (int i = 0; i < 3; ++i) {
        steps.push_back({{"step", "expect"}, {"opcode", 197}, {"rpc", true}, {"timeout", 20}});
        steps.push_back({{"step", "reply_rpc"}, {"fields", i == 0 ? TeamList({}) : teams}});
    }
    // Team 7 appears once and team 8 twice, although each button is clicked twice further down.
    for (uint32_t team : {7u, 8u, 8u}) steps.push_back(Expect(205, {{"team", team}}));
    steps.push_back({{"step", "wait_close"}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    // At double speed game time and real time come apart: 4 s of real waiting are 8 s of game
    // time, still inside the 10 s lock, while 5.9 s are 11.8 s and lie beyond it.
    plaf::FrameDriver::Instance()->SetTimeScale(2.0f);
    dumpreader::RunScript("open wupa_TeamView\nwait 0.2\nclick wupa_TeamView/tabs/1001\nwait 0.1\n");
    ASSERT_TRUE(PumpUntil(session, [&] {
        // Two listed teams alone would not do, as another list request could still be open; the
        // count of 0 makes sure that no late answer redraws the list while it is read.
        return ServerDataCache::Instance()._teamInfoList.size() == 2 && session.client.session->PendingRequestCount() == 0;
    })) << session.peer.Output();
    const std::string shown = dumpreader::Block(Shown("wait 0.1\ndump\n"), "teams");
    const std::vector<std::string> ages = dumpreader::LabelTexts(shown, "age");
    ASSERT_EQ(ages.size(), 2u) << shown;
    // The last digit of the seconds is left open because the clock runs on between building the
    // answer and drawing it: 51:04:05 to 51:04:09 all pass.
    EXPECT_EQ(ages[0].rfind("51:04:0", 0), 0u) << ages[0] << ": two days and 3 h are 51 h";
    EXPECT_EQ(ages[0].substr(8), " ago");
    EXPECT_EQ(ages[1], " ago") << "made in the future";
    EXPECT_EQ(dumpreader::LabelTexts(dumpreader::Block(shown, "1000"), "name"), (std::vector<std::string>{"Cy", "Di"}))
        << "the leader first";

    // Both apply; team 7 again 4 s of real time later (recorded: nothing), team 8 6 s later
    // (its lock of 10 s of game time over, the record gone: sent again).
    dumpreader::RunScript(std::string("click ") + kList + "/teams/1000/apply\nwait 0.1\nclick " + kList +
                          "/teams/1001/apply\nwait 3.9\nclick " + kList + "/teams/1000/apply\nwait 2\nclick " + kList +
                          "/teams/1001/apply\nwait 0.1\n");
    // The time scale belongs to the shared frame driver, so it goes back to normal before the
    // closing frames and the next test.
    plaf::FrameDriver::Instance()->SetTimeScale(1.0f);
    Finish(session);
}

TEST_F(TeamViewsTest, AnEmptyListShowsTheNoTeamMark) {
    json steps = json::array({Expect(9)});
    steps.push_back({{"step", "expect"}, {"opcode", 197}, {"rpc", true}, {"timeout", 20}});
    steps.push_back({{"step", "reply_rpc"}, {"fields", TeamList({})}});
    steps.push_back({{"step", "wait_close"}});
    ScriptSession session(*this, json{{"steps", steps}, {"auto_rpc", json::array()}});
    Connect(session);
    dumpreader::RunScript("open wupa_TeamView\nwait 0.2\nclick wupa_TeamView/tabs/1001\n");
    // The mark depends on the server's answer, so the window is dumped after each frame until it
    // appears, with the fake clock standing still meanwhile.
    ASSERT_TRUE(PumpUntil(session, [] { return dumpreader::Listed(Shown(), "noTeam"); })) << Shown() << session.peer.Output();
    const std::string shown = Shown();
    EXPECT_TRUE(dumpreader::Listed(shown, "noTeam")) << shown;
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(shown, "teams"), "1000"));
    Finish(session);
}

TEST_F(TeamViewsTest, TheJoinRequestsRefuseAllAcceptOnlyAsLeaderAndDropTheOutOfDateOnOpening) {
    // Four requests are put in but three refusals are expected: the outdated one goes without a
    // message to the server.
    const json steps = json::array({Expect(9), Expect(207, {{"accept", false}}), Expect(207, {{"accept", false}}),
                                    Expect(207, {{"accept", false}}), {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    MakeTeam(kHero, {{kHero, "Me"}});
    Request(kBo, "Bo");
    Request(kCy, "Cy");
    Request(kDi, "Di");
    Request(ObjGUID::MakeGuid(1, 10, 9), "Old", 31);
    const std::string listed =
        Open(std::string("click ") + kMine + "/buttons/requests\nwait 0.2\n");
    const std::string requests = dumpreader::Block(listed, "ApplylistPanel");
    std::vector<std::string> names = dumpreader::LabelTexts(requests, "name");
    // Sorting keeps the check independent of the order in which the cache hands out its requests.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Bo", "Cy", "Di"})) << "the 31-s-old one dropped\n" << requests;
    dumpreader::RunScript(std::string("click ") + kMine + "/ApplylistPanel/refuseAll\nwait 0.1\n");
    Pump(session, 0.5);
    const std::string emptied = dumpreader::Block(Shown(), "ApplylistPanel");
    EXPECT_TRUE(dumpreader::Listed(emptied, "hint")) << emptied;
    EXPECT_TRUE(ServerDataCache::Instance()._teamRequestJoinInfoDic.empty());

    // A member who does not lead accepts: the prompt, the request kept, nothing sent.
    MakeTeam(kBo, {{kBo, "Bo"}, {kHero, "Me"}});
    Request(kCy, "Cy");
    // The request was written past the message handler, so the open panel is told to refresh by
    // hand before its first cell can be clicked.
    ServerDataCache::Instance().RefreshTeamJoinRequests();
    Pump(session, 0.2);
    prompts.clear();
    dumpreader::RunScript(std::string("wait 0.1\nclick ") + kMine + "/ApplylistPanel/requests/1000/accept\nwait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"only the leader accepts"});
    // A request dropped here would be lost to the real leader's side of the view, so the refusal
    // must leave the entry in place.
    EXPECT_EQ(ServerDataCache::Instance()._teamRequestJoinInfoDic.count(kCy), 1u);
    Finish(session);
}

TEST_F(TeamViewsTest, TheExpBonusGrowsWithTheCountedMembers) {
    MakeTeam(kHero, {{kHero, "Me"}});
    Open();
    Team& team = *Hero::Instance().m_Team;
    // For one member or more the expected values follow 5 + 5 * n percent: 1 gives 10, 2 gives 15,
    // 4 gives 25. Zero is a case of its own with 0%, not 5%.
    for (const auto& [n, bonus] : std::vector<std::pair<int, std::string>>{{0, "0%"}, {1, "10%"}, {2, "15%"}, {4, "25%"}}) {
        team.m_members.clear();
        for (int i = 0; i < n; ++i) team.m_members[ObjGUID::MakeGuid(1, 10, 20 + i)] = Character_Info{};
        // The member map was changed behind the view's back, and this event makes it count again.
        heroevents::Raise(MPETypes::TEAM_WANT_BE_IN_TEAM_STATUS_CHANGE);
        Step();
        const std::string block = dumpreader::Block(Shown("wait 0.1\ndump\n"), "memberObjP");
        EXPECT_EQ(dumpreader::LabelText(block, "exp2"), bonus) << n << " counted\n" << block;
        EXPECT_EQ(dumpreader::LabelText(block, "exp1"), "EXP +" + bonus) << n << " counted";
    }
}

TEST_F(TeamViewsTest, TheInvitationFormListsOnlineFriendsOutsideTheTeamAndLocksItsButtonForTenRealSeconds) {
    const json steps = json::array({Expect(9), Expect(201, {{"guid", kCy.value}}), {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    MakeTeam(kHero, {{kHero, "Me"}, {kBo, "Bo"}});
    Social& social = *Hero::Instance().social();
    // One friend for each case: Bo is online but already in the team, Cy can be invited, Di is
    // offline.
    for (const auto& [guid, name, online] : std::vector<std::tuple<ObjGUID, std::string, bool>>{
             {kBo, "Bo", true}, {kCy, "Cy", true}, {kDi, "Di", false}}) {
        auto info = std::make_shared<FriendInfo>();
        info->m_guid = guid;
        info->m_CharacterName = name;
        info->m_bIsOnline = online;
        social.m_friendList[guid] = info;
    }
    const std::string form = dumpreader::Block(Open(std::string("click ") + kMine + "/buttons/invite\nwait 0.2\n"), "InvitePanel");
    EXPECT_EQ(dumpreader::LabelTexts(dumpreader::Block(form, "invitees"), "name"), std::vector<std::string>{"Cy"})
        << "Di is offline, Bo a member\n" << form;
    const std::string guild =
        dumpreader::Block(Shown(std::string("click ") + kMine + "/InvitePanel/types/1001\nwait 0.1\ndump\n"), "InvitePanel");
    EXPECT_EQ(dumpreader::LabelText(guild, "noHint"), "nobody to invite") << "no guild\n" << guild;

    // At half speed 10 s of game time would take 20 s. The button is still locked 9.5 s after the
    // click and free again at about 10.1 s, when only some 5 s of game time have gone by, so the
    // lock must run on real time.
    plaf::FrameDriver::Instance()->SetTimeScale(0.5f);
    const std::string cell = std::string(kMine) + "/InvitePanel/invitees/1000";
    const std::string locked = Shown(std::string("click ") + kMine + "/InvitePanel/types/1000\nwait 0.1\nclick " + cell +
                                     "/invite\nwait 9.5\ndump\n");
    EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(locked, "invitees"), "invite")) << "locked: no second invitation";
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(locked, "invitees"), "invited"));
    const std::string unlocked = Shown("wait 0.6\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(unlocked, "invitees"), "invite")) << "10 s of real time at scale 0.5";
    plaf::FrameDriver::Instance()->SetTimeScale(1.0f);
    Finish(session);
}

TEST_F(TeamViewsTest, PublishingSendsTheLineWithItsJoinLinkBeforeTheTeamInfoAndKeepsTheTextOnAFailedReply) {
    // Step order proves that the chat line leaves before the team info. In the hex record 10 is
    // byte 16, and 05000000 is the team id 5 from MakeTeam as a little-endian 32-bit number.
    const json steps = json::array(
        {Expect(9), Expect(55, {{"channel", 6}, {"records_hex", "1005000000"}}),  // one link: byte 16, team 5
         {{"step", "expect"}, {"opcode", 200}, {"rpc", true}, {"timeout", 20}, {"ignore", "all"}, {"checks", {{"goal", 11}, {"fields", 2}}}},
         {{"step", "reply_rpc"}, {"err", 1}, {"fields", json::array()}}, {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    Connect(session);
    MakeTeam(kHero, {{kHero, "Me"}, {kBo, "Bo"}});
    Team& team = *Hero::Instance().m_Team;
    team.m_GoalDes = "before";
    const std::string info = std::string(kMine) + "/TeamInfoPanel";
    prompts.clear();
    // The first publish click comes before any choice and causes the one prompt. In this panel
    // cell 1000 is goal 11, the first row of the table, unlike the category list, which begins
    // with goal 12.
    Open(std::string("click ") + kMine + "/goal/edit\nwait 0.2\nclick " + info + "/publish\nclick " + info +
         "/goal\nclick " + info + "/goalPanel/goals/1000\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"pick a goal and a channel"}) << "no channel yet";
    EXPECT_EQ(team.m_teamGoalID, 11u) << "the goal is the team's at once";
    const std::string open = Shown("dump\n");
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(open, "TeamInfoPanel"), "goalPanel")) << "a goal alone leaves it open";
    seen.clear();
    dumpreader::RunScript("click " + info + "/goalPanel/channels/1000\nwait 0.1\nclick " + info + "/publish\nwait 0.1\n");
    // Frames advance with the clock running here, unlike in the fixture's PumpUntil.
    ASSERT_TRUE(session.client.PumpUntil([&] { Step(); return session.client.session->PendingRequestCount() == 0; }));
    Pump(session, 0.3);
    // The prompt belongs to the line sent to the channel and appears although the team-info
    // request is answered with an error.
    EXPECT_EQ(prompts.back(), "published");
    EXPECT_EQ(Count(MPETypes::TEAM_TARGET_INFO_UPDATE), 1u);
    // The marker set at the start survives, which shows that the text is taken over on a
    // successful reply and not when the request is sent.
    EXPECT_EQ(team.m_GoalDes, "before") << "the reply failed";
    // A second publication within 10 s.
    dumpreader::RunScript(std::string("click ") + kMine + "/goal/edit\nwait 0.2\nclick " + info + "/goal\nclick " + info +
                          "/goalPanel/channels/1000\nclick " + info + "/publish\n");
    // The remaining seconds in the prompt vary, so only its beginning is compared. The script
    // holds no second 55, as the refused publication sends none.
    EXPECT_EQ(prompts.back().rfind("wait ", 0), 0u) << prompts.back();
    Finish(session);
}

} // namespace

} // namespace teamviewstest
