// The activity map over generated hall rows: the instance, band and time cells, the career's
// slice of the band list, the opening times and the reward list's place, and the go button
// against the scripted game server (the teleport, the Red Fortress join and its prompts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "data/CTableCache.h"
#include "data/ObjectProperties.h"
#include "data/TextKey.h"
#include "data/ports/PromptPort.h"
#include "data/rows/SystemRows.h"
#include "features/activities/ActivityMgr.h"
#include "features/activities/views/ActivityMapView.h"
#include "features/activities/views/ActivityViewsModule.h"
#include "features/activities/views/InstanceCells.h"
#include "features/commerce/operating/OperatingClasses.h"
#include "features/items/ItemsModule.h"
#include "net/PeerHarness.h"
#include "platform/BuiltInArchive.h"
#include "platform/Clock.h"
#include "platform/Layers.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "ui/FormManager.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/UiClasses.h"
#include "ui/UiModule.h"
#include "ui/UiRootSetUp.h"
#include "world/CreatureTestSupport.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace activitymaptest {

namespace {

using json = nlohmann::json;
// Monday 2026-03-02 10:00:00 UTC.
constexpr int64_t kMondayTen = 1'772'445'600;

// Builds one GlobalValue row. A row carries either the list in u32Vals or the single number in
// value, so the caller fills one and leaves the other empty or 0, as Global(5, {}, 5) does.
json Global(uint32_t id, std::vector<uint32_t> values, uint32_t value = 0) {
    return {{"Id", id}, {"u32Vals", values}, {"value", value}};
}

// Builds one ActivityCalendar row. The time is given on the 24-hour clock with seconds, so a PM
// row is written "20:30:00" and the AM or PM mark is only a label beside it.
json Calendar(uint32_t id, uint32_t activity, const std::string& am, const std::string& time) {
    return {{"ID", id}, {"ActivityID", activity}, {"ActivityRound", 1}, {"IsAM", am}, {"ActivityTime", time}};
}

// Shared fixture: table rows, a fake clock, a client and a captured prompt port around one map
// window. The table rows are built from fortressTime and demonSquareNpc, so a derived fixture must
// assign them before it calls ActivityMap::SetUp; a change made later in the test body does not
// reach the rows.
class ActivityMap : public creaturetest::CreatureFixture {
protected:
    nettest::Client client;
    // Prompt texts in the order they were raised. Nothing empties the list between steps, so a
    // test that checks several moments clears it before each one.
    std::vector<std::string> bubbles;
    // The Red Fortress opening time of its calendar row.
    std::string fortressTime = "20:00:00";
    // The NPC of Demon Square's reward row (0: none, the go button teleports).
    uint32_t demonSquareNpc = 0;

    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables, json& texts) override {
        layouts.push_back("activity_hall.layout");
        layouts.push_back("vip_welfare.layout");
        layouts.push_back("spawns.layout");
        // Instances: Demon Square (service 1, activity 1), Red Fortress (3, 3), Soul Square (6, 6).
        // Demon Square: 5 bands per career over ten lowest levels.
        tables.push_back({"GlobalValue", json::array({Global(102, {1, 3, 6}), Global(103, {1, 3, 6}), Global(5, {}, 5),
                                                     Global(6, {1, 50, 100, 150, 200, 60, 110, 160, 210, 260})})});
        // Activity 2 belongs to none of the three instances. Its 21:00 row is there to show up in
        // the time list if the rows were not filtered by activity. Activity 6 has no row, which
        // gives Soul Square an empty list.
        tables.push_back({"ActivityCalendar", json::array({Calendar(1001, 1, "AM", "10:30:00"), Calendar(1002, 1, "PM", "20:30:00"),
                                                          Calendar(2001, 2, "PM", "21:00:00"), Calendar(3001, 3, "PM", fortressTime)})});
        // Demon Square: two rewards, no NPC; Red Fortress: four; Soul Square: none (no row).
        tables.push_back({"ActivityReward", json::array({{{"Activityid", 1}, {"Rewardid", {7001, 7002}}, {"Rewardnum", {1, 2}}, {"Npcid", demonSquareNpc}},
                                                         {{"Activityid", 3}, {"Rewardid", {7001, 7002, 7003, 7004}}, {"Rewardnum", {1, 1, 1, 1}}, {"Npcid", 0}}})});
        // Activity 1 leads to map row 41, and that row's own target is 77. The teleport test
        // expects 41 in the request, so the two numbers differ on purpose of telling the row id
        // from the target map.
        tables.push_back({"activity_prototype", json::array({{{"id", 1}, {"type", 1}, {"mapID", 41}}, {{"id", 3}, {"type", 1}}})});
        tables.push_back({"MapTransmit", json::array({{{"Id", 41}, {"toMapId", 77}}})});
        // Demon Square's counter is shown, Red Fortress's hidden.
        tables.push_back({"vipservice", json::array({{{"id", 1000}, {"viplevel", 0}, {"servicetype", 1}, {"use_count", 3}, {"show", 1}},
                                                     {{"id", 3000}, {"viplevel", 0}, {"servicetype", 3}, {"use_count", 1}, {"show", 0}}})});
        tables.push_back({"GameTime", json::array({{{"Id", 3}, {"strTimes", "0,1800,600"}, {"actvtHours", json::array()}}})});
        texts.push_back(Text(textkey::Make(STRING_TEXT_TYPE_QIR::VIP_SERVICE_BENEFIT_MSG, 1000), "Demon Square"));
        // The first placeholder takes the uses made today and the second the allowed number, so 2
        // uses of 3 read "Today 2/3".
        texts.push_back(UiText(CopyNameSlot::kUsesText, "Today {0}/{1}"));
        texts.push_back(UiText(ActivityMapView::kJoinClosedText, "Joining has closed"));
        texts.push_back(UiText(ActivityMapView::kNotOpenText, "Not open yet"));
    }

