// The hosting model against the scripted game server on 127.0.0.1 on a stepped server clock,
// with the hero idle in a safe map of the tests' world: the claim arming the hosting info, the
// start requests spaced 6 s apart, the panel opening only after the server's experience, the
// stop requests spaced 2 s apart until the server's stop (none on map type 26), the offline
// summary's rows read from the last and the panel it chooses, the added item time (a claim
// within the time to cover, else the prompt read from the window dump), and the safe-map cache.
// The windows from their built-in templates: the offline summary's labels and level progress,
// the purchase rows with their counts and money checks (292, then the items used 0.1 s later),
// the online panel's labels and the hang-up windows' texts and loot rows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/rows/MapRows.h"
#include "data/ObjectProperties.h"
#include "features/activities/hosting/HangUpViews.h"
#include "features/activities/hosting/HostingModule.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/activities/hosting/SpecialMapPanels.h"
#include "features/guild/Team.h"
#include "features/items/ItemStorage.h"
#include "features/items/StorageTestSupport.h"
#include "features/trade/store/SellMap.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIGameItemData.h"
#include "ui/UIMainLayer.h"
#include "world/HeroHooks.h"
#include "handlers/SocialHandlersFixture.h"
#include "hud/HudModule.h"
#include "net/PeerHarness.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace hostingtabletest {

namespace {

using Wind = HostingTable::WINDTYPE;

// Map 5 stands in the list of global value 10009 below and map 6 does not, which is what makes the
// first safe and the second not.
constexpr uint16_t kSafeMap = 5, kOtherMap = 6;
constexpr uint32_t kHostItem = 7301;
constexpr int64_t kStart = 1798545600;  // 2026-12-29 12:00

// Part of the hosting state is static and part belongs to the table, so each test starts and ends
// with ResetShared and gets a table of its own. The requests go out through a client that each
// network test creates itself.
class HostingTableTest : public socialtest::SocialHandlersTest {
protected:
    void SetUp() override {
        // The base scene comes first, then whatever the table reads: the shared state, the clock,
        // the map and the hero. The table component is added last so that it wakes in a finished
        // scene.
        SocialHandlersTest::SetUp();
        HudModule::Install();  // the prompt box
        HostingTable::ResetShared();
        // Milliseconds here, seconds in kStart.
        now = kStart * 1000;
        Tick(0);
        map.type = 1;
        GameState::Instance().MapInfo = &map;
        // The upper 32 bits carry the map id, the lower ones instance 1.
        GameState::Instance().InstanceGuid = InstGUID((uint64_t{kSafeMap} << 32) | 1);
        ASSERT_NE(SpawnHero(), nullptr);
        object = plaf::GameObject::Create("HostingTable");
        table = object->AddComponent<HostingTable>();
    }
    void TearDown() override {
        // The pointer leads into this fixture and must not outlive it.
        GameState::Instance().MapInfo = nullptr;
        plaf::GameObject::DestroyImmediate(object);
        // After the table's end, so that a change it makes to the statics while being destroyed is
        // wiped too.
        HostingTable::ResetShared();
        HudModule::Uninstall();
        SocialHandlersTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base fills the lists first; the loop only extends a GlobalValue table it finds
        // there.
        SocialHandlersTest::AddTables(layouts, tables, texts);
        for (auto& t : tables)
            if (t.cls == "GlobalValue") t.rows.push_back({{"Id", 10009}, {"u32Vals", {3, kSafeMap}}});
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", nlohmann::json::array({{{"itemTypeID", kHostItem}, {"itemClass", 2}, {"itemQuality", 1}}})});
        const std::string name = "Hosting charm";
        // The text's key joins 20 in the upper 32 bits with the item id in the lower ones. All
        // three languages get the same name, so the checks hold in each of them.
        texts.push_back({{"stringID", (uint64_t{20} << 32) | kHostItem}, {"stringEN", name}, {"stringCN", name}, {"stringVN", name}});
    }
    std::map<uint32_t, std::string> Texts() const override { return {{2178, "{0} beyond the offline time with {1}"}}; }

