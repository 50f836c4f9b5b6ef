// The hosting tests' scene: its set-up, tables and texts, and the helpers of its tests.
#include "handlers/HostingTableFixture.h"

#include <gtest/gtest.h>

#include <utility>

#include "app/AppTime.h"
#include "buffer/NetBuffer.h"
#include "control/GameState.h"
#include "control/HeroController.h"
#include "data/ItemFlagsRow.h"
#include "data/ObjectProperties.h"
#include "features/activities/hosting/HostingModule.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/items/ItemStorage.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "hud/HudModule.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace hostingtabletest {

// Writes each value as 64 bits in the order given. The caller owns the packet; passing .get() of
// the returned pointer keeps it alive only to the end of that full expression.
std::shared_ptr<NetBuffer> Summary(std::vector<uint64_t> values) {
    auto packet = std::make_shared<NetBuffer>();
    for (uint64_t v : values) packet->Write(v);
    return packet;
}

// The order counts: the shared hosting state is cleared and the clock set before the hero is
// spawned and the table component created, so both start from known values.
void HostingTableTest::SetUp() {
    SocialHandlersTest::SetUp();
    HudModule::Install();  // the prompt box
    HostingTable::ResetShared();
    // kStart is in seconds, now in milliseconds.
    now = kStart * 1000;
    Tick(0);
    map.type = 1;
    GameState::Instance().MapInfo = &map;
    // The map id sits in the upper 32 bits and the instance number 1 in the lower ones.
    GameState::Instance().InstanceGuid = InstGUID((uint64_t{kSafeMap} << 32) | 1);
    ASSERT_NE(SpawnHero(), nullptr);
    object = plaf::GameObject::Create("HostingTable");
    table = object->AddComponent<HostingTable>();
}

// GameState holds the address of the fixture's own map, so it is cleared before the fixture goes.
// The table is destroyed before the shared state is reset, so a change it makes to that state
// while ending does not reach the next test.
void HostingTableTest::TearDown() {
    GameState::Instance().MapInfo = nullptr;
    plaf::GameObject::DestroyImmediate(object);
    HostingTable::ResetShared();
    HudModule::Uninstall();
    SocialHandlersTest::TearDown();
}

void HostingTableTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                                 nlohmann::json& texts) {
    // Must run first: the loop below adds its row to a GlobalValue table that is already in the
    // list and does nothing if there is none.
    SocialHandlersTest::AddTables(layouts, tables, texts);
    for (auto& t : tables)
        if (t.cls == "GlobalValue") t.rows.push_back({{"Id", 10009}, {"u32Vals", {3, kSafeMap}}});
    layouts.push_back("items.layout");
    tables.push_back({"ItemPrototype", nlohmann::json::array({{{"itemTypeID", kHostItem}, {"itemClass", 2}, {"itemQuality", 1}}})});
    const std::string name = "Hosting charm";
    texts.push_back({{"stringID", (uint64_t{20} << 32) | kHostItem}, {"stringEN", name}, {"stringCN", name}, {"stringVN", name}});
}

// Replaces the base's texts; the windows fixture adds to this map.
std::map<uint32_t, std::string> HostingTableTest::Texts() const { return {{2178, "{0} beyond the offline time with {1}"}}; }

// AppTime is reset after the fake clock moves, so that it cannot keep the old time. Tick(0)
// applies the current value without advancing.
void HostingTableTest::Tick(int64_t ms) {
    now += ms;
    plaf::Clock::SetFakeWallClockMs(now);
    AppTime::Reset();
}

void HostingTableTest::TimeLabels(size_t count) {
    for (size_t i = 0; i < count; ++i)
        table->m_left.lblTime.emplace_back(plaf::GameObject::Create("lbl", object)->AddComponent<plaf::Label>());
}

// The loop's 0.25 and Tick's 250 ms are the same step and have to change together; 0.25 is exact
// in binary, so 2.25 s give nine passes without drift.
int HostingTableTest::Run(nettest::Client& client, double seconds) {
    int open = 0;
    for (double t = 0; t < seconds; t += 0.25) {
        Tick(250);
        Step();
        client.Frame();
        open += table->AutoOpen() ? 1 : 0;
        EXPECT_TRUE(client.PumpUntil([&] { return !table->lock_getInfoOnline && !table->lock_hostingOnlineStart; }));
    }
    return open;
}