    static json UiText(uint32_t id, const std::string& text) {
        return Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, id), text);
    }

    // Singletons outlive a test, so the activity state is emptied here as well as in TearDown. The
    // UI classes and modules are registered before the root is made and before a test opens the
    // window, because the window's cells come from them.
    void SetUp() override {
        CreatureFixture::SetUp();
        At(10, 0);
        AppTime::Reset();
        ActivityMgr::Instance() = {};
        CodeShare::RegisterUiClasses();
        UiModule::Uninstall();
        ActivityViewsModule::Install();
        OperatingClasses::Register();  // the main view's operating cells
        ItemsModule::Install();  // the reward cells
        // The loader reads this fixture's tables through a captured this, so it must not be used
        // after the fixture is gone; TearDown resets the time manager for that reason. An id
        // without a row gives nullopt instead of an empty record.
        CTimeZoneMgr::SetGameTimeLoader([this](uint32_t id) -> std::optional<CTimeZoneMgr::GameTimeRow> {
            const GameTime* row = db.tblGameTime->GetEntry(id);
            if (!row) return std::nullopt;
            return CTimeZoneMgr::GameTimeRow{row->actvtDays.ToVector(), row->strTimes, row->actvtHours.ToVector()};
        });
        // Also captures this, and the port is process-wide, so TearDown sets the hook back to null
        // before the fixture is destroyed.
        PromptPort::Get().PopPromptBubblingBox = [this](const std::string& text, bool) { bubbles.push_back(text); };
        plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
        uitest::UseBuiltInTemplates();
        uitest::MakeUiRoot();
        // The first career is the default. A test that wants another one sets it before opening
        // the map.
        SetCareer(1);
    }
    // The windows are closed first, while the modules, templates and hooks they were built with
    // are still in place. The base fixture goes last because the steps above it still work on what
    // it set up.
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

    static void SetCareer(int32_t career) {
        ::Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_CAREER), career);
    }
    // Moves the wall clock to a time on that same Monday, in UTC. At(20, 5) is 10 hours and 5
    // minutes after ten, so 605 * 60 = 36300 seconds are added before the change to milliseconds.
    // An hour before ten gives a negative offset, which works too.
    static void At(int hour, int minute) {
        plaf::Clock::SetFakeWallClockMs((kMondayTen + ((hour - 10) * 60 + minute) * 60) * 1000);
    }
    void CloseAll() {
        // TearDown also runs after a test that failed early, so the main layer may not exist yet.
        if (!CodeShare::UIMainLayer::Instance()) return;
        while (CodeShare::UIMainLayer::Instance()->GetFormStackNum() > 0) CodeShare::UIMainLayer::Instance()->PopForm();
        Step(0);
    }
    // Returns null when the top form is not the activity map, so callers assert on the result
    // before using it. The window is read only after two zero-length steps have run.
    ActivityMapView* Open() {
        CodeShare::PushMainForm("ActivityMapView", nullptr);
        Step(0);
        Step(0);
        return dynamic_cast<ActivityMapView*>(CodeShare::UIMainLayer::Instance()->TopForm());
    }
    // The shown cells of a list, each as its slot's labels joined by "|".
    template <class Slot> static std::vector<Slot*> Cells(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
        std::vector<Slot*> cells;
        // Slots of another type are skipped by the cast. The pointers are borrowed from the grid,
        // so read them before the list is filled again or the window closes.
        for (CodeShare::UIItemSlot* slot : grid.Get()->getComponentsInChildren(false))
            if (auto* cell = dynamic_cast<Slot*>(slot)) cells.push_back(cell);
        return cells;
    }
    // A missing label and one under an inactive parent both read "(hidden)". A cell's text can
    // therefore be read only while its panel shows, which is why the tests switch between times
    // and levels before collecting cells.
    static std::string TextOf(const plaf::Ref<plaf::Label>& label) {
        return label.Get() && label.Get()->GetGameObject()->ActiveInHierarchy() ? label.Get()->Text() : "(hidden)";
    }
    // The index is the position in the instance list, not an activity id: 1 selects Red Fortress,
    // whose activity is 3, and 2 selects Soul Square, whose activity is 6.
    void Select(ActivityMapView* view, size_t index) {
        view->copyGrid.Get()->SelectItemSlot(static_cast<int>(index));
        Step(0);
    }
    // The peer's script: the login and the two activity pulls of an opening, then `steps`.
    static std::string AfterOpening(const std::string& steps) {
        // The steps are pasted in as raw JSON between two commas, so they must hold at least one
        // step object; an empty string would leave a double comma. The opening pulls are listed
        // once, so a test with this script opens the map once.
        return R"({"steps": [{"step": "expect", "opcode": 9}, {"step": "expect", "opcode": 369},
                            {"step": "expect", "opcode": 366}, )" + steps + R"(, {"step": "close"}]})";
    }
    // Opens the map with instance `index` selected.
    ActivityMapView* OpenAt(size_t index) {
        ActivityMapView* view = Open();
        // A failed opening is passed on as null, for the caller's own assertion to report.
        if (view) Select(view, index);
        return view;
    }
    // Must run before the map is opened, since the peer's script expects the login ahead of the
    // opening's pulls. The assertion inside ends only this helper on failure, not the calling
    // test.
    void ConnectTo(nettest::ScriptedPeer& peer) {
        client.session->ConnectServer("127.0.0.1", peer.Port());
        ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; })) << peer.Output();
    }
};

} // namespace

