// The recharge windows over the built-in templates: "PurchaseView" lists only the offers of
// platform 1 by rising price and asks before the order goes to the scripted game server;
// zov_RechargeNewView's bonus columns for an offer never bought, bought once and twice, and
// its redraw on the peer's 365 and its cells' orders without confirmation; both VIP progress
// views at the highest VIP level. The VIP window: the first menu entry at VIP 0, the gold
// test before 363, one purchase per selection, the show-VIP switch (607) and the red dots.
// The VIP service goods of the fixed store's configured types, bought with 292 and followed by
// every type's sell list (290); wupa_VipView's levels 1 to 15. The pay shop: its goods cells,
// the wait of at most 10 s and the amount form's rules, and the charge message that opens it.
#include <gtest/gtest.h>

#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "data/GameConfig.h"
#include "data/ObjectDef.h"
#include "data/rows/TextRows.h"
#include "features/commerce/vip/PayShopView.h"
#include "features/commerce/vip/VipChildViews.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "platform/JsonParse.h"
#include "world/HeroHooks.h"
#include "features/commerce/vip/yurk_VipTableForm.h"
#include "platform/Clock.h"
#include "platform/ui/Controls.h"
#include "ui/widgets/UIRepeatButton.h"
#include "features/commerce/vip/zov_RechargeNewView.h"
#include "features/commerce/vip/zov_RechargeView.h"
#include "handlers/VipTestFixture.h"
#include "ui/UIMainLayer.h"
#include "ui/UiModule.h"
#include "ui/UiHooks.h"
#include "ui/text/TextClasses.h"
#include "ui/ports/WelfareVipPort.h"
#include "ui/UiScript.h"

