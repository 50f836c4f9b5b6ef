// The team window on its built-in template, read from the window dump and its cells: the
// hidden first making and the later opening, the rows of the member and join-request lists
// with their buttons and dots, the settings confirm, quick apply and the refusals against the
// scripted game server on 127.0.0.1, and following and viewing a selected member.
#include <gtest/gtest.h>

#include "data/ServerDataCache.h"
#include "data/TeamRequest.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "features/guild/Team.h"
#include "features/guild/TeamHandler.h"
#include "features/guild/team/TeamHooks.h"
#include "features/guild/team/TeamItemData.h"
#include "features/guild/team/TeamWindow.h"
#include "features/guild/team/TeamWindowCells.h"
#include "handlers/TeamSocialFixture.h"
#include "platform/HookSlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace teamwindowtest {

namespace {

using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// Ann is the hero's team mate in these tests; Bo stays outside the team and sends the join
// request.
constexpr ObjGUID kAnn = ObjGUID::MakeGuid(1, 10, 2);
constexpr ObjGUID kBo = ObjGUID::MakeGuid(1, 10, 3);
// The map id sits in the upper 32 bits of an instance guid: 0x0C there is 12, the number the
// follow hook later reports through MAPID().
constexpr uint64_t kAnnInstance = 0x0000000C00000000;  // map 12

// Works on the window object itself: tests call its handlers and read its controls directly, and
// use the dump where visibility as a whole matters. Hooks that would reach into the main window,
// movement or the map are replaced by ones that record into, or read from, the members at the end
// of the class.
class TeamWindowTest : public socialtest::TeamSocialTest {
protected:
    void SetUp() override {
        TeamSocialTest::SetUp();
        fills.Fill(TeamHooks::Get().ShowMainTeamRedDot, [this](bool shown) { mainDot = shown; });
        fills.Fill(TeamHooks::Get().FollowMemberToPosition,
                   [this](InstGUID instance, const plaf::Vector3&, float) { followed.push_back(instance.MAPID()); });
        // The window gets a pointer to the fixture's own map, so a test changes the current map's
        // type or id by assigning to it, with no event needed.
        fills.Fill(GameStatePort::Get().CurrentMapInfo, [this]() -> const MapInfo* { return &map; });
        fills.Fill(GameStatePort::Get().MAPID, [this] { return map.Id; });
    }
    // The hooks capture this fixture, so they are cleared first. The window is made once and kept,
    // so it is dropped here to let the next test begin with its own first making, and both happen
    // while the base fixture is still up.
    void TearDown() override {
        fills.ClearAll();
        TeamWindow::Drop();
        TeamSocialTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {10610, "{0} members"}, {10643, "online"}, {10644, "offline"}, {13725, "no team"}, {13726, "no teams"},
                 {13727, "no players"}, {13728, "no requests"}, {10616, "any"}, {10617, "dungeon"}, {17400, "at most 400"},
                 {17401, "highest below lowest"}, {13514, "no disband here"}, {13515, "no leaving here"},
                 {10640, "no teams to join"}, {10641, "in a team already"}, {17402, "not from here"}, {17403, "not there"},
                 {1921, "Transmit to "}, {1134, "not in sight"}})
            texts[id] = text;
        return texts;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        TeamSocialTest::AddTables(layouts, tables, texts);
        // The texts go in before the table search, because that loop returns as soon as it has
        // found a GlobalValue table.
        for (const auto& [id, text] : std::vector<std::pair<uint64_t, const char*>>{
                 {400200212, "too many applications"}, {400000357, "only the leader accepts"}})
            texts.push_back({{"stringID", id}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}});
        // Row 234 lists maps that following may not start from, here 30, and row 247 lists maps it
        // may not lead to, here 31.
        const json forbidFrom = {{"Id", 234}, {"u32Vals", {30}}}, forbidInto = {{"Id", 247}, {"u32Vals", {31}}};
        for (auto& t : tables)
            if (t.cls == "GlobalValue") {
                // Rows are added to the table the base has made; a new GlobalValue table is pushed
                // only if the loop finds none.
                t.rows.push_back(forbidFrom);
                t.rows.push_back(forbidInto);
                return;
            }
        tables.push_back({"GlobalValue", json::array({forbidFrom, forbidInto})});
    }

    // Same positional layout as the team-info message requires. The first and third of the four
    // floats, 12.5 and 40.0, are the two coordinates shown in the member's row.
    static json Member(ObjGUID guid, const std::string& name, bool online = true, uint64_t instance = 0) {
        return json::array({F("u64", guid.value), F("string", name), F("u8", 1), F("u32", 30), F("f64", 0.5),
                            F("u64", instance), F("f64", 0.5), F("string", ""), F("u32", 0), F("u8", 0), F("bool", online),
                            F("f32", 12.5), F("f32", 0.0), F("f32", 40.0), F("f32", 0.0), F("u32", 0)});
    }
    // The hero is written first whoever leads, so a list that starts with Ann must have been
    // sorted by the client. The count of 2 is fixed and has to match the two members joined below.
    void FormTeam(ObjGUID leader, bool annOnline = true) {
        json fields = json::array({F("u32", 5), F("u64", leader.value), F("u16", 2)});
        fields = Join(fields, Member(kHero, "Me"));
        fields = Join(fields, Member(kAnn, "Ann", annOnline, kAnnInstance));
        RunFields(Op::SMSG_TEAM_INFO, fields);
    }
    // The first call makes the window and leaves it closed, and the push then shows it. The step
    // afterwards lets the lists draw their cells, which Row depends on. The result is null if the
    // pushed form is not a TeamWindow.
    TeamWindow* Open() {
        TeamWindow::Instance();  // the main window's hidden first making
        auto* window = dynamic_cast<TeamWindow*>(Main().PushForm("TeamWindow", nullptr));
        Step();
        return window;
    }
    static std::string Shown() { return dumpreader::Window(dumpreader::DumpNow(), "TeamWindow"); }
    // The drawn cell of row i of a list.
    template <class Cell> static Cell* Row(const plaf::Ref<CodeShare::UIItemGrid>& grid, int i) {
        return grid.Get() ? dynamic_cast<Cell*>(grid.Get()->GetUIItemSlot(i)) : nullptr;
    }
    // An empty reference counts as not active, which lets the checks cover controls that a
    // template does not have.
    static bool Active(const plaf::Ref<plaf::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }
    static json Expect(int opcode, const json& checks, bool rpc = false) {
        // The rpc key is added only on request, so plain messages are described without it.
        json step = {{"step", "expect"}, {"opcode", opcode}, {"checks", checks}};
        if (rpc) step["rpc"] = true;
        return step;
    }

    plaf::HookFills fills;
    bool mainDot = false;
    std::vector<uint32_t> followed;
    MapInfo map;
};

