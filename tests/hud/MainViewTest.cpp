// The main view from its built-in template over generated global values and game times: the
// side tables by map type and their memory across a re-created view, the swipe of the
// second skill bar, the menu fold, the sit and run toggles, the battery steps, the entry tip
// of the boss map, the attribute filter while hidden, and the activity entries.
#include <memory>
#include <string>
#include <vector>

#include "hud/HostingPanelStandIns.h"
#include "app/AppGame.h"
#include "app/AppTime.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/TextKey.h"
#include "data/ports/QuestNpcPort.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/MapRows.h"
#include "data/rows/OperatingRows.h"
#include "hud/HudHooks.h"
#include "hud/HudModule.h"
#include "hud/TeamBoxes.h"
#include "hud/PromptBoxMgr.h"
#include "hud/mainview/MainBtnSlot.h"
#include "hud/mainview/MainView.h"
#include "hud/mainview/MainViewHooks.h"
#include "hud/prompts/PromptMsgBox.h"
#include "platform/Camera.h"
#include "platform/DeviceInfo.h"
#include "resources/SfxUILoader.h"
#include "ui/text/LabelCells.h"
#include "ui/text/TextClasses.h"
#include "platform/Transform.h"
#include "platform/ui/UiInput.h"
#include "ui/MessageBox.h"
#include "ui/UiTestSupport.h"
#include "ui/ports/HeroPort.h"
#include "hud/ActivityRemindStandIn.h"
#include "hud/NpcBubbleFormStandIn.h"

namespace mainviewtest {

namespace {

using nlohmann::json;

// Builds one GlobalValue row. A test number goes either into `value`, as in Global(10308, {}, 10),
// or into the list, as in Global(10305, {30, 40}), which leaves `value` at 0.
json Global(uint32_t id, std::vector<uint32_t> values, uint32_t value = 0) {
    return json{{"Id", id}, {"key", 0}, {"value", value}, {"u32Vals", values}, {"strDesc", ""}};
}

// Builds one string row under the client-text key made from `id`. All three language columns get
// the same text, so the expected strings do not depend on the language in use.
json Text(uint32_t id, const std::string& text) {
    const uint64_t key = textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id);
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// A quest log whose not-done text is given.
class NotDoneLog : public RuleQuestLog {
public:
    // The text given here is the only thing that differs between logs. An empty string stands for
    // a quest log that exists but has nothing to say, which is a different case from having no log
    // at all.
    explicit NotDoneLog(std::string text) : mText(std::move(text)) {}
    bool IsFake() const override { return true; }
    bool IsFinished() const override { return false; }
    bool IsStatusProcessing() const override { return false; }
    bool IsStatusFailed() const override { return false; }
    QuestClass GetQuestClass() const override { return QuestClass{}; }
    QuestObjType VerifierType() const override { return QuestObjType{}; }
    uint32_t VerifierObjID() const override { return 0; }
    std::string QuestNotDone() const override { return mText; }

private:
    std::string mText;
};

class MainViewTest : public uitest::UiTest {
protected:
    MainViewTest() {
        HudModule::Install();
        hudtest::RegisterActivityRemindStandIn();
        hudtest::RegisterHostingPanelStandIns();  // the main view's hosting and special-map tables
        hudtest::RegisterNpcBubbleFormStandIn();
        SfxUILoader::RegisterClass();
        CodeShare::RegisterTextClasses();
        db = std::make_unique<DBMgr>();
        // These rows fix the numbers the tests rely on: 10308 is the level for the skill mode
        // button, 10305 the level range of the reward button, 10008 the quest that gives no
        // prompt, and 10003 the welcome dialogue. GameTime 39 gives the boss map two starts in the
        // same hour. The strings keep their leading or trailing spaces because the view joins them
        // directly to a name.
        morerows::LoadGenerated(*db, {"system_tables.layout"},
                                {{"GlobalValue", json::array({Global(10308, {}, 10), Global(10305, {30, 40}), Global(10008, {}, 42), Global(10003, {}, 88)})},
                                 {"string_text_list",
                                  {Text(1920, " invites you"), Text(1915, "Join"), Text(1103, "Refuse"),
                                   Text(1927, "Leader "), Text(1928, " calls you"), Text(1156, "Follow")}},
                                 {"GameTime", json::array({json{{"Id", 39}, {"strTimes", "600,x,20:30;20:50"}}})}});
        map.type = 1;
        // Hands out a pointer to the fixture's own map, so later changes to `map.type` are visible
        // without setting the port again. Clearing `hasMap` makes it return null, which stands for
        // having no map information.
        GameStatePort::Get().CurrentMapInfo = [this]() -> const MapInfo* { return hasMap ? &map : nullptr; };
        HeroPort::Get().Level = [this] { return level; };
        auto& hooks = MainViewHooks::Get();
        hooks.HeroHasController = [] { return true; };
        hooks.InstanceMapType = [this] { return mapType; };
        hooks.HeroBars = [this] { return bars; };
        hooks.SetHeroUseSit = [this](bool on) { useSit = on; };
        hooks.SetHeroUseWindWalk = [this](bool on) { useWindWalk = on; };
        hooks.OperatingActivities = [this] { return activities; };
        // The remembered table is static and outlives the view. Without this clear, a table
        // requested in one test would decide which table the next test opens with.
        MainView::m_sLastShowTable.clear();
        AppTime::Reset();
    }
    // The port lambdas capture `this`, so they are cleared before the fixture's members go away.
    // The clock and the screen orientation are shared by the whole process and are put back for
    // the next test.
    ~MainViewTest() override {
        GameStatePort::Get().Clear();
        HeroPort::Get().Clear();
        QuestNpcPort::Get().Clear();
        HudModule::Uninstall();
        AppTime::Reset();
        plaf::DeviceInfo::Current().orientation = plaf::ScreenOrientation::LandscapeLeft;
    }