TEST_F(ActivityMap, BandAndTimeCellsFormatTheirRecords) {
    // The cell is put together by hand, with its labels bound directly, so the formatting is
    // tested without a window, a grid or a template.
    plaf::GameObject* go = plaf::GameObject::Create("cell");
    auto* level = go->AddComponent<CopyLevelSlot>();
    level->m_count = plaf::Ref<plaf::Label>(plaf::GameObject::Create("count", go)->AddComponent<plaf::Label>());
    level->m_level = plaf::Ref<plaf::Label>(plaf::GameObject::Create("level", go)->AddComponent<plaf::Label>());
    struct Case {
        uint32_t count, min, max;
        std::string shown;
        uint32_t maxAfter;
    };
    // The upper level is exclusive: 120 to 150 shows "120 ~ 149". A maximum of 0 means no bound
    // and shows the lowest level alone. A maximum that is not above the minimum, as 150 and 150,
    // counts as no bound too.
    for (const Case& c : {Case{3, 120, 150, "120 ~ 149", 150}, Case{4, 150, 0, "150", 0}, Case{5, 150, 150, "150", 0}}) {
        auto band = std::make_shared<LevelData>();
        band->count = c.count, band->minLevel = c.min, band->maxLevel = c.max;
        level->SetItemData(band);
        level->Dirty(true);
        EXPECT_EQ(level->m_count.Get()->Text(), std::to_string(c.count));
        EXPECT_EQ(level->m_level.Get()->Text(), c.shown) << c.count;
        // The cell shares the record and writes to it: for 150 and 150 the maximum is set to 0
        // while drawing. A valid bound stays untouched.
        EXPECT_EQ(band->maxLevel, c.maxAfter) << c.count;
    }
    // Only a third part is cut off. A text with one colon or none comes back unchanged.
    EXPECT_EQ(CopyTimeSlot::HoursAndMinutes("20:30:00"), "20:30");
    EXPECT_EQ(CopyTimeSlot::HoursAndMinutes("20:30"), "20:30");
    EXPECT_EQ(CopyTimeSlot::HoursAndMinutes("2030"), "2030");
}

