// The store model against the scripted game server on 127.0.0.1 through the real session: the
// sell lists of the configured types in order, their replies (every limit type, an error, the
// mended faults), the suppressed requests, buying with its three outcomes and the consignment
// list.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include <nlohmann/json.hpp>

#include "features/trade/StoreTestTables.h"
#include "app/CTimeZoneMgr.h"
#include "features/trade/store/PracticePrizeSlot.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "platform/FrameDriver.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "net/GameSession.h"
#include "net/PeerHarness.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"

namespace storetest {
namespace {

using Limit = stShopItem::BuyLimitType;

// Builds the step that makes the scripted peer wait for a request with this opcode. The entries in
// checks name decoded fields and the values they must have, such as store_type 3; the empty
// default asks for the opcode alone.
json Expect(int opcode, json checks = json::object()) {
    return {{"step", "expect"}, {"opcode", opcode}, {"rpc", true}, {"timeout", 10}, {"ignore", "all"}, {"checks", checks}};
}

// The fields are typed values written in wire order. A non-zero err makes it an error reply, as in
// the first test, where err 3 accompanies a zero count.
json Reply(json fields, int err = 0) { return {{"step", "reply_rpc"}, {"fields", fields}, {"err", err}}; }

// A sell-list reply: special records, normal counters, the hero's and the server's special counters.
json SellList(json specials, std::vector<std::array<uint32_t, 4>> normal,
              std::vector<std::pair<uint64_t, std::array<uint32_t, 3>>> self = {}) {
    // A u16 count precedes each of the four lists, and the fields must stay in exactly this order
    // because the client reads them by position.
    json fields = json::array({json::array({"u16", specials.size()})});
    for (const json& record : specials) fields.push_back(json::array({"special_shop", record}));
    fields.push_back(json::array({"u16", normal.size()}));
    // Four u32 values make up a normal entry: the goods id, then the daily, weekly and forever
    // counters. {kWeekly, 5, 7, 9} therefore means 7 bought this week.
    for (const auto& goods : normal)
        for (uint32_t v : goods) fields.push_back(json::array({"u32", v}));
    fields.push_back(json::array({"u16", self.size()}));
    // Special goods are matched by their u64 unique key, not by goods id, and the same three
    // counters follow the key.
    for (const auto& [key, counters] : self) {
        fields.push_back(json::array({"u64", key}));
        for (uint32_t v : counters) fields.push_back(json::array({"u32", v}));
    }
    // The server's own counter list is left empty in these tests, but its zero count must still be
    // written or the reply would end too early.
    fields.push_back(json::array({"u16", 0}));
    return fields;
}

// The fields in more are merged last, so they add a limit to the defaults or replace one of them.
// The key is not checked for repeats, which lets a test send two records under key 70.
json SpecialRecord(uint64_t key, uint32_t id, json more = json::object()) {
    json record = {{"Id", id}, {"shopType", 3}, {"shopSubType", 1}, {"itemTypeID", kPotion}, {"itemUniqueKey", key}};
    record.update(more);
    return record;
}

// Runs the store model over a real client session against a scripted peer. A test writes its
// steps, calls Connect, drives the store while pumping frames, and ends with Finish, which checks
// that the peer completed its script.
class StorePeerTest : public StoreTest {
protected:
    // The client may be null when a test stops before Connect creates it. The session is shut and
    // the client destroyed before the base class resets the hero and the configuration that the
    // store code uses.
    void TearDown() override {
        if (client) client->session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        client.reset();
        StoreTest::TearDown();
    }
    ::testing::AssertionResult Connect(const json& steps) {
        // The login exchange is put before the test's steps and wait_close after them, so a test
        // lists just its store traffic. That last step is what lets Finish end the script by
        // closing the session.
        json all = json::array({json{{"step", "expect"}, {"opcode", 9}},
                                json{{"step", "login_reply"}, {"kind", "login"}, {"err", 0}}});
        for (const json& step : steps) all.push_back(step);
        all.push_back(json{{"step", "wait_close"}});
        peer = std::make_unique<nettest::ScriptedPeer>(json{{"record", "frames.jsonl"}, {"steps", all}}.dump());
        client = std::make_unique<nettest::Client>();
        // The counter is registered before the connection is opened, so events raised from the
        // first frame on are counted.
        client->bus->AddEventHandlerOfObj(this, [this](const MPEventArgs& e) { ++events[e.Type]; });
        client->session->ConnectServer("127.0.0.1", peer->Port());
        if (Pump([&] { return client->connects > 0; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << peer->Output();
    }
    bool Pump(const std::function<bool()>& done) { return client->PumpUntil(done); }
    // The decoded requests of `opcode` the peer received, in order.
    std::vector<json> Requests(int opcode) const {
        // The recording is read anew on each call, so this can serve as a Pump condition while the
        // peer is still writing. Frames without a decoded body are left out.
        std::vector<json> out;
        for (const std::string& line : peer->ReadLines("frames.jsonl")) {
            const json record = json::parse(line);
            if (record.value("opcode", -1) == opcode && record.contains("decoded")) out.push_back(record["decoded"]);
        }
        return out;
    }
    // Runs twenty more frames so that a surplus event or a late reply has time to show before a
    // test asserts that nothing happened.
    void Settle() {
        for (int i = 0; i < 20; ++i) client->Frame();
    }
    // Returns null when the goods are not listed under that type and subtype. Callers that
    // dereference the result directly depend on the fixture listing them.
    stShopItemPtr Entry(uint32_t type, uint32_t sub, uint32_t goodsId) const {
        for (const stShopItemPtr& entry : store.GetStoreSellListByDoubleType(type, sub))
            if (entry->m_goodsId == goodsId) return entry;
        return nullptr;
    }
    // The session must close first, since the peer's script ends by waiting for that.
    void Finish() {
        client->session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
        EXPECT_TRUE(peer->Finish()) << peer->Output();
    }

    zov_StoreMgr store;
    // Counts events by type; reading a type that was never raised gives 0, which the assertions of
    // absence rely on.
    std::map<MPETypes, int> events;
    std::unique_ptr<nettest::ScriptedPeer> peer;
    std::unique_ptr<nettest::Client> client;
};

TEST_F(StorePeerTest, SellListsInOrderEveryLimitTypeAnErrorAndSuppression) {
    // Five requests are scripted: types 3 and 4 from the refresh, one for type 3 answered with an
    // error, and two more for type 4. The counters for kStore4Daily go 2, 1, 3, so each successful
    // reply can be told from the one before.
    const json steps = json::array({
        Expect(290, {{"store_type", 3}}),
        Reply(SellList(json::array({SpecialRecord(70, 801, {{"foreverServerBuyLimit", 6}})}),
                       {{kDailyVip, 5, 7, 9}, {kWeekly, 5, 7, 9}, {kForever, 1, 2, 3}, {kUnlimited, 5, 7, 9}},
                       {{70, {5, 7, 9}}})),
        Expect(290, {{"store_type", 4}}),
        nettest::AwaitGoAhead(1, 10),  // the second reply once the first is handled, in a frame of its own
        Reply(SellList(json::array(), {{kStore4Daily, 2, 0, 0}})),
        Expect(290, {{"store_type", 3}}),
        Reply(json::array({json::array({"u16", 0})}), 3),
        Expect(290, {{"store_type", 4}}),
        Reply(SellList(json::array(), {{kStore4Daily, 1, 0, 0}})),
        Expect(290, {{"store_type", 4}}),
        Reply(SellList(json::array(), {{kStore4Daily, 3, 0, 0}})),
    });
    ASSERT_TRUE(Connect(steps));
    // The VIP level is set before the lists are requested because it enters the stock limits
    // checked below.
    SetHero(3, 1);
    store.RefreshStoreItem();
    // The condition is an exact count. Without the go-ahead that holds back the second reply, both
    // could be handled in one frame and the count would jump from 0 to 2, so the wait would never
    // succeed.
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshSpecialSellList] == 1; })) << peer->Output();
    ASSERT_TRUE(nettest::SendGoAhead(*client->session, 1));
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshSpecialSellList] == 2; })) << peer->Output();
    Settle();
    EXPECT_EQ(events[MPETypes::RefreshSpecialSellList], 2) << "one event per reply";
    EXPECT_EQ(events[MPETypes::RefreshNormalSellList], 0);

    struct Case {
        uint32_t type, sub, goods;
        Limit limit;
        uint32_t maxStock, alreadyBuy;
    };
    // At VIP level 1 the second VIP value applies: kDailyVip gets 10 + 3 = 13, and kVipOnly, with
    // no base limit, gets 1 and counts as daily. The limit type selects the counter, so 5, 7, 9
    // gives 5 for daily and 7 for weekly. kUnlimited was sent the same counters yet reports 0
    // bought, and kVipOnly was sent none.
    for (const Case& c : {Case{3, 1, kDailyVip, Limit::Daily, 13, 5}, Case{3, 2, kWeekly, Limit::Weekly, 5, 7},
                          Case{3, 2, kForever, Limit::Forever, 4, 3},
                          Case{3, 1, kUnlimited, Limit::Unlimited, 0xFFFFFFFFu, 0},
                          Case{3, 1, kVipOnly, Limit::Daily, 1, 0}, Case{4, 1, kStore4Daily, Limit::Daily, 3, 2}}) {
        const stShopItemPtr entry = Entry(c.type, c.sub, c.goods);
        ASSERT_TRUE(entry) << c.goods;
        EXPECT_EQ(entry->m_shopStock.m_limitType, c.limit) << c.goods;
        EXPECT_EQ(entry->m_shopStock.maxStock(), c.maxStock) << c.goods;
        EXPECT_EQ(entry->m_shopStock.alreadyBuy(), c.alreadyBuy) << c.goods;
    }
    // The record with key 70 has foreverServerBuyLimit 6, so the third of its counters 5, 7, 9 is
    // the one reported.
    const stShopItem& special = *store.m_fixedStore.m_selfSpecialSellData.at(3).Find(1)->front();
    EXPECT_EQ(special.m_shopStock.m_limitType, Limit::ServerForever);
    EXPECT_EQ(special.m_shopStock.alreadyBuy(), 9u);

    // An error reply changes and raises nothing.
    store.SendGetFixedSellList(3, false);
    // An error raises no event to wait for, so the test waits until the peer has recorded the
    // third request and then lets the reply arrive.
    ASSERT_TRUE(Pump([&] { return Requests(290).size() == 3; }));
    Settle();
    EXPECT_EQ(events[MPETypes::RefreshSpecialSellList], 2);
    EXPECT_EQ(Entry(3, 1, kDailyVip)->m_shopStock.alreadyBuy(), 5u);

    // Two suppressed requests send one; after its reply a third goes out.
    store.SendGetFixedSellList(4, true);
    store.SendGetFixedSellList(4, true);
    // The pending mark is 290 * 1000 + 4, so it belongs to one opcode and one store type. The
    // second call finds it and adds no duplicate.
    EXPECT_EQ(store.m_waitingForReply, std::vector<uint32_t>{290004});
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshSpecialSellList] == 3; })) << peer->Output();
    EXPECT_TRUE(store.m_waitingForReply.empty());
    EXPECT_EQ(Entry(4, 1, kStore4Daily)->m_shopStock.alreadyBuy(), 1u);
    EXPECT_EQ(Entry(3, 1, kDailyVip)->m_shopStock.alreadyBuy(), 5u) << "a reply for 4 leaves 3's counters";
    store.SendGetFixedSellList(4, true);
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshSpecialSellList] == 4; })) << peer->Output();
    // Two from the refresh, one answered with an error and two for type 4 make five; a suppressed
    // call that slipped through would make six.
    EXPECT_EQ(Requests(290).size(), 5u);
    EXPECT_EQ(Entry(4, 1, kStore4Daily)->m_shopStock.alreadyBuy(), 3u);
    Finish();
}