    // Pushes the main view and runs one step, so the caller gets a view that has been through its
    // first frame. Whatever has to be in place at creation, such as activities or the orientation,
    // must be set before this call. If the push gives no main view, the log entries are reported
    // as failures to show why.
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
        // Comma-separated icon, name and effect. The activity test expects the first two back as
        // the entry's sprite name and label.
        row->strClientParams = "icon_a,Name A,sfx_a";
        rows.push_back(row);
        auto entry = std::make_shared<OperatingEntry>();
        // The entry holds only a plain pointer to the row. `rows` is what keeps the row alive, and
        // it must do so for as long as the view may still look at the entry.
        entry->m_pProto = row.get();
        entry->hasShortHot = hot;
        activities.push_back(entry);
    }

    RegistryScope registry;
    std::unique_ptr<DBMgr> db;
    MapInfo map;
    bool hasMap = true;
    // This is separate from `map.type`. The side table follows this value through the
    // InstanceMapType hook, while the boss map tip is tested by changing `map.type`.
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

    // Type 20 switches to the valley table and shows both the convene button and the task panel.
    // Type 21 below keeps the same table and hides both, so the two types differ only in these
    // objects.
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

    // The view stores the requested name before it matters whether such a table exists under it.
    // CurrentTable and the static memory therefore differ after this step.
    mapType = 24;
    v.ResetLeftTable();
    Step();
    EXPECT_EQ(v.CurrentTable(), "UnfetteredValleyTable") << "not a child: the table stays";
    EXPECT_EQ(MainView::m_sLastShowTable, "SJAtrrEasyBrowsingView") << "but the request is remembered";

    // Makes the valley table the last request again. Otherwise the re-created view would be asked
    // for the name that is not a child.
    mapType = 20;
    v.ResetLeftTable();
    plaf::GameObject::DestroyImmediate(v.GetGameObject());
    EXPECT_EQ(MainView::Instance(), nullptr) << "a destroyed view reads as absent";
    // Type 20 would choose the valley table by itself. With type 21 the table seen after reopening
    // can only come from the static memory.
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
    // The view starts in its first skill mode. The click moves it to the second bar, the only one
    // with pages to swipe, at page 0.
    v.OnClickChangeSkillBtn();
    ASSERT_FALSE(v.m_IsFirstMode);
    EXPECT_TRUE(v.BottomRightGo2->ActiveSelf());
    EXPECT_EQ(v.SecondSkillPartIndex, 0);

