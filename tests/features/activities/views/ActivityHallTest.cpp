// The activity hall over generated hall rows: the daily page's tabs, lists, liveness boxes and
// calendar, the frame's tips panel and close button, the reward notice's count-down, and the
// butler and retrieval pages, with their requests checked by the scripted game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/CTimeInfo.h"
#include "app/CTimeZoneMgr.h"
#include "data/CTableCache.h"
#include "data/DataManager.h"
#include "data/ObjectProperties.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ActivityHallRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/ActivityButlerPage.h"
#include "features/activities/views/ActivityCalendarCells.h"
#include "features/activities/views/ActivityFindResPage.h"
#include "features/activities/views/ActivityHallCells.h"
#include "features/activities/views/ActivityHallFrame.h"
#include "features/activities/views/ActivityHallPage.h"
#include "features/activities/views/ActivityMapView.h"
#include "features/activities/views/ActivityTips.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/activities/views/InstanceCells.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/items/ItemStorage.h"
#include "features/items/ItemTestTables.h"
#include "features/items/ItemsModule.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/rewards/yurk_RewardItemData.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/Clock.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/FormManager.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "ui/text/ColorTools.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace activityhalltest {

namespace {

using json = nlohmann::json;
// Sunday 2026-03-08 10:00:00 UTC.
constexpr int64_t kSundayTen = 1'772'964'000;

// Builds an activity row with the columns the hall reads. A row with a consumed item asks for two
// pieces of it, one without asks for none, and that item is what later puts an activity on the
// butler page.
json Activity(uint32_t id, uint32_t type, uint32_t level, uint32_t sortindex, uint32_t finish, const std::string& url = "",
              uint32_t clearUse = 0) {
    return {{"id", id}, {"type", type}, {"level_limit", level}, {"sortindex", sortindex}, {"Finsh_Condition", finish},
            {"command_url", url}, {"clear_use", clearUse}, {"clear_use_num", clearUse ? 2 : 0}};
}

// A test sets the manager's state, opens the hall with Open, and reads cells through Page, Cells,
// Shown and TextOf. State that a page draws has to be in place before Open, or be followed by a
// redraw. The managers and the hero are process-wide, so SetUp resets them and TearDown drops what
// refers to this fixture.
class ActivityHall : public creaturetest::CreatureFixture {
protected:
    nettest::Client client;
    std::vector<std::string> bubbles;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        layouts.push_back("activity_hall.layout");
        layouts.push_back("vip_welfare.layout");
        layouts.push_back("items.layout");
        // Used twice: as the price of the third butler offer and as the item in the requirement
        // cell.
        tables.push_back({"ItemPrototype", json::array({itemtest::Proto(701, 4, 1, 1, 0, {{"itemStack", 20}})})});
        // Type 1: 4 (type 2, never finishes: CanDo) is excluded by type; 5 ends today (no windows), 6 is
        // above the hero's level, 7 runs now and can only be bought (CanBuy), 8 never finishes.
        // Type 2: 9 never finishes. Activity 0 carries the banded award row 16.
        tables.push_back({"activity_prototype",
                          json::array({Activity(4, 2, 0, 1, 1), Activity(5, 1, 0, 3, 0), Activity(6, 1, 99, 0, 0),
                                       Activity(7, 1, 0, 2, 0, "[url=ui:ActivityMapView]Go[/url]"), Activity(8, 2, 0, 0, 1),
                                       Activity(9, 2, 0, 0, 1, "", 700), Activity(0, 3, 0, 0, 0, "", 700)})});
        // Five thresholds make five boxes. The tests set the value to 60 with 20 already claimed,
        // so the rows cover a claimed box, two that can be claimed and two out of reach.
        tables.push_back({"liveness_gift", json::array({{{"needpoint", 20}, {"box_picture", 501}, {"box_picture_open", 502}},
                                                        {{"needpoint", 40}, {"box_picture", 501}, {"box_picture_open", 502}},
                                                        {{"needpoint", 60}, {"box_picture", 501}, {"box_picture_open", 502}},
                                                        {{"needpoint", 80}, {"box_picture", 501}, {"box_picture_open", 502}},
                                                        {{"needpoint", 100}, {"box_picture", 501}, {"box_picture_open", 502}}})});
        // The sprite names are what the box test compares. Closed and open pictures come from the
        // gift rows, while the picture for a box out of reach is a fixed id that no gift row
        // names.
        tables.push_back({"ResourceTexture", json::array({{{"Id", 501}, {"strFile", "box_closed"}}, {{"Id", 502}, {"strFile", "box_open"}},
                                                          {{"Id", 160010}, {"strFile", "box_locked"}}})});
        // Two I-need groups (3 and 4); group 3 rates its rows 2 and 5 stars.
        tables.push_back({"activity_ineed", json::array({{{"id", 1}, {"group", 3}, {"star_count", 2}},
                                                         {{"id", 2}, {"group", 3}, {"star_count", 5}},
                                                         {{"id", 3}, {"group", 4}, {"star_count", 1}}})});
        // One calendar line: activity 7 on Sunday, 8 on Monday; a line without activities is dropped.
        tables.push_back({"everyweek_mustdo", json::array({{{"id", 1}, {"start_time", "10:00"}, {"times", ""}, {"Monday", 8}, {"Sunday", 7}},
                                                           {{"id", 2}, {"start_time", "12:00"}, {"times", ""}, {"Friday", 77}}})});
        // Butler offers: 1 by money unaffordable and hidden, 2 by money unaffordable and listed, 3 by item.
        tables.push_back({"activity_butler", json::array({{{"id", 1}, {"COST_money", 12}, {"COST_money_value", 500}, {"add_time", 7}, {"show", 0}},
                                                          {{"id", 2}, {"COST_money", 12}, {"COST_money_value", 500}, {"add_time", 30}, {"show", 1}},
                                                          {{"id", 3}, {"cost_item", 701}, {"cost_item_num", 2}, {"show", 0}}})});
        // The ids fit activity times 100 plus difficulty. Activity 9 at difficulty 2 reads row
        // 902, and activity 0 at difficulty 16 reads row 16, the one whose item depends on the
        // hero's level.
        tables.push_back({"activity_award", json::array({{{"id", 16}, {"ItemID", 4242}, {"ItemNum", 3}}, {{"id", 902}, {"ItemID", 5151}, {"ItemNum", 1}}})});
        // Retrieval lines of activity 9: perfect at difficulties 1 and 2, normal at 2; of activity 8: normal only.
        tables.push_back({"activity_find_resource", json::array({{{"id", 1}, {"Activityid", 9}, {"Type", 2}, {"Difficultval", 1}, {"COST_money_num", 10}},
                                                                 {{"id", 2}, {"Activityid", 9}, {"Type", 2}, {"Difficultval", 2}, {"COST_money_num", 20}},
                                                                 {{"id", 3}, {"Activityid", 9}, {"Type", 1}, {"Difficultval", 2}, {"COST_money_num", 5}},
                                                                 {{"id", 4}, {"Activityid", 8}, {"Type", 1}, {"Difficultval", 0}, {"COST_money_num", 5}}})});
        texts.push_back(UiText(wupa_ActivityView::kDailyTabText, "Daily"));
        texts.push_back(UiText(wupa_ActivityView::kLimitedTabText, "Limited"));
        // The keys are ids of activity_ineed rows and not group numbers: row 1 names the tab of
        // group 3 and row 3 that of group 4. Row 2 has no text and therefore adds no tab, which
        // keeps group 3 from appearing twice.
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::ACTIVITY_INEED_TYPE, 1), "Level up"));
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE::ACTIVITY_INEED_TYPE, 3), "Get rich"));
        // The views put their number in place of {0}, so the tests see \"Reach 80\", \"5s\" and
        // \"Runs 0\".
        texts.push_back(Text(wupa_ActivityView::kRewardText, "Reach {0}"));
        texts.push_back(Text(tazo_ActivityRewardNoticeView::kCloseTimeText, "{0}s"));
        texts.push_back(UiText(ActivityEventManagerSlot::kCanManageText, "Runs {0}"));
    }

    static json UiText(uint32_t id, const std::string& text) { return Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text); }

    // Tables come first, then the clock, the classes and the modules, and the UI root after the
    // templates it is made from. No window is opened here, because several tests must change the
    // manager or connect to the peer before the hall draws and sends its requests.
    void SetUp() override {
        CreatureFixture::SetUp();
        // The clock is set to a Sunday because the calendar test needs today to be the last column
        // of the week.
        plaf::Clock::SetFakeWallClockMs(kSundayTen * 1000);
        AppTime::Reset();
        ActivityMgr::Instance() = {};
        CodeShare::RegisterUiClasses();
        UiModule::Uninstall();
        ActivityViewsModule::Install();
        OperatingClasses::Register();  // the main view's operating cells
        ItemsModule::Install();
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { bubbles.push_back(text); };
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        uitest::UseBuiltInTemplates();
        uitest::MakeUiRoot();
        // Level 30 lies above the limit 0 of most rows and below the 99 of activity 6, so the
        // level filter has something to leave out.
        SetLevel(30);
        // Activity 7 runs now; 8 and 9 have a window later today.
        RunsNow(7, true);
    }
    // The hall is closed while its modules are still installed, and the prompt hook, which
    // captures this fixture, is cleared before the fixture goes away.
    void TearDown() override {
        CloseAll();
        PromptPort::Get().PopPromptBubblingBox = nullptr;
        ItemsModule::Uninstall();
        ActivityViewsModule::Uninstall();
        HeroHooks::Get().Clear();
        CodeShare::FormManager::SetTemplateSource(nullptr);
        UiModule::Uninstall();
        CTimeZoneMgr::Reset();
        ActivityMgr::Instance() = {};
        CreatureFixture::TearDown();
    }

    // The hero's level, read through its controller's unit (the hero itself).
    static void SetLevel(int32_t level) {
        ::Hero& hero = ::Hero::Instance();
        // Stands in as a lasting non-null address for the controller. The hook below does not look
        // at it and returns the hero, so SetLevel decides the level the pages see.
        static int controllerStand = 0;
        hero.Controller(reinterpret_cast<HeroController*>(&controllerStand));
        HeroHooks::Get().ControllerUnit = [](const HeroController&) -> const Unit* { return &::Hero::Instance(); };
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    // A window of the activity from 9:00 to 11:00 (running at 10:00) or from 20:00 to 21:00.
    static void RunsNow(uint32_t activity, bool now) {
        // The times are chosen around the fixed 10:00: 9 to 11 contains it and 20 to 21 lies
        // ahead. The window is handed to the time manager directly, so no GameTime row or loader
        // is needed.
        auto info = std::make_shared<CTimeInfo>();
        CTimeItem item;
        item.mHourStart = now ? 9 : 20;
        item.mHourEnd = now ? 11 : 21;
        info->timeItems.push_back(item);
        CTimeZoneMgr::SetTimeInfo(activity, info);
    }
    void CloseAll() {
        if (!CodeShare::UIMainLayer::Instance()) return;
        while (CodeShare::UIMainLayer::Instance()->GetFormStackNum() > 0) CodeShare::UIMainLayer::Instance()->PopForm();
        // Popped windows get one frame to finish before the modules are taken out or another hall
        // is opened.
        Step(0);
    }
    void Settle() {
        // Gives pages and grids several frames to build their cells. The frames have zero length,
        // so no countdown moves while a test waits.
        for (int i = 0; i < 3; ++i) Step(0);
    }
    // The hall, opened with the daily page's flag when one is given.
    tazo_ActivityView* Open(std::optional<int32_t> flag = std::nullopt) {
        // The argument is nested: the outer part names the page to show and the inner one carries
        // the flag for that page. Without a flag it stays null, and the page falls back to its
        // last selected tab.
        CodeShare::FormParamterPtr arg;
        if (flag)
            arg = std::make_shared<CodeShare::FormParamter>(std::string("wupa_ActivityView"),
                                                            std::make_shared<CodeShare::FormParamter>(std::any(*flag)));
        CodeShare::PushMainForm("tazo_ActivityView", arg);
        Settle();
        // Gives null when the top window is not the hall, so a test checks it before its first
        // use.
        return dynamic_cast<tazo_ActivityView*>(CodeShare::UIMainLayer::Instance()->TopForm());
    }
    template <class T> static T* Page(tazo_ActivityView* hall, const char* name) {
        return dynamic_cast<T*>(hall->GetTable(name));
    }
    template <class Slot> static std::vector<Slot*> Cells(const plaf::Ref<CodeShare::UIItemGrid>& grid, bool includeHidden = false) {
        std::vector<Slot*> cells;
        // Cells come in the grid's child order, which the tests compare with the expected sorting.
        // With includeHidden false the hidden cells are left out, so comparing both lists shows
        // which entries are listed but not displayed.
        for (CodeShare::UIItemSlot* slot : grid.Get()->getComponentsInChildren(includeHidden))
            if (auto* cell = dynamic_cast<Slot*>(slot)) cells.push_back(cell);
        return cells;
    }
    // Asks for the state in the hierarchy, so an object that is active itself still counts as
    // hidden under an inactive parent. A null pointer counts as hidden too.
    static bool Shown(const plaf::GameObject* object) { return object && object->ActiveInHierarchy(); }
    template <class T> static bool Shown(const plaf::Ref<T>& ref) {
        // A reference to a component is judged by the object that carries it, whereas a reference
        // to an object is judged directly.
        if constexpr (std::is_same_v<T, plaf::GameObject>) return Shown(ref.Get());
        else return ref.Get() && Shown(ref.Get()->GetGameObject());
    }
    // A hidden label gives \"(hidden)\" and not its old text, so stale text on a label that is
    // switched off cannot satisfy a comparison.
    static std::string TextOf(const plaf::Ref<plaf::Label>& label) { return Shown(label) ? label.Get()->Text() : "(hidden)"; }
    // The wait is bounded by PumpUntil. The assertion ends this helper and marks the test as
    // failed, but the calling test goes on, as usual for a gtest assertion inside a helper.
    void ConnectTo(nettest::ScriptedPeer& peer) {
        client.session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; })) << peer.Output();
    }
};