TEST_F(StorePeerTest, TheMendedFaultsOfAReplyAndACutReply) {
    // The unknown id 12345 and the unknown key 99 stand before valid entries, so the test also
    // shows that reading goes on after them. The second reply announces one special record but
    // carries just a u32, so it ends inside that record.
    const json steps = json::array({
        Expect(290, {{"store_type", 3}}),
        Reply(SellList(json::array({SpecialRecord(70, 801, {{"dailyServerBuyLimit", 2}}),
                                    SpecialRecord(70, 803, {{"weeklyServerBuyLimit", 4}})}),
                       {{12345, 1, 1, 1}, {kDailyVip, 4, 0, 0}}, {{99, {1, 1, 1}}, {70, {5, 7, 9}}})),
        Expect(290, {{"store_type", 3}}),
        Reply(json::array({json::array({"u16", 1}), json::array({"u32", 5})})),
    });
    ASSERT_TRUE(Connect(steps));
    store.SendGetFixedSellList(3, false);
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshSpecialSellList] == 1; })) << peer->Output();
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "ERROR! Cant find shopData in map key: 12345"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "ERROR! Cant find proto in m_specialProto id: 99"), 1u);
    EXPECT_EQ(Entry(3, 1, kDailyVip)->m_shopStock.alreadyBuy(), 4u);
    const stShopItem& special = *store.m_fixedStore.m_selfSpecialSellData.at(3).Find(1)->front();
    EXPECT_EQ(special.m_goodsId, 803u) << "the later record of a repeated key";
    // Record 803 has a weekly server limit, so the second of the counters 5, 7, 9 counts. The
    // daily limit of the replaced record 801 would have given 5.
    EXPECT_EQ(special.m_shopStock.alreadyBuy(), 7u);
    // The fixture has two goods in shop 21, and a reply that names unknown goods must leave this
    // size as it was.
    EXPECT_EQ(store.m_fixedStore.m_NpcShopProtoData.size(), 2u);

    store.SendGetFixedSellList(3, false);
    // The unreadable reply raises no event, so its log line is the sign that it was handled.
    ASSERT_TRUE(Pump([&] { return log.CountContaining(plaf::LogLevel::Error, "does not read") == 1; }))
        << peer->Output();
    Settle();
    EXPECT_EQ(events[MPETypes::RefreshSpecialSellList], 1);
    EXPECT_EQ(Entry(3, 1, kDailyVip)->m_shopStock.alreadyBuy(), 4u) << "a cut reply keeps the previous goods";
    Finish();
}

