// The welfare model, "WelfareForm", the welfare hall and the gift-code page. The model: the
// block the hero reads (sign-ins, online rewards and their claims on the hero, a repeated day,
// a cut block), a block of empty lists, the sign-in groupings and gift caches, isBeOverdue.
// The windows: "WelfareForm" reopening on its card page, the hall's money text, its red-dot
// reset and a tab whose page is topmost. The gift code against the scripted game server.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "buffer/NetBuffer.h"
#include "features/commerce/welfare/BenefitPages.h"
#include "features/commerce/welfare/BenefitRecords.h"
#include "features/commerce/welfare/BuyActivityView.h"
#include "features/commerce/welfare/PointsExchangeViews.h"
#include "features/commerce/welfare/WelfareForm.h"
#include "features/commerce/welfare/wupa_ActivationCodeView.h"
#include "features/commerce/welfare/wupa_BenefitView.h"
#include "features/commerce/welfare/wupa_WelfareDataModel.h"
#include "handlers/WelfareTestFixture.h"
#include "platform/ui/Controls.h"
#include "ui/UIMainLayer.h"
#include "ui/ports/WelfareVipPort.h"

namespace welfarehalltest {

namespace {

using namespace welfaretest;
using json = nlohmann::json;
using W = wupa_WelfareDataModel;
using P64 = ObjectProperties::PLAYER64_PROPERTIES;

// Test data for one welfare block. The writes must keep the order in which parseNetData reads
// them: month, total, sign-ins, a zero byte, the online seconds (fixed at 1800), the online
// rewards, another zero byte, the gifts. A field moved here shifts each field after it.
struct WelfareBlock {
    uint32_t month = 3, total = 5;
    std::vector<std::pair<uint32_t, uint32_t>> signIns, online, gifts;
    NetBuffer Write() const {
        NetBuffer b;
        b.Write(month);
        b.Write(total);
        const auto pairs = [&b](const std::vector<std::pair<uint32_t, uint32_t>>& list) {
            // The count goes out as a single byte ahead of its pairs, so a list must stay at 255
            // entries or fewer. An empty list still writes its zero count, which is what lets the
            // reader find the next field.
            b.Write(static_cast<uint8_t>(list.size()));
            for (const auto& [k, v] : list) {
                b.Write(k);
                b.Write(v);
            }
        };
        pairs(signIns);
        b.Write(uint8_t{0});
        b.Write(uint32_t{1800});
        pairs(online);
        b.Write(uint8_t{0});
        pairs(gifts);
        return b;
    }
};

class WelfareModelTest : public WelfareTest {
protected:
    static W& Model() { return W::getInstance(); }
    static void Read(const WelfareBlock& block) {
        NetBuffer b = block.Write();
        Model().parseNetData(b);
    }
};

TEST_F(WelfareModelTest, TheBlockFillsTheTablesAndTheHerosOnlineTimeAndBenefits) {
    Hero& hero = Hero::Instance();
    int notified = 0;
    // The tables are held by shared pointer, so the comparison in the callback is of pointers, not
    // contents: the copy handed over must point at the very map the model holds. The counter shows
    // how many blocks were read to the end.
    Model().setNotifyUICallback([&](W::DataModel copy) {
        ++notified;
        EXPECT_EQ(copy.welfareSignInfoDic, Model().dModel.welfareSignInfoDic) << "a copy shares the tables";
    });
    Read({3, 5, {{1, 1}, {2, 0}, {1, 2}}, {{11, 1}, {12, 0}}, {{21, 2}}});
    // This is a reference into the singleton, so the checks after the second Read see the new
    // values without fetching the model again.
    const W::DataModel& m = Model().dModel;
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(*m.welfareSignInfoDic, (W::SignInfoDic{{1, {1, 2}}, {2, {2, 0}}})) << "a repeated day: the later entry";
    EXPECT_EQ(*m.welfareOnlineInfoDic, (W::CommonInfoDic{{11, {11, 1}}, {12, {12, 0}}}));
    EXPECT_EQ(*m.welfareLevelAndFightDic, (W::CommonInfoDic{{21, {21, 2}}}));
    EXPECT_EQ(m.dailyOnlineTime, 1800u);
    EXPECT_EQ(hero.OnlineTime(), 1800u);
    // The block carries no day. The model takes it from the server clock, so the expected value is
    // read from the same clock.
    EXPECT_EQ(m.curSignInDay, AppTime::RealServerDateTime().Day());
    // The online list also fills the hero's benefits under the same ids: state 1 for id 11 becomes
    // claimed, state 0 for id 12 unclaimed. The size is asserted first because the lookups below
    // rely on both entries being there.
    ASSERT_EQ(hero.m_benefits.size(), 2u);
    EXPECT_TRUE(hero.m_benefits[11].hadGet);
    EXPECT_FALSE(hero.m_benefits[12].hadGet);
    EXPECT_FALSE(hero.m_benefits[11].CanGet);
    // The expected ids fit (month + 1) * 100 + day: month 3 and day 5 give 405. After the next
    // block the month is 0, so day 1 gives 101.
    EXPECT_EQ(Model().getTableId(5), 405u);

    // the push with empty lists: the tables and the benefits emptied, the scalars set
    Read({13, 7, {}, {}, {}});
    EXPECT_TRUE(m.welfareSignInfoDic->empty() && m.welfareOnlineInfoDic->empty() && m.welfareLevelAndFightDic->empty());
    EXPECT_TRUE(hero.m_benefits.empty());
    EXPECT_EQ(m.curSignInMonth, 0u) << "a month above 12";
    EXPECT_EQ(m.totalSignInDay, 7u);
    EXPECT_EQ(Model().getTableId(1), 101u);

    // With empty online and gift lists the last three bytes are the online count, the zero byte
    // and the gift count. Dropping them ends the data right after the online seconds, so the read
    // fails partway through the block and not at its start.
    NetBuffer cut = WelfareBlock{3, 5, {{1, 1}}, {}, {}}.Write();
    NetBuffer shorter;
    shorter.Append(cut.Data(), 0, cut.ReadableSize() - 3);
    EXPECT_ANY_THROW(Model().parseNetData(shorter)) << "a cut block fails with the read error";
    // The count stays at the two whole blocks, which means the callback must run after the last
    // field is read. Notifying earlier would hand the windows a half-filled model.
    EXPECT_EQ(notified, 2) << "nothing is notified for a cut block";
}

// Grouping depends on the month from the last block, so the order of calls matters here: group
// with no month, read month 3, group twice, read month 4, group again. The groups grow by month
// and a month already grouped is not added twice.
TEST_F(WelfareModelTest, TheSignInGroupingsAndTheGiftCaches) {
    Model().ClassificationSigninTable();
    EXPECT_TRUE(Model().getOneTypeSigninDic().empty()) << "no block read yet";
    Read({3, 0, {}, {}, {}});
    Model().ClassificationSigninTable();
    Model().ClassificationSigninTable();
    EXPECT_EQ(Model().getOneTypeSigninDic().size(), 1u);
    EXPECT_EQ(Model().getMultipleTypeSigninDic().size(), 2u);
    ASSERT_EQ(Model().getMultipleTypeSigninList().size(), 2u) << "the second call adds nothing";
    Read({4, 0, {}, {}, {}});
    Model().ClassificationSigninTable();
    EXPECT_EQ(Model().getOneTypeSigninDic().size(), 2u) << "another month's rows join the earlier ones";
    // The newest row stands at the end of the list. Its id follows the same pattern as getTableId:
    // month 4 and day 2 give 502.
    EXPECT_EQ(Model().getMultipleTypeSigninList().back().id, 502u);

    EXPECT_EQ(Model().dealOnlineRewardTable().size(), 2u);
    EXPECT_EQ(Model().dealLevelTable().size(), 1u);
    // Comparing addresses proves that both calls return the same stored table. A table built again
    // for each call could have equal contents and still fail here.
    EXPECT_EQ(&Model().dealLevelTable(), &Model().dealLevelTable());
    EXPECT_EQ(Model().dealFightTable().begin()->second.id, 31u);

    // The last block left the total at 0. Two updates for the same day 9 must raise it to 1, not
    // 2, while the state takes the later value, 2.
    Model().updateSignInfoDic(0, 9, 1);
    Model().updateSignInfoDic(1, 9, 2);
    EXPECT_EQ(Model().dModel.totalSignInDay, 1u);
    EXPECT_EQ(Model().dModel.welfareSignInfoDic->at(9).state, 2u);
    // The first argument picks the table: 2 goes to the online rewards, 3 to the level and fight
    // gifts. Using id 12 in both calls shows that the two tables do not overwrite each other.
    Model().updateOnlineInfoDic(2, 12, 1);
    Model().updateOnlineInfoDic(3, 12, 4);
    EXPECT_EQ(Model().dModel.welfareOnlineInfoDic->at(12).state, 1u);
    EXPECT_EQ(Model().dModel.welfareLevelAndFightDic->at(12).state, 4u);
}

// isBeOverdue compares a day number with the day the hero was created. If today is the 10th, the
// second creation time falls on the 12th: day 11 comes before it and is not overdue, day 13 comes
// after it and is. The creation day itself already counts as overdue, as the first check shows.
TEST_F(WelfareModelTest, ADayBeforeTheCreationDayIsNotOverdue) {
    const int64_t now = AppTime::RealServerTime();
    const uint32_t today = static_cast<uint32_t>(AppTime::RealServerDateTime().Day());
    Hero::Instance().SetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_CREATE_TIME), now - 60);
    EXPECT_TRUE(Model().isBeOverdue(today));
    // The call also leaves the hero's creation time in the model, narrowed from 64 to 32 bits.
    EXPECT_EQ(Model().dModel.registerTime, static_cast<uint32_t>(now - 60));
    Hero::Instance().SetS64Value(static_cast<uint32_t>(P64::PLAYER64_FIELD_CREATE_TIME), now + 2 * 86400);
    EXPECT_FALSE(Model().isBeOverdue(today + 1));
    EXPECT_TRUE(Model().isBeOverdue(today + 3));
}

