// The activity state over generated activity, service and global rows on a fixed clock: the
// counts of the service counters with and without the hero's service row, the switch pushes
// and the tips push, the agent days, the hall status rules and the link guard; and against
// the scripted game server the full refresh (369, then 366) with its replies, and replies
// that fail or carry a non-zero result.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "app/MPEventManager.h"
#include "app/ServerValue.h"
#include "buffer/NetBuffer.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/TextKey.h"
#include "data/StringTextType.h"
#include "data/ports/GameStatePort.h"
#include "data/ports/PromptPort.h"
#include "data/rows/ActivityHallRows.h"
#include "data/rows/MapRows.h"
#include "data/CTableCache.h"
#include "features/activities/ActivityMgr.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/HookSlot.h"
#include "platform/Log.h"
#include "ui/ports/HeroPort.h"

namespace activitymgrtest {

using json = nlohmann::json;

namespace {

// Monday 2026-03-02 10:00:00 UTC; the device's and the server's zone are UTC.
constexpr int64_t kTen = 1'772'445'600;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

// All three language columns hold the same text, so the result does not depend on which of them is
// read.
json Text(uint64_t key, const std::string& text) {
    return {{"stringID", key}, {"stringEN", text}, {"stringCN", text}, {"stringVN", text}};
}

// The tests vary only type and finish condition. With condition 0 an activity can come out as
// AllFinish in the status tests; 5 and 6, with condition 1, come out as CanDo there.
json Activity(uint32_t id, uint32_t type, uint32_t finish) {
    return {{"id", id}, {"type", type}, {"Finsh_Condition", finish}, {"npcID", 0}, {"mapID", 0}};
}

// A service row: id = type * 1000 + the VIP level it applies from.
json Service(uint32_t type, uint32_t vip, uint32_t use, uint32_t buy) {
    // Service(3, 2, 1, 1), for example, gets id 3002 and applies from VIP level 2.
    return {{"id", type * 1000 + vip}, {"viplevel", vip}, {"servicetype", type}, {"use_count", use},
            {"buy_count", buy}, {"show", 1}};
}

// The 28 bytes of a service counter record.
NetBuffer& PutService(NetBuffer& b, uint32_t use, uint32_t buy, uint32_t accu, uint32_t grow) {
    // Four counters of 4 bytes, then 8 and 4 bytes left at zero: 16 + 8 + 4 = 28. The write order
    // is the wire order, so swapping two lines would swap two counters.
    b.Write(static_cast<uint32_t>(use));
    b.Write(static_cast<uint32_t>(buy));
    b.Write(static_cast<uint32_t>(accu));
    b.Write(static_cast<uint32_t>(grow));
    b.Write(static_cast<int64_t>(0));
    b.Write(static_cast<uint32_t>(0));
    return b;
}

// std::nullopt for the days sets no limit on the weekday, while a list admits only the days it
// names. Only the hours are set; the other parts of the item keep their defaults.
std::shared_ptr<CTimeInfo> Window(std::optional<std::vector<uint8_t>> days, int startH, int endH) {
    auto info = std::make_shared<CTimeInfo>();
    info->weekDays = std::move(days);
    CTimeItem item;
    item.mHourStart = startH;
    item.mHourEnd = endH;
    info->timeItems.push_back(item);
    return info;
}

// Runs the manager on a small generated database and a fixed clock, with the hero, map and prompt
// ports tied to plain members, so a test changes the VIP level or the map by assignment.
// ActivityMgr is one shared instance and is therefore reset both before and after each test. The
// counters refreshes and tipChanges move only when Deliver has run the bus.
class ActivityMgrTest : public ::testing::Test {
protected:
    RegistryScope registry;
    DataManager data;
    DBMgr db;
    MPEventManager bus;
    plaf::LogCapture log;
    plaf::HookFills fills;
    MapInfo map;
    uint32_t vipLevel = 0;
    uint32_t mapId = 0;
    std::vector<std::string> bubbles;
    int refreshes = 0;
    int tipChanges = 0;

    ActivityMgr& mgr() { return ActivityMgr::Instance(); }