std::vector<uint32_t> Ids(const std::vector<wupa_ActivityItemSlot*>& cells) {
    std::vector<uint32_t> ids;
    for (auto* cell : cells) ids.push_back(cell->mItemData->activityInfo->id);
    return ids;
}

} // namespace

TEST_F(ActivityHall, BoxesShowTheirStateAndClaimOnlyAReachedOne) {
    // Opening the hall sends 369 and 366, and the one claim sends 371. The script closes after
    // that, so the two clicks that merely show the panel have no request of their own.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369},
        {"step": "expect", "opcode": 366},
        {"step": "expect", "opcode": 371, "checks": {"liveness": 40}},
        {"step": "close"}]})");
    // The connection must stand before the hall opens, because the daily page sends its requests
    // while opening.
    ConnectTo(peer);
    // The value and the claimed list are set before Open, since the boxes take their pictures from
    // them when the page is drawn.
    ActivityMgr::Instance().m_ActiveValue = 60;
    ActivityMgr::Instance().m_livenessReceives = {20};
    tazo_ActivityView* hall = Open();
    ASSERT_NE(hall, nullptr);
    auto* page = Page<wupa_ActivityView>(hall, "wupa_ActivityView");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->GetGameObject())) << "the daily page is the first";
    EXPECT_FALSE(Shown(hall->tips)) << "the tips are hidden on open";
    EXPECT_EQ(TextOf(page->mLblLiveness), "60");
    ASSERT_EQ(page->mLivenessRewards.size(), 5u);
    std::vector<std::string> boxes;
    for (const auto& box : page->mLivenessRewards) {
        // The first child of the background is the mark on a box that is reached and not yet
        // claimed, written as a plus sign. At 60 points the box of 60 already has it, so reaching
        // the exact threshold is enough.
        plaf::GameObject* bg = box.Get()->FindChild("bg");
        boxes.push_back(bg->GetComponent<plaf::Sprite>()->spriteName + (bg->Child(0)->ActiveSelf() ? "+" : "") + ":" +
                        box.Get()->FindChild("lblLiveness")->GetComponent<plaf::Label>()->Text());
    }
    EXPECT_EQ(boxes, (std::vector<std::string>{"box_open:20", "box_closed+:40", "box_closed+:60", "box_locked:80", "box_locked:100"}));

    // Clicking a box that can be claimed goes straight to the request and leaves the description
    // panel shut.
    page->OnClickRewardItem(page->mLivenessRewards[1].Get());  // reached, unclaimed: claims 40
    EXPECT_FALSE(Shown(page->m_rewardBoxObj));
    page->OnClickRewardItem(page->mLivenessRewards[3].Get());  // not reached: the panel, plain
    EXPECT_TRUE(Shown(page->m_rewardBoxObj));
    EXPECT_EQ(TextOf(page->m_rewardBoxDes), "Reach 80");
    page->OnClickRewardItem(page->mLivenessRewards[0].Get());  // claimed: the panel, green
    EXPECT_EQ(TextOf(page->m_rewardBoxDes), "Reach [59e159]20[-]");
    client.Frame();
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(ActivityHall, TabsFollowTheFlagOrTheLastSelection) {
    tazo_ActivityView* hall = Open();
    ASSERT_NE(hall, nullptr);
    auto* page = Page<wupa_ActivityView>(hall, "wupa_ActivityView");
    ASSERT_NE(page, nullptr);
    std::vector<std::string> tabs;
    // Tab labels are read in grid order, the order that SelectItemSlot and the page's flag refer
    // to.
    for (auto* tab : Cells<wupa_ActivityTypeSlot>(page->mActTypeGrid)) tabs.push_back(TextOf(tab->m_lblName));
    EXPECT_EQ(tabs, (std::vector<std::string>{"Daily", "Limited", "Level up", "Get rich"})) << "I-need rows without a type text add no tab";
    // Tab 0: type 1 above the hero's level is left out, by sortindex; 5 ended today is listed and hidden.
    EXPECT_EQ(page->m_curGroup, 0u);
    EXPECT_EQ(page->m_curActType, 1u);
    // Both rows are of type 1 and in order of sortindex, 7 with 2 before 5 with 3. Activity 6
    // would come first with 0, but its level limit of 99 is above the hero's 30.
    EXPECT_EQ(Ids(Cells<wupa_ActivityItemSlot>(page->mActivityGrid, true)), (std::vector<uint32_t>{7, 5}));
    EXPECT_EQ(Ids(Cells<wupa_ActivityItemSlot>(page->mActivityGrid)), (std::vector<uint32_t>{7}));
    // 7 runs and the hero has no service row for it: nothing left to do (no count shown). Bought
    // runs show the button, and still no count without the row.
    wupa_ActivityItemSlot* cell = Cells<wupa_ActivityItemSlot>(page->mActivityGrid)[0];
    EXPECT_EQ(cell->m_activityStatus, ActivityStatus::AllFinish);
    EXPECT_TRUE(Shown(cell->m_objFinished));
    EXPECT_FALSE(Shown(cell->mBtnAction));
    // The status is set by hand and redrawn through ResetActivityStatus alone. A full redraw would
    // work the status out again and overwrite the value under test.
    cell->m_activityStatus = ActivityStatus::CanBuy;
    cell->ResetActivityStatus();
    EXPECT_TRUE(Shown(cell->mBtnAction));
    EXPECT_FALSE(Shown(cell->m_objFinished));
    EXPECT_EQ(TextOf(cell->mLblCount), "(hidden)");

    // The last tab is kept without a flag; flag 1 picks the limited tab, 2 the first group.
    page->mActTypeGrid.Get()->SelectItemSlot(3);
    // The newly selected tab needs some frames before the page has taken over its group.
    Settle();
    EXPECT_EQ(page->m_curGroup, 4u);
    CloseAll();
    // CloseAll dropped the former hall with its pages and cells, so both pointers have to be
    // fetched anew after each opening.
    hall = Open();
    page = Page<wupa_ActivityView>(hall, "wupa_ActivityView");
    EXPECT_EQ(page->m_curGroup, 4u);
    EXPECT_TRUE(Shown(page->m_objINeedActivity));
    EXPECT_FALSE(Shown(page->m_objCommonActivity));
    CloseAll();
    hall = Open(1);
    page = Page<wupa_ActivityView>(hall, "wupa_ActivityView");
    EXPECT_EQ(page->m_curGroup, 0u);
    // The flag wins over the remembered tab: the last selection was group 4, and the page still
    // opens on the limited list.
    EXPECT_EQ(page->m_curActType, 2u);
    // Activities 8 and 9 both have sortindex 0 and keep the order of their ids, and 4 follows with
    // 1.
    EXPECT_EQ(Ids(Cells<wupa_ActivityItemSlot>(page->mActivityGrid)), (std::vector<uint32_t>{8, 9, 4}));
    CloseAll();
    hall = Open(2);
    page = Page<wupa_ActivityView>(hall, "wupa_ActivityView");
    EXPECT_EQ(page->m_curGroup, 3u);
    // Group 3 ranks by stars: 5 stars first, as two stars and a half.
    auto ineed = Cells<ActivityINeedItemSlot>(page->mINeedActivityGrid);
    ASSERT_EQ(ineed.size(), 2u);
    EXPECT_EQ(ineed[0]->mItemData->m_ineedAct->id, 2u);
    // Two rating points fill one star. The 5 gives two whole stars and a remainder of one, shown
    // as the half, while the 2 of the other row gives one whole star and no half.
    EXPECT_EQ(ineed[0]->m_starGrid.Get()->DataProvider()->size(), 2u);
    EXPECT_TRUE(Shown(ineed[0]->m_halfStar));
    EXPECT_FALSE(Shown(ineed[1]->m_halfStar));
}