class WelfareWindowsTest : public WelfareTest {};

TEST_F(WelfareWindowsTest, TheWelfareWindowReopensOnItsCardPage) {
    CodeShare::PushMainForm("WelfareForm", nullptr);
    Step(0);
    Step(0);
    ASSERT_TRUE(Active("WelfareForm/content/WeekMonthCardView")) << Dump();
    ASSERT_TRUE(Click("WelfareForm/tabs/rotaryTable"));
    Step(0);
    Step(0);
    EXPECT_TRUE(Active("WelfareForm/content/RotaryTableView")) << Dump();
    EXPECT_FALSE(Active("WelfareForm/content/WeekMonthCardView"));
    ASSERT_TRUE(Click("WelfareForm/btnClose"));
    // The stepped half second lets the close finish, so that the next push opens the form anew and
    // does not meet one that is still closing.
    Step(0.5);
    CodeShare::PushMainForm("WelfareForm", nullptr);
    Step(0);
    Step(0);
    EXPECT_TRUE(Active("WelfareForm/content/WeekMonthCardView")) << Dump();
    EXPECT_FALSE(Active("WelfareForm/content/RotaryTableView"));
    // Page and tab are separate state, so both are checked: the card page could be showing while
    // the wheel's tab was still the one switched on.
    EXPECT_TRUE(Component<plaf::Toggle>("WelfareForm/tabs/weekMonthCard")->Value());
}

