// The Phantom Temple side panel and result over the instance panels' scene: the countdown with
// its two-part play phase, the scores, kills and spell points, the battle-skill bar by team
// side, and the result's texts, band rewards and leave request against the scripted server.
#include "InstancePanelFixture.h"

#include "combat/model/SpellMgr.h"
#include "features/activities/views/PhantomTempleMainView.h"
#include "features/activities/views/PhantomtempleSettlementForm.h"
#include "features/items/cells/ItemCells.h"
#include "ui/UIGameItemData.h"
#include "world/ObjectProperty.h"

namespace instancepaneltest {

namespace {

// Builds the side panel with a skill bar of its own, so the tests can post events to the panel and
// read its labels directly.
class PhantomTemple : public InstancePanel {
protected:
    PhantomTempleMainView* temple = nullptr;
    CodeShare::UIItemGrid* grid = nullptr;

    void SetUp() override {
        InstancePanel::SetUp();
        SpellMgr::Instance().LoadSpellRelation();
        ItemCells::Register();  // the result's reward cells
        temple = Panel<PhantomTempleMainView>({{&PhantomTempleMainView::timeLbl, "title"}, {&PhantomTempleMainView::lastTime, "time"},
                                               {&PhantomTempleMainView::teamScoreRedLbl, "red"},
                                               {&PhantomTempleMainView::teamScoreBlueLbl, "blue"},
                                               {&PhantomTempleMainView::killNumLbl, "kills"},
                                               {&PhantomTempleMainView::spellPointLbl, "points"}});
        plaf::GameObject* object = temple->GetGameObject();
        // The panel is switched off while the bar, its template cell and skillGrid are put in
        // place. When it becomes active again, the grid reference is already set.
        object->SetActive(false);
        plaf::GameObject* bar = plaf::GameObject::Create("skills", object);
        grid = bar->AddComponent<CodeShare::UIItemGrid>();
        plaf::GameObject* cell = plaf::GameObject::Create("cell", bar);
        auto* slot = cell->AddComponent<PhantomTempleSkillItemSlot>();
        slot->mIcon = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("icon", cell)->AddComponent<plaf::Sprite>());
        slot->spellPoint = plaf::Ref<plaf::Label>(plaf::GameObject::Create("points", cell)->AddComponent<plaf::Label>());
        // The template is inactive so that the later walks over active children return only the
        // cells made from it. Otherwise it would show up as an extra skill.
        cell->SetActive(false);
        grid->m_template = plaf::Ref<plaf::GameObject>(cell);
        temple->skillGrid = plaf::Ref<CodeShare::UIItemGrid>(grid);
        object->SetActive(true);
    }
    void TearDown() override {
        // The spell manager goes before the base fixture is torn down, the reverse of the order in
        // SetUp.
        SpellMgr::DestroyInstance();
        InstancePanel::TearDown();
    }
    // Runs the countdown at the given second and returns the time label. The title label changes
    // in the same pass, so it has to be read after this call.
    std::string At(int64_t now) {
        Countdown(now);
        return temple->lastTime.Get()->Text();
    }
};

} // namespace

TEST_F(PhantomTemple, CountsPreparationWaitingAndThePlayPhaseInTwoParts) {
    EXPECT_EQ(At(500), "00:00:00") << "before any info";
    Post(MPETypes::PHANTOM_TEMPLE_INFO, {int64_t{1000}, uint32_t{60}, uint32_t{1800}, uint8_t{2}, uint32_t{60}});
    // Inside this test the local type hides the fixture's Step function, so frames cannot be
    // stepped by that name here.
    struct Step {
        int64_t now;
        std::string time, title;
    };
    // Play from 1120 to 2800: until 2260 the time to the last 540 s, then those seconds.
    for (const Step& s : {Step{1030, "prepare 00:00:30 PT", "ready"}, Step{1100, "wait 00:00:20", "ready"},
                          Step{1200, "first  00:17:40", "first"}, Step{2260, "first  00:00:00", "first"},
                          Step{2261, "play  00:08:59", "first"}, Step{2300, "play  00:08:20", "first"},
                          Step{2800, "00:00:00", "first"}, Step{3000, "00:00:00", "first"}}) {
        // Preparation ends at 1000 + 60 = 1060 and waiting at 1120. The 1800 seconds count from
        // 1000 and not from 1120, so play ends at 2800. At 1200 the first part has 2260 - 1200 =
        // 1060 seconds left, shown as 00:17:40. Second 2260 still belongs to that part, and from
        // 2261 the label counts to 2800: 539 seconds, or 00:08:59.
        EXPECT_EQ(At(s.now), s.time) << s.now;
        EXPECT_EQ(temple->timeLbl.Get()->Text(), s.title) << s.now;
    }
    EXPECT_EQ(temple->gameCopyPhase, GameCopyPhase::Ready) << "the play phase is never set";
    EXPECT_TRUE(phases.empty()) << "no phase event";
}