    void SetUp() override {
        // The fake wall clock takes milliseconds while kTen is in seconds, hence the factor of
        // 1000.
        plaf::Clock::UseFake(0.0, kTen * 1000);
        plaf::Clock::SetFixedTimeZone(0);
        AppTime::Reset();
        mgr() = {};
        // The rows are chosen for the tests below. The values of 10175 and 10176 belong together
        // by position: activity 50 goes with map 77, while activity 40 in second place has no map.
        // Service 1 has a row from VIP level 0, service 3 only from level 2, and service 2 has
        // none.
        ASSERT_NO_FATAL_FAILURE(morerows::LoadGenerated(
            db, {"system_tables.layout", "activity_hall.layout", "vip_welfare.layout", "maps.layout"},
            {{"activity_prototype",
              json::array({Activity(1, 2, 0), Activity(2, 2, 0), Activity(5, 1, 1), Activity(6, 2, 1), Activity(7, 2, 0),
                           Activity(29, 2, 0), Activity(40, 2, 0), Activity(50, 2, 0)})},
             {"vipservice", json::array({Service(1, 0, 2, 5), Service(3, 2, 1, 1)})},
             {"GlobalValue", json::array({{{"Id", 10175}, {"u32Vals", {50, 40}}}, {{"Id", 10176}, {"u32Vals", {77}}}})},
             {"string_text_list",
              json::array({Text(textkey::Make(STRING_TEXT_TYPE::CLIENT_TEXT, 756), "{0} days bought")})}}));
        // The hooks read the members on each call, so a value changed in the middle of a test
        // takes effect at the next lookup.
        fills.Fill(HeroPort::Get().VipLevel, [this] { return vipLevel; });
        fills.Fill(GameStatePort::Get().CurrentMapInfo, [this] { return static_cast<const MapInfo*>(&map); });
        fills.Fill(GameStatePort::Get().MAPID, [this] { return mapId; });
        fills.Fill(PromptPort::Get().PopPromptBubblingBox,
                   [this](const std::string& text, bool) { bubbles.push_back(text); });
        // Registered without a type, so the handler tells the events apart itself: each comparison
        // adds 1 for its own type and 0 otherwise.
        bus.AddEventHandlerOfObj(this, [this](const MPEventArgs& e) {
            refreshes += e.Type == MPETypes::RefreshActivityData;
            tipChanges += e.Type == MPETypes::OnActvtMessageStatusChanged;
        });
    }
    void TearDown() override {
        // The manager, time windows, zone and clock belong to the whole process and would
        // otherwise carry over into the next test.
        mgr() = {};
        CTimeZoneMgr::Reset();
        AppTime::Reset();
        plaf::Clock::SetFixedTimeZone(std::nullopt);
        plaf::Clock::UseReal();
    }
    // Raised events wait in the bus until it is updated, so a counter read before this call still
    // shows the old value.
    void Deliver() { bus.Update(); }
};

// --- counts ---

TEST_F(ActivityMgrTest, CountsOfTheCountersWithAndWithoutTheServiceRowNeverGoBelowZero) {
    // The reply is a uint16 count, then for each service its type and its 28-byte record. Services
    // 2 and 3 have more uses than they are granted, to reach the cases where a plain unsigned
    // subtraction would wrap to a huge number.
    NetBuffer reply;
    reply.Write(static_cast<uint16_t>(3));
    reply.Write(static_cast<uint32_t>(1));
    PutService(reply, 3, 1, 2, 1);
    reply.Write(static_cast<uint32_t>(2));
    PutService(reply, 5, 0, 2, 1);
    reply.Write(static_cast<uint32_t>(3));
    PutService(reply, 9, 0, 0, 0);
    mgr().VipServicesGetAllHandler(reply);
    Deliver();
    EXPECT_EQ(refreshes, 1);

    // Service 1 holds use 3, buy 1, accu 2 and grow 1: the total is 2 + 1 + 1 = 4, of which 4 - 3
    // = 1 is left, and without the bought one the total is 3.
    EXPECT_EQ(mgr().GetActivityCurCanDoCount(1), 1u);
    EXPECT_EQ(mgr().GetActivityTotalCount(1), 4u);
    EXPECT_EQ(mgr().GetAvtivityCanDoCountWithoutBuyCount(1), 3u);
    EXPECT_EQ(mgr().GetActivityTotalCanDoCount(1), 5u) << "row use 2 + buy 5 + grow 1 - used 3";
    EXPECT_EQ(mgr().GetActivityCurCanDoCount(2), 0u) << "used 5 of 3: not below 0";
    EXPECT_EQ(mgr().GetActivityTotalCanDoCount(2), 0u) << "no service row";
    EXPECT_EQ(mgr().GetActivityCurCount(1), 3u);
    EXPECT_EQ(mgr().GetActivityMaxCount(1), 3u);
    EXPECT_EQ(mgr().GetActivityCurCanDoCount(4), 0u) << "no counters";

    // The service row of type 3 applies from VIP level 2: a hero below has none.
    EXPECT_EQ(mgr().GetVipServiceTblInfo(3), nullptr);
    // Level 4 lies above the row's level 2 and still finds it: a row applies from its level
    // upwards, not at that level alone.
    vipLevel = 4;
    ASSERT_NE(mgr().GetVipServiceTblInfo(3), nullptr);
    EXPECT_EQ(mgr().GetActivityTotalCanDoCount(3), 0u) << "row 1 + 1 - used 9: not below 0";
    EXPECT_EQ(mgr().GetVipServiceTblInfo(2), nullptr) << "the row found below belongs to service 1";

    // A non-zero result, or no record, changes nothing and raises nothing.
    for (bool present : {true, false}) {
        NetBuffer one;
        one.Write(static_cast<uint32_t>(present ? 7 : 0));
        one.Write(false);
        // The record is all zeros, so applying it by mistake would drop the current count of
        // service 1 from 3 to 0.
        PutService(one, 0, 0, 0, 0);
        mgr().GetOneServiceHandler(1, one);
    }
    Deliver();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(mgr().GetActivityCurCount(1), 3u);
}

// --- pushes ---

TEST_F(ActivityMgrTest, SwitchesByTheActivitysSwitchTypeAndTheTipsPush) {
    EXPECT_TRUE(mgr().GetActivityIsSwitch(1)) << "before any list every activity is on";
    // The push is one leading byte and then pairs of int32 id and value up to the end of the
    // buffer, with no count.
    NetBuffer switches;
    switches.Write(static_cast<uint8_t>(0));
    for (auto [id, value] : std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {4, 2}, {4, 1}}) {
        switches.Write(static_cast<int32_t>(id));
        switches.Write(static_cast<int32_t>(value));
    }
    mgr().HandleActivitySwitchesData(switches);
    EXPECT_FALSE(mgr().GetActivityIsSwitch(1)) << "Zuvuz Uvavor is switch 3";
    // Value 2 counts as off in GetActivityIsSwitch, yet the tips push below still accepts activity
    // 2. Value 0, held by activity 1, is off for both.
    EXPECT_EQ(mgr().GetActivitySwitch(2), 2) << "switch 4 named twice keeps its first value";
    EXPECT_FALSE(mgr().GetActivityIsSwitch(2));
    EXPECT_TRUE(mgr().GetActivityIsSwitch(7)) << "switch 0 is not listed";
    Deliver();
    EXPECT_EQ(tipChanges, 0) << "the switch push raises nothing";