namespace vipwindowstest {

namespace {

using namespace viptest;
using P64 = ObjectProperties::PLAYER64_PROPERTIES;
// The second item and the second goods are these ids plus 1 (5002 and 40002). The peer script of
// the service goods test spells 40001 out, so a change here must be repeated there.
constexpr uint32_t kServiceItem = 5001, kServiceGoods = 40001;

// Adds to the VIP scene what the windows need: hero hooks, gift-box prices, service goods and
// their texts. The helpers drive the windows by name and count what the scripted peer recorded.
class VipWindowsTest : public VipTest {
protected:
    // The windows hear the hero's attribute changes.
    void SetUp() override {
        VipTest::SetUp();
        // The order counts as well as the contents: the service goods script expects the 290 for
        // type 3 before the one for type 4, both on opening and after a purchase.
        GameConfig::Instance().StoreShopType = {3, 4};  // the fixed store's types (the sell lists)
        UiHooks& ui = UiHooks::Get();
        ui.HeroExists = [] { return true; };
        // The owner pointer is the key of a registration, so one removal call drops every handler
        // that the same window added.
        ui.AddHeroAttrHandler = [](const void* owner, std::function<void(uint32_t)> handler) {
            Hero::Instance().AddAttrEventHandlerOfObj(owner, std::move(handler));
        };
        ui.RemoveHeroAttrHandler = [](const void* owner) { Hero::Instance().RemoveAllAttrEventHandlerOfObj(owner); };
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        VipTest::AddTables(layouts, tables, texts);
        // Three different prices per level let a test tell from the text which one was used: level
        // 1 costs 100, 80 or 50. The three rows also give the level menu its three entries.
        nlohmann::json boxes = nlohmann::json::array();
        for (uint32_t level = 1; level <= 3; ++level)
            boxes.push_back({{"ID", level},
                             {"viplv", level},
                             {"original_price", 100 * level},
                             {"discounted_price", 80 * level},
                             {"concession_price", 50 * level}});
        tables.push_back({"vipbenefit", boxes});
        // the VIP service goods: item 5001 is sold by store type 3, 5002 only by type 9, which
        // is not one of the configured store types
        layouts.push_back("items.layout");
        layouts.push_back("auction_shop.layout");
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kServiceItem}}, {{"itemTypeID", kServiceItem + 1}}}});
        tables.push_back({"shop_prototype",
                          {{{"Id", kServiceGoods}, {"shopType", 3}, {"shopSubType", 1}, {"itemTypeID", kServiceItem}, {"itemCount", 2}},
                           {{"Id", kServiceGoods + 1}, {"shopType", 9}, {"shopSubType", 1}, {"itemTypeID", kServiceItem + 1}, {"itemCount", 1}}}});
        // The base fixture has already pushed the GlobalValue table, so the row is appended to
        // that one. It names both service items, 5002 first, which leaves the store type as the
        // reason why just 5001 is listed.
        for (auto& table : tables)
            if (table.cls == "GlobalValue") table.rows.push_back({{"Id", 10219}, {"u32Vals", {kServiceItem + 1, kServiceItem}}});
        texts.push_back(Text(PayShopItem::kTextPrice, "Price {0}"));
        texts.push_back(Text(PayShopItem::kTextNoPrice, "Any amount"));
        texts.push_back(Text(PayShopView::kTextTooFew, "At least 6"));
        texts.push_back(Text(wupa_VipView::kArrowText, "to vip{0}"));
        texts.push_back(Text(40000075, "Not enough gold. Recharge?"));  // the charge message, a base text
    }
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = VipTest::Texts();
        // insert keeps an existing entry when an id is already present, so a text of the base
        // fixture cannot be replaced from here.
        texts.insert({{2062, "Buy the V{0} box for {1}?"}, {822, "Not enough gold"}, {846, "Bought"}, {835, "Buy"}});
        return texts;
    }
    static void SetGold(int64_t amount) {
        // The property index is derived in two steps, from cheque type to currency and from
        // currency to the hero's 64-bit field. The gift-box test sets 1000 here to get past the
        // gold check.
        Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(11))), amount);
    }
    void TearDown() override {
        // The base goes first because it destroys the root object and runs a frame. The hooks
        // below must still be filled then, so that whatever closes in that frame can remove its
        // hero handlers. The configuration and the hooks are shared instances and would otherwise
        // leak into the next test.
        VipTest::TearDown();
        GameConfig::Instance().StoreShopType.clear();
        UiHooks& ui = UiHooks::Get();
        ui.HeroExists = nullptr;
        ui.AddHeroAttrHandler = nullptr;
        ui.RemoveHeroAttrHandler = nullptr;
    }
    static bool Click(const std::string& path) {
        // Runs a one-line UI script on the stepped clock. A failure is reported here with the
        // script's own error and also returned, so callers wrap the call in ASSERT_TRUE to stop at
        // the first click that misses.
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        const bool ok = script.RunText("click " + path + "\n");
        if (!ok) ADD_FAILURE() << script.Error();
        return ok;
    }
    void Open(const std::string& name) {
        CodeShare::PushMainForm(name, nullptr);
        // Gives the form three frames to build its cells before the caller dumps or clicks it.
        for (int i = 0; i < 3; ++i) Step();
    }
    static void SetVipExp(uint64_t exp) {
        Hero::Instance().SetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_VIP_EXP), static_cast<int64_t>(exp));
    }
    // The received 478s the peer recorded.
    static size_t Orders(const nettest::ScriptedPeer& peer, int opcode = 478) {
        size_t n = 0;
        // Needs a peer script with "record": "frames.jsonl"; the file holds one JSON object per
        // line. A line without an opcode reads as 0 and is not counted.
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (plaf::ParseJson(line).value("opcode", 0) == opcode) ++n;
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
    // Positions in the dump stand for the order on screen. The table has the rows as 600, 199,
    // 300, so rising positions for $1.99, $3 and $6 show that the view sorted them.
    const size_t small = dump.find("$1.99"), card = dump.find("$3"), big = dump.find("$6");
    ASSERT_NE(small, std::string::npos) << dump;
    EXPECT_LT(small, card) << dump;
    EXPECT_LT(card, big) << dump;
    // Row 12 belongs to platform 2. At 100 it would be the cheapest offer, so without the platform
    // filter it would also take the first cell.
    EXPECT_EQ(dump.find("elsewhere"), std::string::npos) << "another platform's offer is not listed\n" << dump;

    // Cells are named from 1000 upwards, so this is the cheapest offer, id 13, which is the id the
    // peer checks in the 478.
    ASSERT_TRUE(Click("PurchaseView/list/grid/1000/buy"));
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Buy this offer?"), std::string::npos);
    // The condition never holds, so this simply pumps the connection for 0.3 s and gives an order
    // sent too early the time to reach the peer's record.
    s.client.PumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(Orders(s.peer), 0u) << "nothing goes out before the confirmation";
    ASSERT_TRUE(Press("btn_confirm"));
    EXPECT_TRUE(s.client.PumpUntil([&] { return Orders(s.peer) == 1; })) << s.peer.Output();
}