TEST_F(WelfareWindowsTest, TheHallsMoneyTextTabsAndSignInGrouping) {
    // Amounts below 100000 are shown in full. From there on the text is in thousands, but in steps
    // of ten: 123456 gives 120K, not 123K.
    for (const auto& [amount, text] : std::vector<std::pair<int64_t, std::string>>{{99999, "99999"}, {100000, "100K"}, {123456, "120K"}})
        EXPECT_EQ(wupa_BenefitView::MoneyText(amount), text) << amount;

    // The table and the month are set directly in place of a block. The hall needs the month to
    // group the sign-in rows; the table may be empty.
    W::getInstance().dModel.welfareSignInfoDic = std::make_shared<W::SignInfoDic>();
    W::getInstance().dModel.curSignInMonth = 3;
    // The port holds a callable that has to be set before it can be called. Calling it raises the
    // flag, and creating the hall then groups the rows and lowers the flag again.
    ASSERT_TRUE(WelfareVipPort::Get().BenefitRDEbufInit);
    WelfareVipPort::Get().BenefitRDEbufInit();
    EXPECT_TRUE(wupa_BenefitView::rde_signinTableNotInit);
    CodeShare::PushMainForm("wupa_BenefitView", nullptr);
    Step(0);
    EXPECT_FALSE(wupa_BenefitView::rde_signinTableNotInit);
    EXPECT_EQ(W::getInstance().getMultipleTypeSigninList().size(), 2u) << "grouped when the hall was created";
    ASSERT_NE(wupa_BenefitView::Instance, nullptr);
    Step(0);
    wupa_BenefitView* hall = wupa_BenefitView::Instance;
    EXPECT_NE(hall->GetTable("wupa_SigninView"), nullptr) << "the five pages added on open";
    EXPECT_NE(hall->GetTable("wupa_FightGiftbagView"), nullptr);

    // the gift-code tab, clicked on: the hall switches to the page at once
    ASSERT_TRUE(Click("wupa_BenefitView/tabs/code"));
    Step(0);
    EXPECT_EQ(hall->CurrentTable(), "wupa_ActivationCodeView") << Dump();
    // a tab switched off does nothing
    Component<plaf::Toggle>("wupa_BenefitView/tabs/level")->SetValue(false);
    // The handler is called directly with the tab already off. It has to look at the toggle
    // itself, otherwise the hall would leave the gift-code page.
    hall->OnClickTab("OnClickLevelGiftbag", At("wupa_BenefitView/tabs/level"));
    Step(0);
    EXPECT_EQ(hall->CurrentTable(), "wupa_ActivationCodeView");
    // a tab whose page is the topmost window of the main layer does nothing
    CodeShare::PushMainForm("wupa_FightGiftbagView", nullptr);
    Step(0);
    // The toggle is switched on so that the refusal can come from the topmost-window rule alone,
    // not from the switched-off rule tested above. The handler still returns true although the
    // page does not change.
    Component<plaf::Toggle>("wupa_BenefitView/tabs/fight")->SetValue(true);
    EXPECT_TRUE(hall->OnClickTab("OnClickFightGiftbag", At("wupa_BenefitView/tabs/fight")));
    Step(0);
    EXPECT_EQ(hall->CurrentTable(), "wupa_ActivationCodeView");
}

