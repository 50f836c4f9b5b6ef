// The local player's activity reminders on a stepped server clock over generated GameTime
// and activity rows: the phases, the filters, the pass ending at an announcement, the map
// of the battle ground, the first-check event and the check interval; the window phase of a
// GameTime row; the prompt queue with its answers; the boss-follow sweep.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "app/AppGameFixture.h"
#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "data/ports/GameStatePort.h"
#include "data/rows/GlobalValueId.h"
#include "data/rows/MapRows.h"
#include "platform/Clock.h"
#include "platform/Time.h"
#include "ui/MessageBox.h"
#include "world/HeroActivityHooks.h"
#include "world/HeroTestSupport.h"
#include "world/UnitTestSupport.h"

namespace heroactivityremindertest {

using json = nlohmann::json;

namespace {

// Monday 2026-03-02 10:00:00 UTC; the device's zone is UTC.
constexpr int64_t kTen = 1'772'445'600;
// Weekdays count from Sunday as 0, so Monday is 1 and kMonday + 1 in row 13 is Tuesday, which must
// filter out a check made at kTen.
constexpr int kMonday = 1;
constexpr uint32_t kBattleMap = 77;
constexpr int32_t kServerBehind = -3600;  // the server's zone against the device's

// Offsets are taken from ten o'clock, so earlier times come out negative: At(9, 55) is kTen + ((9
// - 10) * 60 + 55) * 60, which is kTen - 300.
int64_t At(int hour, int minute, int second = 0) { return kTen + ((hour - 10) * 60 + minute) * 60 + second; }

// The three points of a window are its start, the moment it is ready to end, and its end. They
// carry no seconds, so the edge cases in the phase table sit on whole minutes.
CTimeItem Window(int startH, int startM, int readyH, int readyM, int endH, int endM) {
    CTimeItem item;
    item.mHourStart = startH;
    item.mMinuteStart = startM;
    item.mReadyToEndHour = readyH;
    item.mReadyToEndMinute = readyM;
    item.mHourEnd = endH;
    item.mMinuteEnd = endM;
    return item;
}

// Hours and days left empty do not filter the reminder check, as the plain rows 7 to 10 show. For
// getActTimeInfo an empty hour list is different: row 41 has valid strTimes and still gives phase
// 0.
json TimeRow(uint32_t id, std::vector<int> hours = {}, std::vector<int> days = {}, std::string strTimes = "") {
    return {{"Id", id}, {"actvtHours", hours}, {"actvtDays", days}, {"strTimes", strTimes}};
}

class HeroActivityReminder : public apptest::CoreTest {
protected:
    herotest::FreshHero fresh;
    unittest::WorldData data;
    // Shared by address with the CurrentMapInfo hook, so a test changes the hero's map by writing
    // pop_map_id here.
    MapInfo map;
    // Written by the ShowActRemindTips hook and read back by IsActRemindTipsShown, so the hero
    // sees the effect of its own calls. Without that loop a second check could not tell that the
    // tips are already up.
    bool tipsShown = false;
    std::vector<std::string> calls;                   // main screen, link and tutorial calls
    std::vector<std::pair<MPETypes, uint64_t>> seen;  // delivered events