TEST_F(TeamWindowTest, TheFirstLookMakesItHiddenAndTheNextOpeningShowsTheMyTeamTab) {
    // Asking for the instance is enough to make the window; no form is pushed here.
    TeamWindow* made = TeamWindow::Instance();
    ASSERT_NE(made, nullptr);
    Step();
    EXPECT_EQ(Shown(), "") << "made and closed again";
    EXPECT_EQ(TeamWindow::Instance(), made) << "made once";

    TeamWindow* window = Open();
    // Opening must reuse the object made before, otherwise a second window with its own state
    // would exist beside the first.
    ASSERT_EQ(window, made) << "the pooled window";
    const std::string shown = Shown();
    ASSERT_NE(shown, "") << Dump();
    EXPECT_EQ(dumpreader::LabelText(shown, "empty"), "no team");
    EXPECT_FALSE(dumpreader::Listed(shown, "buttons")) << "no team: no team buttons";
    const std::string pages = dumpreader::Block(shown, "views");
    EXPECT_TRUE(dumpreader::Listed(pages, "myTeam"));
    EXPECT_FALSE(dumpreader::Listed(pages, "nearPlayers"));

    FormTeam(kHero);
    Step();
    Step();
    EXPECT_EQ(window->m_PersonNum.Get()->Text(), "2 members");
    // The event is handed straight to the window while the hero still has his team, so the emptied
    // label comes from the event and not from a missing team.
    window->OnMPEventHandler(MPEventArgs(MPETypes::TEAM_SELF_LEAVE));
    EXPECT_EQ(window->m_PersonNum.Get()->Text(), "") << "a leave clears the count";
}