TEST_F(StorePeerTest, BuyingCountsOnResultZeroOnlyAndTheConsignmentListRaises39) {
    // The three purchases are answered with result 0, with result 5 and not at all. After the
    // third the script goes straight on to opcode 498, so the consignment request must not be sent
    // before that purchase has failed.
    const json steps = json::array({
        Expect(290, {{"store_type", 3}}),
        Reply(SellList(json::array(), {{kDailyVip, 2, 0, 0}})),
        Expect(292, {{"goods_id", kDailyVip}, {"count", 3}}),
        Reply(json::array({json::array({"i32", 0})})),
        Expect(292, {{"goods_id", kDailyVip}, {"count", 3}}),
        Reply(json::array({json::array({"i32", 5})})),
        Expect(292, {{"goods_id", kDailyVip}, {"count", 1}}),
        Expect(498),
        Reply(json::array({json::array({"u16", 2}), json::array({"u32", 3}), json::array({"u32", 7})})),
    });
    ASSERT_TRUE(Connect(steps));
    store.SendGetFixedSellList(3, false);
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshSpecialSellList] == 1; })) << peer->Output();
    const stShopItemPtr entry = Entry(3, 1, kDailyVip);

    entry->SendBuyItem(3);
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshShopItemData] == 1; })) << peer->Output();
    // The reply holds just a result code, so the client adds the bought count itself: 2 from the
    // sell list plus 3 is 5.
    EXPECT_EQ(entry->m_shopStock.alreadyBuy(), 5u);
    entry->SendBuyItem(3);
    // A refused purchase raises no event; the test waits for the second request to be recorded and
    // then gives its reply time to arrive.
    ASSERT_TRUE(Pump([&] { return Requests(292).size() == 2; }));
    Settle();
    EXPECT_EQ(entry->m_shopStock.alreadyBuy(), 5u) << "result 5 changes nothing";
    EXPECT_EQ(events[MPETypes::RefreshShopItemData], 1);

    entry->SendBuyItem(1);
    // Waiting for the failure warning keeps the order the script expects and proves that the
    // unanswered call has ended.
    ASSERT_TRUE(Pump([&] { return log.CountContaining(plaf::LogLevel::Warning, "RPC Invoke opcode[292] failed") == 1; }))
        << peer->Output();
    EXPECT_EQ(entry->m_shopStock.alreadyBuy(), 5u) << "no answer changes nothing";

    // Both calls ask for suppression, so the second is dropped while the first is pending. The
    // reply clears the mark, as the empty waiting list shows afterwards.
    store.SendGetConsignmentList(true);
    store.SendGetConsignmentList(true);
    ASSERT_TRUE(Pump([&] { return events[MPETypes::RefreshConsignmentData] == 1; })) << peer->Output();
    Settle();
    EXPECT_EQ(Requests(498).size(), 1u);
    EXPECT_TRUE(store.m_waitingForReply.empty());
    EXPECT_EQ(events[MPETypes::RefreshSpecialSellList], 1);
    // RefreshConsignmentData and RefreshConsignmentList are separate events, and this reply raises
    // just the first.
    EXPECT_EQ(events[MPETypes::RefreshConsignmentList], 0);
    Finish();
}