TEST_F(VipWindowsTest, TheRechargeListsBonusesFollowThePayCountsOfThePeers365) {
    // Each 365 ends with the offer id and its pay count. The second one is sent only after the
    // peer has received and answered the 478, so seeing count 2 also proves that the order went
    // out.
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
    // Finds the form and the item anew on each call, so a redraw that replaces the records does
    // not leave a stale pointer. A missing item gives the amount "none", which matches no expected
    // number.
    auto bonusOf = [](uint32_t id) {
        auto* view = dynamic_cast<zov_RechargeNewView*>(Main().GetFormFromStack("zov_RechargeNewView"));
        for (const auto& item : view ? view->itemList : CodeShare::UIItemDataList{})
            if (auto r = std::dynamic_pointer_cast<RechargeItemData>(item); r && r->id == id)
                return Bonus{r->hasGive, std::to_string(r->extraValue), r->superValue};
        return Bonus{false, "none", false};
    };
    auto* view = dynamic_cast<zov_RechargeNewView*>(Main().GetFormFromStack("zov_RechargeNewView"));
    ASSERT_TRUE(view) << Dump();
    // Offers 11 and 13 remain: 12 is of platform 2, 14 has buy type 2, and the first-purchase rows
    // 1100 and 1101 have platform 0.
    EXPECT_EQ(view->itemList.size(), 2u) << "buy type 1 and platform 1 only";
    // Read before the client is pumped again, while the pay counts still lack the offer. Zero
    // purchases select row 11 * 100 + 0.
    const Bonus never = bonusOf(kOffer);
    EXPECT_TRUE(never.give && never.mark);
    EXPECT_EQ(never.amount, "60") << "the first-purchase row 1100 gives 120 over the base 60";
    // Offer 13 has no first-purchase row. Its bonus is the credited 25 less the 20 named in its
    // showInClient text, and it carries no mark, unlike a first-purchase bonus.
    const Bonus small = bonusOf(kSmallOffer);
    EXPECT_TRUE(small.give && !small.mark);
    EXPECT_EQ(small.amount, "5") << "25 credited over the base 20";
    // The price is in hundredths and the division drops the rest: 199 / 100 gives 1.
    EXPECT_NE(Dump().find("1 dollars"), std::string::npos) << "199 shows as 1\n" << Dump();

    ASSERT_TRUE(s.client.PumpUntil([&] {
        Step();
        // The index operator adds the offer with count 0 while no 365 has arrived, so the wait
        // starts from 0 rather than from a missing entry.
        return Vip().m_PayCounts[kOffer] == 1;
    })) << s.peer.Output();
    // The count may have changed after the last frame was drawn; one more frame lets the view
    // redraw with it.
    Step();
    // One purchase selects row 1101, whose 90 less the base 60 leaves 30.
    const Bonus once = bonusOf(kOffer);
    EXPECT_TRUE(once.give && once.mark);
    EXPECT_EQ(once.amount, "30") << "bought once: row 1101";
    // Cell 1000 holds offer 11, the id that the peer's 478 step checks.
    ASSERT_TRUE(Click("zov_RechargeNewView/list/grid/1000/recharge"));
    EXPECT_FALSE(BoxShown()) << "the order goes out without confirmation";
    ASSERT_TRUE(s.client.PumpUntil([&] {
        Step();
        return Vip().m_PayCounts[kOffer] == 2;
    })) << s.peer.Output();
    Step();
    // Two purchases would select row 1102, which does not exist. The offer's own 60 equals the 60
    // in its client text, so no bonus remains.
    const Bonus twice = bonusOf(kOffer);
    EXPECT_FALSE(twice.give || twice.mark) << "no row 1102 and no bonus over the base";
}