    // Moves the server clock on by `ms`.
    void Tick(int64_t ms) {
        now += ms;
        plaf::Clock::SetFakeWallClockMs(now);
        // Without the reset after the clock's move, AppTime could go on from the time it had
        // before.
        AppTime::Reset();
    }
    // The window's time labels: one per value of the hosting info.
    void TimeLabels(size_t count) {
        // The labels hang under the table's object and die with it. Calls add to the list, so a
        // second call would add more labels.
        for (size_t i = 0; i < count; ++i)
            table->m_left.lblTime.emplace_back(plaf::GameObject::Create("lbl", object)->AddComponent<plaf::Label>());
    }
    // Runs the decision every 0.25 s of the server clock for that long, with the client's
    // session pumped; a request it sends is answered before the clock moves on. Counts the
    // frames in which it opened a panel.
    int Run(nettest::Client& client, double seconds) {
        int open = 0;
        // This makes seconds / 0.25 passes: 299 s are 1196 decisions, 2.25 s are nine. The step
        // here and the 250 ms below must stay equal.
        for (double t = 0; t < seconds; t += 0.25) {
            // Clock, scene, client, decision, reply: the decision sees the new time and the
            // packets of this pass, and its request is settled before the time moves again. That
            // keeps the 6 s and 2 s spacings exact.
            Tick(250);
            Step();
            client.Frame();
            open += table->AutoOpen() ? 1 : 0;
            EXPECT_TRUE(client.PumpUntil([&] { return !table->lock_getInfoOnline && !table->lock_hostingOnlineStart; }));
        }
        return open;
    }
    // The hero sets off on a long walk.
    static void Walk() { Hero::Instance().GetPathMoveComponent().StartMoveFromNavPath4Hero({{900, 0, 900}}, {900, 0, 900}, 0); }
    void Connect(nettest::Client& client, nettest::ScriptedPeer& peer) {
        // The handlers are in place before the first packet can arrive.
        handler.InitPacketHandlerTable();
        client.session->ConnectServer("127.0.0.1", peer.Port());
        // ASSERT returns from this helper only, so after a failure the calling test goes on
        // without a connection.
        ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    }
    void Finish(nettest::Client& client, nettest::ScriptedPeer& peer) {
        // A condition that never holds turns this into a plain 0.3 s of pumping, in which the last
        // request leaves before the session is closed.
        client.PumpUntil([] { return false; }, 0.3);
        client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer.Finish()) << peer.Output();
    }
    // An offline summary: offline, unused, valid seconds, experience, then per row from the
    // last: used, left, experience.
    static std::shared_ptr<NetBuffer> Summary(std::vector<uint64_t> values) {
        auto packet = std::make_shared<NetBuffer>();
        // Each value takes 64 bits, whatever its size, in the order the summary is read.
        for (uint64_t v : values) packet->Write(v);
        return packet;
    }

    // Declared ahead of the other members, so it is built before them and released after them.
    plaf::FakeClockScope clock;
    GameSessionHandler handler;
    MapInfo map;
    int64_t now = 0;
    plaf::GameObject* object = nullptr;
    HostingTable* table = nullptr;
};

TEST_F(HostingTableTest, TheClaimArmsTheInfoThenHostingStartsStopsAndWaitsForTheServer) {
    // The script fixes the order of a whole hosting run: 583 claims, 576 fetches the valid time
    // 3600 and the item time 1800, 578 starts twice, 581 brings the experience 500, 579 stops
    // twice and 580 confirms the stop. The final 583 is the marker; an extra 578 or 579 before it
    // would not match the step then due.
    nettest::ScriptedPeer peer(R"({"ignore": [1, 36, 37], "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "reply_rpc", "fields": [["u32", 0], ["u64", 0], ["u64", 3600]]},
      {"step": "expect", "opcode": 576, "rpc": true},
      {"step": "reply_rpc", "fields": [["u64", 3600], ["u64", 1800]]},
      {"step": "expect", "opcode": 578, "rpc": true},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 578, "rpc": true},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "send", "opcode": 581, "fields": [["u64", 500]]},
      {"step": "expect", "opcode": 579, "checks": {"payload_len": 0}},
      {"step": "expect", "opcode": 579},
      {"step": "send", "opcode": 580, "fields": []},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    TimeLabels(2);
    table->MSG_SetInfoOffline(Summary({0, 0, 3600, 100}).get());
    EXPECT_EQ(HostingTable::lastActTime(), DateTime()) << "the next decision shows the summary";
    table->OnClick_OfflineGetExp();  // offline time 0: closed, the idle clock restarted, the info armed
    EXPECT_NE(HostingTable::tim_getInfoOnline, DateTime());

    // The claim restarted the idle clock, so the limit of 300 s lies just beyond this run. The
    // next run ends at 305 s, after the first start at about 300 s, and the third at 307 s, after
    // the second start at about 306 s.
    EXPECT_EQ(Run(client, 299), 0) << "not idle for five minutes yet";
    EXPECT_EQ(Run(client, 6), 0) << "the info allows hosting: the first start; the panel waits for experience";
    EXPECT_TRUE(table->isCanHost);
    EXPECT_EQ(HostingTable::tim_itemHave, std::vector<TimeSpan>{std::chrono::seconds(1800)});
    EXPECT_EQ(HostingTable::tim_offlineValid, std::chrono::seconds(3600));
    EXPECT_GT(Run(client, 2), 0) << "the second start 6 s after the first, then the server's experience opens the panel";
    EXPECT_EQ(HostingTable::expOnline, 500u);
    EXPECT_EQ(HostingTable::opt_windtype, Wind::HOSTING);

    Walk();  // the hero walks
    // Nine passes: the first stops, the ninth comes 2 s later and stops again.
    EXPECT_EQ(Run(client, 2.25), 0) << "closed; a stop at once and one 2 s later";
    // The server's stop is what sets the experience back to 0; until then the client would keep
    // asking.
    ASSERT_TRUE(client.PumpUntil([&] { return HostingTable::expOnline == 0; })) << peer.Output();
    // Longer than the 2 s between stops, so a stop still pending would show up ahead of the
    // marker.
    Run(client, 3);  // no stop after the server's
    HostingTable::RPC_GetReward();  // the end marker
    Finish(client, peer);
}