TEST_F(StorePeerTest, AFashionPrizeAsksForItsExpiryAtEveryRedraw) {
    constexpr uint64_t kFuture = 4102444800;  // 2100-01-01
    // The reply is a flat run of item id and expiry pairs with no count in front. The slot has to
    // pass over another item and an expired entry for its own item before it reaches the valid
    // one. The second request gets no reply, since the test checks just that it is sent.
    const json steps = json::array({
        Expect(599),
        Reply(json::array({json::array({"u32", 9}), json::array({"u64", kFuture}),     // another item
                           json::array({"u32", kEquip}), json::array({"u64", 1000}),   // expired
                           json::array({"u32", kEquip}), json::array({"u64", kFuture}),
                           json::array({"u32", 9}), json::array({"u64", kFuture})})),  // after the scan ended
        Expect(599),
    });
    ASSERT_TRUE(Connect(steps));
    plaf::FrameDriver driver;
    plaf::GameObject* object = plaf::GameObject::Create("prize");
    auto* prize = object->AddComponent<wupa_PracticePrizeSlot>();
    auto label = [&](const char* name) {
        return plaf::GameObject::Create(name, object)->AddComponent<plaf::Label>();
    };
    prize->m_content = label("content");
    prize->m_time = label("time");
    prize->m_timeout = label("timeout");
    // Old text is set so that the redraw's clearing of the label can be seen.
    prize->m_content->SetText("old");
    prize->nIndex = 0;
    prize->SetItemData(std::make_shared<PracticePrize>(kEquip, 1, true));
    prize->Dirty(true);
    // Checked before any frame is pumped, so the clearing comes from the redraw itself and not
    // from the reply.
    EXPECT_EQ(prize->m_content->Text(), "");
    ASSERT_TRUE(Pump([&] { return !prize->m_time->Text().empty(); })) << peer->Output();
    EXPECT_TRUE(prize->m_time->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(prize->m_timeout->GetGameObject()->ActiveSelf());
    // The prefix is fixture text 5931 followed by a colon. The date goes through CTimeZoneMgr here
    // too, so the expected text follows the same time zone rules as the label.
    EXPECT_EQ(prize->m_time->Text(), "valid until:" + CTimeZoneMgr::GetDateTimeByStamp(kFuture).ToString());
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("time [Label \"valid until:" + CTimeZoneMgr::GetDateTimeByStamp(kFuture).ToString() + "\"]"),
              std::string::npos)
        << dump;
    // The expiry is already on show, yet the redraw must ask again, which makes the second
    // request.
    prize->Dirty(true);
    ASSERT_TRUE(Pump([&] { return Requests(599).size() == 2; })) << peer->Output();
    Finish();
}

} // namespace
} // namespace storetest