TEST_F(ActivityHall, CalendarMarksTodayAndClicksFollowTheLinkOrShowTheTips) {
    tazo_ActivityView* hall = Open();
    auto* page = Page<wupa_ActivityView>(hall, "wupa_ActivityView");
    ASSERT_NE(page, nullptr);
    // Columns count from Monday as 0, so Sunday is 6 here and not 0 as in the C library's weekday.
    EXPECT_EQ(ActivityCaledarSlot::TodayColumn(), 6) << "Sunday is the seventh column";
    page->OnClickOpenCalendar();
    Settle();
    EXPECT_TRUE(Shown(page->m_Calendar));
    auto rows = Cells<ActivityCaledarSlot>(page->m_CalendarGrid);
    // The second line names activity 77 on Friday, which has no activity row, so nothing remains
    // to be shown in it.
    ASSERT_EQ(rows.size(), 1u) << "a line whose days name no activity is left out";
    ActivityCaledarSlot* row = rows[0];
    EXPECT_EQ(TextOf(row->m_Time), "10:00");
    // Index 1 is Tuesday. A day without an activity shows a dash and its label stays visible.
    EXPECT_EQ(TextOf(row->m_DaliyActivityName[1]), "-");
    // Only the column of the current day has its background switched on, so the six others are
    // checked to be off as well.
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(row->m_DaliyActivityName[static_cast<size_t>(d)].Get()->GetGameObject()->FindChild("bg")->ActiveSelf(), d == 6) << d;

    // Monday's activity: the tips, filled from it.
    row->OnClickActivity(row->m_DaliyActivityName[0].Get()->GetGameObject());
    // Activity 8 has no link to follow, so the click falls back to the tips.
    EXPECT_TRUE(Shown(hall->tips));
    EXPECT_EQ(hall->tips.Get()->m_info->id, 8u);
    // Closing the tips first makes the last check meaningful: if they are hidden after the second
    // click, that click did not open them again.
    hall->CloseTipsView();
    // Today's running activity follows its link (the activity map opens).
    row->OnClickActivity(row->m_DaliyActivityName[6].Get()->GetGameObject());
    Settle();
    // Activity 7 runs from 9 to 11 and has a link in its row, so at 10:00 the click opens the
    // linked window in place of the tips.
    EXPECT_NE(dynamic_cast<ActivityMapView*>(CodeShare::UIMainLayer::Instance()->TopForm()), nullptr);
    EXPECT_FALSE(Shown(hall->tips));
}