TEST_F(VipWindowsTest, AtTheHighestVipLevelBothProgressViewsShowTheTop) {
    SetVipLevel(static_cast<int32_t>(kMaxVip));
    // 6000 lies past the 5000 of the level 15 row, so a plain subtraction would give a negative
    // remainder; the second view must show 0.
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
    // Notifies the handlers registered through AddHeroAttrHandler in SetUp. The open view then
    // takes up level 1 with 120 experience, and the level 2 row gives 300 - 120 = 180.
    Hero::Instance().BoardCastAttrDataChanged(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL));
    Step();
    dump = Dump();
    EXPECT_NE(dump.find("Recharge 180"), std::string::npos) << dump;
    EXPECT_EQ(Vip().m_vipLevel, 1) << "the view copies the level into the VIP manager";
}

} // namespace

} // namespace vipwindowstest

namespace vipwindowstest {
namespace {

TEST_F(VipWindowsTest, TheVipWindowBuysAGiftBoxOnceAndSwitchesTheVipMark) {
    // The window asks for sell lists (290) when it opens. This peer leaves them unanswered, so
    // both steps that wait for another request have to ignore them. A request other than those
    // named here does not fit the script.
    ScriptSession s(R"({"record": "frames.jsonl", "steps": [
      {"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 363, "rpc": true, "checks": {"vipLevel": 1}, "ignore": [290]},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 607, "rpc": true, "checks": {"show": 1}, "ignore": [290]},
      {"step": "reply_rpc", "fields": []}
    ]})");
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    // Frames with the fake clock still: a request's time-out must not run out in frames while
    // a slow peer's reply is on its way.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        return s.client.PumpUntil([&] {
            Step(0);
            return done();
        });
    };
    // The selection is static and outlives the form, so a value left by another test would hide
    // whether the form itself picks the first entry.
    yurk_VipTableForm::curSelectVipLv = 0;
    CodeShare::RegisterTextClasses();  // the level menu's cells
    Open("Zov_VipTableForm");
    auto* form = dynamic_cast<yurk_VipTableForm*>(Main().GetFormFromStack("Zov_VipTableForm"));
    ASSERT_TRUE(form) << Dump();
    EXPECT_EQ(yurk_VipTableForm::curSelectVipLv, 1u) << "VIP 0 selects the first menu entry\n" << Dump();
    EXPECT_NE(Dump().find("V1"), std::string::npos);

    // Short of gold: the prompt, nothing sent.
    ASSERT_TRUE(Click("Zov_VipTableForm/pack/buy"));
    // 80 is the discounted price of level 1; the original would read 100 and the concession price
    // 50.
    EXPECT_NE(Dump().find("Buy the V1 box for 80?"), std::string::npos) << "above the player's level: the discounted price\n"
                                                                        << Dump();
    ASSERT_TRUE(Press("btn_confirm"));
    EXPECT_EQ(prompts, std::vector<std::string>{"Not enough gold"});
    // Pumps for 0.3 s so that a 363 sent despite the missing gold would show up in the peer's
    // record.
    s.client.PumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(Orders(s.peer, 363), 0u);

    // With gold: 363; its result 0 marks the box bought.
    SetGold(1000);
    ASSERT_TRUE(Click("Zov_VipTableForm/pack/buy"));
    ASSERT_TRUE(Press("btn_confirm"));
    // The claimed list is filled by the reply and not by the click, so waiting on it covers the
    // whole round trip of the 363.
    ASSERT_TRUE(pumpUntil([] { return !Vip().m_HasGetGifts.empty(); })) << s.peer.Output();
    EXPECT_EQ(Vip().m_HasGetGifts, std::vector<uint32_t>{1});
    // The successful purchase drops the selection to 0. The direct OnBuyVip below relies on this:
    // with no level selected it has nothing to buy, and the count of 363s stays at 1.
    EXPECT_EQ(yurk_VipTableForm::curSelectVipLv, 0u);
    EXPECT_NE(Dump().find("Bought"), std::string::npos) << Dump();
    form->OnBuyVip();  // a second confirm without a new selection
    EXPECT_EQ(Orders(s.peer, 363), 1u);

    // The show-VIP switch sends the negated switch; the reply flips it.
    ASSERT_TRUE(Click("Zov_VipTableForm/showVip"));
    // Read straight after the click, with no pumping in between, so the reply cannot have been
    // handled yet. The switch is off, hence the 1 in the request's "show" field.
    EXPECT_FALSE(form->toggle.Get()->Value()) << "the switch waits for the reply";
    ASSERT_TRUE(pumpUntil([&] { return form->toggle.Get()->Value(); })) << s.peer.Output();
    EXPECT_EQ(Orders(s.peer, 607), 1u);

    // The privilege button shows the panel with its list built (empty: its background is the
    // margin alone) and the level menu rebuilt.
    form->bG.Get()->height = 400;
    // Holding the old record keeps it alive, so a rebuilt record cannot land at the same address
    // and make the comparison below meaningless.
    const CodeShare::UIItemDataPtr firstLevel = form->vipMenuGrid->DataProvider()->front();
    ASSERT_TRUE(Click("Zov_VipTableForm/openBenefit"));
    EXPECT_TRUE(form->benefitView->ActiveSelf());
    EXPECT_TRUE(form->benefitDataGrid->DataProvider() && form->benefitDataGrid->DataProvider()->empty());
    EXPECT_EQ(form->bG.Get()->height, 70);
    ASSERT_FALSE(form->vipMenuGrid->DataProvider()->empty());
    EXPECT_NE(form->vipMenuGrid->DataProvider()->front(), firstLevel) << "new level records";
    // One entry for each of the three vipbenefit rows, although the highest VIP level is 15.
    EXPECT_EQ(form->vipMenuGrid->DataProvider()->size(), 3u);
}