TEST_F(TeamWindowTest, MemberRowsShowTheLeadAndTheStateAndRequestsTheirButtonsAndDots) {
    // Ann is offline here, which gives the second row its state text and grey colour; the hero
    // leads, which gives that row its buttons.
    FormTeam(kHero, false);
    TeamWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* leaderRow = Row<TeamDataSlot>(window->m_MyTeamMenberGrid, 0);
    auto* annRow = Row<TeamDataSlot>(window->m_MyTeamMenberGrid, 1);
    ASSERT_TRUE(leaderRow && annRow);
    EXPECT_EQ(leaderRow->m_MemberName.Get()->Text(), "Me") << "the leader first";
    EXPECT_FLOAT_EQ(leaderRow->m_LeaderIcon.Get()->Alpha(), 1.0f);
    EXPECT_FALSE(Active(leaderRow->m_Btn1)) << "no buttons on the leader's own row";
    // The icon is not hidden for ordinary members but dimmed to 0.3, so its alpha is what tells
    // the leader apart.
    EXPECT_FLOAT_EQ(annRow->m_LeaderIcon.Get()->Alpha(), 0.3f);
    EXPECT_TRUE(Active(annRow->m_Btn1) && Active(annRow->m_Btn2));
    EXPECT_EQ(annRow->m_State.Get()->Text(), "offline");
    // 0xA9 is 169, so each colour channel is about 0.66 at full opacity. It is computed by the
    // same division to allow an exact comparison.
    const plaf::UiColor grey{0xA9 / 255.0f, 0xA9 / 255.0f, 0xA9 / 255.0f, 1};
    EXPECT_EQ(annRow->m_State.Get()->color, grey);
    EXPECT_EQ(annRow->m_Location.Get()->Text(), "(12.5, 40.0)");
    EXPECT_EQ(annRow->m_Level.Get()->Text(), "Lv.30");
    EXPECT_EQ(teamcells::CareerIcon(0), "zhiye1");
    // Careers 0, 1 and 2 map to icons 1, 2 and 3; the value 3 has no icon of its own and falls
    // back to the first.
    EXPECT_EQ(teamcells::CareerIcon(3), "zhiye1");
    EXPECT_EQ(teamcells::CareerIcon(1), "zhiye2");
    EXPECT_EQ(teamcells::CareerIcon(2), "zhiye3");

    // With Ann as leader the hero becomes an ordinary member, and the same two rows lose their
    // buttons and change places.
    FormTeam(kAnn);
    Step();
    Step();
    for (int i : {0, 1}) EXPECT_FALSE(Active(Row<TeamDataSlot>(window->m_MyTeamMenberGrid, i)->m_Btn1)) << "a member sees none";
    EXPECT_EQ(Row<TeamDataSlot>(window->m_MyTeamMenberGrid, 0)->m_MemberName.Get()->Text(), "Ann");

    // A held join request: the dots, the row, and accepting as a member is refused and keeps it.
    stTeamRequestJoinInfo request;
    request.requesterGuid = kBo;
    request.name = "Bo";
    request.level = 33;
    ServerDataCache::Instance()._teamRequestJoinInfoDic[kBo] = request;
    // View 3 is the list of join requests. The entry was written directly into the cache, and both
    // dots are on once this view has been selected.
    window->SelectView(3);
    EXPECT_TRUE(mainDot);
    EXPECT_TRUE(Active(window->redDotGo));
    auto* applyRow = Row<TeamDataSlot>(window->m_ApplyGrid, 0);
    ASSERT_NE(applyRow, nullptr);
    EXPECT_EQ(applyRow->m_MemberName.Get()->Text(), "Bo");
    // An application row may lack the leader icon altogether or have it switched off; the empty
    // reference makes both cases read as inactive.
    EXPECT_FALSE(Active(applyRow->m_LeaderIcon.Get() ? plaf::Ref<plaf::GameObject>(applyRow->m_LeaderIcon.Get()->GetGameObject())
                                                     : plaf::Ref<plaf::GameObject>()));
    applyRow->OnClickAgreeApply();
    // The list of prompts was not cleared earlier in this test, so the comparison also shows that
    // nothing before this click gave one.
    EXPECT_EQ(prompts, std::vector<std::string>{"only the leader accepts"});
    EXPECT_EQ(ServerDataCache::Instance()._teamRequestJoinInfoDic.count(kBo), 1u) << "kept";
    ServerDataCache::Instance()._teamRequestJoinInfoDic.clear();
    // Clearing the cache sends no event, so the dots are worked out anew by hand; with no request
    // left both go off.
    window->InitRedDot();
    EXPECT_FALSE(mainDot);
    EXPECT_FALSE(Active(window->redDotGo));
}