TEST_F(ActivityHall, TipsNeedAnOpenHallAndTheCloseButtonClosesOnlyTheHall) {
    const activity_prototype* activity = db.tblActivityPrototype->GetEntry(7);
    // ShowTips is static and works through the open hall, so calling it without one must do
    // nothing at all.
    tazo_ActivityView::ShowTips(activity);  // no hall: nothing
    EXPECT_EQ(tazo_ActivityView::Instance(), nullptr);
    tazo_ActivityView* hall = Open();
    ASSERT_EQ(tazo_ActivityView::Instance(), hall);
    // The same panel is filled twice without being closed in between, so the link button has to be
    // set anew for each activity and cannot keep its state from the last one.
    tazo_ActivityView::ShowTips(db.tblActivityPrototype->GetEntry(8));
    Settle();
    EXPECT_TRUE(Shown(hall->tips));
    EXPECT_FALSE(Shown(hall->tips.Get()->m_goToActivity)) << "8 has no link";
    tazo_ActivityView::ShowTips(activity);
    Settle();
    EXPECT_TRUE(Shown(hall->tips.Get()->m_goToActivity)) << "7 has a link";

    CodeShare::PushMainForm("ActivityMapView", nullptr);
    Settle();
    auto* map = dynamic_cast<ActivityMapView*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(map, nullptr);
    // The hall lies below the map window in the stack here. Its own close button must mark it
    // closed without popping whatever is on top.
    hall->OnClickClose();
    Settle();
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->TopForm(), map) << "the window above stays open";
    // The pointer can still be used at this point because the closed hall stays in the stack under
    // the map. Once the map is popped the hall is dropped, so it is not touched after that.
    EXPECT_TRUE(hall->IsClosed());
    EXPECT_EQ(tazo_ActivityView::Instance(), nullptr);
    CodeShare::UIMainLayer::Instance()->PopForm();
    Settle();
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->GetFormStackNum(), 0) << "the closed hall is dropped when it comes to the top";
}