    void SetUp() override {
        // The time windows are read on the server's clock, here an hour behind the device's
        // zone; the phases are also checked with both clocks in one zone.
        AppTime::Reset();
        AppTime::SetOffsetServerTZ(kServerBehind);
        // The rows hold filters but no windows; those come from SetWindow below. Row 16 gets none
        // on purpose, and id 99 is left out altogether. In activity_prototype a level limit of 1
        // passes for a fresh hero and 2 blocks. Activities such as 29 and 35 have no prototype row
        // and are still announced. Rows 7, 15, 8, 9 are out of id order so that the list test can
        // see table order.
        data.Load({{"GameTime",
                    {TimeRow(7), TimeRow(8), TimeRow(9), TimeRow(10), TimeRow(29), TimeRow(42), TimeRow(35),
                     TimeRow(11, {11}), TimeRow(12, {10}), TimeRow(13, {}, {kMonday + 1}), TimeRow(14, {}, {kMonday}),
                     TimeRow(15), TimeRow(16), TimeRow(40, {10}, {}, "5:0,600,1200"),
                     TimeRow(41, {}, {}, "5:0,600,1200"),
                     TimeRow(43, {10}, {}, "5:0,six,1200"), TimeRow(44, {10}, {}, "5:0,600")}},
                   {"activity_prototype",
                    {{{"id", 7}, {"type", 2}, {"level_limit", 1}},
                     {{"id", 15}, {"type", 2}, {"level_limit", 2}},
                     {{"id", 8}, {"type", 1}, {"level_limit", 0}},
                     {{"id", 9}, {"type", 2}, {"level_limit", 0}}}},
                   {"GlobalValue",
                    {{{"Id", static_cast<uint32_t>(global_value_Id::BattleGroundSongJinNpcCondition)},
                      {"u32Vals", {kBattleMap, 5}}}}}},
                  {"activity_hall.layout"});
        const CTimeItem standard = Window(10, 0, 10, 20, 10, 30);
        for (uint32_t id : {7u, 29u, 42u, 35u, 11u, 12u, 13u, 14u, 15u}) SetWindow(id, standard);
        // Ready to end at 10:04 is 240 s after the start, inside the 300 s notice, so this
        // activity goes straight to phase 2 at 10:00.
        SetWindow(8, Window(10, 0, 10, 4, 10, 10));   // ready to end within 5 minutes of the start
        // At 10:16 this one is still 24 minutes from ready-to-end and would report phase 1. That
        // makes it visible when a pass stops at activity 7 before reaching it.
        SetWindow(9, Window(10, 0, 10, 40, 10, 50));  // a second running activity
        SetWindow(10, Window(10, 5, 10, 30, 10, 40));  // starts five minutes later

        GameStatePort::Get().CurrentMapInfo = [this] { return &map; };
        HeroActivityHooks& hooks = HeroActivityHooks::Get();
        hooks.IsActRemindTipsShown = [this] { return tipsShown; };
        hooks.ShowActRemindTips = [this](bool shown) {
            tipsShown = shown;
            calls.push_back(shown ? "show tips" : "hide tips");
        };
        hooks.SetLevelrewardbtn = [this] { calls.push_back("relay buttons"); };
        hooks.ProcessUrl = [this](const std::string& text) { calls.push_back("link " + text); };
        // Handlers run when the bus is updated, not when the hero raises an event, so seen stays
        // unchanged until Delivered pumps the bus.
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { seen.emplace_back(e.Type, e.UID); });
        NewHero();
    }
    void TearDown() override {
        CoreTest::TearDown();
        CTimeZoneMgr::Reset();
        // The port and the hooks outlive a test and hold lambdas that capture this fixture, which
        // gtest destroys after the test. They have to be cleared here or a later call would go
        // through a dangling pointer.
        GameStatePort::Get().Clear();
        HeroActivityHooks::Get().Clear();
        AppTime::Reset();
        // One test sets the scale to 2; left in place it would change how fast the countdowns run
        // in the tests after it.
        plaf::Time::SetTimeScale(1);
    }