TEST_F(HostingTableTest, NoStopOnMapType26AndNoInfoWithoutValidTime) {
    // Only the marker is scripted after 9, so a 579 from the first half or a 576 from the second
    // would take its place and fail the test.
    nettest::ScriptedPeer peer(R"({"ignore": [1, 36, 37], "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    TimeLabels(2);
    // GameState points at this member, so the change counts at once. Experience, a walking hero
    // and five seconds of decisions are what would lead to stops on another map type.
    map.type = 26;
    HostingTable::expOnline = 10;
    Walk();
    HostingTable::tim_offlineValid = std::chrono::seconds(60);
    Run(client, 5);

    // Without valid time every decision re-arms the info: it is never sent.
    Hero::Instance().GetPathMoveComponent().StopMove4Control();
    HostingTable::expOnline = 0;
    HostingTable::tim_offlineValid = TimeSpan{};
    HostingTable::TimeStampSet0();
    // Past the five idle minutes, so a lack of idle time cannot explain that nothing is sent.
    Run(client, 320);
    HostingTable::RPC_GetReward();  // the end marker
    Finish(client, peer);
}

TEST_F(HostingTableTest, TheSummaryReadsItsRowsFromTheLastAndChoosesThePanel) {
    table->m_offline.panel = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("offline", object));
    // The number of these labels sets the number of rows read: two here.
    table->m_offline.lblUse.resize(2);
    table->m_offline.lblRem.resize(2);
    table->m_offline.lblExp.resize(2);
    // Row 1 first (left 20), then row 0 (left 10).
    table->MSG_SetInfoOffline(Summary({7200, 0, 3600, 0, 5, 20, 50, 6, 10, 60}).get());
    // After the four totals, 5, 20, 50 belong to row 1 and 6, 10, 60 to row 0. The list is ordered
    // by row, so 10 comes before 20.
    EXPECT_EQ(HostingTable::tim_itemHave, (std::vector<TimeSpan>{std::chrono::seconds(10), std::chrono::seconds(20)}));
    EXPECT_EQ(table->tableFlip, Wind::REMAIN) << "no experience, valid and offline time: the purchase panel";
    // The 7200 s offline are limited by the 3600 s still valid.
    EXPECT_EQ(HostingTable::TimeToCover(), std::chrono::seconds(3600));
    EXPECT_TRUE(table->AutoOpen());
    EXPECT_EQ(HostingTable::opt_windtype, Wind::REMAIN);

    // A short summary counts its missing rows as zeros; no valid time and no experience opens
    // nothing and restarts the idle clock.
    table->MSG_SetInfoOffline(Summary({7200, 0, 0, 0, 5}).get());
    // The fifth value is row 1's used time; its left time and everything of row 0 are absent and
    // read as zero, and the earlier 10 and 20 are overwritten.
    EXPECT_EQ(HostingTable::tim_itemHave, (std::vector<TimeSpan>{TimeSpan{}, TimeSpan{}}));
    EXPECT_EQ(table->tableFlip, Wind::NONE);
    EXPECT_NE(HostingTable::lastActTime(), DateTime());
    EXPECT_FALSE(table->AutoOpen());

    // Durations past a hundred years count as a hundred years: their ticks never overflow.
    const uint64_t huge = 0xA5FF'FFFF'FFFF'FF00ull;
    table->MSG_SetInfoOffline(Summary({huge, 0, huge, 0, 5, huge, 50, 6, huge, 60}).get());
    // 3153600000 s do not fit in a signed 32-bit count; the ll makes the whole product 64 bits
    // wide.
    const TimeSpan century = std::chrono::seconds(100ll * 365 * 24 * 3600);
    EXPECT_EQ(HostingTable::tim_itemHave, (std::vector<TimeSpan>{century, century}));
    // Offline and valid time are both cut to the century, and the smaller of two equal values is
    // that century.
    EXPECT_EQ(HostingTable::TimeToCover(), century);
}

TEST_F(HostingTableTest, AddedItemTimeClaimsWithinTheTimeToCoverElsePromptsWhatGoesBeyond) {
    // One claim and the marker: the two cases that follow the claim must send nothing.
    nettest::ScriptedPeer peer(R"({"ignore": [1, 36, 37], "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "reply_rpc", "fields": [["u32", 0], ["u64", 3600], ["u64", 3600]]},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    // Both set to 3600 s make 3600 s the time to cover: 1800 s stay within it, 7200 s go beyond.
    HostingTable::tim_offlineLogout = HostingTable::tim_offlineValid = std::chrono::seconds(3600);
    HostingTable::ID_itemHost = {kHostItem};
    auto added = [](uint32_t row, uint32_t seconds) {
        NetBuffer packet;
        packet.Write(row);
        packet.Write(seconds);
        return packet;
    };
    NetBuffer within = added(0, 1800);
    table->MSG_AddItemTime(within);  // 583: the durations refreshed
    // Lets the reply arrive; it reports 3600 s twice, so the limit is the same for the next case.
    client.PumpUntil([] { return false; }, 0.3);

    NetBuffer beyond = added(0, 7200);
    table->MSG_AddItemTime(beyond);
    const std::string prompt = dumpreader::Window(dumpreader::RunScript("wait 0.1\ndump\n"), "PromptMsgBox");
    // The searched text starts after the amount of time, so that format is not pinned here. The
    // closing quote proves that the item's name ends the prompt.
    EXPECT_NE(prompt.find(" beyond the offline time with Hosting charm\""), std::string::npos) << prompt;
    EXPECT_EQ(dumpreader::Window(dumpreader::RunScript("wait 3.1\ndump\n"), "PromptMsgBox"), "") << "shown for 3 s";

    plaf::LogCapture log;
    // One id makes row 0 the only valid one; row 1 gives a warning instead of a prompt. The
    // capture above has to exist before the call to catch it.
    NetBuffer pastTheIds = added(1, 7200);
    table->MSG_AddItemTime(pastTheIds);
    EXPECT_EQ(dumpreader::Window(dumpreader::RunScript("wait 0.1\ndump\n"), "PromptMsgBox"), "") << "no item for row 1";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "hosting: item time for row 1 beyond the 1 hosting items"), 1u);
    HostingTable::RPC_GetReward();  // the end marker
    Finish(client, peer);
}