    // The swipe area is tested in screen coordinates, so a camera is needed to turn the bar's
    // world position into a screen point. Starting from the projected centre keeps the test
    // independent of the template's layout numbers.
    plaf::GameObject* cameraObject = plaf::GameObject::Create("UICamera");
    auto* camera = cameraObject->AddComponent<plaf::Camera>();
    camera->orthographic = true;
    cameraObject->GetTransform().SetPosition({0, 0, -1000});
    const plaf::Vector3 centre = camera->WorldToScreenPoint(v.BottomRightGo2->GetTransform().Position());
    const plaf::Vector2 start{centre.x, centre.y};
    // A press outside the area would not start a swipe, and the checks that expect no page change
    // would then pass for the wrong reason.
    ASSERT_TRUE(v.IsCanDrag(start));
    EXPECT_FALSE(v.IsCanDrag({start.x + 5000, start.y})) << "outside the swipe area";

    // The raw pointer reaches the listening view: down, moves while held, up.
    plaf::UiInput::PointerDown(start.x, start.y);
    plaf::UiInput::PointerMove(start.x - 30, start.y);
    Step();
    EXPECT_EQ(v.SecondSkillPartIndex, 0) << "30 units is not a swipe";
    // The pointer is still down from the same press, and the distance counts from the press point.
    // At 30 to the left nothing happens; at 31 to the left and 5 down the page turns during the
    // move, without waiting for the release.
    plaf::UiInput::PointerMove(start.x - 31, start.y - 5);
    Step();
    EXPECT_EQ(v.SecondSkillPartIndex, 1) << "down and to the left: one page forward";
    // The marker of the current page carries jinengtiao_1 and the one just left goes back to
    // jinengtiao_2.
    EXPECT_EQ(v.SecondSkillPartMsg[1]->spriteName, "jinengtiao_1");
    EXPECT_EQ(v.SecondSkillPartMsg[0]->spriteName, "jinengtiao_2");
    EXPECT_TRUE(v.SecondSkillPart[1]->ActiveSelf());
    EXPECT_FALSE(v.SecondSkillPart[0]->ActiveSelf());
    plaf::UiInput::PointerMove(start.x - 200, start.y - 200);
    Step();
    EXPECT_EQ(v.SecondSkillPartIndex, 1) << "one page per swipe";
    plaf::UiInput::PointerUp(start.x - 200, start.y - 200);
    Step();
    EXPECT_FALSE(v.isDragBegin) << "the pointer's up ends the swipe";

    // The page is 1 when the loop starts, so the first swipe reaches 2 and the other two must
    // leave it there. Each round ends its drag, because one drag turns at most one page.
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
    // There is no step between the two clicks. The second one must work at once, so the first
    // click may not leave the menu locked until a later frame.
    v.OnClickUnfoldMenu();
    EXPECT_FALSE(v.GetMenuIsUnfold()) << "the guard is set again before the click returns";
    EXPECT_FALSE(v.HideBtns->ActiveSelf());
    EXPECT_TRUE(v.m_quickUseObj->ActiveSelf());

