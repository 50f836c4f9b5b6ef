// The recharge windows over the built-in templates: "PurchaseView" lists only the offers of
// platform 1 by rising price and asks before the order goes to the scripted game server;
// zov_RechargeNewView's bonus columns for an offer never bought, bought once and twice, and
// its redraw on the peer's 365 and its cells' orders without confirmation; both VIP progress views at the highest VIP level.
#include <gtest/gtest.h>

#include "features/commerce/vip/zov_RechargeNewView.h"
#include "features/commerce/vip/zov_RechargeView.h"
#include "handlers/VipTestFixture.h"
#include "ui/UIMainLayer.h"
#include "ui/UiHooks.h"
#include "ui/UiScript.h"

namespace vipwindowstest {

namespace {

using namespace viptest;
using P64 = ObjectProperties::PLAYER64_PROPERTIES;

class VipWindowsTest : public VipTest {
protected:
    // The windows hear the hero's attribute changes.
    void SetUp() override {
        VipTest::SetUp();
        UiHooks& ui = UiHooks::Get();
        ui.HeroExists = [] { return true; };
        ui.AddHeroAttrHandler = [](const void* owner, std::function<void(uint32_t)> handler) {
            Hero::Instance().AddAttrEventHandlerOfObj(owner, std::move(handler));
        };
        ui.RemoveHeroAttrHandler = [](const void* owner) { Hero::Instance().RemoveAllAttrEventHandlerOfObj(owner); };
    }
    void TearDown() override {
        VipTest::TearDown();
        UiHooks& ui = UiHooks::Get();
        ui.HeroExists = nullptr;
        ui.AddHeroAttrHandler = nullptr;
        ui.RemoveHeroAttrHandler = nullptr;
    }
    static bool Click(const std::string& path) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        const bool ok = script.RunText("click " + path + "\n");
        if (!ok) ADD_FAILURE() << script.Error();
        return ok;
    }
    void Open(const std::string& name) {
        CodeShare::PushMainForm(name, nullptr);
        for (int i = 0; i < 3; ++i) Step();
    }
    static void SetVipExp(uint64_t exp) {
        Hero::Instance().SetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_VIP_EXP), static_cast<int64_t>(exp));
    }
    // The received 478s the peer recorded.
    static size_t Orders(const nettest::ScriptedPeer& peer) {
        size_t n = 0;
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (nlohmann::json::parse(line).value("opcode", 0) == 478) ++n;
        return n;
    }
};

TEST_F(VipWindowsTest, PurchaseViewListsPlatformOneByPriceAndAsksBeforeTheOrder) {
    ScriptSession s(R"({"record": "frames.jsonl", "steps": [
      {"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 478, "rpc": true, "checks": {"ID": 13}},
      {"step": "reply_rpc", "fields": [["string", ""]]}
    ]})");
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    Open("PurchaseView");
    const std::string dump = Dump();
    const size_t small = dump.find("$1.99"), card = dump.find("$3"), big = dump.find("$6");
    ASSERT_NE(small, std::string::npos) << dump;
    EXPECT_LT(small, card) << dump;
    EXPECT_LT(card, big) << dump;
    EXPECT_EQ(dump.find("elsewhere"), std::string::npos) << "another platform's offer is not listed\n" << dump;

    ASSERT_TRUE(Click("PurchaseView/list/grid/1000/buy"));
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Buy this offer?"), std::string::npos);
    s.client.PumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(Orders(s.peer), 0u) << "nothing goes out before the confirmation";
    ASSERT_TRUE(Press("btn_confirm"));
    EXPECT_TRUE(s.client.PumpUntil([&] { return Orders(s.peer) == 1; })) << s.peer.Output();
}