TEST_F(ActivityMap, ListsTheInstancesWithUsesBandsTimesAndRewards) {
    // The counters are keyed by service number. The bought count and the table's use_count are
    // both 3, and the cell is expected to show 2/3, so the allowed number is not their sum, which
    // would read 2/6.
    ActivityMgr::Instance().m_allServices[1].useCount = 2;
    ActivityMgr::Instance().m_allServices[1].buyCount = 3;
    SetCareer(2);
    ActivityMapView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->allData.size(), 3u);

    auto names = Cells<CopyNameSlot>(view->copyGrid);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(TextOf(names[0]->m_name), "Demon Square");
    EXPECT_EQ(TextOf(names[0]->m_entrance), "Today 2/3") << "a shown counter: today's uses and the allowed number";
    EXPECT_EQ(names[0]->m_activityBg.Get()->spriteName, "DemonSquare");
    EXPECT_EQ(TextOf(names[1]->m_entrance), "(hidden)") << "a hidden counter";
    EXPECT_EQ(names[1]->m_activityBg.Get()->spriteName, "RedFortress");

    // The window dump shows the same: the names and the shown counter, the times of entry 0.
    const std::string shown = dumpreader::Window(dumpreader::DumpNow(), "ActivityMapView");
    ASSERT_FALSE(shown.empty());
    const std::string copies = dumpreader::Block(shown, "copies");
    // Three instances are listed but one counter is dumped: Red Fortress hides its own and Soul
    // Square has no service row.
    EXPECT_EQ(dumpreader::LabelTexts(copies, "entrance"), (std::vector<std::string>{"Today 2/3"})) << copies;
    EXPECT_EQ(dumpreader::LabelTexts(dumpreader::Block(shown, "times"), "time"),
              (std::vector<std::string>{"10:30", "20:30"})) << shown;
    EXPECT_FALSE(dumpreader::Listed(shown, "levels")) << "the level bands are hidden while the times show";

    // Entry 0 is selected: the second career's five bands, the times of activity 1 only.
    EXPECT_EQ(view->m_curActvtID, 1u);
    EXPECT_TRUE(view->timeObj.Get()->ActiveSelf()) << "the times show first";
    EXPECT_FALSE(view->levelObj.Get()->ActiveSelf());
    view->OnClickChangeShowStatus();
    EXPECT_TRUE(view->levelObj.Get()->ActiveSelf());
    std::vector<std::string> bands;
    for (CopyLevelSlot* cell : Cells<CopyLevelSlot>(view->levelGrid)) bands.push_back(TextOf(cell->m_count) + ":" + TextOf(cell->m_level));
    // Ten lowest levels at five per career give the second career entries 5 to 9: 60, 110, 160,
    // 210, 260. Each band ends one below the next entry, so 60 is followed by 110 and shows "60 ~
    // 109". Entry 9 has no successor, so the last band shows 260 alone.
    EXPECT_EQ(bands, (std::vector<std::string>{"1:60 ~ 109", "2:110 ~ 159", "3:160 ~ 209", "4:210 ~ 259", "5:260"}));
    view->OnClickChangeShowStatus();
    std::vector<std::string> times;
    for (CopyTimeSlot* cell : Cells<CopyTimeSlot>(view->timeGrid)) times.push_back(TextOf(cell->m_hour) + " " + TextOf(cell->m_time));
    EXPECT_EQ(times, (std::vector<std::string>{"AM 10:30", "PM 20:30"}));
    // The view keeps the calendar's full times with seconds; only the cells shorten them.
    EXPECT_EQ(view->m_timeList, (std::vector<std::string>{"10:30:00", "20:30:00"}));

    // Two rewards centre the list at 100, four at 0, none at 155.
    EXPECT_EQ(view->m_rewardGrid.Get()->DataProvider()->size(), 2u);
    EXPECT_EQ(view->m_rewardGrid.Get()->GetGameObject()->GetTransform().LocalPosition().x, 100);
    Select(view, 1);
    EXPECT_EQ(view->m_curActvtID, 3u);
    EXPECT_EQ(view->m_rewardGrid.Get()->GetGameObject()->GetTransform().LocalPosition().x, 0);
    Select(view, 2);
    EXPECT_EQ(view->m_rewardGrid.Get()->DataProvider()->size(), 0u);
    EXPECT_EQ(view->m_rewardGrid.Get()->GetGameObject()->GetTransform().LocalPosition().x, 155);
    EXPECT_TRUE(view->m_timeList.empty());

    // The first career takes entries 0 to 4 (the fifth ends at 60, below its start: no bound).
    CloseAll();
    SetCareer(1);
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->timeObj.Get()->ActiveSelf()) << "each open shows the times again";
    view->OnClickChangeShowStatus();
    bands.clear();
    for (CopyLevelSlot* cell : Cells<CopyLevelSlot>(view->levelGrid)) bands.push_back(TextOf(cell->m_level));
    EXPECT_EQ(bands, (std::vector<std::string>{"1 ~ 49", "50 ~ 99", "100 ~ 149", "150 ~ 199", "200"}));
}