    // The button is refreshed by the view's own step and not by an event, so changing the level
    // and stepping is enough. The limit is inclusive: 9 hides the button and 10 shows it.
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
    // Two spells lead to sitting and one to running, and an unrelated spell must leave both
    // toggles off. Both the toggle and the value passed to the hero are checked, since one could
    // change without the other.
    for (const Case& c : {Case{51686, true, false}, Case{50102, true, false}, Case{50118, false, true}, Case{12345, false, false}}) {
        v.m_tglSit->SetValue(false);
        v.m_tglRun->SetValue(false);
        // Cleared after the toggles, so that anything the toggles write through the hooks while
        // being switched off is wiped before the event is sent.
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
    // The number moves left as it gets wider: -3 for one digit, -27 for two and -52 for three.
    // From there the place is fixed, so the five digits of 12345 stay at -52 as well.
    for (auto [hits, x] : {std::pair{7ull, -3.0f}, {42ull, -27.0f}, {100ull, -52.0f}, {12345ull, -52.0f}}) {
        bus->AddNewEvent(MPEventArgs(MPETypes::HIT_NUM, hits));
        Step();
        EXPECT_TRUE(v.GBHitNum->ActiveSelf()) << hits;
        EXPECT_FLOAT_EQ(v.GridHitNum->GetGameObject()->GetTransform().LocalPosition().x, x) << hits;
        EXPECT_EQ(v.mHitData.size(), std::to_string(hits).size()) << "one record per digit";
    }
    // The last record holds the 5 of 12345, so the digits are stored in reading order.
    auto* last = dynamic_cast<CodeShare::NumData*>(v.mHitData.back().get());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->data, u'5');

    // The second hint comes 4 s after the first. After 4 more seconds the first hint's five
    // seconds are long over at 8 s, yet the second is only 4 s old. Another 1.2 s brings it to 5.2
    // s and the hint goes away.
    v.ShowHitHint();
    StepSeconds(4);
    v.ShowHitHint();
    StepSeconds(4);
    EXPECT_TRUE(v.m_HitHintObj->ActiveSelf()) << "the second hint extends the display";
    StepSeconds(1.2);
    EXPECT_FALSE(v.m_HitHintObj->ActiveSelf());
}

// The cell is put together by hand, without a main view, so the references it normally gets from a
// template are assigned here.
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

    // The index has not been set yet, so OnReset leaves early and the tip stays as it was created,
    // which is active. The same call with index 0 and no record hides it.
    cell->OnReset();
    EXPECT_EQ(cell->m_data, nullptr) << "the template cell (index -1) does nothing";
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());

    cell->nIndex = 0;
    cell->OnReset();
    EXPECT_FALSE(tip->GetGameObject()->ActiveSelf()) << "no record";
    EXPECT_EQ(icon->spriteName, "own") << "a cell without a record keeps its sprites";

    auto data = std::make_shared<MainBtnData>();
    // A count above zero shows the red tip, and main type 1 replaces the cell's own sprites with
    // the questionnaire pair.
    data->m_ActObtainCount = 2;
    data->m_MainType = 1;
    cell->SetItemData(data);
    cell->OnReset();
    EXPECT_TRUE(tip->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->spriteName, "wenjuanbg");
    EXPECT_EQ(name->spriteName, "wenjuan");
    plaf::GameObject::DestroyImmediate(go);
}

