// The VIP state and the recharge order flow. The state: the gift-box and trial rules, Clear
// keeping the maps, and the unclaimed-card rule that the main view's gift-bag red dot asks.
// The order flow against the scripted game server on 127.0.0.1: a tapped offer asks 478 with
// its row id, the peer's order reaches the platform SDK as one four-argument "Purchase", an
// empty order makes no call, the SDK's answer is prompted unless it is "1", nothing is credited
// before the peer's 365, and the order text is never logged; an order that times out ends
// with the RPC layer's log line only.
#include <memory>

#include <gtest/gtest.h>

#include "app/AppGame.h"
#include "app/AppState.h"
#include "app/AppTime.h"
#include "app/AppWorldHooks.h"
#include "data/ObjectProperties.h"
#include "features/commerce/CommerceModule.h"
#include "features/commerce/vip/OrderFlow.h"
#include "features/commerce/vip/VipManager.h"
#include "frontend/PlafPlugin.h"
#include "handlers/VipTestFixture.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/GameObject.h"
#include "platform/HookSlot.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SdkHost.h"
#include "platform/Settings.h"
#include "world/Hero.h"
#include "world/UnitIconHooks.h"

namespace viporderpeertest {

namespace {

using namespace viptest;
using VipOrderTest = VipTest;

TEST_F(VipOrderTest, GiftBoxesTrialAndClear) {
    VipManager& vip = Vip();
    SetVipLevel(3);
    vip.m_HasGetGifts = {2};
    struct Case {
        uint32_t level;
        bool canGet, bought;
    };
    for (const Case& c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{3, true, false},
                          Case{4, false, false}}) {
        EXPECT_EQ(vip.HasGetVipGiftBox(c.level), c.canGet) << c.level;
        EXPECT_EQ(vip.HasBuyVipGiftBox(c.level), c.bought) << c.level;
    }
    EXPECT_EQ(VipManager::MAX_VIP_LEVEL(), 15u);

    const auto now = static_cast<uint32_t>(AppTime::RealServerTime());
    vip.m_vipExperienceExpired = now;
    EXPECT_TRUE(vip.IsExperienced());
    EXPECT_TRUE(vip.IsInExperience()) << "the expiry second itself";
    vip.m_vipExperienceExpired = now - 1;
    EXPECT_FALSE(vip.IsInExperience());