TEST_F(VipWindowsTest, TheVipRedDotsLeaveOutTheHighestLevelsGiftBox) {
    SetVipLevel(static_cast<int32_t>(kMaxVip));
    // Marks levels 1 to 14 as claimed. Level 15 is reached but unclaimed, so it alone could light
    // a dot.
    for (uint32_t level = 1; level < kMaxVip; ++level) Vip().m_HasGetGifts.push_back(level);
    EXPECT_FALSE(yurk_VipTableForm::CheckHasGetVipGiftBox());
    EXPECT_FALSE(yurk_VipTableForm::IsShowVipRDInMainView());
    // The menu cell's rule looks at one level at a time and has no exception for the highest, so
    // level 15 still gets its dot here while the two checks above stay dark.
    EXPECT_TRUE(AskHook<bool>(WelfareVipPort::Get().IsShowREDDOTBuyVip, false, kMaxVip)) << "the menu cell still shows it";
    // Takes level 14 off the claimed list. A reached, unclaimed box below the highest level is
    // enough to light the window's dot.
    Vip().m_HasGetGifts.pop_back();
    EXPECT_TRUE(yurk_VipTableForm::CheckHasGetVipGiftBox());
    EXPECT_FALSE(AskHook<bool>(WelfareVipPort::Get().IsShowREDDOTBuyVip, false, 0u)) << "level 0 never";
}

} // namespace
} // namespace vipwindowstest