TEST_F(PhantomTemple, ScoresKillsSpellPointsAndTheSkillBarBySide) {
    // The scores are the first and third values. The 64-bit values between and after them do not
    // appear in either score label.
    Post(MPETypes::PHANTOM_TEMPLE_PROGRESS, {uint32_t{120}, int64_t{5}, uint32_t{80}, int64_t{6}});
    EXPECT_EQ(temple->teamScoreRedLbl.Get()->Text(), "120");
    EXPECT_EQ(temple->teamScoreBlueLbl.Get()->Text(), "80");
    Post(MPETypes::PHANTOM_TEMPLE_MY_STATE, {uint32_t{40}, uint32_t{7}, uint32_t{2}});
    EXPECT_EQ(temple->killNumLbl.Get()->Text(), "kills:7");

    // The bar: one cell per skill of global value 75; the first level's cost; nothing for an
    // unknown skill.
    ASSERT_EQ(temple->skillList.size(), 2u);
    std::vector<std::string> costs;
    for (CodeShare::UIItemSlot* slot : grid->getComponentsInChildren(false))
        costs.push_back(static_cast<PhantomTempleSkillItemSlot*>(slot)->spellPoint.Get()->Text());
    EXPECT_EQ(costs, (std::vector<std::string>{"30", ""}));
    // The last cell is the one with the empty cost, and pressing it must do nothing. A null slot
    // has to be accepted as well.
    temple->OnSelectSkill(grid->getComponentsInChildren(false).back());  // an unknown skill presses nothing
    temple->OnSelectSkill(nullptr);

    ::Hero& hero = ::Hero::Instance();
    hero.SetS64Value(static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_BATTLE_SPELL_POINT), 260);
    // With side -1 the bar stays hidden, while the points label is filled by the same event. The
    // points are set before the event is posted, because that is when the panel reads them.
    SetTeamSide(-1);
    Post(MPETypes::HERO_LOAD_PACKET_FINISHED);
    EXPECT_FALSE(grid->GetGameObject()->ActiveSelf()) << "no side, no skill bar";
    EXPECT_EQ(temple->spellPointLbl.Get()->Text(), "points:260");
    SetTeamSide(0);
    // A change of the side attribute is enough to bring the bar back, without a second load event.
    // Side 0 is a real side and must not be taken for none.
    temple->myOnAttrDataChanged(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_TEAM_SIDE));
    EXPECT_TRUE(grid->GetGameObject()->ActiveSelf());
    hero.SetS64Value(static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_BATTLE_SPELL_POINT), 200);
    temple->myOnAttrDataChanged(static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_BATTLE_SPELL_POINT));
    EXPECT_EQ(temple->spellPointLbl.Get()->Text(), "points:260") << "the 32-bit id of the same number is another attribute";
    // Ids of 64-bit attributes are shifted by OBJECT_VALUE64_START, which keeps them apart from
    // 32-bit ids of the same number. The hero already holds 200 at the call before, yet the label
    // changes only with the shifted id.
    temple->myOnAttrDataChanged(ObjectProperty::OBJECT_VALUE64_START +
                                static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_BATTLE_SPELL_POINT));
    EXPECT_EQ(temple->spellPointLbl.Get()->Text(), "points:200");
}

TEST_F(PhantomTemple, TheResultShowsTheOutcomeAndTheBandRewardsAndItsCloseLeaves) {
    // The script takes exactly two leave requests, one for each case marked leave. A request from
    // any of the other three closings would not fit it.
    nettest::ScriptedPeer peer(R"({"steps": [{"step": "expect", "opcode": 9}, {"step": "expect", "opcode": 130},
                                             {"step": "expect", "opcode": 130}, {"step": "close"}]})");
    ASSERT_NO_FATAL_FAILURE(Connect(peer));
    struct Case {
        bool win, award;
        int32_t side, level;
        std::string des;
        std::vector<uint32_t> items;
        bool leave = false;
    };
    // Band 1 starts at level 50 (key 50101); the item without prototype is left out.
    for (const Case& c : {Case{false, true, 0, 50, "lost", {7001}, true}, Case{true, true, 0, 99, "red won", {7001}},
                          Case{true, true, 1, 100, "blue won", {7002}}, Case{true, false, 0, 50, "red won", {}, true},
                          Case{true, true, -1, 60, "kept", {7001}}}) {
        // Level and side come before the window opens, because the texts and rewards are checked
        // right after opening, with no frame in between.
        HeroAt(c.level);
        SetTeamSide(c.side);
        auto* result = dynamic_cast<PhantomtempleSettlementForm*>(
            Open("PhantomtempleSettlementForm", std::make_shared<CodeShare::FormParamter>(c.win, c.award, uint64_t{5000000000})));
        ASSERT_NE(result, nullptr);
        if (c.side == -1) {
            // Side -1 is neither red nor blue, so a marker text is written and the data read
            // again: the marker must survive. The item list still holds 7001 once, so a second
            // read replaces the list and does not add to it.
            result->desLbl.Get()->SetText("kept");
            result->GetRewardData();
        }
        // The amount is above the 32-bit limit of 4294967295. Cut to 32 bits it would read
        // 705032704.
        EXPECT_EQ(result->expLbl.Get()->Text(), "exp 5000000000");
        EXPECT_EQ(result->desLbl.Get()->Text(), c.des) << c.level << " another side keeps the label";
        std::vector<uint32_t> items;
        for (const auto& item : result->itemList)
            items.push_back(std::dynamic_pointer_cast<CodeShare::UIGameItemData>(item)->pItem->GetItemTypeID());
        EXPECT_EQ(items, c.items) << c.level;
        if (c.leave) {
            result->ReceiveUiMessage("OnClickClose", nullptr);  // with and without rewards
            Step(0);
            EXPECT_NE(CodeShare::UIMainLayer::Instance()->TopForm(), result);
        } else {
            // Closes the window without a leave request, so the next case starts with a new one.
            result->SafeClose();
            Step(0);
        }
    }
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

} // namespace instancepaneltest