TEST_F(ActivityHall, RewardNoticeCountsDownAndClosesItself) {
    // The map id travels as a uint32_t inside std::any. The type has to match exactly when it is
    // taken out, so a plain 41 would be an int and not fit.
    CodeShare::PushMainForm("tazo_ActivityRewardNoticeView", std::make_shared<CodeShare::FormParamter>(std::any(uint32_t{41})));
    Step(0);
    auto* notice = dynamic_cast<tazo_ActivityRewardNoticeView*>(CodeShare::UIMainLayer::Instance()->TopForm());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->nMapId, 41u);
    std::vector<std::string> shown{notice->lblCloseTime.Get()->Text()};
    // Twelve half-second steps cover 6 s, a little more than the notice lives. The loop also stops
    // as soon as another window, or none, is on top.
    for (int i = 0; i < 12 && CodeShare::UIMainLayer::Instance()->TopForm() == notice; ++i) {
        Step(0.5);
        // The top window is compared again before the label is read, since the step may have
        // closed the notice. A text equal to the last one is skipped, so two steps within one
        // second record it once.
        if (CodeShare::UIMainLayer::Instance()->TopForm() == notice && shown.back() != notice->lblCloseTime.Get()->Text())
            shown.push_back(notice->lblCloseTime.Get()->Text());
    }
    // After 5.0 s the label has reached 0s while 0.4 s still remain, and the step to 5.5 s closes
    // the window, so 0s is the last text to be seen.
    EXPECT_EQ(shown, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s", "0s"}));
    EXPECT_NE(CodeShare::UIMainLayer::Instance()->TopForm(), notice) << "closed once 5.4 s have passed";
}