    // Tips follow each other without a count, each an id, a time and extra seconds. Here every tip
    // ends at kTen + 100 + 20 = kTen + 120.
    NetBuffer tips;
    for (uint8_t id : {1, 2, 7}) {
        tips.Write(static_cast<uint8_t>(id));
        tips.Write(static_cast<uint64_t>(static_cast<uint64_t>(kTen) + 100));
        tips.Write(static_cast<uint32_t>(20));
    }
    mgr().GetActivityTipsData(tips);
    Deliver();
    // The push makes two tips but raises one event.
    EXPECT_EQ(tipChanges, 1);
    EXPECT_EQ(mgr().m_ActivityTipsData, (std::map<uint8_t, uint64_t>{{2, kTen + 120}, {7, kTen + 120}}))
        << "value 2 lets the tip through, the switched-off activity 1 makes none";
    ASSERT_EQ(mgr().MessageList.size(), 2u);
    EXPECT_EQ(mgr().MessageList[0]->m_activityProtoId, 2u);
    EXPECT_EQ(mgr().MessageList[0]->m_time, static_cast<uint64_t>(kTen + 120));
    EXPECT_FALSE(mgr().MessageList[0]->m_canShow) << "no character settings yet: tips start hidden";
    EXPECT_TRUE(mgr().ShownTips().empty());