// A charge is rounded up to the next fifth: 0.81 gives 1, 0.5 gives 0.6 and 0.25 gives 0.4. An
// exact fifth such as 0.8 stays. The low end is the exception, since 0.1 shows as empty and not as
// 0.2.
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
        // Removes the box of the previous case, which would otherwise be taken for a tip in a case
        // that expects none.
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
    // The order is health, maximum health, mana, maximum mana. Five thousand million does not fit
    // in 32 bits, so the label also shows that health keeps its full width. The maximum of 0
    // covers the case where a plain division has no result.
    bars = {5'000'000'000ull, 0, 3, 4};
    v.myOnAttrDataChanged(1000 + 3);
    EXPECT_FLOAT_EQ(v.Hp->Value(), 1) << "a maximum of 0 shows a full bar";
    EXPECT_EQ(v.lbl_hp->Text(), "5000000000 / 0");
    EXPECT_FLOAT_EQ(v.SliderMp->Value(), 0.75f);
    EXPECT_EQ(v.lbl_mp->Text(), "3 / 4");

    v.GetGameObject()->SetActive(false);
    // If the hidden view handled this change, the label would read "1 / 2". The old text proves
    // that the call was dropped.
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
    // Of the seven entries in group 1, five pass the filter: these four and the one ending now.
    // The first goes to list 1, the second to list 2 and the remaining three to list 3.
    for (int i = 0; i < 4; ++i) AddActivity(1, now + 100);
    AddActivity(1, now);                 // ends now: still listed
    AddActivity(1, now - 1);             // ended
    AddActivity(1, now + 100, 0, 36);    // the VIP requirement is read against the level
    // The fixture's level is 35, so a requirement of 35 passes and the 36 above does not. Group 3
    // feeds the separate wonderful entry, and the hot flag is what lights its red dot.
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
    // With an empty gift bag list the entry copies the VIP button's visibility at the time of the
    // call, so the call has to be repeated after the button changes.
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

TEST_F(MainViewTest, TheVipButtonOpensTheVipWindow) {
    MainView& v = Open();
    // Goes through the input layer and not the handler, so the button's connection to its window
    // is tested too.
    plaf::UiInput::Click(v.m_btnVip.Get());
    Step();
    EXPECT_EQ(loads["Zov_VipTableForm"], 1) << "the benefit button's window";
}

TEST_F(MainViewTest, TheLevelRewardButtonShowsWithinItsLevelsAndTheArrowSlidesTheGroup) {
    MainView& v = Open();
    // Global value 10305 holds 30 and 40, and both ends belong to the range. The levels next to
    // each end, 29 and 41, must hide the button.
    for (auto [lv, shown] : {std::pair{29u, false}, {30u, true}, {40u, true}, {41u, false}}) {
        level = lv;
        v.SetLevelrewardbtn();
        EXPECT_EQ(v.m_LevelRewardBtn->ActiveSelf(), shown) << lv;
    }
    EXPECT_FLOAT_EQ(v.m_LevelRewardBtn->GetTransform().LocalPosition().y,
                    v.actRemindTips->GetTransform().LocalPosition().y) << "takes the hidden tip's place";

    v.OnClickShowTopLeftOpratActivity();
    EXPECT_FLOAT_EQ(v.OpratTopLeftGroup->GetTransform().LocalPosition().x, -200);
    // The angle is read back from a rotation and can be off by a small rounding error, so it is
    // compared with a tolerance.
    EXPECT_NEAR(v.OpratTopLeftBtn->GetTransform().LocalEulerAngles().z, 270, 1e-3);
    v.OnClickShowTopLeftOpratActivity();
    EXPECT_FLOAT_EQ(v.OpratTopLeftGroup->GetTransform().LocalPosition().x, 0);
    EXPECT_NEAR(v.OpratTopLeftBtn->GetTransform().LocalEulerAngles().z, 90, 1e-3);
}

// Both team questions count down 10 s: the invitation on its refuse (left) button, refused at
// the end; the leader's call not on the left button, followed at the end. Both can be closed.
TEST_F(MainViewTest, TheTeamQuestionsCountDownTenSecondsAndEndTheirOwnWay) {
    MainView& v = Open();
    int follows = 0, refusals = 0;
    auto& hooks = MainViewHooks::Get();
    hooks.OnFollowLeader = [&] { ++follows; };
    hooks.OnRefuseFollowLeader = [&] { ++refusals; };
    auto topBox = [&] { return dynamic_cast<MessageBox*>(Main().TopForm()); };

    // Neither hook has been given a name or an invitation yet, so both events must end without a
    // box.
    for (MPETypes type : {MPETypes::TEAM_INVITEFOLLOW, MPETypes::TEAM_INVITATION}) {
        bus->AddNewEvent(MPEventArgs(type));
        Step();
        EXPECT_EQ(topBox(), nullptr) << "no leader record and no invitation: no box";
    }

    hooks.FollowLeaderName = [] { return std::string("Ann"); };
    bus->AddNewEvent(MPEventArgs(MPETypes::TEAM_INVITEFOLLOW));
    Step();
    MessageBox* box = topBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Args->des, "Leader Ann calls you");
    EXPECT_FALSE(box->m_Args->leftCownDown);
    EXPECT_TRUE(box->m_Args->canClose);
    // The two steps lie on either side of the ten seconds: at 9.5 s nothing has been sent, and at
    // 10.5 s the call has been followed once.
    StepSeconds(9.5);
    EXPECT_EQ(follows, 0);
    StepSeconds(1.0);
    EXPECT_EQ(follows, 1) << "the call is followed when its time runs out";
    EXPECT_EQ(refusals, 0);

    // The first box has ended by its own countdown, so the box found on top after this event is
    // the invitation's.
    HudHooks::Get().TeamInvite = [] { return std::make_shared<const TeamInvitation>(TeamInvitation{7, "Bob"}); };
    bus->AddNewEvent(MPEventArgs(MPETypes::TEAM_INVITATION));
    Step();
    box = topBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Args->des, "Bob invites you");
    EXPECT_EQ(box->m_Args->b1str, "Join");
    EXPECT_EQ(box->m_Args->b2str, "Refuse");
    EXPECT_TRUE(box->m_Args->leftCownDown);
    EXPECT_TRUE(box->m_Args->canClose) << "unlike the main window's";
    EXPECT_EQ(v.GetFormType(), CodeShare::FormType::FORM_TYPE_MAINVIEW);
}