TEST_F(HostingTableTest, TheSafeMapCacheAndTheIdleClock) {
    EXPECT_FALSE(HostingTable::isSafeMap(0)) << "the cache's first answer";
    EXPECT_TRUE(HostingTable::isSafeMap(kSafeMap));
    EXPECT_FALSE(HostingTable::isSafeMap(kOtherMap));
    // The cache remembers the map asked last, whether it was safe or not.
    EXPECT_EQ(HostingTable::pas_mapid, kOtherMap);

    const DateTime later = DateTime(2027, 1, 1), earlier = DateTime(2026, 1, 1);
    // The later time goes in first; the earlier one after it must be ignored, and TimeStampSet0 is
    // what takes the clock back.
    HostingTable::lastActTime(later);
    HostingTable::lastActTime(earlier);
    EXPECT_EQ(HostingTable::lastActTime(), later) << "never back";
    HostingTable::TimeStampSet0();
    EXPECT_EQ(HostingTable::lastActTime(), DateTime());
}


// ---- the windows

constexpr uint32_t kGoods = 501, kBagSlot1 = 2, kBagSlot2 = 5;
// The two-button box: the first button (802, yes) on the right.
const std::string kYes = "btn_confirm", kNo = "btn_cancel";

// Adds what the windows read on top of the model's scene: store, item storage, level table, hero
// values and texts. The tests open the built-in templates or hang labels on the table of the base.
class HostingWindowsTest : public HostingTableTest {
protected:
    void SetUp() override {
        HostingTableTest::SetUp();
        HostingModule::Install();
        Step();  // the hero's entry resets the shared state before the test begins
        // The gift-pack window has no real form here: a template with a KindForm takes its place,
        // which the buying test finds on top of the window stack.
        plaf::GameObject* gift = plaf::GameObject::Create("zov_GiftBagSetMealForm", plaf::GameObject::Find("_templates"));
        gift->AddComponent<plaf::Panel>();
        gift->AddComponent<socialtest::KindForm>()->kind = 1;
        windows["zov_GiftBagSetMealForm"] = plaf::Ref<plaf::GameObject>(gift);
        HeroHooks::Get().MakeStoreMgr = [](Hero&) { return std::make_shared<zov_StoreMgr>(); };
        // The hero's level is its controller's unit's.
        HeroHooks::Get().ControllerUnit = [](const HeroController& c) -> const Unit* { return c.GetLocatable<Unit>(); };
        Hero& hero = Hero::Instance();
        storage = std::make_shared<ItemStorage>(&hero);
        // Shared by the hero and the fixture, so a test can fill the bag through the member.
        hero.m_ItemStorage = storage;
        SetHero(10, 30, 100);
    }
    void TearDown() override {
        // Global hooks: left set, they would serve the next test's hero as well.
        HeroHooks::Get().MakeStoreMgr = nullptr;
        HeroHooks::Get().ControllerUnit = nullptr;
        HostingModule::Uninstall();
        HostingTableTest::TearDown();
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // First, because the loops below change the tables and the item row that the base adds.
        HostingTableTest::AddTables(layouts, tables, texts);
        // The three lists run in parallel by row: item id, seconds per item, and multiple in
        // hundredths, where 150 reads 1.5x. The second entries of the last two have no item id and
        // serve the count test.
        for (auto& t : tables)
            if (t.cls == "GlobalValue")
                for (auto [id, values] : {std::pair{10188, std::vector<uint32_t>{kHostItem}}, std::pair{10183, std::vector<uint32_t>{1800, 1000}},
                                          std::pair{10184, std::vector<uint32_t>{150, 100}}})
                    t.rows.push_back({{"Id", id}, {"u32Vals", values}});
        for (auto& t : tables)
            if (t.cls == "GlobalValue") t.rows.push_back({{"Id", 10249}, {"value", 600}});  // the fairyland's opening period
        for (auto& t : tables)
            if (t.cls == "ItemPrototype") {
                t.rows[0]["itemReqLevel"] = 5;
                nlohmann::json flags;  // every flag of the record, the item usable
                for (const char* name : {"canUse", "canSell", "canDestroy", "canDiscard", "cannotStore", "isExpireDestroy",
                                         "isSpellDelayUse", "isDestroyAfterUse", "isShortcutUse", "isSpecial", "isCareOutOfUseItem",
                                         "isIdentification", "isMapLimitHave", "isBatchUse", "isUsedLootToWorld", "isRarityProp"})
                    flags[name] = std::string_view(name) == "canUse";
                t.rows[0]["itemFlags"] = flags;
                for (const char* limit : {"itemLevel", "itemReqCareer", "itemReqGender", "itemLimitMapType", "itemLimitMapID"})
                    t.rows[0][limit] = 0;
            }
        layouts.push_back("levels.layout");
        // Level 11 needs 200 and level 12 has no row, so a climb ends at 12.
        tables.push_back({"PlayerAttribute", nlohmann::json::array({{{"level", 11}, {"lvUpExp", 200}}})});
        texts.push_back(Text(4000001, "Exp"));
        texts.push_back(Text(117101, "{0} wan"));
    }
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = HostingTableTest::Texts();
        // An id already in the base map would keep the base's text, as insert does not overwrite.
        texts.insert({{817, "h"}, {818, "m"}, {819, "s"}, {811, "Lv"}, {4603, "x"}, {2307, "Needs level {0}"}, {2161, "Cover {0}"},
                      {2176, "Short of {0} bound gold"}, {2177, "Short of gold"}, {802, "Yes"}, {800, "No"}, {835, "Buy"},
                      {2154, "Valid"}, {2155, "Time of {0}"}, {2156, "Experience"}});
        return texts;
    }
    static void SetHero(int32_t level, int64_t exp, int64_t need) {
        Hero& hero = Hero::Instance();
        hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
        hero.SetS64Value(static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_EXP), exp);
        hero.SetS64Value(static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_LVUP_EXP), need);
    }
    static void SetMoney(CurrencyType type, int64_t amount) { Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(type), amount); }
    // The store sells the hosting item as goods kGoods at `cost`.
    static void Sell(uint32_t cost) {
        // The goods must be listed before Bind, which raises the event on which the rows look them
        // up.
        auto entry = std::make_shared<stShopItem>();
        entry->m_isFixedItem = true;
        entry->m_goodsId = kGoods;
        entry->m_itemId = kHostItem;
        entry->m_nowCost = cost;
        entry->m_ShopType = 3;
        AppendToSellMap(Hero::Instance().store()->m_fixedStore.m_selfNormalSellData, entry);
    }
    // Opens the offline window with a summary; its decision runs once.
    HostingTable* Open(std::vector<uint64_t> summary) {
        CodeShare::UIMainLayer::Instance()->PushForm("zov_HostingTableView",
                                                     std::make_shared<CodeShare::FormParamter>(Summary(std::move(summary))));
        dumpreader::RunScript("wait-window zov_HostingTableView 1\n");
        // Null if another form is on top; the callers check for it.
        auto* window = dynamic_cast<HostingTable*>(CodeShare::UIMainLayer::Instance()->TopForm());
        if (window) window->AutoOpen();
        return window;
    }
    // Valid once a window is open; at throws if it has no rows.
    HostingTable_RemainPair& Row(HostingTable& window) { return *window.m_remain.arrPair.at(0); }
    void Bind(HostingTable& window) {
        // The client's own bus while a client runs, else the scene's.
        MPEventManager* events = MPEventManager::Instance();
        // The event is queued, Update delivers it, and the decision after it works on the bound
        // rows.
        events->AddNewEvent(MPETypes::RefreshNormalSellList);
        events->Update();
        window.AutoOpen();
    }
    // Presses a box button, past the buttons' half-second click block of the press before.
    static bool Answer(const std::string& button) {
        dumpreader::RunScript("wait 0.1\n");
        // Lifted after the wait and right before the press, since an earlier press may have set
        // the block.
        plaf::Button::SetClickBlock(false);
        return Press(button);
    }
    static std::string Shown() { return dumpreader::Window(dumpreader::RunScript("wait 0.1\ndump\n"), "zov_HostingTableView"); }

    std::shared_ptr<ItemStorage> storage;
};