    // Shown while counting; past its time it is not, whatever its flag.
    mgr().MessageList[0]->SetCanShow(true, true);
    Deliver();
    EXPECT_EQ(tipChanges, 2);
    EXPECT_EQ(mgr().ShownTips().size(), 1u);
    mgr().MessageList[0]->SetCanShow(true, true);
    Deliver();
    EXPECT_EQ(tipChanges, 2) << "an unchanged flag raises nothing";
    // One second past the end at kTen + 120; the flag was set above and has not been cleared.
    plaf::Clock::SetFakeWallClockMs((kTen + 121) * 1000);
    EXPECT_TRUE(mgr().ShownTips().empty());

    NetBuffer again;
    again.Write(static_cast<uint8_t>(2));
    again.Write(static_cast<uint64_t>(static_cast<uint64_t>(kTen) + 500));
    again.Write(static_cast<uint32_t>(0));
    // A later push for activity 2 moves the end of its existing tip to kTen + 500 + 0, so the list
    // stays at two and the tip keeps its place at index 0.
    mgr().GetActivityTipsData(again);
    EXPECT_EQ(mgr().MessageList.size(), 2u) << "a tip is updated in place";
    EXPECT_EQ(mgr().MessageList[0]->m_time, static_cast<uint64_t>(kTen + 500));
}

// A tip counts down to its time plus its seconds, both within what a time span holds: a time
// beyond it is one warning, a sum beyond it stops at the span's end.
TEST_F(ActivityMgrTest, TipTimesStayWithinATimeSpan) {
    // The same limit as the 922337203685 in the expected warning text.
    constexpr auto kEnd = static_cast<uint64_t>(servervalue::kMaxSpanSeconds);
    struct Case {
        uint64_t time;
        uint32_t seconds;
        uint64_t end;
        size_t warnings;
    };
    // In turn: an ordinary sum; a sum 9 seconds past the end, which is cut without a warning; a
    // time exactly at the end, still accepted; a time beyond it; and the largest values of both
    // types, whose plain sum would wrap round 64 bits to a small number.
    for (const Case& c : {Case{kTen, 20, kTen + 20, 0}, Case{kEnd - 1, 10, kEnd, 0}, Case{kEnd, 0, kEnd, 0},
                          Case{1'000'000'000'000, 0, kEnd, 1}, Case{~uint64_t{0}, ~uint32_t{0}, kEnd, 1}}) {
        log.Clear();
        NetBuffer tips;
        tips.Write(static_cast<uint8_t>(2));
        tips.Write(c.time);
        tips.Write(c.seconds);
        mgr().GetActivityTipsData(tips);
        EXPECT_EQ(mgr().m_ActivityTipsData, (std::map<uint8_t, uint64_t>{{2, c.end}})) << c.time;
        // The cases share one manager and all use activity 2, so its tip is updated each time and
        // the list never grows past one.
        ASSERT_EQ(mgr().MessageList.size(), 1u);
        EXPECT_EQ(mgr().MessageList[0]->m_time, c.end) << c.time;
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "SMSG_GAME_PALY_PROMPT: tip time " + std::to_string(c.time) +
                                                                   " lies outside 0..922337203685, taken as 922337203685"),
                  c.warnings)
            << c.time;
        // The total must match as well, so a warning with any other text also fails the case.
        EXPECT_EQ(log.Count(plaf::LogLevel::Warning), c.warnings) << c.time;
    }
}