// The packet table is filled before connecting, so the first packets find their handlers. A failed
// ASSERT leaves only this helper, and the test body runs on.
void HostingTableTest::Connect(nettest::Client& client, nettest::ScriptedPeer& peer) {
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
}

void HostingTableTest::Finish(nettest::Client& client, nettest::ScriptedPeer& peer) {
    // The condition is never met: this pumps for 0.3 s so that packets still queued reach the peer
    // before the shutdown that its wait_close step waits for.
    client.PumpUntil([] { return false; }, 0.3);
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

void HostingWindowsTest::SetUp() {
    HostingTableTest::SetUp();
    HostingModule::Install();
    Step();  // the hero's entry resets the shared state before the test begins
    plaf::GameObject* gift = plaf::GameObject::Create("zov_GiftBagSetMealForm", plaf::GameObject::Find("_templates"));
    gift->AddComponent<plaf::Panel>();
    gift->AddComponent<socialtest::KindForm>()->kind = 1;
    windows["zov_GiftBagSetMealForm"] = plaf::Ref<plaf::GameObject>(gift);
    HeroHooks::Get().MakeStoreMgr = [](Hero&) { return std::make_shared<zov_StoreMgr>(); };
    // The hero's level is its controller's unit's.
    HeroHooks::Get().ControllerUnit = [](const HeroController& c) -> const Unit* { return c.GetLocatable<Unit>(); };
    Hero& hero = Hero::Instance();
    storage = std::make_shared<ItemStorage>(&hero);
    hero.m_ItemStorage = storage;
    SetHero(10, 30, 100);
}

void HostingWindowsTest::TearDown() {
    // The hooks are global and would otherwise reach into the next test.
    HeroHooks::Get().MakeStoreMgr = nullptr;
    HeroHooks::Get().ControllerUnit = nullptr;
    HostingModule::Uninstall();
    HostingTableTest::TearDown();
}

void HostingWindowsTest::AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                                   nlohmann::json& texts) {
    // The base must add the item first: rows[0] below is that row, and indexing it needs it to
    // exist.
    HostingTableTest::AddTables(layouts, tables, texts);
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
            t.rows[0]["itemFlags"] = fixtures::ItemFlagsRow({{"canUse", true}});  // the item usable
            for (const char* limit : {"itemLevel", "itemReqCareer", "itemReqGender", "itemLimitMapType", "itemLimitMapID"})
                t.rows[0][limit] = 0;
        }
    layouts.push_back("levels.layout");
    // Level 11 needs 200 experience and level 12 has no row, which ends a climb through the levels
    // there.
    tables.push_back({"PlayerAttribute", nlohmann::json::array({{{"level", 11}, {"lvUpExp", 200}}})});
    texts.push_back(Text(4000001, "Exp"));
    texts.push_back(Text(117101, "{0} wan"));
}

std::map<uint32_t, std::string> HostingWindowsTest::Texts() const {
    // insert keeps an id that the base already has, so the two lists must not share ids.
    auto texts = HostingTableTest::Texts();
    texts.insert({{817, "h"}, {818, "m"}, {819, "s"}, {811, "Lv"}, {4603, "x"}, {2307, "Needs level {0}"}, {2161, "Cover {0}"},
                  {2176, "Short of {0} bound gold"}, {2177, "Short of gold"}, {802, "Yes"}, {800, "No"}, {835, "Buy"},
                  {2154, "Valid"}, {2155, "Time of {0}"}, {2156, "Experience"}});
    return texts;
}

void HostingWindowsTest::SetHero(int32_t level, int64_t exp, int64_t need) {
    Hero& hero = Hero::Instance();
    hero.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    hero.SetS64Value(static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_EXP), exp);
    hero.SetS64Value(static_cast<uint32_t>(ObjectDef::PLAYER64_PROPERTIES::PLAYER64_FIELD_LVUP_EXP), need);
}

bool HostingWindowsTest::Answer(const std::string& button) {
    // The wait lets the box appear; the click block is lifted after it, right before the press.
    dumpreader::RunScript("wait 0.1\n");
    plaf::Button::SetClickBlock(false);
    return Press(button);
}

} // namespace hostingtabletest
