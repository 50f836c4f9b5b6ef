// The camp NPC windows and the camp ranking on their built-in templates, clicked by UI scripts
// on the stepped clock and read from the window dump: the join and leave buttons by the NPC's
// camp and the hero's, the refusals, the leave through the box and at once against the
// scripted game server on 127.0.0.1 with its prompt and redraw, and the ranking's rows, own
// title and camp requests.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/ChequeType.h"
#include "data/ObjectDef.h"
#include "features/guild/GuildModule.h"
#include "features/guild/Team.h"
#include "features/guild/camp/FamilyForm.h"
#include "features/guild/camp/FamilyRankForm.h"
#include "features/guild/camp/FamilyWindow.h"
#include "handlers/SocialHandlersFixture.h"
#include "platform/GameObject.h"
#include "ui/DumpReader.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"

namespace campwindowstest {

namespace {

// Drives the camp windows as a player would, with scripted clicks, and judges them by the text of
// the window dump. The fixture supplies the tables, texts and layouts the windows draw from, and
// helpers set the hero's camp, spawn an NPC, open its window and cut one window out of a dump. Two
// tests work on local state alone, one talks to a scripted game server, and the last checks the
// title arithmetic without any window. Camp and team live on the Hero singleton, so a test sets
// the camp it needs before opening a window.
constexpr uint32_t kOtherNpc = 3000;

class CampWindowsTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        SocialHandlersTest::SetUp();
        GuildModule::Install();
        // 9 is the same type number that Npc puts into its GUIDs, so the spawned NPCs get a
        // creature controller.
        ControllerClasses::Register(9, ControllerClassOf<CreatureController>("CreatureController"));
    }
    void TearDown() override {
        // A test may have pointed this at a Team on its own stack, which is gone by now, while the
        // hero lives on.
        Hero::Instance().m_Team = nullptr;
        GuildModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        return {{1696, "leave your team first"}, {1697, "leave the camp?"}, {2226, "leave"}, {2225, "cancel"},
                {12115, "joined"},               {12117, "left"},           {12717, "no camp"}, {12716, "rank {0}"},
                {8060, "not ranked"},            {12714, "No.{0}"},          {12715, "{0}-{1}"}, {12719, "{0} players"},
                {12720, "score {0}-{1}"},        {15200, "D1"},             {15201, "D2"},      {15203, "B1"}, {15204, "B2"}};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        SocialHandlersTest::AddTables(layouts, tables, texts);
        layouts.push_back("martial_family.layout");
        tables.push_back({"CharPrototype", nlohmann::json::array({creaturetest::Proto(camp::kDoprianNpc, 0, 0),
                                                                  creaturetest::Proto(camp::kBarnettNpc, 0, 0),
                                                                  creaturetest::Proto(kOtherNpc, 0, 0)})});
        // Eight titles: five for the rank bounds and three for the score bounds set further down.
        // Title 3 gets no rewards, which brings up the window's tip in place of the reward list.
        nlohmann::json titles = nlohmann::json::array();
        for (uint32_t id = 1; id <= 8; ++id)
            titles.push_back({{"Id", id}, {"rankIcon", {100 + id, 200 + id}}, {"rankAward", id == 3 ? nlohmann::json::array() : nlohmann::json{9001}},
                              {"rankAwardNum", {id}}, {"rankAwardFlags", nlohmann::json::array()}});
        tables.push_back({"FamilyRankType", titles});
        for (uint32_t id = 1; id <= 8; ++id) {
            const std::string name = "T" + std::to_string(id);
            // The text id holds 1025 in its high 32 bits and the title's id in the low ones, so
            // title 3 reads "T3".
            texts.push_back({{"stringID", (uint64_t{1025} << 32) | id}, {"stringEN", name}, {"stringCN", name}, {"stringVN", name}});
        }
        // The upper bounds of the rank intervals: 1, 2, 3, 4 to 10 and 11 to 50. The next row does
        // the same for scores: 0 to 100, 101 to 500 and 501 to 1000.
        const nlohmann::json ranks = {{"Id", 65}, {"value", 10}, {"u32Vals", {1, 2, 3, 10, 50}}};
        const nlohmann::json scores = {{"Id", 66}, {"u32Vals", {100, 500, 1000}}};
        // The base fixture may already have added this table. Its rows are then extended and the
        // function returns, so that no second table of the same class is pushed at the end.
        for (auto& t : tables)
            if (t.cls == "GlobalValue") {
                t.rows.push_back(ranks);
                t.rows.push_back(scores);
                return;
            }
        tables.push_back({"GlobalValue", nlohmann::json::array({ranks, scores})});
    }