TEST_F(ActivityMgrTest, ACutPushKeepsTheSwitchesHeld) {
    NetBuffer first;
    first.Write(static_cast<uint8_t>(0));
    first.Write(static_cast<int32_t>(3));
    first.Write(static_cast<int32_t>(0));
    mgr().HandleActivitySwitchesData(first);
    // This push breaks off after an id, with the value of the pair missing.
    NetBuffer cut;
    cut.Write(static_cast<uint8_t>(0));
    cut.Write(static_cast<int32_t>(5));
    EXPECT_ANY_THROW(mgr().HandleActivitySwitchesData(cut));
    // The failed push neither clears the held switches nor adds an entry for 5.
    EXPECT_EQ(mgr().m_activitySwitches, (std::map<int32_t, int32_t>{{3, 0}}));
}

// --- agent days ---

TEST_F(ActivityMgrTest, AgentDaysLeftAndDaysBought) {
    // 36 hours are a day and a half, and only whole days count, so 1 is left. The expiry a day in
    // the past gives 0 and not a wrapped unsigned number.
    mgr().UnlockTimeStampToLeftTime(static_cast<uint64_t>(kTen + 36 * kHour));
    EXPECT_EQ(mgr().ManagerLeftDays(), 1u);
    mgr().UnlockTimeStampToLeftTime(static_cast<uint64_t>(kTen - kDay));
    EXPECT_EQ(mgr().ManagerLeftDays(), 0u);

    // Builds a successful reply: result 0, then the expiry as a uint64 in seconds.
    auto unlock = [this](int64_t expiry) {
        NetBuffer reply;
        reply.Write(static_cast<uint32_t>(0));
        reply.Write(static_cast<uint64_t>(static_cast<uint64_t>(expiry)));
        mgr().UnlockButlerHandler(reply);
    };
    // The five extra hours are dropped from the days left, which gives 30.
    unlock(kTen + 30 * kDay + 5 * kHour);
    EXPECT_EQ(mgr().ManagerLeftDays(), 30u);
    // Sets a previous count for the second unlock to subtract: 35 - 5 = 30 days bought. The first
    // unlock started from 0 and reports 31, one more than the 30 whole days it leaves.
    mgr().m_ManagerLeftDays = 5;
    unlock(kTen + 35 * kDay + 5 * kHour);
    EXPECT_EQ(bubbles, (std::vector<std::string>{"31 days bought", "30 days bought"}));

    // Result 4 is a refusal, so the 90-day expiry that comes with it must not be taken over: the
    // count stays at 35 and no bubble appears.
    NetBuffer refused;
    refused.Write(static_cast<uint32_t>(4));
    refused.Write(static_cast<uint64_t>(static_cast<uint64_t>(kTen + 90 * kDay)));
    mgr().UnlockButlerHandler(refused);
    EXPECT_EQ(mgr().ManagerLeftDays(), 35u);
    EXPECT_EQ(bubbles.size(), 2u);
    Deliver();
    EXPECT_EQ(refreshes, 1) << "two unlocks, one event per frame; the refused one raises nothing new";
}

// --- status and link guard ---

