// The hosting model against the scripted game server on 127.0.0.1 on a stepped server clock,
// with the hero idle in a safe map of the tests' world: the claim arming the hosting info, the
// start requests spaced 6 s apart, the panel opening only after the server's experience, the
// stop requests spaced 2 s apart until the server's stop (none on map type 26), the offline
// summary's rows read from the last and the panel it chooses, the added item time (a claim
// within the time to cover, else the prompt read from the window dump), and the safe-map cache.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"
#include "features/activities/hosting/HostingTable.h"
#include "handlers/HostingTableFixture.h"
#include "net/PeerHarness.h"
#include "platform/Log.h"
#include "ui/DumpReader.h"
#include "world/Hero.h"
#include "world/PathMoveComponent.h"

namespace hostingtabletest {

namespace {

using Wind = HostingTable::WINDTYPE;

constexpr uint16_t kOtherMap = 6;

// The hero sets off on a long walk.
void Walk() { Hero::Instance().GetPathMoveComponent().StartMoveFromNavPath4Hero({{900, 0, 900}}, {900, 0, 900}, 0); }

TEST_F(HostingTableTest, TheClaimArmsTheInfoThenHostingStartsStopsAndWaitsForTheServer) {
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

    EXPECT_EQ(Run(client, 299), 0) << "not idle for five minutes yet";
    EXPECT_EQ(Run(client, 6), 0) << "the info allows hosting: the first start; the panel waits for experience";
    EXPECT_TRUE(table->isCanHost);
    EXPECT_EQ(HostingTable::tim_itemHave, std::vector<TimeSpan>{std::chrono::seconds(1800)});
    EXPECT_EQ(HostingTable::tim_offlineValid, std::chrono::seconds(3600));
    EXPECT_EQ(Run(client, 1.25), 0) << "the second start 6 s after the first";
    // The server's experience follows the start's answer; the clock waits for it, however slow
    // the peer, so that the next decision sees it.
    ASSERT_TRUE(client.PumpUntil([&] { return HostingTable::expOnline == 500; })) << peer.Output();
    EXPECT_GT(Run(client, 0.75), 0) << "the server's experience opens the panel";
    EXPECT_EQ(HostingTable::expOnline, 500u);
    EXPECT_EQ(HostingTable::opt_windtype, Wind::HOSTING);

    Walk();  // the hero walks
    EXPECT_EQ(Run(client, 2.25), 0) << "closed; a stop at once and one 2 s later";
    ASSERT_TRUE(client.PumpUntil([&] { return HostingTable::expOnline == 0; })) << peer.Output();
    Run(client, 3);  // no stop after the server's
    HostingTable::RPC_GetReward();  // the end marker
    Finish(client, peer);
}

TEST_F(HostingTableTest, NoStopOnMapType26AndNoInfoWithoutValidTime) {
    nettest::ScriptedPeer peer(R"({"ignore": [1, 36, 37], "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    TimeLabels(2);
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
    Run(client, 320);
    HostingTable::RPC_GetReward();  // the end marker
    Finish(client, peer);
}

TEST_F(HostingTableTest, TheSummaryReadsItsRowsFromTheLastAndChoosesThePanel) {
    table->m_offline.panel = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("offline", object));
    table->m_offline.lblUse.resize(2);
    table->m_offline.lblRem.resize(2);
    table->m_offline.lblExp.resize(2);
    // Row 1 first (left 20), then row 0 (left 10).
    table->MSG_SetInfoOffline(Summary({7200, 0, 3600, 0, 5, 20, 50, 6, 10, 60}).get());
    EXPECT_EQ(HostingTable::tim_itemHave, (std::vector<TimeSpan>{std::chrono::seconds(10), std::chrono::seconds(20)}));
    EXPECT_EQ(table->tableFlip, Wind::REMAIN) << "no experience, valid and offline time: the purchase panel";
    EXPECT_EQ(HostingTable::TimeToCover(), std::chrono::seconds(3600));
    EXPECT_TRUE(table->AutoOpen());
    EXPECT_EQ(HostingTable::opt_windtype, Wind::REMAIN);

    // A short summary counts its missing rows as zeros; no valid time and no experience opens
    // nothing and restarts the idle clock.
    table->MSG_SetInfoOffline(Summary({7200, 0, 0, 0, 5}).get());
    EXPECT_EQ(HostingTable::tim_itemHave, (std::vector<TimeSpan>{TimeSpan{}, TimeSpan{}}));
    EXPECT_EQ(table->tableFlip, Wind::NONE);
    EXPECT_NE(HostingTable::lastActTime(), DateTime());
    EXPECT_FALSE(table->AutoOpen());

    // Durations past a hundred years count as a hundred years: their ticks never overflow.
    const uint64_t huge = 0xA5FF'FFFF'FFFF'FF00ull;
    table->MSG_SetInfoOffline(Summary({huge, 0, huge, 0, 5, huge, 50, 6, huge, 60}).get());
    const TimeSpan century = std::chrono::seconds(100ll * 365 * 24 * 3600);
    EXPECT_EQ(HostingTable::tim_itemHave, (std::vector<TimeSpan>{century, century}));
    EXPECT_EQ(HostingTable::TimeToCover(), century);
}

TEST_F(HostingTableTest, AddedItemTimeClaimsWithinTheTimeToCoverElsePromptsWhatGoesBeyond) {
    nettest::ScriptedPeer peer(R"({"ignore": [1, 36, 37], "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "reply_rpc", "fields": [["u32", 0], ["u64", 3600], ["u64", 3600]]},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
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
    client.PumpUntil([] { return false; }, 0.3);

    NetBuffer beyond = added(0, 7200);
    table->MSG_AddItemTime(beyond);
    const std::string prompt = dumpreader::Window(dumpreader::RunScript("wait 0.1\ndump\n"), "PromptMsgBox");
    EXPECT_NE(prompt.find(" beyond the offline time with Hosting charm\""), std::string::npos) << prompt;
    EXPECT_EQ(dumpreader::Window(dumpreader::RunScript("wait 3.1\ndump\n"), "PromptMsgBox"), "") << "shown for 3 s";

    plaf::LogCapture log;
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
    EXPECT_EQ(HostingTable::pas_mapid, kOtherMap);

    const DateTime later = DateTime(2027, 1, 1), earlier = DateTime(2026, 1, 1);
    HostingTable::lastActTime(later);
    HostingTable::lastActTime(earlier);
    EXPECT_EQ(HostingTable::lastActTime(), later) << "never back";
    HostingTable::TimeStampSet0();
    EXPECT_EQ(HostingTable::lastActTime(), DateTime());
}

} // namespace

} // namespace hostingtabletest