TEST_F(ActivityMap, GoTeleportsOrDoesNothingWithoutARewardRow) {
    nettest::ScriptedPeer peer(AfterOpening(R"({"step": "expect", "opcode": 132, "checks": {"transmit_id": 41, "by_quest": true}})"));
    ConnectTo(peer);
    ActivityMapView* view = Open();
    ASSERT_NE(view, nullptr);
    // Soul Square has no ActivityReward row, the case in which the go button has nothing to act
    // on.
    Select(view, 2);  // no reward row: nothing, the window stays
    view->OnClickGotoActvt();
    Step(0);
    EXPECT_EQ(CodeShare::UIMainLayer::Instance()->TopForm(), view);
    Select(view, 0);
    view->OnClickGotoActvt();
    Step(0);
    // The client gets a frame of its own so that the request can go out before the peer's script
    // is checked.
    client.Frame();
    // The old pointer is only compared, never followed, since the window may be gone. An empty
    // stack passes as well, because casting null gives null.
    EXPECT_NE(dynamic_cast<ActivityMapView*>(CodeShare::UIMainLayer::Instance()->TopForm()), view) << "closed after going";
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(ActivityMap, RedFortressJoinsOnlyInsideItsJoinTime) {
    nettest::ScriptedPeer peer(AfterOpening(R"({"step": "expect", "opcode": 708})"));
    ConnectTo(peer);
    ActivityMapView* view = OpenAt(1);
    ASSERT_NE(view, nullptr);
    // p = 600 s joins for ten minutes from 20:00, w = 1800 s prompts until 20:30.
    struct Case {
        int hour, minute;
        std::vector<std::string> bubbles;
    };
    // Measured from 20:00, 20:20 is 1200 s in, past the 600 s for joining but within 1800 s, so
    // joining has closed. 20:40 is 2400 s in, past both, and gives the same text as 19:30, before
    // the opening.
    for (const Case& c : {Case{19, 30, {"Not open yet"}}, Case{20, 20, {"Joining has closed"}}, Case{20, 40, {"Not open yet"}}}) {
        At(c.hour, c.minute);
        bubbles.clear();
        // The time check is called directly, so one open window serves all the cases.
        view->ThinkTime();
        EXPECT_EQ(bubbles, c.bubbles) << c.hour << ":" << c.minute;
    }
    // 300 s after the opening lies inside the 600 s, so the join request goes out and no prompt
    // appears.
    At(20, 5);
    bubbles.clear();
    view->ThinkTime();
    EXPECT_TRUE(bubbles.empty());
    client.Frame();
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

// Moves the Red Fortress opening to five minutes before the hour, so that its ten minutes of
// joining run into the next one.
class ActivityMapLateTime : public ActivityMap {
protected:
    void SetUp() override {
        fortressTime = "20:55:00";
        ActivityMap::SetUp();
    }
};

TEST_F(ActivityMapLateTime, AJoinTimeAcrossTheHourStillJoins) {
    nettest::ScriptedPeer peer(AfterOpening(R"({"step": "expect", "opcode": 708})"));
    ConnectTo(peer);
    ActivityMapView* view = OpenAt(1);
    ASSERT_NE(view, nullptr);
    // 21:02 is 420 s after 20:55 and still within the 600 s. The hour has changed and minute 2 is
    // below minute 55, so the check has to work on whole times, not on hours or minutes apart.
    At(21, 2);
    view->OnClickGotoActvt();
    Step(0);
    EXPECT_TRUE(bubbles.empty());
    client.Frame();
    ASSERT_TRUE(peer.Finish()) << peer.Output();
}

// Gives Demon Square's reward row an NPC; any value other than 0 turns the go button away from the
// teleport.
class ActivityMapWithNpc : public ActivityMap {
protected:
    void SetUp() override {
        demonSquareNpc = 900;
        ActivityMap::SetUp();
    }
};

TEST_F(ActivityMapWithNpc, GoWithAnNpcClosesWithoutATeleport) {
    // The script waits for a teleport request that must not come, with a timeout so the wait ends.
    nettest::ScriptedPeer peer(AfterOpening(R"({"step": "expect", "opcode": 132, "timeout": 1})"));
    ConnectTo(peer);
    ActivityMapView* view = OpenAt(0);
    ASSERT_NE(view, nullptr);
    view->OnClickGotoActvt();
    Step(0);
    client.Frame();
    EXPECT_NE(dynamic_cast<ActivityMapView*>(CodeShare::UIMainLayer::Instance()->TopForm()), view) << "closed after going";
    // Here the peer's failure is the wanted result: its expected teleport step stays unmet.
    EXPECT_FALSE(peer.Finish()) << "no teleport request: the NPC is walked to";
}

} // namespace activitymaptest