namespace vipwindowstest {
namespace {

TEST_F(VipWindowsTest, ThePayShopWaitsAtMostTenSecondsAndKeepsItsAmountAtSixOrMore) {
    Open("PayShopView");
    auto* view = dynamic_cast<PayShopView*>(Main().GetFormFromStack("PayShopView"));
    ASSERT_TRUE(view) << Dump();
    // buyPrice decides how a goods behaves: 30 is bought straight from its cell, while the second
    // goods keeps the default price and opens the amount form.
    auto priced = std::make_shared<PayShopDef>();
    priced->id = 2;
    priced->itemName = "Gold pack";
    priced->buyPrice = 30;
    auto chosen = std::make_shared<PayShopDef>();
    chosen->id = 1;
    chosen->itemName = "Open pack";
    // The list is set directly, so the cells keep this order: 1000 is the priced goods and 1001
    // the open one. The clicks below depend on it, even though CompareByPrice would put price 0
    // first.
    view->m_lstGoods = {priced, chosen};
    // Marks the view for a redraw; the new goods appear with the frame that follows.
    view->Dirty(true);
    Step();
    std::string dump = Dump();
    EXPECT_NE(dump.find("Gold pack"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Price 30"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Any amount"), std::string::npos) << "price 0\n" << dump;
    EXPECT_EQ(dump.find("Open pack"), std::string::npos) << "its name is emptied\n" << dump;
    EXPECT_EQ(PayShopView::CompareByPrice(*chosen, *priced), -1);

    // A priced goods: the wait shows (347) and goes by itself after just over 10 s.
    ASSERT_TRUE(Click("PayShopView/list/grid/1000/buy"));
    Step();
    plaf::GameObject* wait = view->GBWait.Get();
    ASSERT_TRUE(wait && wait->ActiveSelf());
    // The two advances bracket the limit: 9.9 s leaves the wait showing and another 0.2 s brings
    // it to 10.1 s. Step(0) runs a frame without adding time of its own, which keeps the sums
    // exact.
    plaf::Clock::Advance(9.9);
    Step(0);
    EXPECT_TRUE(wait->ActiveSelf());
    plaf::Clock::Advance(0.2);
    Step(0);
    EXPECT_FALSE(wait->ActiveSelf());

    // The amount form: held at 6 or more by the buttons; 5 typed is refused with a prompt.
    ASSERT_TRUE(Click("PayShopView/list/grid/1001/buy"));
    // The form remembers which goods it was opened for, here id 1 from cell 1001.
    EXPECT_EQ(view->goodId, 1u);
    plaf::InputField* amount = view->BuyNUM.Get();
    ASSERT_TRUE(view->BuyForm.Get()->ActiveSelf());
    EXPECT_EQ(amount->Value(), "6");
    // The amount starts at the minimum of 6, so the minus button has to leave it unchanged.
    view->OnClickReduce();
    EXPECT_EQ(amount->Value(), "6");
    auto* plus = view->m_btn_plus.Get()->GetComponent<CodeShare::UIRepeatButton>();
    // The button counts while it is held. One frame between press and release gives a single
    // increment, from 6 to 7.
    plus->OnPress(true);
    Step();
    plus->OnPress(false);
    EXPECT_EQ(amount->Value(), "7") << "the plus button's repeat press";
    // Writing the field directly goes around the limit kept by the minus button, as typing does.
    // The confirm step therefore needs its own check, and it closes the form even when it refuses
    // the amount.
    amount->SetValue("5");
    ASSERT_TRUE(Click("PayShopView/buyForm/confirm"));
    EXPECT_EQ(prompts, std::vector<std::string>{"At least 6"});
    EXPECT_FALSE(view->BuyForm.Get()->ActiveSelf());
    // Runs a frame first, so that a wait started by the refused amount would have had its chance
    // to appear.
    Step();
    EXPECT_FALSE(wait->ActiveSelf()) << "no wait for a refused amount";
}

} // namespace
} // namespace vipwindowstest