// The battle title shows 2900 above the hero's value, cut to 16 bits, on the hero's own
// player controller, which is then told to redraw; nothing without that controller.
TEST_F(MainViewTest, TheBattleTitleAndTheQuestNotDoneText) {
    MainView& v = Open();
    int32_t value = 0;
    std::vector<uint16_t> titles;
    bool hasController = true;
    HeroPort::Get().GetS32Value = [&](uint32_t index) { return index == 35 ? value : 0; };
    HeroPort::Get().Guid = [] { return ObjGUID(99); };
    // Acts as the hero's controller. The return value tells the view whether the title was taken,
    // and only then may it ask for a redraw.
    MainViewHooks::Get().SetHeroShowTitleId = [&](uint16_t id) {
        if (hasController) titles.push_back(id);
        return hasController;
    };
    std::vector<uint64_t> redraws;
    bus->AddEventHandlerOfObj(this, [&](const MPEventArgs& e) {
        if (e.Type == MPETypes::PLAYER_UPDATE_GANG_NAME) redraws.push_back(e.UID);
    });
    // 100 gives 2900 + 100 = 3000. 62641 gives 65541, which is 5 after the cut to 16 bits. The
    // third call, without a controller, must add neither a title nor a redraw.
    for (int32_t v32 : {100, 62641}) {
        value = v32;
        v.myOnAttrDataChanged(35);
    }
    hasController = false;
    v.myOnAttrDataChanged(35);
    Step();
    // The handler writes to a local vector, so it is removed before that vector goes out of scope.
    // The step before it delivers the queued redraw events.
    bus->RemoveAllMPEventHandlerOfObj(this);
    EXPECT_EQ(titles, (std::vector<uint16_t>{3000, 5}));
    EXPECT_EQ(redraws, (std::vector<uint64_t>{99, 99}));

    // A quest that can be finished shows its not-done text for 5 s, except the exempt quest
    // (global value 10008) and a log without a text.
    NotDoneLog talk("Talk to the smith"), silent("");
    QuestNpcPort::Get().CreateAndGetFakeQuestLog = [&](uint32_t id) -> const RuleQuestLog* {
        return id == 7 || id == 42 ? &talk : id == 8 ? &silent : nullptr;
    };
    struct Case {
        uint64_t uid;
        bool shown;
    };
    // Quest 42 has a text but is the exempt one, 8 has an empty text and 9 has no log at all. The
    // last id has a bit set above the low 32 bits and still finds quest 7, so only the low half is
    // used as the quest id.
    for (const Case& c : {Case{42, false}, Case{8, false}, Case{9, false}, Case{(1ull << 32) | 7, true}}) {
        PromptBoxMgr::StopShowPromptMsgBox();
        bus->AddNewEvent(MPEventArgs(MPETypes::QUEST_BECANFINISHED, c.uid));
        Step();
        PromptMsgBox* box = PromptBoxMgr::CurrentMsgBox();
        const bool shown = box && !box->IsClosed();
        EXPECT_EQ(shown, c.shown) << c.uid;
        if (shown) {
            EXPECT_EQ(box->m_text, "Talk to the smith");
            EXPECT_FLOAT_EQ(box->m_durationTime, 5);
        }
    }
}