TEST_F(TeamWindowTest, TheSettingsConfirmQuickApplyAndDisbandAgainstTheServer) {
    // A list answer with twelve teams, two more than quick apply may send applications for. Each
    // team has a different leader guid and no members.
    json twelve = json::array({F("u32", 0), F("u32", 12)});
    for (uint32_t team = 1; team <= 12; ++team)
        twelve = Join(twelve, json::array({F("u32", team), F("u32", 0), F("string", ""), F("i64", 0), F("u64", kBo.value + team),
                                           F("u8", 0)}));
    // The window's own team-list requests and the team creation are not waited for.
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}}});
    // The settings as leader: lowest 10, highest empty; then both empty.
    steps.push_back(Expect(200, {{"goal", 2}, {"text", "dungeon"}, {"lowest", 10}, {"highest", 400}}, true));
    // The empty reply without an error counts as success and is what lets the client take over the
    // new text.
    steps.push_back({{"step", "reply_rpc"}, {"fields", json::array()}});
    // Both limits are empty in this round and go out as their defaults, 0 and 400.
    steps.push_back(Expect(200, {{"lowest", 0}, {"highest", 400}}, true));
    steps.push_back(Expect(875, {{"agree", true}}));
    steps.push_back(Expect(215, json::object()));
    steps.push_back(Expect(197, {{"goal", 0}}, true));
    steps.push_back({{"step", "reply_rpc"}, {"fields", twelve}});
    // Ten applications in list order, teams 1 to 10; teams 11 and 12 have no step because they are
    // refused on the client.
    for (uint32_t team = 1; team <= 10; ++team) steps.push_back(Expect(205, {{"team", team}}));
    steps.push_back({{"step", "wait_close"}});
    ScriptSession session(*this, json{{"ignore", {1, 197, 198}}, {"steps", steps}});
    Connect(session);

    FormTeam(kHero);
    Hero::Instance().m_Team->m_teamGoalID = 2;
    TeamWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->OnClickOpenSetView();
    window->RefreshSetViewTgl(TeamWindow::TEAM_TYPE::TYPE_FUEBN);
    window->m_SetViewInputMin.Get()->SetValue("10");
    // Closing the settings is also their confirmation: this call checks the limits and sends them.
    window->OnClickCloseSetView();
    // The text changes only when the reply arrives, so waiting for it also shows that the request
    // has been answered.
    ASSERT_TRUE(session.client.PumpUntil([] { return Hero::Instance().m_Team->m_GoalDes == "dungeon"; })) << session.peer.Output();
    EXPECT_FALSE(Active(window->m_SetView));
    window->m_SetViewInputMin.Get()->SetValue("");
    window->OnClickCloseSetView();
    // Each limit is tested against 400 on its own, with the other left empty, and then the two
    // against each other: 20 as lowest with 10 as highest. None of the three sends anything, as
    // the script's next step is already the 875 of the toggle.
    for (const auto& [low, high, prompt] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"500", "", "at most 400"}, {"", "500", "at most 400"}, {"20", "10", "highest below lowest"}}) {
        prompts.clear();
        window->m_SetViewInputMin.Get()->SetValue(low);
        window->m_SetViewInputMax.Get()->SetValue(high);
        window->OnClickCloseSetView();
        EXPECT_EQ(prompts, std::vector<std::string>{prompt}) << low << " " << high;
    }
    window->m_TeamAutoAgreeToggle.Get()->SetValue(true);
    // Setting the value from code is followed by a direct call of the handler, which reads the
    // toggle and sends the new state.
    window->OnClickTeamAutoAgreeChange();

    // Disband and leave are refused on a map of type 7; elsewhere disband goes out.
    prompts.clear();
    // The hook returns a pointer to this same object, so the changed type takes effect on the next
    // click.
    map.type = 7;
    window->OnClickBreakTeam();
    window->OnClickQuitTeam();
    EXPECT_EQ(prompts, (std::vector<std::string>{"no disband here", "no leaving here"}));
    map.type = 1;
    seen.clear();
    window->OnClickBreakTeam();
    Step();
    EXPECT_EQ(Count(MPETypes::TEAM_DISBAND), 1u);
    // The script gives no answer to the disband message, so the team is removed by hand. Quick
    // apply needs a hero without a team.
    Hero::Instance().m_Team = nullptr;
    window->SafeClose();  // no redraw asks for the list in between
    Step();

    // Quick apply over twelve listed teams: ten applications, two refused.
    bool listed = false;
    // The callback marks the moment when the twelve teams are in place; quick apply works on that
    // list, so it has to wait for it.
    TeamHandler::Instance()->HandleGetTeamList(0, [&] { listed = true; });
    ASSERT_TRUE(session.client.PumpUntil([&] { return listed; })) << session.peer.Output();
    prompts.clear();
    window->OnClickQuickApply();
    // One prompt for each team beyond the tenth: 12 listed less 10 applied for leaves 2.
    EXPECT_EQ(prompts, (std::vector<std::string>{"too many applications", "too many applications"}));
    Finish(session);
}