namespace vipwindowstest {
namespace {

TEST_F(VipWindowsTest, TheVipServiceGoodsAreTheFixedStoresAndBuyOneAtATime) {
    plaf::HookFills fills;  // the hero's store, as the trade module makes it
    // The window reads its goods through the hero's store, so the hook has to be filled before the
    // window opens.
    fills.Fill(HeroHooks::Get().MakeStoreMgr, [](Hero&) { return std::make_shared<zov_StoreMgr>(); });
    // The order of the steps is the rule under test: both sell lists on opening, one 292 for a
    // single unit, then both lists again. The list replies hold nothing but zeros, so the goods on
    // show come from the shop_prototype rows.
    ScriptSession s(R"({"record": "frames.jsonl", "steps": [
      {"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 290, "rpc": true, "checks": {"store_type": 3}},
      {"step": "reply_rpc", "fields": [["u16", 0], ["u16", 0], ["u16", 0], ["u16", 0]]},
      {"step": "expect", "opcode": 290, "rpc": true, "checks": {"store_type": 4}},
      {"step": "reply_rpc", "fields": [["u16", 0], ["u16", 0], ["u16", 0], ["u16", 0]]},
      {"step": "expect", "opcode": 292, "rpc": true, "checks": {"goods_id": 40001, "count": 1}},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 290, "rpc": true, "checks": {"store_type": 3}},
      {"step": "reply_rpc", "fields": [["u16", 0], ["u16", 0], ["u16", 0], ["u16", 0]]},
      {"step": "expect", "opcode": 290, "rpc": true, "checks": {"store_type": 4}},
      {"step": "reply_rpc", "fields": [["u16", 0], ["u16", 0], ["u16", 0], ["u16", 0]]}
    ]})");
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    CodeShare::RegisterTextClasses();
    Open("Zov_VipTableForm");  // asks the sell lists; their replies fill the store's prototypes
    ASSERT_TRUE(Click("Zov_VipTableForm/openGoods"));
    // Gives false until the first goods cell exists, which makes it usable as a wait condition
    // while the lists are still under way.
    auto listed = [] { return CodeShare::UiScript::Resolve("Zov_VipTableForm/goods/grid/1000") != nullptr; };
    // The fake clock still (Step(0)): the sell lists' time-out must not run out in frames.
    ASSERT_TRUE(s.client.PumpUntil([&] { Step(0); return listed(); })) << s.peer.Output() << Dump();
    // 5002 is named in the service item list, but its goods has shopType 9 while the configured
    // types are 3 and 4.
    EXPECT_EQ(CodeShare::UiScript::Resolve("Zov_VipTableForm/goods/grid/1001"), nullptr)
        << "5002 is sold only by an unconfigured store type\n" << Dump();
    auto* form = dynamic_cast<yurk_VipTableForm*>(Main().GetFormFromStack("Zov_VipTableForm"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->buyBg.Get()->height, 90 + 100) << "the one goods cell's height and the margin";
    // A click on the cell itself buys; there is no confirmation box to press here, unlike for the
    // gift box.
    ASSERT_TRUE(Click("Zov_VipTableForm/goods/grid/1000"));
    // Four lists are two from opening and two after the purchase. The pumping after this leaves
    // 0.3 s for a surplus request to be recorded before the sequence is compared.
    EXPECT_TRUE(s.client.PumpUntil([&] { return Orders(s.peer, 290) == 4; })) << s.peer.Output();
    s.client.PumpUntil([] { return false; }, 0.3);
    // Keeps the opcodes in the order the peer received them, because counts alone would not show
    // that the lists are asked again after the purchase.
    std::vector<int> sent;
    for (const std::string& line : s.peer.ReadLines("frames.jsonl")) {
        const int opcode = plaf::ParseJson(line).value("opcode", 0);
        if (opcode == 290 || opcode == 292) sent.push_back(opcode);
    }
    EXPECT_EQ(sent, (std::vector<int>{290, 290, 292, 290, 290})) << "one purchase, then every store type's sell list";
    EXPECT_NE(CodeShare::UiScript::Resolve("Zov_VipTableForm/goods/grid/1000"), nullptr)
        << "the goods stay after the new sell lists\n" << Dump();
    fills.ClearAll();
}

} // namespace
} // namespace vipwindowstest