    // Gives an id a single window. Calling it again for the same id takes the place of the earlier
    // window, which the malformed-window test relies on.
    static void SetWindow(uint32_t id, const CTimeItem& item) {
        auto info = std::make_shared<CTimeInfo>();
        info->timeItems.push_back(item);
        CTimeZoneMgr::SetTimeInfo(id, info);
    }
    Hero& hero() { return Hero::Instance(); }
    // Drops the singleton and starts with a hero that has no preview activity and no earlier
    // check. The controller is made from the address of map just to be non-null; there is no real
    // HeroController behind it, so code that needs one has to go through a hook.
    void NewHero() {
        Hero::ResetInstanceForTests();
        hero().Controller(herotest::OpaquePtr<HeroController>(&map));
    }
    // One check at `now` (the countdown runs out); the delivered events.
    std::vector<std::pair<MPETypes, uint64_t>> CheckAt(int64_t now) {
        plaf::Clock::SetFakeWallClockMs(now * 1000);
        // With the countdown at zero even a 0.02 s frame runs a check, so the result depends on
        // the fake clock and not on frames played before. The clock must be set first because the
        // check reads it.
        hero().m_fUpdateTimeZoneTime = 0;
        hero().UpdateTimeZone(0.02f);
        return Delivered();
    }
    // Clears what was recorded before pumping the bus, so the result holds just the events of the
    // latest step, in delivery order.
    std::vector<std::pair<MPETypes, uint64_t>> Delivered() {
        seen.clear();
        bus.Update();
        return seen;
    }
    // The phases raised by the delivered events (681 only).
    static std::vector<uint64_t> Phases(const std::vector<std::pair<MPETypes, uint64_t>>& events) {
        std::vector<uint64_t> phases;
        for (const auto& [type, uid] : events)
            if (type == MPETypes::PROMPT_ACTIVITY_PREVIEW_UPDATE) phases.push_back(uid);
        return phases;
    }
};

} // namespace

TEST_F(HeroActivityReminder, PhasesOnTheServerClock) {
    // An empty phases list means that nothing was announced, and shown is then 0 because the hero
    // is new.
    struct Case {
        const char* what;
        std::vector<uint32_t> actList;
        int64_t now;
        std::vector<uint64_t> phases;
        uint32_t shown;  // the preview activity after the check
    };
    // For the standard window, phase 0 covers 9:55:00 to 9:59:59, phase 1 starts at 10:00:00,
    // phase 2 covers 10:15:00 to 10:20:00 inclusive, and phase 1 returns until 10:30:00 inclusive.
    // Activities 29 and 42 stay silent in phase 1. The list order matters: a running activity lets
    // the pass go on and a later one replaces it as the preview, while phase 0 or 2 ends the pass.
    // So {7, 9} gives {1, 1} at 10:05 but just {2} at 10:16.
    const Case cases[] = {
        {"300 s before the start", {7}, At(9, 55), {0}, 7},
        {"301 s before the start", {7}, At(9, 54, 59), {}, 0},
        {"the start second runs", {7}, At(10, 0), {1}, 7},
        {"the start second with ready-to-end 4 minutes away", {8}, At(10, 0), {2}, 8},
        {"300 s before ready-to-end", {7}, At(10, 15), {2}, 7},
        {"ready-to-end itself", {7}, At(10, 20), {2}, 7},
        {"after ready-to-end, still running", {7}, At(10, 25), {1}, 7},
        {"the end second", {7}, At(10, 30), {1}, 7},
        {"after the end", {7}, At(10, 30, 1), {}, 0},
        {"29 before the start", {29}, At(9, 55), {0}, 29},
        {"29 while running", {29}, At(10, 5), {}, 0},
        {"29 before the end", {29}, At(10, 15), {2}, 29},
        {"42 while running", {42}, At(10, 25), {}, 0},
        {"42 before the end", {42}, At(10, 16), {2}, 42},
        {"two running: the later shows", {7, 9}, At(10, 5), {1, 1}, 9},
        {"about to start ends the pass", {10, 7}, At(10, 0), {0}, 10},
        {"about to end ends the pass", {7, 9}, At(10, 16), {2}, 7},
        {"running, then about to start", {7, 10}, At(10, 0), {1, 0}, 10},
        {"no GameTime row", {99}, At(10, 5), {}, 0},
        {"no time window", {8, 16}, At(10, 5), {1}, 8},
        {"level limit reached", {7}, At(10, 5), {1}, 7},
        {"level limit above the hero's level", {15}, At(10, 5), {}, 0},
        {"hour filter without the hour", {11}, At(10, 5), {}, 0},
        {"hour filter with the hour", {12}, At(10, 5), {1}, 12},
        {"weekday filter without today", {13}, At(10, 5), {}, 0},
        {"weekday filter with today (Sunday 0)", {14}, At(10, 5), {1}, 14},
        {"35 on another map", {35}, At(10, 5), {1}, 35},
    };
    // A running window counts whether the server's wall clock is behind the device's or shows
    // the same time.
    for (int32_t serverZone : {kServerBehind, 0}) {
        AppTime::SetOffsetServerTZ(serverZone);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "server zone " << serverZone << ": " << c.what);
            // A preview id survives a check that announces nothing, so a reused hero would carry
            // the last case's id into the cases that expect 0.
            NewHero();
            hero().actList = c.actList;
            EXPECT_EQ(Phases(CheckAt(c.now)), c.phases);
            EXPECT_EQ(hero().nPreviewActivityId(), c.shown);
        }
    }
}

