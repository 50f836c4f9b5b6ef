// The main screen's team panel in the built-in main view, switched to by its table name: the
// five member cells with their bars, the quit box leaving the team against the scripted game
// server on 127.0.0.1, the team-buff search and the detail panel's titles and heights.
#include <gtest/gtest.h>

#include "control/GameState.h"
#include "features/activities/views/ActivityViewClasses.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/guild/Team.h"
#include "features/guild/team/TeamTable.h"
#include "features/quests/npc/NpcClasses.h"
#include "handlers/TeamSocialFixture.h"
#include "hud/HostingPanelStandIns.h"
#include "hud/HudModule.h"
#include "hud/mainview/MainView.h"
#include "platform/ComponentFactory.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "resources/SfxUILoader.h"
#include "ui/UIItemGrid.h"
#include "ui/text/TextClasses.h"
#include "world/Hero.h"

namespace teamtabletest {

namespace {

using socialtest::F;
using socialtest::json;
using Op = GAME_OPCODE;

// Opens the main view, switches it to the team panel and compares the panel's widgets with a team
// made by a team-info message. FormTeam fills the hero's team, OpenPanel brings up the panel, and
// the tests then call the panel's own methods and read its labels, bars and cells. The view needs
// frames to build and to switch, so Step comes between the calls. The team and the buffs live on
// the shared hero, outside the panel, so a test can change them while the panel stays open.
constexpr ObjGUID kAnn = ObjGUID::MakeGuid(1, 10, 2);

class TeamTableTest : public socialtest::TeamSocialTest {
protected:
    void SetUp() override {
        TeamSocialTest::SetUp();
        HudModule::Install();
        ActivityViewClasses::Register();
        OperatingClasses::Register();
        hudtest::RegisterHostingPanelStandIns();
        TeamTable::Register(plaf::ComponentFactory::Instance());  // the real panel and cell over their stand-ins
        TeamMemberSlot::Register(plaf::ComponentFactory::Instance());
        NpcClasses::Register();
        SfxUILoader::RegisterClass();
        CodeShare::RegisterTextClasses();
        GameState::NewInstance();
    }
    void TearDown() override {
        HudModule::Uninstall();
        TeamSocialTest::TearDown();
    }
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = TeamSocialTest::Texts();
        for (const auto& [id, text] : std::map<uint32_t, std::string>{
                 {1906, "leave the team?"}, {6258, "Level "}, {6259, "Next level "}, {811, " lv"}, {826, "offline"}})
            texts[id] = text;
        return texts;
    }
    // One health number fills both the fifth and the seventh field of the record; the remaining
    // fields are plain defaults.
    static json Member(ObjGUID guid, const std::string& name, double hp) {
        return json::array({F("u64", guid.value), F("string", name), F("u8", 1), F("u32", 30), F("f64", hp), F("u64", 0),
                            F("f64", hp), F("string", ""), F("u32", 0), F("u8", 0), F("bool", true), F("f32", 0.0),
                            F("f32", 0.0), F("f32", 0.0), F("f32", 0.0), F("u32", 0)});
    }
    // The hero leads and is listed first, yet the panel's first cell shows Ann: the hero gets no
    // cell of his own.
    void FormTeam(double annHp) {
        json fields = json::array({F("u32", 5), F("u64", kHero.value), F("u16", 2)});
        fields = Join(fields, Member(kHero, "Me", 1.0));
        fields = Join(fields, Member(kAnn, "Ann", annHp));
        RunFields(Op::SMSG_TEAM_INFO, fields);
    }
    // Returns null when the view cannot be opened, after reporting the captured log lines as
    // failures so the reason shows up in the test output. The first Step lets the view come up
    // before the table is switched, the second lets the switch take effect.
    TeamTable* OpenPanel() {
        auto* view = dynamic_cast<MainView*>(Main().PushForm("MainView", nullptr));
        if (!view)
            for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
        if (!view) return nullptr;
        Step();
        view->SetNextTable("TeamTable", true, true);
        Step();
        return TeamTable::Instance();
    }
    static TeamMemberSlot* Cell(TeamTable& panel, int i) {
        return dynamic_cast<TeamMemberSlot*>(panel.m_TeamGrid.Get()->GetUIItemSlot(i));
    }
    static bool Active(const plaf::GameObject* object) { return object && object->ActiveSelf(); }
    // A buff of that spell and level on the hero, under that key.
    static void AddBuff(uint32_t key, uint32_t spell, uint32_t level) {
        auto buff = std::make_shared<BuffDataInfo>();
        buff->spellID = spell;
        buff->spellLevel = level;
        Hero::Instance().AddBuffDataInfo(key, buff, true);
    }
    // Removes the two keys the buff test uses; a buff added under another key would stay on the
    // hero.
    static void ClearBuffs() {
        for (uint32_t key : {1u, 2u}) Hero::Instance().RemoveBuffDataInfo(key);
    }
};

TEST_F(TeamTableTest, ATeamOfTwoShowsOneFilledCellAndFourToInviteWithItsBars) {
    // The bar and the text follow different rules. At zero health the bar keeps a sliver of 0.0011
    // while the text says 0%; at 0.999 the text is cut down to 99%, not rounded up to 100%.
    for (const auto& [hp, fill, text] : std::vector<std::tuple<double, float, const char*>>{{0.0, 0.0011f, "0%"},
                                                                                            {0.999, 0.999f, "99%"}}) {
        FormTeam(hp);
        // The second round finds the panel already open and reuses it, so Dirty has to bring the
        // new health into the existing cells.
        TeamTable* panel = TeamTable::Instance() ? TeamTable::Instance() : OpenPanel();
        ASSERT_NE(panel, nullptr);
        panel->Dirty(true);
        ASSERT_EQ(panel->m_TeamGrid.Get()->DataProvider()->size(), 5u);
        TeamMemberSlot* ann = Cell(*panel, 0);
        ASSERT_NE(ann, nullptr);
        EXPECT_EQ(ann->Name.Get()->Text(), "Ann");
        EXPECT_TRUE(Active(ann->check.Get()));
        EXPECT_FALSE(Active(ann->m_InviteMember.Get()));
        EXPECT_NEAR(ann->Hp.Get()->Value(), fill, 1e-6);
        EXPECT_EQ(ann->HPLbl.Get()->Text(), text);
        // Five cells less the one filled by Ann leave indexes 1 to 4, each showing the invite mark
        // instead of a member.
        for (int i = 1; i < 5; ++i) {
            EXPECT_TRUE(Active(Cell(*panel, i)->m_InviteMember.Get())) << i;
            EXPECT_FALSE(Active(Cell(*panel, i)->check.Get())) << i;
        }
        EXPECT_TRUE(Active(panel->m_CallMember.Get())) << "the leader calls";
        EXPECT_FALSE(Active(panel->m_noTeamObj.Get()));
    }
}

TEST_F(TeamTableTest, TheQuitBoxsOkLeavesTheTeam) {
    const json steps = json::array({{{"step", "expect"}, {"opcode", 9}},
                                    {{"step", "expect"}, {"opcode", 209}, {"checks", {{"payload_len", 0}}}},
                                    {{"step", "wait_close"}}});
    ScriptSession session(*this, json{{"steps", steps}});
    ASSERT_TRUE(session.client.PumpUntil([&] { return session.client.connects > 0; })) << session.peer.Output();
    FormTeam(0.5);
    TeamTable* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // Asks first: the click brings up a box, and the request goes out when its confirm button is
    // pressed.
    panel->OnClickQuitTeam();
    Step();
    ASSERT_TRUE(BoxShown());
    ASSERT_TRUE(Press("btn_confirm"));
    // The script sends no reply to the 209 it expects, so the team is dropped on the client's side
    // without waiting for the server.
    EXPECT_EQ(Hero::Instance().m_Team, nullptr) << "left at once";
    session.client.PumpUntil([] { return false; }, 0.3);
    session.client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(session.peer.Finish()) << session.peer.Output();
}

TEST_F(TeamTableTest, TheTeamBuffAndItsDetailPanel) {
    FormTeam(0.5);
    TeamTable* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->farMapSkillIds.empty());
    ASSERT_FALSE(panel->nearMapSkillIds.empty());
    const uint32_t far = panel->farMapSkillIds.back(), nearSpell = panel->nearMapSkillIds.front();
    ClearBuffs();
    // The far buff has the lower key and the higher level, so neither being added first nor being
    // stronger explains the near one being found.
    AddBuff(1, far, 3);
    AddBuff(2, nearSpell, 0);
    const auto found = panel->FindTeamBuff(Hero::Instance());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->spellID, nearSpell) << "the near buff before the map-set one";
    // The search notes the map-set spell even though it returns the other buff.
    EXPECT_EQ(panel->farSkillId, far) << "the map-set spell kept";

    panel->OnClickTeamBuff();
    // The buff was added with level 0, which is shown as level 1; the next level is counted from
    // there and gives 2.
    EXPECT_EQ(panel->nowlevelTitle.Get()->Text(), "Level 1") << "level 0 counts as the first";
    EXPECT_EQ(panel->nextlevelTitle.Get()->Text(), "Next level 2");
    Step();
    Step();

    // The detail background follows the table's content: h + 90 up to 230, else 320.
    plaf::Table* table = panel->detailTipsTb.Get();
    ASSERT_NE(table, nullptr);
    // At 200 the background is 200 + 90 = 290; 240 is over the limit of 230 and gets the fixed
    // 320. The drag area is 110 less in both rows: 180 and 210.
    for (const auto& [h, bg, drag] : std::vector<std::tuple<int, int, int>>{{200, 290, 180}, {240, 320, 210}}) {
        // Hiding the other rows leaves the name label as the table's whole content, so the label's
        // height is the h of the row.
        for (plaf::GameObject* child : table->GetChildList()) child->SetActive(child->Name() == "name");
        plaf::Label* name = panel->tmBufName.Get();
        name->height = h;
        name->MarkAsChanged();
        // The background heights are read right after this call, with no frame between, so
        // repositioning the table must resize them itself.
        table->Reposition();
        EXPECT_EQ(panel->mDetailsBg.Get()->height, bg) << h;
        EXPECT_EQ(panel->mDragBg.Get()->height, drag) << h;
    }
    // The hero outlives the test, and so would the buffs.
    ClearBuffs();
}

} // namespace

} // namespace teamtabletest