TEST_F(VipWindowsTest, TheRechargeListsBonusesFollowThePayCountsOfThePeers365) {
    ScriptSession s(R"({"steps": [
      {"step": "expect", "opcode": 9},
      {"step": "send", "opcode": 365, "fields": [["i32", 1], ["u16", 1], ["u32", 11], ["u32", 1]]},
      {"step": "expect", "opcode": 478, "rpc": true, "checks": {"ID": 11}},
      {"step": "reply_rpc", "fields": [["string", ""]]},
      {"step": "send", "opcode": 365, "fields": [["i32", 1], ["u16", 1], ["u32", 11], ["u32", 2]]}
    ]})");
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    CodeShare::PushMainForm("zov_RechargeNewView", nullptr);
    Step();
    struct Bonus {
        bool give;
        std::string amount;
        bool mark;
    };
    auto bonusOf = [](uint32_t id) {
        auto* view = dynamic_cast<zov_RechargeNewView*>(Main().GetFormFromStack("zov_RechargeNewView"));
        for (const auto& item : view ? view->itemList : CodeShare::UIItemDataList{})
            if (auto r = std::dynamic_pointer_cast<RechargeItemData>(item); r && r->id == id)
                return Bonus{r->hasGive, std::to_string(r->extraValue), r->superValue};
        return Bonus{false, "none", false};
    };
    auto* view = dynamic_cast<zov_RechargeNewView*>(Main().GetFormFromStack("zov_RechargeNewView"));
    ASSERT_TRUE(view) << Dump();
    EXPECT_EQ(view->itemList.size(), 2u) << "buy type 1 and platform 1 only";
    const Bonus never = bonusOf(kOffer);
    EXPECT_TRUE(never.give && never.mark);
    EXPECT_EQ(never.amount, "60") << "the first-purchase row 1100 gives 120 over the base 60";
    const Bonus small = bonusOf(kSmallOffer);
    EXPECT_TRUE(small.give && !small.mark);
    EXPECT_EQ(small.amount, "5") << "25 credited over the base 20";
    EXPECT_NE(Dump().find("1 dollars"), std::string::npos) << "199 shows as 1\n" << Dump();

    ASSERT_TRUE(s.client.PumpUntil([&] {
        Step();
        return Vip().m_PayCounts[kOffer] == 1;
    })) << s.peer.Output();
    Step();
    const Bonus once = bonusOf(kOffer);
    EXPECT_TRUE(once.give && once.mark);
    EXPECT_EQ(once.amount, "30") << "bought once: row 1101";
    ASSERT_TRUE(Click("zov_RechargeNewView/list/grid/1000/recharge"));
    EXPECT_FALSE(BoxShown()) << "the order goes out without confirmation";
    ASSERT_TRUE(s.client.PumpUntil([&] {
        Step();
        return Vip().m_PayCounts[kOffer] == 2;
    })) << s.peer.Output();
    Step();
    const Bonus twice = bonusOf(kOffer);
    EXPECT_FALSE(twice.give || twice.mark) << "no row 1102 and no bonus over the base";
}

TEST_F(VipWindowsTest, AtTheHighestVipLevelBothProgressViewsShowTheTop) {
    SetVipLevel(static_cast<int32_t>(kMaxVip));
    SetVipExp(6000);
    Open("zov_RechargeNewView");
    std::string dump = Dump();
    EXPECT_NE(dump.find("Top VIP"), std::string::npos) << dump;
    EXPECT_NE(dump.find("VIP 15"), std::string::npos) << dump;

    Open("zov_RechargeView");
    dump = Dump();
    EXPECT_NE(dump.find("Recharge 0"), std::string::npos) << dump;

    // Below the top: the missing experience of the next level, on the next frame.
    SetVipLevel(1);
    SetVipExp(120);
    Hero::Instance().BoardCastAttrDataChanged(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL));
    Step();
    dump = Dump();
    EXPECT_NE(dump.find("Recharge 180"), std::string::npos) << dump;
    EXPECT_EQ(Vip().m_vipLevel, 1) << "the view copies the level into the VIP manager";
}

} // namespace

} // namespace vipwindowstest