TEST_F(ActivityHall, ButlerListsWipeOutsOffersAndSendsItsRequests) {
    // The pair 369 and 366 comes twice, once for the daily page that opens first and once for the
    // switch to the butler page. The last two steps are the clicks at the end of the test, in that
    // order.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369},
        {"step": "expect", "opcode": 366},
        {"step": "expect", "opcode": 369},
        {"step": "expect", "opcode": 366},
        {"step": "expect", "opcode": 372, "checks": {"activity_id": 9}},
        {"step": "expect", "opcode": 374, "checks": {"id": 2, "type": 2}},
        {"step": "close"}]})");
    ConnectTo(peer);
    // The difficulties choose the award rows and must be set before the page builds its cells: 902
    // for activity 9 and 16 for activity 0.
    ActivityMgr::Instance().m_allActivities[9].difficultyVal = 2;
    ActivityMgr::Instance().m_allActivities[0].difficultyVal = 16;
    SetLevel(25);
    tazo_ActivityView* hall = Open();
    hall->OnClickOpenPage("ActivityEventManagerView");
    Settle();
    auto* page = Page<ActivityEventManagerView>(hall, "ActivityEventManagerView");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Shown(page->GetGameObject()));
    // Both pages belong to the same hall, so switching must hide the daily page and not just draw
    // the new one above it.
    EXPECT_FALSE(Shown(hall->GetTable("wupa_ActivityView")->GetGameObject()));
    auto cells = Cells<ActivityEventManagerSlot>(page->m_eventGrid);
    ASSERT_EQ(cells.size(), 2u) << "only activities with a consumed item";
    for (ActivityEventManagerSlot* cell : cells) {
        const uint32_t id = cell->itemData->activityInfo->id;
        auto reward = std::dynamic_pointer_cast<yurk_RewardItemData>(cell->m_rewardGrid.Get()->DataProvider()->at(0));
        ASSERT_NE(reward, nullptr) << id;
        // Activity 0 does not show item 4242 from its award row, because at level 25 the banded
        // item takes its place. Activity 9 has an ordinary row and shows that row's 5151.
        EXPECT_EQ(reward->nItemId, id == 0 ? 1001778u : 5151u) << "row 16 by the hero's level 25";
        EXPECT_TRUE(Shown(cell->m_objFull)) << "no service row: the mark shows";
        EXPECT_EQ(TextOf(cell->m_lblCanManage), "Runs 0");
    }
    // The result 0 stands for no banded item, which tells the cell to keep the one from its row.
    // Level 25 is the first that gets an item of its own.
    EXPECT_EQ(ActivityEventManagerSlot::BandedRewardItem(24), 0u) << "below 25 the row's own item";
    EXPECT_EQ(ActivityEventManagerSlot::BandedRewardItem(120), 1001784u);

    // Exactly the two items the item offer costs: affordable, in green.
    ::Hero& hero = ::Hero::Instance();
    hero.m_ItemStorage = std::make_shared<ItemStorage>(&hero);
    storagetest::Block block;
    // A stack of exactly two meets the price of two, which checks the boundary where held and
    // needed amounts are equal.
    block.bag = {{0, storagetest::Stack(701, 2)}};
    NetBuffer packet = storagetest::Packet(storagetest::Bytes(block));
    hero.m_ItemStorage->LoadFromCreatePacket(packet);
    // The bag is filled before this page opens, because the list of offers depends on what the
    // hero can afford at that moment.
    page->OnClickOpenEmploy();
    Settle();
    auto offers = Cells<ActivityEventBuyManagerSlot>(page->m_employPageGrid);
    // Offer 3 has show 0 as well, yet it is listed because its price can be paid. Offer 1 has the
    // same flag and costs 500 that the hero lacks; offer 2 costs the same and stays because its
    // flag is 1.
    ASSERT_EQ(offers.size(), 2u) << "the unaffordable offer with show 0 is hidden";
    EXPECT_EQ(offers[1]->mItemData->info->id, 3u);
    EXPECT_TRUE(Shown(offers[1]->m_CostItem));
    EXPECT_FALSE(Shown(offers[1]->m_CostMoney));
    // Held amount first, then the amount needed.
    EXPECT_EQ(TextOf(offers[1]->m_lblCostItem), "2/2");
    EXPECT_EQ(offers[1]->m_lblCostItem.Get()->color, ColorTools::GetColorByColorType(CommonColorType::Text_Green));
    // The labels are already drawn, so taking the bag away does not alter them. It keeps the items
    // from staying on the process-wide hero.
    hero.m_ItemStorage.reset();
    EXPECT_EQ(offers[0]->mItemData->info->id, 2u);
    EXPECT_TRUE(Shown(offers[0]->m_CostMoney));
    EXPECT_FALSE(Shown(offers[0]->m_CostItem));
    EXPECT_EQ(TextOf(offers[0]->m_lblCostMoney), "500");
    EXPECT_EQ(offers[0]->m_lblCostMoney.Get()->color, ColorTools::GetColorByColorType(CommonColorType::Text_Red));
    for (ActivityEventManagerSlot* cell : cells)
        if (cell->itemData->activityInfo->id == 9) cell->OnClickTrusteeship();
    // The red price does not hold the request back: the peer still expects 374 for offer 2.
    offers[0]->OnClickEmploy();
    client.Frame();
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(ActivityHall, RetrievalListsTheShownKindAtTheCurrentDifficulty) {
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369},
        {"step": "expect", "opcode": 366},
        {"step": "expect", "opcode": 369},
        {"step": "expect", "opcode": 366},
        {"step": "expect", "opcode": 373, "checks": {"activity_id": 9, "kind": 2}},
        {"step": "close"}]})");
    ConnectTo(peer);
    tazo_ActivityView* hall = Open();
    hall->OnClickOpenPage("ActivityFindResView");
    Settle();
    auto* page = Page<ActivityFindResView>(hall, "ActivityFindResView");
    ASSERT_NE(page, nullptr);
    // No activity has a missed run yet, so the page shows its notice in place of a list.
    EXPECT_TRUE(Shown(page->m_noneActivityObj)) << "nothing missed anywhere";
    EXPECT_TRUE(Cells<ActivityFindResSlot>(page->mActFindResGrid).empty());

    // Only activity 8 missed runs: its lines are all normal ones, the perfect list is empty.
    ActivityMgr::Instance().m_allActivities[8].missCount = 1;
    page->Dirty(true);
    // The page starts on the perfect kind, and the single line of activity 8 is a normal one. The
    // list is empty, but the notice stays hidden because it depends on missed runs and not on the
    // lines of the shown kind.
    EXPECT_TRUE(Cells<ActivityFindResSlot>(page->mActFindResGrid).empty());
    EXPECT_FALSE(Shown(page->m_noneActivityObj));

    ActivityMgr::Instance().m_allActivities[8].missCount = 0;
    // Sets the whole record by position, with 2 as the difficulty. Of the two perfect lines of
    // activity 9, that picks the one with Difficultval 2 and leaves out the one for difficulty 1.
    ActivityMgr::Instance().m_allActivities[9] = {0, 2, 3};
    page->Dirty(true);
    auto lines = Cells<ActivityFindResSlot>(page->mActFindResGrid);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->mItemData->findResource->id, 2u) << "the perfect line of difficulty 2";
    page->OnClickOpenNormalView();
    Settle();
    lines = Cells<ActivityFindResSlot>(page->mActFindResGrid);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->mItemData->findResource->id, 3u);
    // Goes back to the perfect kind before the claim, because the request carries the kind on
    // display and the script expects 2.
    page->OnClickOpenNPerfectView();
    Settle();
    // The grid is read again after the switch, as the cells collected earlier belong to the
    // previous list. With an empty grid, at() throws and fails the test here.
    Cells<ActivityFindResSlot>(page->mActFindResGrid).at(0)->OnClickGet();

    // The counter's limits and price are set by hand, so the plus and minus buttons are checked
    // apart from the activity data.
    page->mFindResActMaxNum = 3;
    page->mFindResActFindNum = 1;
    page->mFindResMoney = 10;
    page->OnFindResConfirmMinus();
    EXPECT_EQ(page->mFindResActFindNum, 1u);
    // Minus stopped at 1, and four steps up from there would reach 5 but stop at the maximum of 3.
    // The price follows the count: 3 * 10 = 30.
    for (int i = 0; i < 4; ++i) page->OnFindResConfirmPlus();
    EXPECT_EQ(page->mFindResActFindNum, 3u);
    EXPECT_EQ(page->mFindResConsMoney, 30u);
    client.Frame();
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(ActivityHall, RequirementCellShowsTheItemAndOpensItsTips) {
    plaf::GameObject* go = plaf::GameObject::Create("cell");
    auto* cell = go->AddComponent<ReqRewardItemSlot>();
    // The cell is built without a template, so the references it draws to are set by hand, and
    // those not set here stay empty.
    cell->mQuality = plaf::Ref<plaf::Sprite>(plaf::GameObject::Create("quality", go)->AddComponent<plaf::Sprite>());
    cell->numLbl = plaf::Ref<plaf::Label>(plaf::GameObject::Create("num", go)->AddComponent<plaf::Label>());
    cell->SetItemData(std::make_shared<MazeSelectViewItemSlot>(701, 3));
    cell->Dirty(true);
    EXPECT_EQ(cell->numLbl.Get()->Text(), "3");
    EXPECT_EQ(cell->mQuality.Get()->spriteName, DataManager::GetQualitySpriteName(1));
    // The item is looked up during the redraw and kept by the cell, and the click below needs it
    // to open the tips.
    ASSERT_NE(cell->item, nullptr);
    cell->OnClickItem();
    Settle();
    EXPECT_NE(CodeShare::UIMainLayer::Instance()->TopForm(), nullptr) << "the item's tips";

    // An unknown type keeps the frame and still shows the count.
    cell->mQuality.Get()->spriteName = "kept";
    // No prototype has the id 999, so there is no quality to pick a frame from. The marker name
    // set just before shows that the sprite was left alone, while the count changes from 3 to 1.
    cell->SetItemData(std::make_shared<MazeSelectViewItemSlot>(999, 1));
    cell->Dirty(true);
    EXPECT_EQ(cell->mQuality.Get()->spriteName, "kept");
    EXPECT_EQ(cell->numLbl.Get()->Text(), "1");
    // The cell was created outside any window, so closing the windows in TearDown would not remove
    // it.
    plaf::GameObject::Destroy(go);
}

} // namespace activityhalltest