    vip.m_vipLevel = 3;
    vip.m_PayCounts = {{kOffer, 2}};
    vip.m_MonthCards = {{kMonth1, 100}};
    EXPECT_EQ(AskHook<int32_t>(UnitIconHooks::Get().VipManagerLevel, -1, vip), 3);
    Hero::Instance().Clear(false);
    ASSERT_TRUE(Hero::Instance().m_VipManager);
    EXPECT_EQ(Vip().m_vipLevel, 0) << "even with a VIP level property of 3";
    EXPECT_EQ(Vip().m_vipExperienceExpired, 0u);
    EXPECT_EQ(Vip().m_PayCounts.size(), 1u) << "the maps wait for the next status message";
    EXPECT_EQ(Vip().m_MonthCards.size(), 1u);
    EXPECT_FALSE(vip.IsExperienced());
}

TEST_F(VipOrderTest, TheGiftBagDotFollowsTheUnclaimedCards) {
    VipManager& vip = Vip();
    struct Case {
        const char* name;
        std::map<uint32_t, int64_t> month;
        std::map<uint32_t, uint32_t> bought;
        std::vector<uint32_t> claimed;
        bool dot;
    };
    const std::vector<Case> cases = {
        {"no cards", {}, {}, {}, false},
        {"monthly card 2", {{kMonth2, 9}}, {}, {}, true},
        {"monthly card 2 claimed", {{kMonth2, 9}}, {}, {kMonth2}, false},
        {"the lifelong card", {}, {{kLifelong, kLifelong}}, {}, true},
        {"the lifelong card among the month cards", {{kLifelong, 9}}, {}, {}, false},
        {"only the privilege card", {}, {{kPrivilege, kPrivilege}}, {}, false},
    };
    for (const Case& c : cases) {
        vip.m_MonthCards = c.month;
        vip.m_BuyCards = c.bought;
        vip.alreadyBuyVipPrivilegeList.clear();
        for (uint32_t id : c.claimed) vip.alreadyBuyVipPrivilegeList[id] = nullptr;
        EXPECT_EQ(GiftBagDot(), c.dot) << c.name;
        EXPECT_EQ(vip.HasUnclaimedCardBenefit(), c.dot) << c.name;
    }
}

TEST_F(VipOrderTest, AnOrderGoesOnlyToTheSdkAndTheCreditOnlyComesWith365) {
    plaf::Settings::Set("SdkPurchaseReply", "card declined");
    nettest::ScriptedPeer peer(R"({"steps": [
      {"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 478, "rpc": true, "checks": {"ID": 11}},
      {"step": "reply_rpc", "fields": [["string", "ORD-7f3a-secret"]]},
      {"step": "expect", "opcode": 478, "rpc": true, "checks": {"ID": 11}},
      {"step": "reply_rpc", "fields": [["string", ""]]},
      {"step": "expect", "opcode": 478, "rpc": true, "checks": {"ID": 11}},
      {"step": "reply_rpc", "fields": [["string", "ORD-7f3a-secret"]]},
      {"step": "send", "opcode": 365, "fields": [["i32", 1], ["u16", 1], ["u32", 11], ["u32", 1]]}
    ]})");
    plaf::LogCapture log(true);
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    GameSession& session = *client.session;
    // Frames with the fake clock still: an order's time-out must not run out in frames while a
    // slow peer's reply is on its way.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        return client.PumpUntil([&] {
            Step(0);
            return done();
        });
    };
    using Arg = plaf::SdkHost::Arg;

    session.SendNewOrderAndPurchase(99);  // no such row: nothing goes out (the peer expects 11)
    session.SendNewOrderAndPurchase(kOffer);
    ASSERT_TRUE(pumpUntil([&] { return !Purchases().empty(); })) << peer.Output();
    EXPECT_EQ(Purchases(), (std::vector<plaf::SdkHost::Call>{
                               {"Purchase", {Arg(std::string("pay.gold60")), Arg(std::string(kOrder)), Arg(77), Arg(3)}}}));
    ASSERT_TRUE(pumpUntil([&] { return !prompts.empty(); })) << "the SDK answers in a later frame";
    EXPECT_EQ(prompts, std::vector<std::string>{"card declined"});
    EXPECT_TRUE(Vip().m_PayCounts.empty()) << "the client credits nothing itself";

    // An empty order makes no call; a later order answered "1" shows nothing; the peer's 365
    // brings the credit and its 799.
    plaf::Settings::Set("SdkPurchaseReply", "1");
    prompts.clear();
    session.SendNewOrderAndPurchase(kOffer);
    session.SendNewOrderAndPurchase(kOffer);
    ASSERT_TRUE(pumpUntil([&] { return Vip().m_PayCounts.count(kOffer) > 0; })) << peer.Output();
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(Purchases().size(), 2u) << "none for the empty order";
    EXPECT_TRUE(prompts.empty());
    EXPECT_EQ(Vip().m_PayCounts, (std::map<uint32_t, uint32_t>{{kOffer, 1}}));
    EXPECT_FALSE(log.Contains(kOrder)) << "the order text is never logged";
    session.ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
    EXPECT_TRUE(peer.Finish()) << peer.Output();
}

TEST_F(VipOrderTest, AnOrderThatTimesOutEndsWithTheRpcLayersLineOnly) {
    nettest::ScriptedPeer peer(R"({"steps": [
      {"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 478, "rpc": true, "checks": {"ID": 11}},
      {"step": "sleep", "seconds": 8}
    ]})");
    plaf::LogCapture log(true);
    nettest::Client client;
    GameSessionHandler handler;
    handler.InitPacketHandlerTable();
    client.session->ConnectServer("127.0.0.1", peer.Port());
    ASSERT_TRUE(client.PumpUntil([&] { return client.connects > 0; })) << peer.Output();
    client.session->SendNewOrderAndPurchase(kOffer);
    client.PumpUntil([] { return false; }, 0.3);
    plaf::Clock::Advance(6);  // past the 5 s of the request
    ASSERT_TRUE(client.PumpUntil([&] {
        Step(0);
        return log.Contains("RPC Invoke opcode[478] failed");
    })) << peer.Output();
    for (int i = 0; i < 3; ++i) Step(0);
    EXPECT_TRUE(Purchases().empty()) << "no payment without an order";
    EXPECT_TRUE(prompts.empty()) << "the player sees nothing";
    client.session->ShutdownSession(KConnection::CloseConnectionBy::Shutdown);
}

} // namespace

} // namespace viporderpeertest
