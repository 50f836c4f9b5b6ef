// The battlefield, tower and hosting handlers against the scripted game server on 127.0.0.1:
// the achievement reminder in a file-backed key-value store (once per player and device, the
// progress raised to the row's value, a missing row), the hosting counter and the hang-up
// time view (fed only while open), the treasure cave, the events, and the treasure-box
// request that is never answered. Handlers that must leave their message unread are called
// directly.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/Fixtures.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/activities/hosting/SpecialMapPanels.h"
#include "platform/GameObject.h"
#include "features/items/ItemStorage.h"
#include "handlers/BattlefieldHandlers.h"
#include "handlers/CommercePeerSupport.h"
#include "handlers/FamilyTestSupport.h"
#include "platform/Storage.h"
#include "world/Hero.h"

namespace hostinghandlerspeertest {

namespace {

using commercetest::Body;
using commercetest::PeerCase;
using Op = GAME_OPCODE;

// The first two ids have rows in the achievement table that AddTables supplies; 77 has none, so
// its message takes the path without a row.
constexpr uint32_t kReached = 15, kAhead = 16, kNoRow = 77;
// Both rows carry this value. The cases start from progress on either side of it: 10 is raised to
// 30, while 50 stays as it is.
constexpr uint32_t kConditionVal = 30;

// Each test drives the handlers through Play, a list of cases holding the messages sent, the setup
// run before them and the checks run after. State carries over from case to case within a test, so
// their order matters.
class HostingPeerTest : public commercetest::CommercePeerTest {
protected:
    void SetUp() override {
        CommercePeerTest::SetUp();
        // Reminders are remembered in the key-value store, so it is pointed at a temporary folder
        // before any message arrives; a key left from elsewhere would make a first reminder look
        // like a repeat.
        folder = fixtures::TempDir();
        plaf::Storage::SetPersistentDataPath(folder);
        // These are statics that outlive a test, so they are put to known values here.
        HostingTable::expOnline = 0;
        HostingTable::opt_expOnlineShowSum = false;
        storage = Hero::Instance().m_ItemStorage;
    }
    void TearDown() override {
        // The achievement test switches the hero to another player and the cave test replaces and
        // then drops the item storage. Both go back before the base class tears down.
        Hero::Instance().SetGuid(kHero);
        Hero::Instance().m_ItemStorage = storage;
        CommercePeerTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        CommercePeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("achievements.layout");
        tables.push_back({"achievement", {Row(kReached), Row(kAhead)}});
    }
    // Both rows differ only in their id; the reward lists are empty.
    static nlohmann::json Row(uint32_t id) {
        return {{"id", id}, {"conditionVal", kConditionVal}, {"conditionParams", nlohmann::json::array()},
                {"reward_type", nlohmann::json::array()}, {"reward_num", nlohmann::json::array()},
                {"reward_Flags", nlohmann::json::array()}};
    }
    // Reads the store's file from disk, bypassing the store itself. A file that cannot be opened
    // gives an empty string, so a search for a key in it fails.
    std::string PrefsFile() const {
        std::ifstream in(folder + "/prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static Body Achievement(uint32_t id) { return Body().Put(id); }

    std::string folder;
    std::shared_ptr<ItemStorage> storage;  // the hero's own, put back after the test
};

TEST_F(HostingPeerTest, AnAchievementIsRemindedOncePerPlayerOnTheDevice) {
    GameState& state = GameState::Instance();
    // Spelled out by hand instead of calling ReminderKey, so a change of the key's format fails
    // here too.
    const std::string key = std::to_string(kHero.value) + "reminded" + std::to_string(kReached);
    // Must differ from kHero, or the third case would find the first case's key and count as a
    // repeat.
    constexpr ObjGUID kOtherPlayer = ObjGUID::MakeGuid(1, 10, 2);
    Play({
        {"the first reminder", {{587, Achievement(kReached)}}, {},
         [&] { state.m_AchievementInfoDic[kReached] = 10; },
         [&] {
             EXPECT_EQ(plaf::Storage::GetString(key), std::optional<std::string>("15"));
             // The key has to be in the file already, not just in memory, for the reminder to stay
             // remembered after a restart.
             EXPECT_NE(PrefsFile().find("\"" + key + "\""), std::string::npos) << PrefsFile();
             EXPECT_EQ(state.m_AchievementReachQueue, std::deque<uint32_t>{kReached});
             EXPECT_EQ(state.m_AchievementInfoDic.at(kReached), kConditionVal);
             // Events are counted per case: the repeat below expects 0 although this case saw 1.
             EXPECT_EQ(CountOf(MPETypes::ACHIEVEMENT_REACH), 1u);
         }},
        {"a repeat for the same player does nothing", {{587, Achievement(kReached)}}, {},
         [&] { state.m_AchievementInfoDic[kReached] = 2; },
         [&] {
             // The one entry is the first case's; the queue is not emptied between cases.
             EXPECT_EQ(state.m_AchievementReachQueue.size(), 1u);
             // 2 lies below the row's 30, so a repeat that still reached the progress step would
             // have raised it.
             EXPECT_EQ(state.m_AchievementInfoDic.at(kReached), 2u);
             EXPECT_EQ(CountOf(MPETypes::ACHIEVEMENT_REACH), 0u);
         }},
        {"another player on the device is reminded again", {{587, Achievement(kReached)}}, {},
         [&] { Hero::Instance().SetGuid(kOtherPlayer); },
         [&] {
             EXPECT_TRUE(plaf::Storage::HasKey(std::to_string(kOtherPlayer.value) + "reminded15"));
             // The queue does not drop duplicates: the same achievement stands once for each
             // player reminded.
             EXPECT_EQ(state.m_AchievementReachQueue, (std::deque<uint32_t>{kReached, kReached}));
             EXPECT_EQ(CountOf(MPETypes::ACHIEVEMENT_REACH), 1u);
         }},
        {"progress at or above the row's value is kept", {{587, Achievement(kAhead)}}, {},
         [&] { state.m_AchievementInfoDic[kAhead] = 50; },
         [&] { EXPECT_EQ(state.m_AchievementInfoDic.at(kAhead), 50u); }},
        {"an achievement without a row is stored and queued", {{587, Achievement(kNoRow)}}, {}, nullptr,
         [&] {
             EXPECT_TRUE(plaf::Storage::HasKey(std::to_string(kOtherPlayer.value) + "reminded77"));
             EXPECT_EQ(state.m_AchievementReachQueue.back(), kNoRow);
             // Without a row there is no value to raise the progress to, and the lookup must not
             // leave an empty entry behind.
             EXPECT_EQ(state.m_AchievementInfoDic.count(kNoRow), 0u);
             EXPECT_EQ(CountOf(MPETypes::ACHIEVEMENT_REACH), 1u);
         }},
    });
}

TEST_F(HostingPeerTest, HostingCountersAndTheOpenHangUpView) {
    ignored = {1, 576};  // the panel's own hosting-info requests
    // Declared outside the cases because one case creates the view, the next ones use it and the
    // last destroys it.
    zov_FairyLandTableView* view = nullptr;
    plaf::GameObject* panel = nullptr;
    const auto times = [](std::initializer_list<uint64_t> values) {
        Body body;
        for (uint64_t v : values) body.Put(v);
        return body;
    };
    Play({
        {"running with 0 still writes the counter", {{581, times({0})}}, {}, [] { HostingTable::expOnline = 7; },
         [] { EXPECT_EQ(HostingTable::expOnline, 0u); }},
        {"a summing form adds, the open view gains the experience", {{581, times({5})}, {581, times({6})}}, {},
         [&] {
             HostingTable::opt_expOnlineShowSum = true;
             HostingTable::expOnline = 1;
             panel = plaf::GameObject::Create("FairylandTable");
             view = panel->AddComponent<zov_FairyLandTableView>();
         },
         [&] {
             // 1 + 5 + 6 = 12 with summing on; the view gets only the two messages' 5 + 6 = 11.
             EXPECT_EQ(HostingTable::expOnline, 12u);
             EXPECT_EQ(view->HostingEXP, 11u);
         }},
        {"only the valid time sets it and adds nothing", {{577, times({3600})}}, {},
         [&] {
             // A value other than zero, so that both an overwrite and an addition would show.
             view->HostingTime = 40;
         },
         [&] {
             EXPECT_EQ(view->ValidHostingTime, 3600u);
             EXPECT_EQ(view->HostingTime, 40u);
         }},
        {"further times are added", {{577, times({7200, 10, 20})}}, {}, nullptr,
         [&] {
             // The valid time is replaced, not summed: 7200 and not 3600 + 7200.
             EXPECT_EQ(view->ValidHostingTime, 7200u);
             // The 40 kept from the case before, plus 10 and 20.
             EXPECT_EQ(view->HostingTime, 70u);
         }},
        {"stop empties the counter; a closed view gets nothing", {{580, Body()}, {581, times({9})}}, {},
         [&] {
             // Destroyed at once, so the view is already gone when the messages of this case
             // arrive.
             plaf::GameObject::DestroyImmediate(panel);
             view = nullptr;
             // With summing off, 581 writes its value over the counter, which therefore ends at 9.
             HostingTable::opt_expOnlineShowSum = false;
         },
         [] {
             EXPECT_EQ(zov_FairyLandTableView::instance, nullptr);
             EXPECT_EQ(HostingTable::expOnline, 9u);
         }},
    });
}

TEST_F(HostingPeerTest, EventsTheTreasureCaveAndTheUnansweredTreasureBox) {
    Body box;
    box.Put(uint32_t{12}).Put(uint64_t{31});  // the request's sn trailer after the box id
    Play({
        // The next case's request is expected right after: an answer (28) would fail the script.
        {"the treasure box is never answered", {{561, box}}, {}},
        {"the working handlers post their events",
         {{524, Body()}, {526, Body()}, {542, Body()}, {552, Body().Put(uint32_t{1}).Put(uint32_t{2}).Put(true)},
          {555, Body().Put(uint32_t{60}).Put(false)}, {573, Body().Put(1.5f)}},
         {}, nullptr,
         [&] {
             for (MPETypes type : {MPETypes::WHITETIGERHALL_INFO_UPDATE, MPETypes::UNFETTERED_INITINFO, MPETypes::INSTANCE_RESET,
                                   MPETypes::EVENT_LEVEL1KTOWER_MASTERS_OVER, MPETypes::EVENT_LEVEL1KTOWER_MASTERS_START})
                 EXPECT_EQ(CountOf(type), 1u) << static_cast<int>(type);
         }},
        {"the treasure cave forgets the last treasure map", {{540, Body()}}, {},
         [] {
             // A storage of the test's own, holding a nonzero id so that the reset to 0 is
             // visible.
             Hero::Instance().m_ItemStorage = std::make_shared<ItemStorage>();
             Hero::Instance().m_ItemStorage->m_lastUsedTreasureMapId = 4100;
         },
         [] { EXPECT_EQ(Hero::Instance().m_ItemStorage->m_lastUsedTreasureMapId, 0u); }},
        {"without an item storage the treasure cave does nothing", {{540, Body()}}, {},
         [] { Hero::Instance().m_ItemStorage.reset(); }, nullptr},
    });
}

class HostingHandlersTest : public handlertest::FamilyTest<BattlefieldHandlers> {};

TEST_F(HostingHandlersTest, HangUpTimeWhileTheViewIsClosedIsLeftUnread) {
    // The precondition of the test: a view left open by another test would be fed from the
    // message.
    ASSERT_EQ(zov_FairyLandTableView::instance, nullptr);
    handlertest::Message m(Op::SMSG_GET_HOSTING_TIME_INFO);
    m.W(uint64_t{3600}, uint64_t{5});
    EXPECT_EQ(Handle(m), SessionHandleStatus::SessionHandleSuccess);
    // Two 64-bit values make 16 bytes, all still unread although the handler reports success.
    EXPECT_EQ(m.Left(), 16);
}

TEST(ReminderKey, IsThePlayersDecimalIdThenRemindedThenTheAchievement) {
    EXPECT_EQ(BattlefieldHandlers::ReminderKey(ObjGUID(12345), 15), "12345reminded15");
    // The largest 64-bit id must print as unsigned; a signed conversion would give -1 and another
    // key.
    EXPECT_EQ(BattlefieldHandlers::ReminderKey(ObjGUID(~uint64_t{0}), 0), "18446744073709551615reminded0");
}

} // namespace

} // namespace hostinghandlerspeertest