TEST_F(ActivityMgrTest, StatusRulesInOrder) {
    // The clock stands at Monday 10:00. A window from 9 to 11 is therefore running, 8 to 9 is
    // over, 11 to 12 is still ahead, and day 3 is another day.
    const uint8_t monday = 1;
    CTimeZoneMgr::SetTimeInfo(6, Window(std::vector<uint8_t>{3}, 20, 21));   // never-finish, another day
    CTimeZoneMgr::SetTimeInfo(1, Window(std::vector<uint8_t>{3}, 20, 21));   // a day outside the list
    CTimeZoneMgr::SetTimeInfo(2, Window(std::vector<uint8_t>{monday}, 11, 12));  // later today
    CTimeZoneMgr::SetTimeInfo(7, Window(std::nullopt, 8, 9));                // over today
    CTimeZoneMgr::SetTimeInfo(40, Window(std::nullopt, 9, 11));              // running now
    CTimeZoneMgr::SetTimeInfo(50, Window(std::nullopt, 9, 11));
    CTimeZoneMgr::SetTimeInfo(5, Window(std::nullopt, 9, 11));
    // Activity 50 shares its window with 40 but gets a counter with accu 1 and no use, so one run
    // is left and it is CanDo. Activity 40 has no counters, which makes it AllFinish within the
    // same hours.
    NetBuffer services;
    services.Write(static_cast<uint16_t>(1));
    services.Write(static_cast<uint32_t>(50));
    PutService(services, 0, 0, 1, 0);
    mgr().VipServicesGetAllHandler(services);

    struct Case {
        uint32_t id;
        ActivityStatus status;
    };
    // Activity 6 shows that the order matters: its window lies on another day, and it is CanDo all
    // the same, so its finish type is decided before the window. Activity 1 has the same window
    // and is stopped by it. Id 0 has no prototype row.
    for (const Case& c : {Case{6, ActivityStatus::CanDo}, Case{1, ActivityStatus::UnenableToday},
                          Case{2, ActivityStatus::WaitingOpen}, Case{7, ActivityStatus::End},
                          Case{40, ActivityStatus::AllFinish}, Case{50, ActivityStatus::CanDo},
                          Case{5, ActivityStatus::CanDo}, Case{0, ActivityStatus::NotActivity}})
        EXPECT_EQ(mgr().GetActivityStatus(c.id), c.status) << "activity " << c.id;
    // Id 99 has no prototype row either. Activity 5 has type 1 and finish condition 1, activity 1
    // has type 2 and condition 0.
    EXPECT_EQ(ActivityMgr::GetActivityFinishType(99), ActivityFinishType::NotActivity);
    EXPECT_EQ(ActivityMgr::GetActivityFinishType(5), ActivityFinishType::TimeCtrlFinish);
    EXPECT_EQ(ActivityMgr::GetActivityFinishType(1), ActivityFinishType::Normal);
}

TEST_F(ActivityMgrTest, StatusReadsTheWindowsOfTheTimesText) {
    // Row 39's text: unused, the duration in seconds, then the starts.
    CTimeZoneMgr::SetTimeInfo(
        40, std::make_shared<CTimeInfo>(CTimeInfo::FromGameTimeRow(39, std::nullopt, "0,3600,9:30")));
    // A start of 9:30 and 3600 seconds make a window from 9:30 to 10:30, which contains 10:00. The
    // activity is open but has no counters, hence AllFinish.
    EXPECT_EQ(mgr().GetActivityStatus(40), ActivityStatus::AllFinish);
    // Setting the info again replaces the window held for activity 40; 20:00 to 21:00 is still
    // ahead at 10:00.
    CTimeZoneMgr::SetTimeInfo(
        40, std::make_shared<CTimeInfo>(CTimeInfo::FromGameTimeRow(39, std::nullopt, "0,3600,20:0")));
    EXPECT_EQ(mgr().GetActivityStatus(40), ActivityStatus::WaitingOpen);
}

TEST_F(ActivityMgrTest, LinkGuard) {
    const auto& prototypes = db.tblActivityPrototype;
    EXPECT_FALSE(ActivityMgr::IsActivityCanProcessUrl(nullptr));
    // Activity 29 is blocked by the type of the current map, not by its id; with type 1 the same
    // row passes.
    map.type = 19;
    EXPECT_FALSE(ActivityMgr::IsActivityCanProcessUrl(prototypes->GetEntry(29))) << "White Tiger Hall in its map type";
    map.type = 1;
    EXPECT_TRUE(ActivityMgr::IsActivityCanProcessUrl(prototypes->GetEntry(29)));
    // The map type stays at 1 from here on, so only the map id decides. Activity 50 is blocked on
    // map 77 alone and passes again on 78.
    mapId = 77;
    EXPECT_FALSE(ActivityMgr::IsActivityCanProcessUrl(prototypes->GetEntry(50))) << "its 10176 entry is this map";
    EXPECT_TRUE(ActivityMgr::IsActivityCanProcessUrl(prototypes->GetEntry(40))) << "the map list has no entry for it";
    mapId = 78;
    EXPECT_TRUE(ActivityMgr::IsActivityCanProcessUrl(prototypes->GetEntry(50)));
}

} // namespace

// --- against the scripted game server ---