TEST_F(HeroActivityReminder, ShowingLaysOutTheTipsOnceAndTheBattleGroundMapHidesThem) {
    hero().actList = {7};
    CheckAt(At(10, 5));
    CheckAt(At(10, 6));
    // Two checks, one set of calls: the second finds the tips shown and leaves the layout alone.
    EXPECT_EQ(calls, (std::vector<std::string>{"show tips", "relay buttons"}));

    // Activity 35 on the battle-ground map: the tips go (the buttons re-laid after hiding),
    // and it is never announced there.
    calls.clear();
    // Matches the first of the u32Vals loaded for BattleGroundSongJinNpcCondition. On another map
    // the same activity at the same time gives phase 1.
    map.pop_map_id = kBattleMap;
    hero().actList = {35};
    EXPECT_EQ(Phases(CheckAt(At(10, 5))), std::vector<uint64_t>{});
    EXPECT_EQ(calls, (std::vector<std::string>{"hide tips", "relay buttons"}));
    calls.clear();
    CheckAt(At(10, 6));
    EXPECT_TRUE(calls.empty()) << "already hidden";
    // Hiding the tips does not touch the preview id; 7 is left from the checks at the top of the
    // test.
    EXPECT_EQ(hero().nPreviewActivityId(), 7u);
    hero().nPreviewActivityId(35);
    EXPECT_EQ(hero().nPreviewActivityId(), 0u) << "the setter only clears";
}

TEST_F(HeroActivityReminder, TheFirstCheckRaisesItsEventOnceAndTheChecksFollowTheScaledTime) {
    // A leftover value, so that the 0 read below proves the first check resets it.
    hero().m_CurNextActivityId = 5;
    plaf::Clock::SetFakeWallClockMs(At(12, 0) * 1000);
    hero().UpdateTimeZone(0.02f);
    // The reminded list is empty here, so the first-check event stands alone.
    EXPECT_EQ(Delivered(), (std::vector<std::pair<MPETypes, uint64_t>>{{MPETypes::PROMPT_ACTIVITY_IN_TIME_UPDATE, 0}}));
    EXPECT_EQ(hero().nNextActivityId(), 0u);
    hero().m_fUpdateTimeZoneTime = 0;
    hero().UpdateTimeZone(0.02f);
    EXPECT_TRUE(Delivered().empty());

    // With the time scale at 2 a check comes every half second of real time.
    hero().actList = {7};
    hero().m_fUpdateTimeZoneTime = 0;
    // Each 0.125 s frame now takes 0.25 off the 1 s countdown. Checks fall on frames 1, 5, 9 and
    // 13, which makes 4; at scale 1 they would fall on frames 1 and 9. These fractions are exact
    // in binary, so no rounding shifts a check by a frame.
    plaf::Time::SetTimeScale(2);
    plaf::Clock::SetFakeWallClockMs(At(10, 5) * 1000);
    size_t checks = 0;
    for (int frame = 0; frame < 16; ++frame) {  // 2 s of real time in 0.125 s frames
        hero().UpdateTimeZone(0.125f);
        checks += Phases(Delivered()).size();
    }
    EXPECT_EQ(checks, 4u);

    // No check without a map record or without a controller (the countdown still runs).
    GameStatePort::Get().CurrentMapInfo = nullptr;
    EXPECT_TRUE(CheckAt(At(10, 5)).empty());
    // The countdown was restarted at 1 s although the check was skipped, so a missing map record
    // does not cause a retry on the next frame.
    EXPECT_EQ(hero().m_fUpdateTimeZoneTime, 1.0f);
    GameStatePort::Get().CurrentMapInfo = [this] { return &map; };
    hero().Controller(nullptr);
    EXPECT_TRUE(CheckAt(At(10, 5)).empty());
}