// A new character first sees the welcome dialogue of global value 10003 over the main screen;
// the welcome window follows when the dialogue ends.
TEST_F(MainViewTest, ANewCharacterSeesTheWelcomeDialogueThenTheWelcomeWindow) {
    AddTestTemplate("NpcChatForm", 1);
    AddTestTemplate("zov_WelcomeView", 1);
    Open();
    AddTestTemplate("Cover", 1);
    // Puts a window over the main screen, to show that the new-character event closes it before
    // the dialogue opens.
    Push("Cover");
    Step();
    bus->AddNewEvent(MPEventArgs(MPETypes::IsNewCharacter));
    Step();
    auto* chat = dynamic_cast<uitest::TestForm*>(Main().TopForm());
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(Main().GetFormFromStack("NpcChatForm"), chat);
    EXPECT_EQ(Main().GetFormFromStack("Cover"), nullptr) << "the windows above the main screen closed";
    ASSERT_NE(chat->lastArg, nullptr);
    EXPECT_EQ(*CodeShare::ArgAs<uint32_t>(chat->lastArg->mArg0), 0u);
    EXPECT_EQ(*CodeShare::ArgAs<uint32_t>(chat->lastArg->mArg1), 88u);
    EXPECT_FALSE(*CodeShare::ArgAs<bool>(chat->lastArg->mArg3));
    // The third argument is the callback that the dialogue runs when it ends. The test form never
    // runs it by itself, so the test can look at the state before and after that moment.
    const auto* ended = CodeShare::ArgAs<std::function<void()>>(chat->lastArg->mArg2);
    ASSERT_TRUE(ended && *ended);
    EXPECT_EQ(Main().GetFormFromStack("zov_WelcomeView"), nullptr) << "not before the dialogue ends";
    (*ended)();
    Step();
    EXPECT_NE(Main().GetFormFromStack("zov_WelcomeView"), nullptr);
}

// On a notched screen the view's notch list takes its places before the first frame and then
// follows the orientation while the view is open; a closed view no longer moves it.
TEST_F(MainViewTest, OnANotchedScreenTheNotchListFollowsTheOrientationWhileOpen) {
    AppGame* app = plaf::GameObject::Create("AppRoot")->AddComponent<AppGame>();
    app->mIsIphoneX = true;
    plaf::ScreenOrientation& orientation = plaf::DeviceInfo::Current().orientation;
    orientation = plaf::ScreenOrientation::LandscapeRight;
    // Pushed directly and not through Open, because Open runs a step and the first step already
    // records the places. The entry below has to be in the list before that happens.
    view = dynamic_cast<MainView*>(Push("MainView"));
    ASSERT_NE(view, nullptr);
    plaf::GameObject* corner = view->TopRightGO.Get();
    ASSERT_NE(corner, nullptr);
    const plaf::Vector3 home = corner->GetTransform().LocalPosition();
    view->iphonexAdaptList.push_back(IphoneXAdaptInfo{corner, 0, {40, 0, 0}, {}, {}});
    Step();  // the first frame takes the places
    ASSERT_TRUE(view->isInitIphonexAdaptList);

    orientation = plaf::ScreenOrientation::LandscapeLeft;
    Step();
    EXPECT_EQ(corner->GetTransform().LocalPosition(), (plaf::Vector3{home.x + 40, home.y, home.z})) << "moved off the notch";
    orientation = plaf::ScreenOrientation::LandscapeRight;
    Step();
    EXPECT_EQ(corner->GetTransform().LocalPosition(), home) << "back home";

    // The view is closed while the corner is at home. If it still followed the orientation, the
    // next change would move the corner 40 units to the right.
    view->Close();
    Step();
    orientation = plaf::ScreenOrientation::LandscapeLeft;
    Step();
    EXPECT_EQ(corner->GetTransform().LocalPosition(), home) << "a closed view follows no more";
}

} // namespace

} // namespace mainviewtest
