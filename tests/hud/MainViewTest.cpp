// The main view from its built-in template over generated global values and game times: the
// side tables by map type and their memory across a re-created view, the swipe of the
// second skill bar, the menu fold, the sit and run toggles, the battery steps, the entry tip
// of the boss map, the attribute filter while hidden, and the activity entries.
#include <memory>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "data/rows/OperatingRows.h"
#include "hud/HudModule.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainBtnSlot.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "hud/prompts/PromptMsgBox.h"
#include "platform/Camera.h"
#include "resources/SfxUILoader.h"
#include "ui/text/LabelCells.h"
#include "ui/text/TextClasses.h"
#include "platform/Transform.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroPort.h"

namespace {

using nlohmann::json;

json Global(uint32_t id, std::vector<uint32_t> values, uint32_t value = 0) {
    return json{{"Id", id}, {"key", 0}, {"value", value}, {"u32Vals", values}, {"strDesc", ""}};
}

class MainViewTest : public uitest::UiTest {
protected:
    MainViewTest() {
        HudModule::Install();
        SfxUILoader::RegisterClass();
        CodeShare::RegisterTextClasses();
        db = std::make_unique<DBMgr>();
        morerows::LoadGenerated(*db, {"system_tables.layout"},
                                {{"GlobalValue", json::array({Global(10308, {}, 10), Global(10305, {30, 40})})},
                                 {"GameTime", json::array({json{{"Id", 39}, {"strTimes", "600,x,20:30;20:50"}}})}});
        map.type = 1;
        GameStatePort::Get().CurrentMapInfo = [this]() -> const MapInfo* { return hasMap ? &map : nullptr; };
        HeroPort::Get().Level = [this] { return level; };
        auto& hooks = MainViewHooks::Get();
        hooks.HeroHasController = [] { return true; };
        hooks.InstanceMapType = [this] { return mapType; };
        hooks.HeroBars = [this] { return bars; };
        hooks.SetHeroUseSit = [this](bool on) { useSit = on; };
        hooks.SetHeroUseWindWalk = [this](bool on) { useWindWalk = on; };
        hooks.OperatingActivities = [this] { return activities; };
        MainView::m_sLastShowTable.clear();
        AppTime::Reset();
    }
    ~MainViewTest() override {
        GameStatePort::Get().Clear();
        HeroPort::Get().Clear();
        HudModule::Uninstall();
        AppTime::Reset();
    }

    MainView& Open() {
        view = dynamic_cast<MainView*>(Push("MainView"));
        if (!view)
            for (const plaf::LogEntry& e : log.Entries()) ADD_FAILURE() << e.text;
        EXPECT_NE(view, nullptr);
        Step();
        return *view;
    }
    // An activity of `group` whose showing ends at `end` (server seconds).
    void AddActivity(uint32_t group, int64_t end, uint32_t reqLevel = 0, uint32_t reqVip = 0, bool hot = false) {
        auto row = std::make_shared<OperatingActivity>();
        row->nGroup = group;
        row->nShowEndTime = end;
        row->nShowReqLevel = reqLevel;
        row->nShowReqVipLevel = reqVip;
        row->strClientParams = "icon_a,Name A,sfx_a";
        rows.push_back(row);
        auto entry = std::make_shared<OperatingEntry>();
        entry->m_pProto = row.get();
        entry->hasShortHot = hot;
        activities.push_back(entry);
    }