TEST_F(HostingWindowsTest, TheOfflinePanelShowsTheSummaryWithItsRowAndTheLevelProgress) {
    // Offline 1 h, valid 30 min, 70 experience; the one row used 30 min, has 90 min left and gave 40.
    HostingTable* window = Open({3600, 0, 1800, 70, 1800, 5400, 40});
    ASSERT_NE(window, nullptr);

    const std::string shown = Shown();
    ASSERT_TRUE(dumpreader::Listed(shown, "offline")) << shown;
    EXPECT_FALSE(dumpreader::Listed(shown, "remain")) << shown;
    const std::string totals = dumpreader::Block(shown, "TimeInfo");
    EXPECT_EQ(dumpreader::LabelText(totals, "offlineTime"), "1h 0m 0s ");
    EXPECT_EQ(dumpreader::LabelText(totals, "validTime"), "0h 30m 0s ");
    EXPECT_EQ(dumpreader::LabelText(totals, "exp"), "70 Exp");
    EXPECT_EQ(dumpreader::LabelText(totals, "levelBefore"), "10 Lv");
    EXPECT_EQ(dumpreader::LabelText(totals, "progressBefore"), "30.00 %");
    // 30 + 70 = 100 meets the need of level 10 without passing it.
    EXPECT_EQ(dumpreader::LabelText(totals, "levelAfter"), "10 Lv") << "landing exactly on the need keeps the level";
    EXPECT_EQ(dumpreader::LabelText(totals, "progressAfter"), "100.00 %");
    const std::string row = dumpreader::Block(shown, "row0");
    EXPECT_EQ(dumpreader::LabelText(row, "timeuselbl"), "0.5 h");
    EXPECT_EQ(dumpreader::LabelText(row, "timeleftlbl"), "1.5 h");
    EXPECT_EQ(dumpreader::LabelText(row, "explbl"), "40 Exp");
    EXPECT_EQ(HostingTable::tim_itemHave, std::vector<TimeSpan>{std::chrono::seconds(5400)});

    // More experience carries into the next levels until a level without a need (no row) stops.
    struct Case {
        uint64_t experience;
        const char *level, *progress;
    };
    // 30 + 170 leaves 100 after level 10, half of the 200 of level 11. 30 + 370 leaves 300, then
    // 100 after level 11, and level 12 without a need shows 100 %.
    for (const Case& c : {Case{170, "11 Lv", "50.00 %"}, Case{370, "12 Lv", "100.00 %"}}) {
        window->MSG_SetInfoOffline(Summary({3600, 0, 1800, c.experience}).get());
        // Entries 2 and 3 are the level and the progress after the gain.
        EXPECT_EQ(window->m_offline.lblTotalChange[2]->Text(), c.level) << c.experience;
        EXPECT_EQ(window->m_offline.lblTotalChange[3]->Text(), c.progress) << c.experience;
    }
}