TEST_F(WelfareWindowsTest, TheFirstPayButtonFollowsTheFirstChargeState) {
    Hero& hero = Hero::Instance();
    // The state picks what the page shows: 0 asks for a payment, 1 offers the claim with its
    // effect, 2 replaces the button with the claimed mark. The test visits them in the order 1, 2,
    // 0 so that the effect has to be removed and then stay off.
    hero.m_firstChargeBenefits = 1;
    CodeShare::PushMainForm("wupa_FirstPayGiftbagView", nullptr);
    Step(0);
    auto* page = Component<wupa_FirstPayGiftbagView>("wupa_FirstPayGiftbagView");
    ASSERT_NE(page, nullptr) << Dump();
    EXPECT_TRUE(Active("wupa_FirstPayGiftbagView/get"));
    EXPECT_EQ(LabelText("wupa_FirstPayGiftbagView/get/caption"), "Claim it");
    EXPECT_FALSE(Active("wupa_FirstPayGiftbagView/hasGet"));
    EXPECT_TRUE(Active("wupa_FirstPayGiftbagView/get/sfx"));
    plaf::GameObject* effect = At("wupa_FirstPayGiftbagView/get/sfx");
    // The hand-made child stands in the effect's slot, so a redraw that loads again would show up
    // as a second child, and one that clears and reloads would change the pointer.
    auto* marker = plaf::GameObject::Create("loaded", effect);  // as a loaded effect would be
    for (int i = 0; i < 3; ++i) page->FreshBtnIcon();
    EXPECT_EQ(effect->ChildCount(), 1u) << "the effect is loaded once over repeated redraws";
    EXPECT_EQ(effect->Child(0), marker);

    hero.m_firstChargeBenefits = 2;
    page->FreshBtnIcon();
    EXPECT_FALSE(Active("wupa_FirstPayGiftbagView/get"));
    EXPECT_TRUE(Active("wupa_FirstPayGiftbagView/hasGet"));
    EXPECT_EQ(effect->ChildCount(), 0u) << "switched off, the effect goes";
    hero.m_firstChargeBenefits = 0;
    page->FreshBtnIcon();
    EXPECT_EQ(LabelText("wupa_FirstPayGiftbagView/get/caption"), "Pay first");
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(WelfareWindowsTest, AGiftBagCellBySaleDatesAndPurchases) {
    CodeShare::PushMainForm("wupa_BuyActivityView", nullptr);
    Step(0);
    auto* grid = Component<CodeShare::UIItemGrid>("wupa_BuyActivityView/gifts");
    ASSERT_NE(grid, nullptr) << Dump();
    // A fixed time is passed to Redraw, so the day counts below do not depend on the clock. The
    // day text is the whole days plus one: the sale starting on the 31st is 1 day off and shows 2
    // days, the one ending on 2 January is 3 days off and shows 4. Before the start it counts to
    // the start, afterwards to the end.
    const DateTime now(2026, 12, 30, 10, 0, 0);
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        int bought;  // -1: no purchase count
        bool enabled;
        const char* caption;  // null: the caption stays
        const char* endText;
        const char* count;
    };
    // The bought count shows while the sale runs: the ended row has one purchase and still reads
    // 0/3. The row with slashes also proves that this date form is read, since unreadable dates
    // would give Ended and Closed as in the last row.
    for (const Case& c : std::vector<Case>{
             {"starts tomorrow", "2026-12-31 10:00:00", "2027-01-09 10:00:00", -1, false, "Soon", "2 days", "0/3"},
             {"over", "2026-12-01 10:00:00", "2026-12-30 09:59:00", 1, false, "Ended", "Closed", "0/3"},
             {"running, bought twice: the caption stays", "2026-12-01 10:00:00", "2027-01-02 10:00:00", 2, true, nullptr, "4 days", "2/3"},
             {"running, bought out", "2026-12-01 10:00:00", "2027-01-02 10:00:00", 3, false, "Buy", "4 days", "3/3"},
             {"running, no count", "2026/12/01 10:00:00", "2027/01/02 10:00:00", -1, false, "Not on sale", "Not on sale", "0/3"},
             {"unreadable dates", "soon", "later", -1, false, "Ended", "Closed", "0/3"}}) {
        auto bag = std::make_shared<BenefitActivityDef::SubActivityDefInfo>();
        bag->id = 77;
        bag->activityname = "Bag";
        bag->paymenttype = 4;
        bag->buycount = 3;
        bag->start_time = c.start;
        bag->end_time = c.end;
        Hero::Instance().m_benefitactivitys.clear();
        // The map is cleared for each row and filled for counts of 0 or more. A missing entry is a
        // case of its own, shown as not on sale, and differs from a count of zero.
        if (c.bought >= 0) Hero::Instance().m_benefitactivitys[77] = static_cast<uint32_t>(c.bought);
        CodeShare::UIItemDataList list{bag};
        grid->DataProvider(&list);
        auto* cell = Component<wupa_BuyActivityGiftItemslot>("wupa_BuyActivityView/gifts/1000");
        ASSERT_NE(cell, nullptr) << Dump();
        // Read after the grid has filled the cell and before the dated redraw, so that the rows
        // with a null caption can prove the redraw left the text alone.
        const std::string before = LabelText("wupa_BuyActivityView/gifts/1000/buy/caption");
        cell->Redraw(now);
        EXPECT_EQ(Component<plaf::Button>("wupa_BuyActivityView/gifts/1000/buy")->isEnabled, c.enabled) << c.name;
        EXPECT_EQ(LabelText("wupa_BuyActivityView/gifts/1000/buy/caption"), c.caption ? c.caption : before) << c.name;
        EXPECT_EQ(Component<plaf::Label>("wupa_BuyActivityView/gifts/1000/buy/caption")->fontSize, 22) << c.name;
        EXPECT_EQ(LabelText("wupa_BuyActivityView/gifts/1000/end"), c.endText) << c.name;
        EXPECT_EQ(LabelText("wupa_BuyActivityView/gifts/1000/name"), std::string("[F8DC3E]Bag[-]    [B0CBE5]") + c.count + "[-]")
            << c.name;
        EXPECT_EQ(Component<plaf::Sprite>("wupa_BuyActivityView/gifts/1000/priceIcon")->spriteName, "30553_huobi_zhuanshi");
        // The grid was given a pointer to the list, which dies at the end of this pass, so the
        // grid is detached first.
        grid->DataProvider(nullptr);
    }
}