    RegistryScope registry;
    std::unique_ptr<DBMgr> db;
    MapInfo map;
    bool hasMap = true;
    uint32_t mapType = 0;
    uint32_t level = 35;
    MainViewBars bars;
    bool useSit = false, useWindWalk = false;
    std::vector<std::shared_ptr<OperatingActivity>> rows;
    std::vector<std::shared_ptr<OperatingEntry>> activities;
    MainView* view = nullptr;
};

TEST_F(MainViewTest, TheSideTableFollowsTheMapTypeAndIsRememberedAcrossARecreatedView) {
    MainView& v = Open();
    EXPECT_EQ(MainView::Instance(), &v);
    EXPECT_EQ(v.GetFormType(), CodeShare::FormType::FORM_TYPE_MAINVIEW);
    EXPECT_EQ(v.CurrentTable(), "QuestTable") << "the first table at creation";

    mapType = 20;
    v.ResetLeftTable();
    Step();
    EXPECT_EQ(v.CurrentTable(), "UnfetteredValleyTable");
    EXPECT_TRUE(v.btn_Convene->ActiveSelf());
    EXPECT_TRUE(v.m_TaskPanel->ActiveSelf());

    mapType = 21;
    v.ResetLeftTable();
    Step();
    EXPECT_EQ(v.CurrentTable(), "UnfetteredValleyTable") << "kept";
    EXPECT_FALSE(v.m_TaskPanel->ActiveSelf());
    EXPECT_FALSE(v.btn_Convene->ActiveSelf());

    mapType = 24;
    v.ResetLeftTable();
    Step();
    EXPECT_EQ(v.CurrentTable(), "UnfetteredValleyTable") << "not a child: the table stays";
    EXPECT_EQ(MainView::m_sLastShowTable, "SJAtrrEasyBrowsingView") << "but the request is remembered";

    mapType = 20;
    v.ResetLeftTable();
    plaf::GameObject::DestroyImmediate(v.GetGameObject());
    EXPECT_EQ(MainView::Instance(), nullptr) << "a destroyed view reads as absent";
    mapType = 21;  // a map that keeps the side table
    MainView& again = Open();
    Step();
    EXPECT_EQ(again.CurrentTable(), "UnfetteredValleyTable") << "the last request reopens";
    mapType = 1;

    hasMap = false;
    again.ResetLeftTable();
    EXPECT_EQ(MainView::m_sLastShowTable, "UnfetteredValleyTable") << "nothing without map information";
}

TEST_F(MainViewTest, AShortSwipeChangesNothingAndALongOneTurnsOnePage) {
    MainView& v = Open();
    v.OnClickChangeSkillBtn();
    ASSERT_FALSE(v.m_IsFirstMode);
    EXPECT_TRUE(v.BottomRightGo2->ActiveSelf());
    EXPECT_EQ(v.SecondSkillPartIndex, 0);

    plaf::GameObject* cameraObject = plaf::GameObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<plaf::Camera>();
    camera->orthographic = true;
    cameraObject->GetTransform().SetPosition({0, 0, -1000});
    const plaf::Vector3 centre = camera->WorldToScreenPoint(v.BottomRightGo2->GetTransform().Position());
    const plaf::Vector2 start{centre.x, centre.y};
    ASSERT_TRUE(v.IsCanDrag(start));
    EXPECT_FALSE(v.IsCanDrag({start.x + 5000, start.y})) << "outside the swipe area";

    v.OnDragStart(start);
    v.OnDrag({start.x - 30, start.y});
    EXPECT_EQ(v.SecondSkillPartIndex, 0) << "30 units is not a swipe";
    v.OnDrag({start.x - 31, start.y - 5});
    EXPECT_EQ(v.SecondSkillPartIndex, 1) << "down and to the left: one page forward";
    EXPECT_EQ(v.SecondSkillPartMsg[1]->spriteName, "jinengtiao_1");
    EXPECT_EQ(v.SecondSkillPartMsg[0]->spriteName, "jinengtiao_2");
    EXPECT_TRUE(v.SecondSkillPart[1]->ActiveSelf());
    EXPECT_FALSE(v.SecondSkillPart[0]->ActiveSelf());
    v.OnDrag({start.x - 200, start.y - 200});
    EXPECT_EQ(v.SecondSkillPartIndex, 1) << "one page per swipe";
    v.OnDragEnd();

    for (int swipe = 0; swipe < 3; ++swipe) {
        v.OnDragStart(start);
        v.OnDrag({start.x - 100, start.y});
        v.OnDragEnd();
    }
    EXPECT_EQ(v.SecondSkillPartIndex, 2) << "never past the last page";
    v.OnDragStart(start);
    v.OnDrag({start.x + 60, start.y + 60});
    EXPECT_EQ(v.SecondSkillPartIndex, 1) << "up and to the right: one page back";
    plaf::GameObject::DestroyImmediate(cameraObject);
}

TEST_F(MainViewTest, TheMenuFoldsAndUnfoldsAndTheSkillModeButtonWaitsForItsLevel) {
    MainView& v = Open();
    EXPECT_FALSE(v.GetMenuIsUnfold());
    v.OnClickUnfoldMenu();
    EXPECT_TRUE(v.GetMenuIsUnfold());
    EXPECT_TRUE(v.HideBtns->ActiveSelf());
    EXPECT_TRUE(v.CloseBg->ActiveSelf());
    EXPECT_FALSE(v.m_quickUseObj->ActiveSelf()) << "the quick-use bar hides while unfolded";
    v.OnClickUnfoldMenu();
    EXPECT_FALSE(v.GetMenuIsUnfold()) << "the guard is set again before the click returns";
    EXPECT_FALSE(v.HideBtns->ActiveSelf());
    EXPECT_TRUE(v.m_quickUseObj->ActiveSelf());

    level = 9;
    Step();
    EXPECT_FALSE(v.m_ChangeSkillBtn->ActiveSelf()) << "one below global value 10308";
    level = 10;
    Step();
    EXPECT_TRUE(v.m_ChangeSkillBtn->ActiveSelf());
    v.OnClickUnfoldMenu();
    Step();
    EXPECT_FALSE(v.m_ChangeSkillBtn->ActiveSelf()) << "hidden while the menu is unfolded";
}

TEST_F(MainViewTest, TheToggleEventDrivesTheSitAndRunStates) {
    MainView& v = Open();
    struct Case {
        uint32_t spell;
        bool sit, run;
    };
    for (const Case& c : {Case{51686, true, false}, Case{50102, true, false}, Case{50118, false, true}, Case{12345, false, false}}) {
        v.m_tglSit->SetValue(false);
        v.m_tglRun->SetValue(false);
        useSit = useWindWalk = false;
        bus->AddNewEvent(MPEventArgs(MPETypes::RESET_MAIN_TOGGLE, 0, {std::any(true), std::any(c.spell)}));
        Step();
        EXPECT_EQ(v.m_tglSit->Value(), c.sit) << c.spell;
        EXPECT_EQ(useSit, c.sit) << c.spell;
        EXPECT_EQ(v.m_tglRun->Value(), c.run) << c.spell;
        EXPECT_EQ(useWindWalk, c.run) << c.spell;
    }
}

TEST_F(MainViewTest, TheHitNumberIsPlacedByItsDigitsAndTheHitHintLastsFiveSecondsFromTheLast) {
    MainView& v = Open();
    EXPECT_FALSE(v.GBHitNum->ActiveSelf()) << "hidden at open";
    for (auto [hits, x] : {std::pair{7ull, -3.0f}, {42ull, -27.0f}, {100ull, -52.0f}, {12345ull, -52.0f}}) {
        bus->AddNewEvent(MPEventArgs(MPETypes::HIT_NUM, hits));
        Step();
        EXPECT_TRUE(v.GBHitNum->ActiveSelf()) << hits;
        EXPECT_FLOAT_EQ(v.GridHitNum->GetGameObject()->GetTransform().LocalPosition().x, x) << hits;
        EXPECT_EQ(v.mHitData.size(), std::to_string(hits).size()) << "one record per digit";
    }
    auto* last = dynamic_cast<CodeShare::NumData*>(v.mHitData.back().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->data, u'5');

    v.ShowHitHint();
    StepSeconds(4);
    v.ShowHitHint();
    StepSeconds(4);
    EXPECT_TRUE(v.m_HitHintObj->ActiveSelf()) << "the second hint extends the display";
    StepSeconds(1.2);
    EXPECT_FALSE(v.m_HitHintObj->ActiveSelf());
}

TEST_F(MainViewTest, AButtonCellShowsItsRedTipAndTheQuestionnaireSprites) {
    plaf::GameObject* go = plaf::GameObject::Create("cell");
    auto* icon = plaf::GameObject::Create("icon", go)->AddComponent<plaf::Sprite>();
    auto* name = plaf::GameObject::Create("name", go)->AddComponent<plaf::Sprite>();
    auto* tip = plaf::GameObject::Create("tip", go)->AddComponent<plaf::Sprite>();
    auto* cell = go->AddComponent<MainBtnSlot>();
    cell->m_spIcon = plaf::Ref<plaf::Sprite>(icon);
    cell->m_spName = plaf::Ref<plaf::Sprite>(name);
    cell->m_redTip = plaf::Ref<plaf::Sprite>(tip);
    icon->spriteName = "own";

    cell->OnReset();
    EXPECT_EQ(cell->m_data, nullptr) << "the template cell (index -1) does nothing";
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());