TEST_F(HeroActivityReminder, AMalformedWindowEndsThePassQuietly) {
    SetWindow(7, Window(10, 0, 10, 20, 24, 61));  // no such time of day
    hero().actList = {7, 9};
    // Activity 9 is running at 10:05 and would report phase 1, so the empty result shows that the
    // pass stopped at 7 and did not just skip it.
    EXPECT_EQ(Phases(CheckAt(At(10, 5))), std::vector<uint64_t>{});
    EXPECT_TRUE(hero().m_UpdateTimeZoneInit) << "the first-check event still follows";
}

TEST_F(HeroActivityReminder, TheRemindedListComesFromTheActivitiesOfType2) {
    // Zero rebuilds the list from the prototype rows of type 2, in table order; another value
    // removes that id, and an id not in the list, such as 404, changes nothing. Activity 15 is
    // listed despite its level limit because the level is tested during the check.
    hero().actConfMgr(0);
    EXPECT_EQ(hero().actList, (std::vector<uint32_t>{7, 15, 9}));
    hero().actConfMgr(15);
    hero().actConfMgr(404);
    EXPECT_EQ(hero().actList, (std::vector<uint32_t>{7, 9}));
    hero().actList.push_back(3);
    hero().actConfMgr(0);
    // The rebuild replaces the list, so the 3 pushed by hand is gone and 15 is back.
    EXPECT_EQ(hero().actList, (std::vector<uint32_t>{7, 15, 9}));
}