TEST(ActivityRequestsPeer, FullRefreshAndRepliesThatChangeNothing) {
    // The shared instance may still hold state from other tests, so it is cleared here and once
    // more at the end.
    ActivityMgr::Instance() = {};
    // The script expects 369 and 366 before it sends any reply, so the client must not wait for an
    // answer between the two. One reply carries service 1 with the counters 3, 1, 2, 1; the other
    // carries the active value 40, one received reward, activity 5 with 2, 3, 4, and one finished
    // id. Of the later replies, 367 gets result 9 and 368 an error, while 373 succeeds with 9, 8,
    // 7.
    nettest::ScriptedPeer peer(R"({"steps": [
        {"step": "expect", "opcode": 9},
        {"step": "expect", "opcode": 369, "rpc": true},
        {"step": "expect", "opcode": 366, "rpc": true},
        {"step": "reply_rpc", "fields": [["u16", 1], ["u32", 1], ["u32", 3], ["u32", 1], ["u32", 2], ["u32", 1],
                                          ["i64", 0], ["u32", 0]]},
        {"step": "reply_rpc", "sn": 1, "fields": [["u64", 0], ["u32", 40], ["u8", 1], ["u32", 20],
            ["u16", 1], ["u32", 5], ["u32", 2], ["u32", 3], ["u32", 4], ["u16", 1], ["u32", 7]]},
        {"step": "expect", "opcode": 367, "rpc": true, "checks": {"id": 1}},
        {"step": "reply_rpc", "fields": [["u32", 9]]},
        {"step": "expect", "opcode": 368, "rpc": true, "checks": {"id": 1, "cost_type": 2}},
        {"step": "reply_rpc", "err": 3, "fields": []},
        {"step": "expect", "opcode": 373, "rpc": true, "checks": {"activity_id": 5, "kind": 1}},
        {"step": "reply_rpc", "fields": [["u32", 0], ["bool", true], ["u32", 9], ["u32", 8], ["u32", 7]]},
        {"step": "close"}]})");
    nettest::Client client;
    int refreshes = 0;
    client.bus->AddEventHandlerOfObj(&refreshes, MPETypes::RefreshActivityData, [&](const MPEventArgs&) { ++refreshes; });
    client.session->ConnectServer("127.0.0.1", peer.Port());
    // Requests go out only after the connect event has arrived.
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects == 1; }));
    ActivityMgr& mgr = ActivityMgr::Instance();

    mgr.GetActivityData();
    // The two replies can arrive in different pumps, so the wait covers a value from each of them.
    ASSERT_TRUE(client.PumpUntil([&] { return mgr.activeValue() == 40 && !mgr.m_allServices.empty(); })) << peer.Output();
    // The event passes through the bus and may come later than the data it announces, so it gets a
    // wait of its own.
    ASSERT_TRUE(client.PumpUntil([&] { return refreshes > 0; }));
    EXPECT_EQ(mgr.GetActivityCurCanDoCount(1), 1u);
    EXPECT_EQ(mgr.activeValue(), 40u);
    EXPECT_EQ(mgr.m_livenessReceives, (std::vector<uint32_t>{20}));
    ASSERT_NE(mgr.GetActivity(5), nullptr);
    // Activity 5 arrived as 2, 3, 4; the difficulty is the middle number.
    EXPECT_EQ(mgr.GetDifficultVal(5), 3u);
    EXPECT_EQ(mgr.m_finishedDailyActive, (std::vector<uint32_t>{7}));

    // A copy and not a reference, or the comparison below would check the services against
    // themselves.
    const auto services = mgr.m_allServices;
    mgr.GetOneServiceInfo(VipServiceType::DemonSquare);
    mgr.BuyService(VipServiceType::DemonSquare, CostType::CostItem);
    mgr.FindResource(VipServiceType::PhantomTemple, FindResType::Normal);
    // The script answers the three requests in order and only the last reply changes activity 5.
    // Once its finish count is 9, the two failed replies have come in as well, and the services
    // can be compared.
    ASSERT_TRUE(client.PumpUntil([&] { return mgr.GetActivity(5)->finishCount == 9; })) << peer.Output();
    EXPECT_EQ(mgr.m_allServices, services) << "a non-zero result and an RPC error change nothing";
    EXPECT_EQ(*mgr.GetActivity(5), (ActivityMgr::Activity{9, 8, 7}));
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
    ActivityMgr::Instance() = {};
}

} // namespace activitymgrtest