namespace vipwindowstest {
namespace {

TEST_F(VipWindowsTest, TheVipPanelPagesFromLevelOneToFifteen) {
    // The panel is built by hand with just the labels the test reads. This local root hides the
    // fixture's member of the same name, which is the one TearDown destroys, so the test has to
    // destroy this one itself.
    plaf::GameObject* root = plaf::GameObject::Create("VipPanel");
    auto label = [root](const std::string& name, plaf::GameObject* parent = nullptr) {
        return plaf::Ref<plaf::Label>(plaf::GameObject::Create(name, parent ? parent : root)->AddComponent<plaf::Label>());
    };
    auto* view = root->AddComponent<wupa_VipView>();
    view->m_lbl_viplevel = label("cached");
    view->m_lblVip = label("selected");
    // Each arrow is a parent object with a text label below it. The view hides the parent, so the
    // later checks ask for the label's Parent() and not for the label itself.
    view->m_left = label("text", plaf::GameObject::Create("leftArrow", root));
    view->m_right = label("text", plaf::GameObject::Create("rightArrow", root));
    Vip().m_vipLevel = 0;
    view->OnOpen();
    EXPECT_EQ(view->m_lblVip.Get()->Text(), "vip1") << "level 0 shows level 1";
    // The two labels differ on purpose: this one shows the player's own level, 0, while the other
    // shows the page being viewed, which starts at 1.
    EXPECT_EQ(view->m_lbl_viplevel.Get()->Text(), "vip0");
    EXPECT_FALSE(view->m_left.Get()->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_EQ(view->m_right.Get()->Text(), "to vip2");
    // On the first page a left click must change nothing; paging neither goes to 0 nor wraps round
    // to 15.
    view->OnClickLeft();
    Step();
    EXPECT_EQ(view->m_lblVip.Get()->Text(), "vip1");
    // Fourteen clicks lead from level 1 to 15, so the last six test that the page stops at the
    // top.
    for (int i = 0; i < 20; ++i) view->OnClickRight();
    Step();
    EXPECT_EQ(view->m_lblVip.Get()->Text(), "vip15");
    EXPECT_FALSE(view->m_right.Get()->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_TRUE(view->m_left.Get()->GetGameObject()->Parent()->ActiveSelf());
    EXPECT_EQ(view->m_left.Get()->Text(), "to vip14");
    plaf::GameObject::Destroy(root);
}

} // namespace
} // namespace vipwindowstest

namespace vipwindowstest {
namespace {

// The charge message through the UI module's two-button box: OK opens the pay shop, Cancel
// only closes the box.
TEST_F(VipWindowsTest, TheChargeMessageOpensThePayShopOnlyOnOk) {
    // This text map belongs to a shared instance, so the two captions added here have to be taken
    // out again at the end.
    auto& initTexts = DataManager::Instance().m_allInitTexts;  // the OK and Cancel captions of text.bin
    for (const auto& [id, text] : {std::pair<uint32_t, const char*>{1020, "Okay"}, {1021, "Not now"}}) {
        string_text_list row;
        row.stringID = id;
        // The same caption goes into all three language fields, so the test does not depend on
        // which language is active.
        row.stringEN = row.stringCN = row.stringVN = text;
        initTexts[id] = row;
    }
    // The cleanup sits in a destructor because a failed ASSERT returns from the middle of the
    // loop. It is declared before Install, so it covers everything after that point.
    struct Restore {
        ~Restore() {
            UiModule::Uninstall();
            DataManager::Instance().m_allInitTexts.erase(1020);
            DataManager::Instance().m_allInitTexts.erase(1021);
        }
    } restore;
    UiModule::Install();
    // Cancel has to come first. The OK round leaves PayShopView on the form stack, and a round
    // after it would then fail the check that nothing is open before a button is pressed.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        PlafHelper::ShowChargeMsg();
        for (int i = 0; i < 3; ++i) Step();
        ASSERT_TRUE(BoxShown()) << Dump();
        const std::string dump = Dump();
        for (const char* text : {"Not enough gold. Recharge?", "Okay", "Not now"})
            EXPECT_NE(dump.find(text), std::string::npos) << text << "\n" << dump;
        EXPECT_EQ(Main().GetFormFromStack("PayShopView"), nullptr) << "nothing opens before a button";
        ASSERT_TRUE(Press(ok ? "btn_confirm" : "btn_cancel"));
        for (int i = 0; i < 3; ++i) Step();
        EXPECT_FALSE(BoxShown());
        // One comparison serves both rounds: the shop must be on the stack after OK and absent
        // after Cancel.
        EXPECT_EQ(Main().GetFormFromStack("PayShopView") != nullptr, ok) << Dump();
    }
}

} // namespace
} // namespace vipwindowstest