    cell->nIndex = 0;
    cell->OnReset();
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf()) << "no record";
    EXPECT_EQ(icon->spriteName, "own") << "a cell without a record keeps its sprites";

    auto data = std::make_shared<MainBtnData>();
    data->m_ActObtainCount = 2;
    data->m_MainType = 1;
    cell->SetItemData(data);
    cell->OnReset();
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->spriteName, "wenjuanbg");
    EXPECT_EQ(name->spriteName, "wenjuan");
    plaf::GameObject::DestroyImmediate(go);
}

TEST(MainViewPowerTest, TheBatteryShowsInFifths) {
    const std::pair<float, float> cases[] = {{1, 1}, {0.81f, 1}, {0.8f, 0.8f}, {0.5f, 0.6f}, {0.25f, 0.4f},
                                             {0.15f, 0.2f}, {0.1f, 0}, {0, 0}};
    for (auto [battery, shown] : cases) EXPECT_FLOAT_EQ(MainView::PowerStep(battery), shown) << battery;
}

TEST_F(MainViewTest, TheBossMapTipCountsDownOnlyBeforeTheWindowCloses) {
    MainView& v = Open();
    map.type = 15;
    // 2026-03-02 is a Monday; the server's zone is UTC.
    auto at = [](int hour, int minute, int second) {
        const int64_t day = 1'772'409'600;  // 2026-03-02 00:00:00 UTC
        AppTime::SetRealServerTime((day + (hour * 60 + minute) * 60 + second) * 1000);
    };
    struct Case {
        int hour, minute, second;
        float seconds;  // 0: no tip
    };
    // At 20:40 the later start 20:50 of the same hour is not looked at.
    for (const Case& c : {Case{20, 35, 10, 290}, Case{20, 40, 0, 0}, Case{20, 10, 0, 1800}, Case{21, 0, 0, 0}}) {
        PromptBoxMgr::StopShowPromptMsgBox();
        at(c.hour, c.minute, c.second);
        v.CheckEnterMapTips();
        PromptMsgBox* box = PromptBoxMgr::CurrentMsgBox();
        if (c.seconds == 0) {
            EXPECT_TRUE(!box || box->IsClosed()) << c.hour << ":" << c.minute;
        } else {
            ASSERT_NE(box, nullptr) << c.hour << ":" << c.minute;
            EXPECT_FLOAT_EQ(box->m_durationTime, c.seconds) << c.hour << ":" << c.minute;
        }
    }
}