TEST_F(WelfareWindowsTest, ThePointsPagesShowTheActivityPointsAndRedrawOnTheirAttribute) {
    using PP = ObjectProperties::PLAYER_PROPERTIES;
    const auto points = static_cast<uint32_t>(PP::PLAYER_FIELD_ACTIVITY_POINTS);
    // A negative value shows that the points are read and printed as signed. Taken as unsigned, -5
    // would appear as 4294967291.
    Hero::Instance().SetS32Value(points, -5);
    for (const char* page : {"wupa_SiJiFaCaiView", "wupa_LiuLiuDaShunView"}) {
        CodeShare::PushMainForm(page, nullptr);
        Step(0);
        EXPECT_EQ(LabelText(std::string(page) + "/points"), "-5") << page << Dump();
    }
    auto* view = Component<wupa_SiJiFaCaiView>("wupa_SiJiFaCaiView");
    ASSERT_NE(view, nullptr);
    Hero::Instance().SetS32Value(points, 42);
    // The change handler is called by hand here. It marks the page for a redraw and leaves the
    // label as it is, so several changes within one frame can share one redraw.
    view->myOnAttrDataChanged(points);
    EXPECT_EQ(LabelText("wupa_SiJiFaCaiView/points"), "-5") << "the redraw comes with the next frame";
    Step(0);
    EXPECT_EQ(LabelText("wupa_SiJiFaCaiView/points"), "42");
    auto* lldu = Component<wupa_LiuLiuDaShunView>("wupa_LiuLiuDaShunView");
    ASSERT_NE(lldu, nullptr);
    EXPECT_EQ(lldu->_FinalReward.Get(), nullptr) << "no cell: the effect is not placed";
}