    // Sets the property directly on the hero, as the server's update would leave it, without any
    // request.
    static void SetCamp(CharCampType camp) {
        Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_CAMP_TYPE),
                                     static_cast<int32_t>(camp));
    }
    ObjGUID Npc(uint32_t uid, uint32_t type) {
        const ObjGUID guid = ObjGUID::MakeGuid(1, 9, uid);
        // The fatal ASSERT macros need a function returning void, so a failed spawn is recorded
        // here and the test runs on.
        EXPECT_NE(creaturetest::SpawnCreature(*app, guid, type), nullptr);
        return guid;
    }
    static CodeShare::FormParamterPtr Args(ObjGUID npc) {
        // A std::any is read back by its exact type, hence the cast: a bare nullptr would be
        // stored as std::nullptr_t and not as a function pointer.
        return std::make_shared<CodeShare::FormParamter>(std::any(npc), std::any(static_cast<const npc_function*>(nullptr)),
                                                         std::any(false));
    }
    // Returns null if the form is missing or of another class, so callers assert on the result.
    // The step gives the new window a frame before it is clicked or dumped.
    FamilyWindow* OpenWindow(ObjGUID npc) {
        auto* form = dynamic_cast<FamilyWindow*>(Main().PushForm("FamilyJoinWindow", Args(npc)));
        EXPECT_NE(form, nullptr) << Dump();
        Step();
        return form;
    }
    // The open window of that name in the dump the script writes.
    static std::string Shown(const std::string& window, const std::string& script = "dump\n") {
        return dumpreader::Window(dumpreader::RunScript(script), window);
    }
};

// Joining is offered to a hero without a camp, leaving to a member at his own camp's NPC, and
// neither at the opposite one. The last row shows that an NPC of neither type is treated like
// Barnett's, in its buttons and in its introduction.
TEST_F(CampWindowsTest, TheButtonsFollowTheNpcsCampAndTheHeros) {
    const ObjGUID doprian = Npc(41, camp::kDoprianNpc), barnett = Npc(42, camp::kBarnettNpc), other = Npc(43, kOtherNpc);
    struct Case {
        ObjGUID npc;
        CharCampType hero;
        bool leave, join;
    };
    const std::vector<Case> cases = {
        {doprian, CharCampType::None, false, true},     {barnett, CharCampType::None, false, true},
        {doprian, CharCampType::Doprian, true, false},  {barnett, CharCampType::Barnett, true, false},
        {barnett, CharCampType::Doprian, false, false}, {doprian, CharCampType::Barnett, false, false},
        {other, CharCampType::Barnett, true, false},
    };
    for (const Case& c : cases) {
        SetCamp(c.hero);
        ASSERT_NE(OpenWindow(c.npc), nullptr);
        const std::string what = std::to_string(c.npc.UID()) + " camp " + std::to_string(static_cast<int>(c.hero));
        const std::string base = Shown("FamilyJoinWindow");
        EXPECT_EQ(dumpreader::Listed(base, "exitBtn"), c.leave) << what << "\n" << base;
        EXPECT_EQ(dumpreader::Listed(base, "joinBtn"), c.join) << what;
        EXPECT_TRUE(dumpreader::Listed(base, "base"));
        EXPECT_FALSE(dumpreader::Listed(base, "info"));
        // The info button swaps the two panels, so the introduction is visible exactly when the
        // base panel is not.
        const std::string info = Shown("FamilyJoinWindow", "click FamilyJoinWindow/base/infoBtn\nwait 0.1\ndump\n");
        const std::string intro = c.npc == doprian ? "D1\nD2\n" : "B1\nB2\n";
        EXPECT_NE(info.find("text [Label \"" + intro + "\"]"), std::string::npos) << what << "\n" << info;
        EXPECT_FALSE(dumpreader::Listed(info, "base"));
        // The window has to be gone before the next case, which opens it under the same name with
        // another NPC.
        EXPECT_EQ(Shown("FamilyJoinWindow", "click FamilyJoinWindow/close\nwait 0.1\ndump\n"), "") << what;
    }
}