TEST_F(HostingWindowsTest, TheRowsBindFromTheSellListAndNeedWholeItemsForTheTimeToCover) {
    Sell(100);
    // No experience with valid and offline time: straight to the purchase panel.
    HostingTable* window = Open({7200, 0, 3600, 0});
    ASSERT_NE(window, nullptr);
    // Opening alone binds no goods; the sell list's event has to come first.
    EXPECT_FALSE(window->isRemainReady);
    Bind(*window);
    ASSERT_TRUE(window->isRemainReady) << "the row bound from the store's goods";
    EXPECT_EQ(HostingTable::ID_itemHost, std::vector<uint32_t>{kHostItem});
    const std::string shown = Shown();
    ASSERT_TRUE(dumpreader::Listed(shown, "remain")) << shown;
    const std::string row = dumpreader::Block(shown, "row0");
    EXPECT_EQ(dumpreader::LabelText(row, "price"), "100");
    EXPECT_EQ(dumpreader::LabelText(row, "multiple"), "1.5x");
    EXPECT_EQ(dumpreader::LabelText(row, "neednum"), "2") << "3600 s at 1800 s an item";
    EXPECT_EQ(dumpreader::LabelText(row, "buynum"), "2") << "the count preset from the need";
    EXPECT_EQ(dumpreader::LabelText(row, "name"), "Hosting charm");
    EXPECT_EQ(dumpreader::LabelText(shown, "lblText"), "Cover 00:01") << "hours and minutes";

    // The preset happens once: the player's count stays at the next opening.
    HostingTable_RemainPair& pair = Row(*window);
    pair.OnClickAdd();
    // The count is 2 + 1 here; a repeated preset would put it back to 2.
    window->ResetRemain();
    EXPECT_EQ(pair.numBuy, 3u);

    // Parts of an item count as whole ones; nothing to cover needs none.
    struct Case {
        double seconds;
        uint32_t perItem, need;
    };
    // 3600 / 1000 = 3.6 gives 4, 3600 / 1800 gives exactly 2, and one second more starts a third
    // item.
    for (const Case& c : {Case{3600, 1000, 4}, Case{3600, 1800, 2}, Case{3601, 1800, 3}, Case{0, 1800, 0}}) {
        // The preset works once for each pair, so every case needs a new one; it borrows the
        // template and the goods of the bound row. The fields are set before ResetLabel, which
        // does the count.
        HostingTable_RemainPair fresh;
        fresh.templete = pair.templete;
        fresh.InitField();
        fresh.shopItem = pair.shopItem;
        fresh.timeUnuse = c.seconds;
        fresh.index = c.perItem == 1000 ? 1 : 0;  // entry 1 of global value 10183 gives 1000 s
        fresh.ResetLabel();
        EXPECT_EQ(fresh.numNeedBuy, c.need) << c.seconds << " s at " << c.perItem;
        EXPECT_EQ(fresh.numBuy, c.seconds > 0 ? c.need : 0u) << "no preset without time to cover";
        // The preset stays due when there was nothing to cover, so a later time can still fill the
        // count.
        EXPECT_EQ(fresh.opt_resetBuynum, c.seconds <= 0);
    }
}

