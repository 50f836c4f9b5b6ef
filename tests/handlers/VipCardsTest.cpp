// The cards' windows against the scripted game server on 127.0.0.1, on a stepped clock.
// WeekMonthCardView: the panels of an active claimed card, a card never bought and an
// active unclaimed one from 832; buying without money opens "PurchaseView" and only asks 832,
// with money sends 830 then 832; claiming sends 831 then 832; the expiry second asks 832 once;
// the privilege lines hide a CardService row of an unknown kind; card times beyond the clock's
// span are kept at its end. zov_MonthlyCardView follows
// 798 and its buy button sends 478.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "app/ServerValue.h"
#include "data/ObjectDef.h"
#include "features/commerce/vip/WeekMonthCardView.h"
#include "features/commerce/vip/zov_MonthlyCardView.h"
#include "features/items/cells/ItemCells.h"
#include "handlers/VipTestFixture.h"
#include "platform/Clock.h"
#include "platform/JsonParse.h"
#include "platform/Log.h"
#include "platform/ui/Widget.h"
#include "ui/UIMainLayer.h"
#include "ui/UiScript.h"

namespace vipcardstest {

namespace {

using namespace viptest;
using json = nlohmann::json;

// Seconds in a day, the unit in which the tests build expiry and claim times.
constexpr int64_t kDay = 86400;

// Fixture with the card tables and texts, helpers that look at the window by widget path, and
// builders for the steps of the server's script. The tests judge the window by what it displays
// and by the packets the server recorded.
class VipCardsTest : public VipTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   json& texts) override {
        VipTest::AddTables(layouts, tables, texts);
        // One row of a card's terms. Price, type and duration vary; the currency and the returned
        // amounts are the same for all cards, so "Daily 10" holds for either panel.
        auto benefit = [](uint32_t type, uint32_t price, uint32_t days) {
            return json{{"cardType", type},           {"priceUnit", kRechargeCurrency},     {"Price", price},
                        {"returnUnit", 4},            {"returnQuantity", 700},               {"returnUnitEveryday", 4},
                        {"returnQuantityEveryday", 10}, {"lastTime", days}};
        };
        // the card offers: monthly cards show one item of their scriptArgs, the privilege card
        // its price currency and amount
        for (auto& table : tables)
            if (table.cls == "Purchase")
                for (uint32_t id : {kMonth1, kMonth2, kLifelong, kPrivilege})
                    table.rows.push_back({{"ID", id},
                                          {"platformID", 0},
                                          {"buyType", 3},
                                          {"buyPrice", 3000},
                                          {"gotoURL", "pay.card" + std::to_string(id)},
                                          {"scriptArgs", id == kPrivilege ? "0,4,88" : "0,3,500"}});
        // Card 1 costs 100 and lasts 7 days, card 2 costs 300 and lasts 30. A card not bought
        // displays these table values.
        tables.push_back({"CardBenefit", {benefit(1, 100, 7), benefit(2, 300, 30)}});
        // Each added count is different, so the dump tells which rows made a line: +2 and +5
        // appear, while the +9 of `vipType` 3 must not.
        tables.push_back({"CardService", {{{"Id", 1}, {"cardType", 1}, {"vipType", 1}, {"addCount", 2}},
                                          {{"Id", 2}, {"cardType", 2}, {"vipType", 18}, {"addCount", 5}},
                                          {{"Id", 3}, {"cardType", 2}, {"vipType", 3}, {"addCount", 9}}}});
    }
    std::map<uint32_t, std::string> Texts() const override {
        std::map<uint32_t, std::string> texts = VipTest::Texts();
        // `insert` keeps a text the base class already has under the same key, so these numbers
        // must be new ones.
        texts.insert({{16903, "{0} days"},     {16904, "last {0}"},   {16905, "returns {0}"}, {16928, "Money short"},
                      {16929, "Buy the card?"}, {16930, "Rebate"},     {16931, "Claimed"},     {16924, "Teleports +{0}"},
                      {16927, "Mounts +{0}"},   {16926, "Daily {0}"}});
        return texts;
    }
    // A failed click is reported with the script's own error and also returned, so the caller can
    // stop the test.
    static bool Click(const std::string& path) {
        CodeShare::UiScript script(CodeShare::UiScript::SteppedClock());
        const bool ok = script.RunText("click " + path + "\n");
        if (!ok) ADD_FAILURE() << script.Error();
        return ok;
    }
    // Gives null both for a path that leads nowhere and for an object without such a widget; the
    // helpers below turn that into a plain value.
    template <class W> static W* Component(const std::string& path) {
        plaf::GameObject* object = CodeShare::UiScript::Resolve(path);
        return object ? object->GetComponent<W>() : nullptr;
    }
    // A missing label reads "(none)", which matches no expected text, so waiting for a text can
    // begin before the window is built.
    static std::string Text(const std::string& path) {
        const plaf::Label* label = Component<plaf::Label>(path);
        return label ? label->Text() : "(none)";
    }
    // Asks for the state in the hierarchy, so a widget under a hidden parent counts as hidden even
    // if it is switched on itself. A missing object counts as hidden too, which an `EXPECT_FALSE`
    // cannot tell apart.
    static bool Active(const std::string& path) {
        const plaf::GameObject* object = CodeShare::UiScript::Resolve(path);
        return object && object->ActiveInHierarchy();
    }
    static bool Enabled(const std::string& path) {
        const plaf::Button* button = Component<plaf::Button>(path);
        return button && button->isEnabled;
    }
    // Reads the server's record anew on each call, so it can be polled while frames arrive. It
    // counts what reached the server, not what the client meant to send.
    static size_t Count(const nettest::ScriptedPeer& peer, int opcode) {
        size_t n = 0;
        for (const std::string& line : peer.ReadLines("frames.jsonl"))
            if (plaf::ParseJson(line).value("opcode", 0) == opcode) ++n;
        return n;
    }
    // The reply to 832: result 0, then the cards.
    static json Status(const std::vector<std::array<int64_t, 3>>& cards) {
        // The inner pairs are made with `json::array` on purpose: a plain brace list of pairs that
        // begin with a string would become a JSON object and lose the order of the fields.
        json fields = json::array({json::array({"i32", 0}), json::array({"u8", cards.size()})});
        for (const auto& [type, expiry, claim] : cards) {
            fields.push_back(json::array({"u32", type}));
            fields.push_back(json::array({"u64", expiry}));
            fields.push_back(json::array({"u64", claim}));
        }
        return json{{"step", "reply_rpc"}, {"fields", fields}};
    }
    // An expected packet, optionally with field values to compare. The `rpc` key is left out
    // unless wanted, and an RPC step is followed by a reply step in the scripts here.
    static json Expect(int opcode, bool rpc, json checks = json::object()) {
        json step{{"step", "expect"}, {"opcode", opcode}, {"checks", std::move(checks)}};
        if (rpc) step["rpc"] = true;
        return step;
    }
};