TEST_F(TeamWindowTest, FollowingAndViewingTheSelectedMember) {
    FormTeam(kHero);
    TeamWindow* window = Open();
    ASSERT_NE(window, nullptr);
    auto* annRow = Row<TeamDataSlot>(window->m_MyTeamMenberGrid, 1);
    ASSERT_NE(annRow, nullptr);
    window->OnSelectMenberGrid(annRow);
    EXPECT_TRUE(Active(window->ChooseView));
    // The window works with the same member object, so changing the instance through this handle
    // moves Ann to another map for the next click.
    const auto ann = Hero::Instance().m_Team->FindMember(kAnn);

    // Ann is on map 12, which is allowed as a target, so the refusal can come only from the hero's
    // own map.
    map.Id = 30;  // listed in row 234
    window->OnClickFollowTeamMember();
    ann->instGUID = InstGUID(uint64_t{31} << 32);  // listed in row 247
    // Map 5 is in neither list, so this time the target map 31 alone causes the refusal.
    map.Id = 5;
    window->OnClickFollowTeamMember();
    EXPECT_EQ(prompts, (std::vector<std::string>{"not from here", "not there"}));
    EXPECT_TRUE(followed.empty());
    ann->instGUID = InstGUID(kAnnInstance);
    window->OnClickFollowTeamMember();
    ASSERT_FALSE(followed.empty());
    // From map 5 to map 12 neither list applies, and the hook receives the map taken from Ann's
    // instance guid.
    EXPECT_EQ(followed.front(), 12u) << "the auto-way run to her map";
    EXPECT_FALSE(Active(window->ChooseView));

    prompts.clear();
    // Following has closed the panel, so Ann is selected again before her details are asked for.
    window->OnSelectMenberGrid(annRow);
    window->OnCheckInfo();
    EXPECT_EQ(prompts, std::vector<std::string>{"not in sight"});
    EXPECT_TRUE(Active(window->ChooseView)) << "the panel stays";

    window->OnSelectMenberGrid(Row<TeamDataSlot>(window->m_MyTeamMenberGrid, 0));
    // The panel is still open from Ann's selection and is closed through the message name, which
    // must match the window's handler letter for letter. Without this the last check could not
    // tell whether the hero's row had opened it.
    window->ReceiveUiMessage("OnClickCloseChooceView", nullptr);
    window->OnSelectMenberGrid(Row<TeamDataSlot>(window->m_MyTeamMenberGrid, 0));
    EXPECT_FALSE(Active(window->ChooseView)) << "the hero's own row opens nothing";
}

} // namespace

} // namespace teamwindowtest