TEST_F(HostingWindowsTest, BuyingChecksBoundGoldThenGoldAndUsesTheNeededItemsFromTheBag) {
    // Three purchases reach the server: answered 0, refused with 7, and left without an answer.
    // The 66 steps follow the first only, one item from slot 2 and one from slot 5.
    nettest::ScriptedPeer peer(R"({"ignore": "all", "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 292, "rpc": true, "checks": {"goods_id": 501, "count": 2}},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 66, "checks": {"slot": 2, "num": 1}},
      {"step": "expect", "opcode": 66, "checks": {"slot": 5, "num": 1}},
      {"step": "expect", "opcode": 292, "rpc": true, "checks": {"goods_id": 501, "count": 2}},
      {"step": "reply_rpc", "fields": [["i32", 7]]},
      {"step": "expect", "opcode": 292, "rpc": true, "checks": {"goods_id": 501, "count": 2}},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    // Slot 2 holds one item and slot 5 three, so a need of two has to go on into the second stack.
    NetBuffer bag = storagetest::Packet(storagetest::Bytes(
        storagetest::Block{40, 80, {}, {{kBagSlot1, storagetest::Stack(kHostItem, 1)}, {kBagSlot2, storagetest::Stack(kHostItem, 3)}}, {}, {}}));
    Sell(100);
    HostingTable* window = Open({7200, 0, 3600, 0});
    ASSERT_NE(window, nullptr);
    Bind(*window);
    storage->LoadFromCreatePacket(bag);
    HostingTable_RemainPair& row = Row(*window);
    ASSERT_EQ(row.numBuy, 2u);

    // Enough bound gold: 292 at once; its success uses the two needed items 0.1 s later, from
    // the stacks in bag order.
    SetMoney(CurrencyType::BindGold, 200);
    // The 200 held are exactly the price of 2 x 100: an equal amount is enough.
    row.OnClickBuy();
    EXPECT_FALSE(BoxShown());
    ASSERT_TRUE(client.PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    // Passes the 0.1 s delay; the pumping after it sends the two 66 packets.
    dumpreader::RunScript("wait 0.2\n");
    client.PumpUntil([] { return false; }, 0.3);

    // Too little bound gold, enough with gold: the first box leads to 292, whose refusal uses nothing.
    SetMoney(CurrencyType::BindGold, 150);
    // 150 + 50 = 200 covers the price with nothing left over.
    SetMoney(CurrencyType::Gold, 50);
    row.OnClickBuy();
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Short of 50 bound gold"), std::string::npos);
    EXPECT_TRUE(Answer(kYes));
    ASSERT_TRUE(client.PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    dumpreader::RunScript("wait 0.2\n");

    // Too little of both: the second box leads to the gift-pack window with 1003.
    SetMoney(CurrencyType::Gold, 10);
    // The shortfall is 50 and the gold 10, so agreeing to pay in gold leads to another box instead
    // of 292.
    row.OnClickBuy();
    EXPECT_TRUE(Answer(kYes));
    dumpreader::RunScript("wait 0.2\n");
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Short of gold"), std::string::npos);
    EXPECT_TRUE(Answer(kYes));
    dumpreader::RunScript("wait 0.1\n");
    auto* gift = dynamic_cast<socialtest::KindForm*>(Main().TopForm());
    ASSERT_NE(gift, nullptr);

    // A price beyond 32 bits never wraps under the money held (mended): the box, no request.
    gift->SafeClose();
    // Two of these cost 4294967296, which is 0 in 32 bits and would seem covered by 1000.
    row.shopItem->m_nowCost = 0x80000000u;
    SetMoney(CurrencyType::BindGold, 1000);
    SetMoney(CurrencyType::Gold, 1000);
    EXPECT_EQ(row.Total(), uint64_t{1} << 32);
    row.OnClickBuy();
    EXPECT_TRUE(BoxShown()) << "short by the whole price";
    EXPECT_TRUE(Answer(kYes));
    dumpreader::RunScript("wait 0.2\n");
    EXPECT_TRUE(BoxShown()) << "gold does not cover it either";
    // With enough the request goes out (the last 292), then the end marker.
    row.shopItem->m_nowCost = 100;
    Answer(kNo);
    // 1000 bound gold cover the 200, so no box comes between; the request goes out ahead of the
    // marker.
    row.OnClickBuy();
    HostingTable::RPC_GetReward();
    Finish(client, peer);
}

TEST_F(HostingWindowsTest, TheOnlinePanelWaitsForTheItemIdsBeforeClearingItsRedrawMark) {
    plaf::GameObject* left = plaf::GameObject::Create("left", object);
    plaf::GameObject* lbls = plaf::GameObject::Create("lbls", left);
    std::vector<plaf::Label*> captions;
    for (int i = 0; i < 3; ++i) captions.push_back(plaf::GameObject::Create("lbl", lbls)->AddComponent<plaf::Label>());
    captions[1]->GetGameObject()->SetActive(false);  // inactive labels count too
    table->m_left.panel = plaf::Ref<plaf::GameObject>(left);
    // One label for the valid time, one for the single hosting item.
    TimeLabels(2);
    table->m_left.lblExp = plaf::Ref<plaf::Label>(plaf::GameObject::Create("exp", left)->AddComponent<plaf::Label>());
    HostingTable::expOnline = 500;
    HostingTable::tim_offlineValid = std::chrono::seconds(3725);
    HostingTable::tim_itemHave = {};
    HostingTable::needRefreshOnlineInfo = true;

    table->RefreshOnlineInfo();
    EXPECT_TRUE(HostingTable::needRefreshOnlineInfo) << "no id for the item's caption yet";
    EXPECT_EQ(table->m_left.lblExp->Text(), "500 Exp");
    EXPECT_EQ(table->m_left.lblTime[0]->Text(), "1h 2m 5s ");
    EXPECT_EQ(table->m_left.lblTime[1]->Text(), "0h 0m 0s ") << "a missing item time shows 0";
    EXPECT_EQ(captions[0]->Text(), "Valid");

    HostingTable::ID_itemHost = {kHostItem};
    // The second pass has an id, which completes the captions and lets the mark go.
    table->RefreshOnlineInfo();
    EXPECT_FALSE(HostingTable::needRefreshOnlineInfo);
    EXPECT_EQ(captions[1]->Text(), "Time of Hosting charm");
    EXPECT_EQ(captions[2]->Text(), "Experience");
}

TEST_F(HostingWindowsTest, TheHangUpResultWindowRoundsTimesShortensAmountsAndLaysTheLootInRowsOfFive) {
    struct Amount {
        uint32_t value;
        const char* text;
    };
    // 100000 is where the short form starts, in units of 10000; a zero decimal is dropped.
    for (const Amount& a : {Amount{99999, "99999"}, Amount{100000, "10 wan"}, Amount{120000, "12 wan"}, Amount{123456, "12.3 wan"}})
        EXPECT_EQ(yurk_HangUpView::AmountText(a.value), a.text) << a.value;
    // Rounded up to full minutes, with exact ones unchanged.
    for (auto [seconds, whole] : {std::pair{61u, 120u}, std::pair{60u, 60u}, std::pair{0u, 0u}, std::pair{119u, 120u}})
        EXPECT_EQ(yurk_HangUpView::ToWholeMinutes(seconds), whole) << seconds;

    Hero& hero = Hero::Instance();
    auto loot = [&](size_t count) {
        hero.m_HangUpLootList.clear();
        for (size_t i = 0; i < count; ++i) {
            auto record = std::make_shared<CodeShare::UIGameItemData>();
            record->pItem = Item::FakeFromItemTypeID(kHostItem, 1);
            hero.m_HangUpLootList.push_back(record);
        }
    };
    hero.m_nHangUpExpIncome = 123456;
    loot(5);
    Main().PushForm("yurk_HangUpView", std::make_shared<CodeShare::FormParamter>(true));
    std::string shown = dumpreader::Window(dumpreader::RunScript("wait-window yurk_HangUpView 1\nwait 0.1\ndump\n"), "yurk_HangUpView");
    ASSERT_NE(shown, "");
    EXPECT_EQ(dumpreader::LabelText(shown, "exp"), "12.3 wan");
    auto* view = dynamic_cast<yurk_HangUpView*>(Main().TopForm());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->LootListBg->width, 660) << "five records: one row of 5 x 120 + 60";
    EXPECT_FALSE(view->LootListBg2->GetGameObject()->ActiveSelf());

    loot(6);
    // Changing the list does not redraw the window; this does.
    view->Dirty(true);
    EXPECT_EQ(view->LootListBg->width, 660);
    ASSERT_TRUE(view->LootListBg2->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->LootListBg2->width, 180) << "the sixth record in a second row";
    EXPECT_EQ(view->LootListBg2->height, 132);

    loot(0);
    view->Dirty(true);
    EXPECT_TRUE(view->EmptyLootLabel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->LootListBg->GetGameObject()->ActiveSelf());
}