TEST_F(VipCardsTest, WeekAndMonthCardsBuyClaimAndAskAgainAtTheExpirySecond) {
    const int64_t now = AppTime::RealServerTime();
    // The validity shows whole days, rounded down: two days and 100 seconds read "2 days", and a
    // day and a half reads "1 days".
    const int64_t weekExpiry = now + 2 * kDay + 100, monthExpiry = now + kDay + kDay / 2;
    // The script is the full course of the test, so each client action must send exactly the
    // packets listed, in this order. The first status also holds a card type 5 without a table row
    // and card 2 twice, which must not disturb the two panels.
    json steps = json::array({Expect(9, false), Expect(832, true),
                              Status({{1, weekExpiry, now - 100}, {2, 0, 0}, {5, 1, 1}, {2, 0, 0}}),
                              // without money: only the status again
                              Expect(832, true), Status({{1, weekExpiry, now - 100}}),
                              // with money: the purchase, then the status
                              Expect(830, false, {{"cardType", 2}}), Expect(832, true),
                              Status({{1, weekExpiry, now - 100}, {2, monthExpiry, 0}}),
                              // the claim, then the status; the week card now ends in 5 s
                              Expect(831, false, {{"cardType", 2}}), Expect(832, true),
                              Status({{1, now + 5, now - kDay - 1}, {2, monthExpiry, now}}),
                              // the expiry second
                              Expect(832, true), Status({{2, monthExpiry, now}})});
    ScriptSession s(json{{"record", "frames.jsonl"}, {"steps", steps}}.dump());
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    // Frames run with a step of 0, so waiting for the server does not use up the cards' time; the
    // clock moves at the `Advance` further down.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        return s.client.PumpUntil([&] {
            Step(0);
            return done();
        });
    };
    CodeShare::PushMainForm("WeekMonthCardView", nullptr);
    // The last claim lies 100 seconds back, within the day, and this is what turns the button off
    // in the checks that follow.
    ASSERT_TRUE(pumpUntil([] { return Text("WeekMonthCardView/left/validity") == "2 days"; })) << Dump();
    EXPECT_FALSE(Enabled("WeekMonthCardView/left/buy")) << "claimed within the day";
    EXPECT_TRUE(Active("WeekMonthCardView/left/buy/receive"));
    EXPECT_FALSE(Active("WeekMonthCardView/left/buy/price"));
    EXPECT_EQ(Text("WeekMonthCardView/right/validity"), "30 days") << "never bought: its lastTime";
    EXPECT_TRUE(Active("WeekMonthCardView/right/buy/price"));
    EXPECT_EQ(Text("WeekMonthCardView/right/buy/price"), "300");
    EXPECT_TRUE(Enabled("WeekMonthCardView/right/buy"));
    const std::string dump = Dump();
    EXPECT_NE(dump.find("Teleports +2"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Mounts +5"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("+9"), std::string::npos) << "vipType 3 hides its line\n" << dump;
    EXPECT_NE(dump.find("Daily 10"), std::string::npos) << dump;

    // No money: the box, then "PurchaseView" and the status only.
    ASSERT_TRUE(Click("WeekMonthCardView/right/buy"));
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Money short"), std::string::npos);
    ASSERT_TRUE(Press("btn_confirm"));
    // The second status request; the first was sent when the window opened. It proves that the
    // whole path through the box has run before 830 is checked for absence.
    ASSERT_TRUE(pumpUntil([&] { return Count(s.peer, 832) == 2; })) << s.peer.Output();
    EXPECT_NE(Main().GetFormFromStack("PurchaseView"), nullptr) << Dump();
    EXPECT_EQ(Count(s.peer, 830), 0u);
    // Takes the shop window off the stack again, so that the rest of the test goes on in the
    // cards' window.
    CodeShare::Form::SafeClose(Main().GetFormFromStack("PurchaseView"), false);
    Step(0);

    // With money: 830, then 832, whose reply makes the card active.
    Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(kRechargeCurrency))),
                                 1000);
    // The same button as before, but with 1000 in the currency and a price of 300 it asks for
    // confirmation instead of reporting a shortage.
    ASSERT_TRUE(Click("WeekMonthCardView/right/buy"));
    EXPECT_NE(Dump().find("Buy the card?"), std::string::npos);
    ASSERT_TRUE(Press("btn_confirm"));
    ASSERT_TRUE(pumpUntil([] { return Text("WeekMonthCardView/right/validity") == "1 days"; })) << s.peer.Output();
    EXPECT_TRUE(Active("WeekMonthCardView/right/buy/rebate"));
    EXPECT_FALSE(Active("WeekMonthCardView/right/buy/price"));
    // Active but not claimed, as the reply gave a claim time of 0, so the same button now serves
    // for claiming.
    EXPECT_TRUE(Enabled("WeekMonthCardView/right/buy"));

    // The claim: 831, the button off at once, then 832.
    ASSERT_TRUE(Click("WeekMonthCardView/right/buy"));
    EXPECT_FALSE(BoxShown()) << "a claim asks nothing";
    // Checked before any frame is pumped, so the button goes off through the click itself and not
    // through the server's answer. This keeps a second click from claiming twice.
    EXPECT_FALSE(Enabled("WeekMonthCardView/right/buy"));
    // With 5 seconds left the week card has no whole day to show and changes to the "last" text,
    // which marks the arrival of the status after the claim.
    ASSERT_TRUE(pumpUntil([] { return Text("WeekMonthCardView/left/validity").rfind("last ", 0) == 0; }))
        << s.peer.Output() << Dump();
    EXPECT_TRUE(Enabled("WeekMonthCardView/left/buy")) << "the last claim was 86401 s ago";
    EXPECT_FALSE(Enabled("WeekMonthCardView/right/buy")) << "claimed now";

    // The week card's expiry second asks once, however many frames it lasts.
    plaf::Clock::Advance(5);
    // The five requests are the opening, the return from the shop, the purchase, the claim and
    // this expiry.
    ASSERT_TRUE(pumpUntil([&] { return Count(s.peer, 832) == 5; })) << s.peer.Output();
    // The condition is false on purpose: it lets frames run for the full 0.3 seconds, giving a
    // repeated request time to reach the server before the count is checked again.
    s.client.PumpUntil([&] {
        Step(0);
        return false;
    }, 0.3);
    EXPECT_EQ(Count(s.peer, 832), 5u);
}