TEST_F(WelfareWindowsTest, TheSevenDayCellsDayTexts) {
    // Above ten, the text joins the tens and the units with a plus sign. Ten itself has no units
    // part, but 20 keeps its zero: twenty+zero.
    for (const auto& [day, text] : std::vector<std::pair<uint32_t, std::string>>{
             {1, "Day one"}, {10, "Day ten"}, {11, "Day ten+one"}, {20, "Day twenty+zero"}})
        EXPECT_EQ(wupa_SevenDaysItemSlot::DayText(day), text) << day;
}

class GiftCodeTest : public WelfareTest {
protected:
    // Looked up on each call and not kept, because the test closes the page and opens it again.
    static wupa_ActivationCodeView* Page() { return Component<wupa_ActivationCodeView>("wupa_ActivationCodeView"); }
    static void Type(const std::string& code) { Component<plaf::InputField>("wupa_ActivationCodeView/input")->SetValue(code); }
};

TEST_F(GiftCodeTest, CodesAreSentAsTypedAndOnlySeven_bitOnes) {
    const auto reply = [](uint32_t result) {
        return json{{"step", "reply_rpc"}, {"fields", json::array({json::array({"u32", result})})}};
    };
    // The script is the exact exchange: opcode 9 first, then three requests with opcode 479,
    // answered with 0, 4302 and, after a pause, 0. The empty code and the full-width one have no
    // step because they must not reach the server.
    json steps = json::array({{{"step", "expect"}, {"opcode", 9}},
                              {{"step", "expect"}, {"opcode", 479}, {"rpc", true}, {"checks", {{"code", "ABC "}}}}, reply(0),
                              {{"step", "expect"}, {"opcode", 479}, {"rpc", true}, {"checks", {{"code", "a\x7f"}}}}, reply(4302),
                              {{"step", "expect"}, {"opcode", 479}, {"rpc", true}, {"checks", {{"code", "late"}}}},
                              {{"step", "sleep"}, {"seconds", 0.3}}, reply(0)});
    ScriptSession s(json{{"record", "frames.jsonl"}, {"steps", steps}}.dump());
    ASSERT_TRUE(s.Connected()) << s.peer.Output();
    // Frames have to be stepped while waiting, so that the client works through the reply. The
    // wait ends when no request is pending, whatever result came back.
    const auto settle = [&] {
        return s.client.PumpUntil([&] {
            Step(0);
            return s.client.session->PendingRequestCount() == 0;
        });
    };
    CodeShare::PushMainForm("wupa_ActivationCodeView", nullptr);
    Step(0);
    ASSERT_NE(Page(), nullptr) << Dump();
    Page()->OnClickGetGift();
    EXPECT_TRUE(Received(s.peer, 479).empty()) << "an empty code sends nothing";

    // The trailing space has to survive the input field, the page's own copy and the request, so a
    // trim at any of these points fails the test.
    Type("ABC ");
    EXPECT_EQ(Page()->m_code, "ABC ");
    EXPECT_EQ(LabelText("wupa_ActivationCodeView/input/text"), "ABC ");
    Page()->OnClickGetGift();
    ASSERT_TRUE(settle());
    EXPECT_EQ(prompts, std::vector<std::string>{"Gift claimed"}) << s.peer.Output();

    // The digit is written as three bytes, each above 0x7F, so the page refuses the code itself
    // and prompts without sending.
    Type("CODE\xEF\xBC\x91");  // a full-width digit at the end
    Page()->OnClickGetGift();
    EXPECT_EQ(prompts.back(), "Only letters and digits");
    // 0x7F is the highest seven-bit value and is neither a letter nor a digit. The code is sent
    // all the same: the page tests the byte range, not the kind of character.
    Type("a\x7f");
    Page()->OnClickGetGift();
    ASSERT_TRUE(settle());
    EXPECT_EQ(prompts.size(), 2u) << "an error result shows nothing";

    Type("late");
    Page()->OnClickGetGift();
    // The page is closed while its request is still open, since the script holds this reply back
    // for 0.3 seconds. The prompt must therefore not depend on the page. The last prompt before it
    // was the refusal, so finding the claim text at the end proves a new one was added.
    ASSERT_TRUE(Page()->SafeClose());
    Step(0.5);
    ASSERT_TRUE(settle());
    EXPECT_EQ(prompts.back(), "Gift claimed") << "the reply after the page closed";
    std::vector<std::string> sent;
    for (const json& r : Received(s.peer, 479)) sent.push_back(r["code"]);
    EXPECT_EQ(sent, (std::vector<std::string>{"ABC ", "a\x7f", "late"}));

    CodeShare::PushMainForm("wupa_ActivationCodeView", nullptr);
    Step(0);
    EXPECT_EQ(Component<plaf::InputField>("wupa_ActivationCodeView/input")->Value(), "") << "emptied on open";
}

} // namespace

} // namespace welfarehalltest