TEST_F(MainViewTest, HeroAttributesAreIgnoredWhileHiddenButEventsAreHandled) {
    MainView& v = Open();
    bars = {5'000'000'000ull, 0, 3, 4};
    v.myOnAttrDataChanged(1000 + 3);
    EXPECT_FLOAT_EQ(v.Hp->Value(), 1) << "a maximum of 0 shows a full bar";
    EXPECT_EQ(v.lbl_hp->Text(), "5000000000 / 0");
    EXPECT_FLOAT_EQ(v.SliderMp->Value(), 0.75f);
    EXPECT_EQ(v.lbl_mp->Text(), "3 / 4");

    v.GetGameObject()->SetActive(false);
    bars = {1, 2, 0, 0};
    v.myOnAttrDataChanged(1000 + 3);
    EXPECT_EQ(v.lbl_hp->Text(), "5000000000 / 0") << "ignored while hidden";
    bus->AddNewEvent(MPEventArgs(MPETypes::EXAM_GUILD_ENTERFLAG));
    Step();
    EXPECT_TRUE(v.btn_GuildExam->ActiveSelf()) << "events still reach the hidden view";
}

TEST_F(MainViewTest, OperatingActivitiesFillTheEntriesByGroupAndFilter) {
    const int64_t now = 1'772'409'600;
    AppTime::SetRealServerTime(now * 1000);
    for (int i = 0; i < 4; ++i) AddActivity(1, now + 100);
    AddActivity(1, now);                 // ends now: still listed
    AddActivity(1, now - 1);             // ended
    AddActivity(1, now + 100, 0, 36);    // the VIP requirement is read against the level
    AddActivity(3, now + 100, 0, 35, true);
    MainView& v = Open();
    v.RefreshOperatingActivityData();
    EXPECT_EQ(v.OpratTopLeftList1.size(), 1u);
    EXPECT_EQ(v.OpratTopLeftList2.size(), 1u);
    EXPECT_EQ(v.OpratTopLeftList3.size(), 3u) << "two more of the four and the one ending now";
    EXPECT_TRUE(v.OpratTopLeftGrid1->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_EQ(v.WonderfulList.size(), 1u);
    plaf::GameObject* wonderful = v.m_ButtonGridMain.btn_Wonderful.Get();
    EXPECT_TRUE(wonderful->ActiveSelf());
    EXPECT_TRUE(wonderful->FindByPath("redDot")->ActiveSelf());
    EXPECT_EQ(wonderful->FindByPath("btnName")->GetComponent<plaf::Label>()->Text(), "Name A");
    EXPECT_EQ(wonderful->FindByPath("btnIcon")->GetComponent<plaf::Sprite>()->spriteName, "icon_a");

    // No gift bags: the entry follows the VIP button and shows text 8089.
    plaf::GameObject* gift = v.m_ButtonGridMain.btn_GiftBag.Get();
    v.m_btnVip->SetActive(false);
    v.SetGiftBagSetMealEntry({});
    EXPECT_FALSE(gift->ActiveSelf());
    v.m_btnVip->SetActive(true);
    v.SetGiftBagSetMealEntry({});
    EXPECT_TRUE(gift->ActiveSelf());
    EXPECT_EQ(gift->FindByPath("btnName")->GetComponent<plaf::Label>()->Text(), DataManager::GetText4UI(8089u));

    activities.clear();
    v.RefreshOperatingActivityData();
    EXPECT_FALSE(v.OpratTopLeftGrid1->GetGameObject()->Parent()->ActiveSelf()) << "no first group";
    EXPECT_FALSE(wonderful->ActiveSelf());
}

TEST_F(MainViewTest, TheLevelRewardButtonShowsWithinItsLevelsAndTheArrowSlidesTheGroup) {
    MainView& v = Open();
    for (auto [lv, shown] : {std::pair{29u, false}, {30u, true}, {40u, true}, {41u, false}}) {
        level = lv;
        v.SetLevelrewardbtn();
        EXPECT_EQ(v.m_LevelRewardBtn->ActiveSelf(), shown) << lv;
    }
    EXPECT_FLOAT_EQ(v.m_LevelRewardBtn->GetTransform().LocalPosition().y,
                    v.actRemindTips->GetTransform().LocalPosition().y) << "takes the hidden tip's place";

    v.OnClickShowTopLeftOpratActivity();
    EXPECT_FLOAT_EQ(v.OpratTopLeftGroup->GetTransform().LocalPosition().x, -200);
    EXPECT_NEAR(v.OpratTopLeftBtn->GetTransform().LocalEulerAngles().z, 270, 1e-3);
    v.OnClickShowTopLeftOpratActivity();
    EXPECT_FLOAT_EQ(v.OpratTopLeftGroup->GetTransform().LocalPosition().x, 0);
    EXPECT_NEAR(v.OpratTopLeftBtn->GetTransform().LocalEulerAngles().z, 90, 1e-3);
}

} // namespace