// Times of 832 beyond what the clock's arithmetic holds are kept at the span's end where the
// reply is read, one warning per field: the week card claimed "after the end of time" counts
// as claimed within the day, the month card lasting past the end of time as bought.
TEST_F(VipCardsTest, CardTimesBeyondTheClockAreKeptAtTheSpansEnd) {
    const int64_t now = AppTime::RealServerTime();
    json fields = json::array();
    // Result 0 and two cards. Card 1 has a normal expiry and a claim time of 2^63, one above the
    // largest signed 64-bit value; card 2 has the largest unsigned value as expiry and no claim.
    for (const auto& [type, value] : std::vector<std::pair<const char*, uint64_t>>{
             {"i32", 0}, {"u8", 2}, {"u32", 1}, {"u64", now + 2 * kDay + 100}, {"u64", uint64_t{1} << 63},
             {"u32", 2}, {"u64", ~uint64_t{0}}, {"u64", 0}})
        fields.push_back(json::array({type, value}));
    const json steps = json::array({Expect(9, false), Expect(832, true), json{{"step", "reply_rpc"}, {"fields", fields}}});
    ScriptSession s(json{{"record", "frames.jsonl"}, {"steps", steps}}.dump());
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    // Capturing starts before the window is opened, because opening it sends the request whose
    // reply gives the warnings.
    plaf::LogCapture log(true);
    CodeShare::PushMainForm("WeekMonthCardView", nullptr);
    ASSERT_TRUE(s.client.PumpUntil([&] {
        Step(0);
        return Text("WeekMonthCardView/left/validity") == "2 days";
    })) << s.peer.Output() << Dump();
    const std::string end = std::to_string(servervalue::kMaxSpanSeconds);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "reply to CMSG_GET_ALL_CARD_STATUS: card last claim time 9223372036854775808 "
                                                           "lies outside 0.." + end + ", taken as " + end),
              1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "reply to CMSG_GET_ALL_CARD_STATUS: card expiry 18446744073709551615"), 1u);
    // Exactly two in all, so the two values within the span, card 1's expiry and card 2's claim of
    // 0, are taken without a warning.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "reply to CMSG_GET_ALL_CARD_STATUS"), 2u);
    // Kept at the end of the span, the claim lies in the future and not a day back, so the card
    // still counts as claimed.
    EXPECT_TRUE(Active("WeekMonthCardView/left/buy/receive"));
    EXPECT_FALSE(Enabled("WeekMonthCardView/left/buy"));
    EXPECT_TRUE(Active("WeekMonthCardView/right/buy/rebate")) << "bought, not claimed";
    EXPECT_FALSE(Active("WeekMonthCardView/right/buy/price"));
}