TEST_F(HostingWindowsTest, TheFairylandPanelCountsItsOpeningThenItsCloseAndPracticeTime) {
    // The unanswered 576 is the view's; a second one would arrive where the marker 583 is due.
    nettest::ScriptedPeer peer(R"({"ignore": [1, 36, 37], "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 576, "rpc": true},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    plaf::GameObject* root = plaf::GameObject::Create("FairylandTable");
    auto* view = root->AddComponent<zov_FairyLandTableView>();
    auto child = [&](const char* name) { return plaf::Ref<plaf::GameObject>(plaf::GameObject::Create(name, root)); };
    auto label = [&](const char* name) { return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, root)->AddComponent<plaf::Label>()); };
    view->Beginview = child("begin");
    view->Nextview = child("next");
    view->m_Time2Desc = label("practice");
    EXPECT_EQ(zov_FairyLandTableView::instance, view);
    // Seconds, unlike the member of the same name, and unmoved by Tick.
    const int64_t now = kStart;
    // 599 s of the 600 s opening period have passed, so the next Tick(1000) ends it.
    view->m_CreateTime = static_cast<uint64_t>(now - 599);
    view->m_UseTime = 100;
    view->m_AllTime = 3;
    // The first request at creation (mended: none again in every frame, only 5 s later once answered).
    client.PumpUntil([] { return false; }, 0.2);
    Tick(0);
    dumpreader::RunScript("wait 0.1\n");
    EXPECT_TRUE(view->Beginview->ActiveSelf()) << "599 s after the creation: the opening part";
    EXPECT_FALSE(view->Nextview->ActiveSelf());

    Tick(1000);
    dumpreader::RunScript("wait 0.1\n");
    EXPECT_FALSE(view->Beginview->ActiveSelf()) << "at 600 s the later part";
    EXPECT_TRUE(view->Nextview->ActiveSelf());
    EXPECT_EQ(view->m_CopyCloseTime, static_cast<uint64_t>(now - 599 + 100 + 600));
    dumpreader::RunScript("wait 1.05\n");
    // 1.25 s of waiting in all take one second from the 3.
    EXPECT_EQ(view->m_AllTime, 2u) << "one practice second per second of frame time";
    plaf::GameObject::DestroyImmediate(root);
    EXPECT_EQ(zov_FairyLandTableView::instance, nullptr);
    HostingTable::RPC_GetReward();  // the end marker
    Finish(client, peer);
}

TEST_F(HostingWindowsTest, TheJuYiHallCountsTenMinutesFromEntryAndALeaderStartsAt599) {
    Team team;
    team.m_leaderGuid = Hero::Instance().Guid();
    Hero::Instance().m_Team = &team;
    // A member's end is this value plus 600, a leader's is the present plus 599.
    zov_JuYiTingTableView::g_time = kStart - 100;
    plaf::GameObject* root = plaf::GameObject::Create("JuyiTingTable");
    auto* view = root->AddComponent<zov_JuYiTingTableView>();
    EXPECT_EQ(view->time, kStart + 599) << "the leader's countdown";
    // Makes the hero a member and drops the address of the local team while it still exists.
    Hero::Instance().m_Team = nullptr;
    view->SetOneTime();
    EXPECT_EQ(view->time, kStart + 500) << "a member's from the hall's start";
    view->SetTwoTime(7);
    EXPECT_TRUE(view->IsTimeTwoGo);
    EXPECT_EQ(view->time2, kStart + 600);
    plaf::GameObject::DestroyImmediate(root);
    // Static, so restored for later tests.
    zov_JuYiTingTableView::g_time = 0;
}
} // namespace

} // namespace hostingtabletest