// Both refusals are decided on the client: no server runs here, and the prompts arrive in the
// order of the clicks.
TEST_F(CampWindowsTest, JoiningInATeamAndTheRankingWithoutACampAreRefused) {
    const ObjGUID npc = Npc(41, camp::kDoprianNpc);
    SetCamp(CharCampType::None);
    ASSERT_NE(OpenWindow(npc), nullptr);
    Team team;
    // The hero holds a plain pointer to this local, so an empty team is enough to count as being
    // in one.
    Hero::Instance().m_Team = &team;
    const std::string dump = dumpreader::RunScript(
        "click FamilyJoinWindow/base/joinBtn\nwait 0.1\nclick FamilyJoinWindow/base/rankBtn\nwait 0.1\ndump\n");
    EXPECT_EQ(prompts, (std::vector<std::string>{"leave your team first", "no camp"}));
    EXPECT_EQ(dumpreader::Window(dump, "FamilyRankForm"), "");
    EXPECT_TRUE(dumpreader::Listed(dumpreader::Window(dump, "FamilyJoinWindow"), "joinBtn")) << "still a camp-less hero";
}

// Runs through one connection in a fixed order, since the peer follows a script: leaving by the
// window, leaving by the form, then the two ranking requests.
TEST_F(CampWindowsTest, LeavingAsksThroughTheWindowAndNotThroughTheFormThenTheRankingAsksBothCamps) {
    const ObjGUID npc = Npc(41, camp::kDoprianNpc);
    SetCamp(CharCampType::Doprian);
    PeerSession session("camp_windows.json");
    // Clicks that send requests need the connection, so it is awaited before the window opens.
    ASSERT_TRUE(session.client.PumpUntil([&] { return session.client.connects > 0; })) << session.peer.Output();
    ASSERT_NE(OpenWindow(npc), nullptr);
    // The window's leave button sends nothing yet; the request waits for the confirmation in the
    // box.
    const std::string box = Shown("MessageBox", "click FamilyJoinWindow/base/exitBtn\nwait 0.1\ndump\n");
    EXPECT_NE(box.find("[Label \"leave the camp?\"]"), std::string::npos) << box;
    ASSERT_TRUE(Press("btn_confirm"));
    SetCamp(CharCampType::None);  // the server's property change comes before its answer
    // Frames that stand still on the clock while the answer comes: frames of 1/32 s every few
    // ms would time the request out before a slow peer's answer.
    ASSERT_TRUE(session.client.PumpUntil([&] { Step(0); return !prompts.empty(); })) << session.peer.Output();
    EXPECT_EQ(prompts, std::vector<std::string>{"left"});
    // The window was not reopened: the answer itself has redrawn it for the camp the hero now has,
    // which is none.
    const std::string redrawn = Shown("FamilyJoinWindow", "wait 0.1\ndump\n");
    EXPECT_TRUE(dumpreader::Listed(redrawn, "joinBtn")) << redrawn;
    EXPECT_FALSE(dumpreader::Listed(redrawn, "exitBtn"));

    // The reduced form leaves at once; a refusal shows nothing.
    SetCamp(CharCampType::Doprian);
    // The form sits on a bare object without a window, and SetupArg hands it the NPC that opening
    // would have passed.
    plaf::GameObject* object = plaf::GameObject::Create("FamilyForm");
    auto* form = object->AddComponent<FamilyForm>();
    form->SetupArg(Args(npc));
    form->OnClickQuitFamily();
    EXPECT_FALSE(BoxShown());

    // The ranking: the own camp on opening, the opposite camp by its tab, then the answer.
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(ChequeType::CampScore)), 300);
    // Opening asks for the own camp and the tab asks for the other, so two requests are under way
    // before any answer is pumped.
    dumpreader::RunScript("open FamilyRankForm\nwait 0.1\nclick FamilyRankForm/tabs/other\n");
    auto* rank = dynamic_cast<FamilyRankForm*>(Main().GetFormFromStack(CodeShare::FormType::FORM_TYPE_FAMILY_RANK));
    ASSERT_NE(rank, nullptr) << Dump();
    // Three ranked players are what the peer sends; waiting for that count makes sure the rows
    // below come from the answer. Here the clock does move with the frames.
    ASSERT_TRUE(session.client.PumpUntil([&] { Step(); return rank->rankCount == 3; })) << session.peer.Output();
    const std::string shown = Shown("FamilyRankForm", "wait 0.1\ndump\n");
    const std::string mine = dumpreader::Block(shown, "mine");
    EXPECT_EQ(dumpreader::LabelText(mine, "rank"), "rank 5");
    // The own title counts the bounds at or below the rank, which gives 3 for rank 5, whereas the
    // list row of rank 5 carries T4, the interval 4 to 10.
    EXPECT_EQ(dumpreader::LabelText(mine, "name").rfind("T3(", 0), 0u) << "the bounds 1, 2 and 3 are at or below rank 5";
    EXPECT_TRUE(dumpreader::Listed(mine, "awardTip")) << "title 3 has no rewards";
    EXPECT_FALSE(dumpreader::Listed(mine, "awards"));

    const std::string list = dumpreader::Block(shown, "list");
    // Three separate label lists are joined by index, so their lengths are checked before the loop
    // reads them side by side.
    const std::vector<std::string> ranks = dumpreader::LabelTexts(list, "rankLbl"),
                                   titles = dumpreader::LabelTexts(list, "titleLbl"),
                                   players = dumpreader::LabelTexts(list, "playerName");
    ASSERT_EQ(ranks.size(), titles.size()) << list;
    ASSERT_EQ(ranks.size(), players.size()) << list;
    std::vector<std::string> rows;
    for (size_t i = 0; i < ranks.size(); ++i) rows.push_back(ranks[i] + "|" + titles[i] + "|" + players[i]);
    // Ten rank rows, the interval 11 to 50, then the score intervals from the highest down.
    const std::vector<std::string> expected = {
        "No.1|T1|Ann", "No.2|T2|Bob", "No.3|T3|Cy", "No.4|T4|", "No.5|T4|", "No.6|T4|", "No.7|T4|", "No.8|T4|", "No.9|T4|",
        "No.10|T4|", "11-50|T5|0 players", "score 501-1000|T6|", "score 101-500|T7|", "score 0-100|T8|"};
    // Seven of the ten rank rows have no name because just three players are ranked. The titles
    // run on without a gap, T1 to T5 for ranks and T6 to T8 for scores.
    EXPECT_EQ(rows, expected);

    // The client closes first, then the peer is expected to have completed its script.
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
    plaf::GameObject::DestroyImmediate(object);
}