TEST_F(VipCardsTest, TheMonthlyCardsFollowTheVipManagerAndBuyThroughTheOrderFlow) {
    // The cell types are registered before the window that is opened below.
    ItemCells::Register();
    // The script sends the owned cards after the first packet and then waits for the order. The
    // check on ID 22 ties the order to the second monthly card, the one whose button is clicked.
    ScriptSession s(R"({"record": "frames.jsonl", "steps": [
      {"step": "expect", "opcode": 9},
      {"step": "send", "opcode": 365, "fields": [["i32", 4], ["u16", 1], ["u32", 21], ["i64", 99], ["u16", 1], ["u32", 23]]},
      {"step": "expect", "opcode": 478, "rpc": true, "checks": {"ID": 22}},
      {"step": "reply_rpc", "fields": [["string", ""]]}
    ]})");
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    CodeShare::PushMainForm("zov_MonthlyCardView", nullptr);
    // These frames let the window build itself and show its state with no card owned, before the
    // test waits for the server's message.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(Active("zov_MonthlyCardView/monthlyCard1/buy"));
    EXPECT_FALSE(Active("zov_MonthlyCardView/monthlyCard1/get"));
    EXPECT_FALSE(Active("zov_MonthlyCardView/lifelongCard/got"));

    // Waits on the manager's data and not on the window, so the checks below fail clearly if the
    // window does not follow the data.
    ASSERT_TRUE(s.client.PumpUntil([&] {
        Step();
        return Vip().m_MonthCards.count(kMonth1) > 0;
    })) << s.peer.Output();
    // One more frame for the window to take over what the manager has just received.
    Step();
    EXPECT_FALSE(Active("zov_MonthlyCardView/monthlyCard1/buy")) << "owned after 798\n" << Dump();
    EXPECT_TRUE(Active("zov_MonthlyCardView/monthlyCard1/get"));
    EXPECT_FALSE(Active("zov_MonthlyCardView/monthlyCard1/des1"));
    EXPECT_TRUE(Active("zov_MonthlyCardView/lifelongCard/get"));
    // This card was not in the message, so it stays on sale and can be bought in the next step.
    EXPECT_TRUE(Active("zov_MonthlyCardView/monthlyCard2/buy"));

    ASSERT_TRUE(Click("zov_MonthlyCardView/monthlyCard2/buy"));
    EXPECT_FALSE(BoxShown()) << "no confirmation";
    // Waits for the order to be recorded by the server; the click alone would not show that it was
    // sent.
    EXPECT_TRUE(s.client.PumpUntil([&] { return Count(s.peer, 478) == 1; })) << s.peer.Output();
}

} // namespace

} // namespace vipcardstest