TEST_F(HeroActivityReminder, TheWindowPhaseOfAGameTimeRow) {
    // Row 40: first window from minute 5 for 600 s, both windows 1200 s, in hour 10 only.
    struct Case {
        const char* what;
        uint32_t id;
        int64_t now;
        uint32_t phase;
    };
    // The first window gives way exactly at 10:15:00, 600 s after 10:05. The second keeps its
    // whole last minute: 1200 s after 10:05 is 10:25:00, yet 10:25:59 still gives 2 and 10:26:00
    // gives 0. A missing or malformed row gives 0, the same as being outside both windows.
    const Case cases[] = {
        {"no row", 99, At(10, 7), 0},
        {"no hour list", 41, At(10, 7), 0},
        {"another hour", 40, At(11, 7), 0},
        {"before the first window", 40, At(10, 4, 59), 0},
        {"first window start", 40, At(10, 5), 1},
        {"first window end", 40, At(10, 14, 59), 1},
        {"second window start", 40, At(10, 15), 2},
        {"second window end", 40, At(10, 25, 59), 2},
        {"after both", 40, At(10, 26), 0},
        {"a malformed number", 43, At(10, 7), 0},
        {"too few items", 44, At(10, 7), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plaf::Clock::SetFakeWallClockMs(c.now * 1000);
        EXPECT_EQ(hero().getActTimeInfo(c.id), c.phase);
    }
}

TEST_F(HeroActivityReminder, ThePromptPickWaitsForWhatIsInTheWay) {
    bool inTutorial = false;
    // Captures the flag by reference, so the test can enter and leave the tutorial without setting
    // the hook again.
    HeroActivityHooks::Get().IsInTutorial = [&](HeroController&) { return inTutorial; };
    hero().m_PromptActivityQueue.push(21);
    hero().m_PromptActivityQueue.push(22);
    inTutorial = true;
    hero().PromptActivityRemind();
    EXPECT_EQ(hero().m_CurPromptActivityId, 0u);
    EXPECT_FALSE(hero().PromptBossFollow(1, 30));
    inTutorial = false;
    EXPECT_TRUE(hero().PromptBossFollow(1, 30));
    hero().PromptActivityRemind();
    EXPECT_EQ(hero().m_CurPromptActivityId, 21u);
    EXPECT_EQ(hero().m_PromptActivityQueue.size(), 2u) << "the head stays queued";
    // Changes the head without popping it. If the pick replaced a current prompt, 23 would show up
    // at once; instead it appears later, when the prompt has been answered.
    hero().m_PromptActivityQueue.front() = 23;
    hero().PromptActivityRemind();
    EXPECT_EQ(hero().m_CurPromptActivityId, 21u) << "a current prompt stays";

    // The answers of the prompt box.
    MessageBox& box = *plaf::GameObject::Create("PromptBox")->AddComponent<MessageBox>();
    auto params = std::make_shared<MessageDataParams>();
    // The type inside the any matters: a value stored as a string is not accepted as an id, as the
    // loop below shows. The link is built from this 7 and not from the current prompt 21.
    params->Params().push_back(std::any(uint32_t{7}));
    box.data = params;
    hero().ConfirmCurPrompt(&box);
    EXPECT_EQ(calls, std::vector<std::string>{"link [url=activity:7][/url]"});
    EXPECT_EQ(hero().m_CurPromptActivityId, 0u);
    EXPECT_EQ(hero().m_fUpdateTimeZoneTime, 5.0f);
    // 5 - 4.5 leaves 0.5 s, so no check runs yet; the next 0.5 s brings the countdown to zero and
    // the check picks the head of the queue, 23.
    hero().UpdateTimeZone(4.5f);
    EXPECT_EQ(hero().m_CurPromptActivityId, 0u) << "the next check waits 5 s";
    hero().UpdateTimeZone(0.5f);
    EXPECT_EQ(hero().m_CurPromptActivityId, 23u);

    hero().CancelCurPrompt(&box);
    EXPECT_EQ(hero().m_CurPromptActivityId, 0u);
    hero().UpdateTimeZone(0.02f);
    EXPECT_EQ(hero().m_CurPromptActivityId, 23u) << "a cancel lets the next frame check";

    // A box without an activity id clears the prompt and opens nothing.
    calls.clear();
    // In turn: no parameter at all, a parameter of the wrong type, and an id of zero.
    for (std::any first : {std::any(), std::any(std::string("7")), std::any(uint32_t{0})}) {
        auto other = std::make_shared<MessageDataParams>();
        if (first.has_value()) other->Params().push_back(first);
        box.data = other;
        // Set again for each box, otherwise the first clear would make the later expectations pass
        // by themselves.
        hero().m_CurPromptActivityId = 23;
        hero().ConfirmCurPrompt(&box);
        EXPECT_EQ(hero().m_CurPromptActivityId, 0u);
    }
    hero().ConfirmCurPrompt(nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HeroActivityReminder, TheClearsEmptyTheirState) {
    Hero& h = hero();
    h.m_IsInTimeZones = {{3, true}, {4, false}, {5, true}};
    // Entries whose flag is false, such as 4, are left out of the list.
    EXPECT_EQ(h.GetActivedPromptActivityList(), (std::vector<uint32_t>{3, 5}));
    h.m_PromptActivityQueue.push(3);
    h.m_CurPromptActivityId = 3;
    h.m_UpdateTimeZoneInit = true;
    h.ClearTimeZonePrompt();
    EXPECT_TRUE(h.m_IsInTimeZones.empty());
    EXPECT_TRUE(h.m_PromptActivityQueue.empty());
    EXPECT_EQ(h.m_CurPromptActivityId, 0u);
    // A check leaves this flag true, so the clear puts the hero back to the state before its first
    // check.
    EXPECT_FALSE(h.m_UpdateTimeZoneInit);

    std::vector<std::string> tables;
    HeroActivityHooks::Get().SetLastShowTable = [&](const std::string& name) { tables.push_back(name); };
    h.m_nEnterBossId = 4;
    h.BossTreasureDeadList[SIDUID(1, 4)] = 100;
    h.m_LootBonusPlayer.insert(ObjGUID::MakeGuid(1, 10, 2));
    h.ClearBossTreasure();
    EXPECT_EQ(h.m_nEnterBossId, 0u);
    EXPECT_TRUE(h.BossTreasureDeadList.empty());
    EXPECT_TRUE(h.m_LootBonusPlayer.empty());
    // The clear also resets the last shown table, with one call that passes an empty name.
    EXPECT_EQ(tables, std::vector<std::string>{""});

    h.DirtyOpacList();
    EXPECT_TRUE(h.m_bNeedRequestOpacList);
    h.bLastOpacRedInfo = {9};
    EXPECT_TRUE(h.CheckOpacClientRedDot(9));
    EXPECT_FALSE(h.CheckOpacClientRedDot(8));
}

TEST_F(HeroActivityReminder, TheBossSweepDropsBossesWithoutALaterRefreshOnceASecond) {
    Hero& h = hero();
    // SIDUID takes the thread first and the boss id second, while GetBossRefreshTime takes them
    // the other way round: (3, 501) is looked up as (501, 3). The fourth boss never gets a refresh
    // time.
    const SIDUID later(3, 501), now(3, 502), earlier(3, 503), unknown(3, 504);
    plaf::Clock::SetFakeWallClockMs(kTen * 1000);
    h.BossTreasureDeadList = {{later, kTen + 1}, {now, kTen}, {earlier, kTen - 1}};
    h.m_HadPromptedBossIds = {later, now, earlier, unknown};
    EXPECT_EQ(h.GetBossRefreshTime(501, 3), kTen + 1);
    EXPECT_EQ(h.GetBossRefreshTime(501, 4), 0u) << "another thread";
    // Zero stands for no known refresh time, which the sweep treats like one already past.
    EXPECT_EQ(h.GetBossRefreshTime(505, 3), 0u);

    h.m_fUpdateBossTreasureTime = 0.5f;
    h.UpdateBossTreasureFollow(0.25f);
    EXPECT_EQ(h.m_HadPromptedBossIds.size(), 4u) << "the sweep waits for its second";
    h.UpdateBossTreasureFollow(0.25f);
    // A boss stays while its refresh time is strictly later than now. One due at this very second
    // is dropped, as are an earlier one and one without an entry.
    EXPECT_EQ(h.m_HadPromptedBossIds, (std::unordered_set<SIDUID>{later}));
    EXPECT_EQ(h.m_fUpdateBossTreasureTime, 1.0f);

    // Now the refresh time of the remaining boss equals the clock, so it goes as well, but not
    // until the restarted countdown has used up its full second in two steps of 0.5.
    plaf::Clock::SetFakeWallClockMs((kTen + 1) * 1000);
    h.UpdateBossTreasureFollow(0.5f);
    EXPECT_EQ(h.m_HadPromptedBossIds.size(), 1u);
    h.UpdateBossTreasureFollow(0.5f);
    EXPECT_TRUE(h.m_HadPromptedBossIds.empty());

    h.m_HadPromptedBossIds = {later};
    h.m_fUpdateBossTreasureTime = 0.3f;
    // Starting over forgets the prompted bosses and sets the countdown to zero, not to a full
    // second.
    h.InitBossTreasureFollow();
    EXPECT_TRUE(h.m_HadPromptedBossIds.empty());
    EXPECT_EQ(h.m_fUpdateBossTreasureTime, 0.0f);
}

} // namespace heroactivityremindertest