// A rank of 0 means unranked, and the score decides. Score 300 lies under the bounds 500 and 1000,
// so two are added to the five rank titles: 7. Score 100 is within all three bounds and gives 8,
// while 1001 exceeds them all and stays at 5.
TEST(FamilyRankIntervalsTest, TheOwnTitleCountsTheBoundsAtOrBelowTheRankElseTheScoreBounds) {
    FamilyRankIntervals intervals;
    intervals.intervalDic = {{0, 1}, {1, 2}, {2, 3}, {3, 10}, {4, 50}};
    // The keys follow the bounds upwards, while the titles count downwards from the highest score.
    intervals.scoreRankIntervalDic = {{2, 1000}, {1, 500}, {0, 100}};
    struct Case {
        uint32_t rank;
        int64_t score;
        uint32_t title;
    };
    for (const Case& c : std::vector<Case>{{3, 0, 3}, {5, 0, 3}, {10, 0, 4}, {200, 0, 5}, {0, 300, 7}, {0, 100, 8}, {0, 1001, 5}})
        EXPECT_EQ(intervals.OwnTitle(c.rank, c.score), c.title) << c.rank << " " << c.score;
    // The first argument picks the list, 0 for ranks and 1 for scores, and the second is the
    // interval's upper bound. The result counts from zero, so index 3 for the bound 10 is title
    // T4.
    EXPECT_EQ(intervals.RowTitleIndex(0, 10), 3u);
    EXPECT_EQ(intervals.RowTitleIndex(0, 0), 5u) << "no bound: R";
    EXPECT_EQ(intervals.RowTitleIndex(1, 1000), 5u) << "the highest scores: the smallest score title";
    EXPECT_EQ(intervals.RowTitleIndex(1, 100), 7u);
}

} // namespace

} // namespace campwindowstest
