// The two operating hubs against the scripted game server on 127.0.0.1, read from the window
// dump: the event hub waits for the red-dot answers of the exchange and goal activities it
// asked (or 5 s of game time), lists its group-3 activities by state and leaves out those past
// their shown end; the gift-bag hub lists the group-2 activities and its two fixed entries,
// starts on the recharge tab when asked, on entry 0 after its close button, with the red dots
// of the financial and card entries.
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "control/GameState.h"
#include "features/commerce/operating/zov_DailyPreferentialView.h"
#include "features/commerce/operating/zov_GiftBagSetMealForm.h"
#include "features/commerce/operating/zov_SuperValueGiftBagView.h"
#include "features/commerce/operating/zov_WonderfulActivitieForm.h"
#include "features/commerce/vip/VipManager.h"
#include "handlers/OperatingTestFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/DumpReader.h"
#include "ui/FormParamter.h"
#include "ui/PlaceholderForm.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace operatingtest {

namespace {

using commercetest::Body;

// A base record with other times.
json Timed(json base, int64_t showStart, int64_t showEnd, int64_t playStart, int64_t playEnd) {
    // Element 1 of a base record is the object with its fields. The record comes in by value, so
    // only the returned copy carries the new times.
    base[1]["nShowStartTime"] = showStart;
    base[1]["nShowEndTime"] = showEnd;
    base[1]["nPlayStartTime"] = playStart;
    base[1]["nPlayEndTime"] = playEnd;
    return base;
}
// The body of a 303 answer: the 64-bit key, a 32-bit zero and the flag. The peer writes the fields
// with these widths in this order, so a change to either changes the message.
Body ShortHot(uint64_t key, bool flag) { return Body().Put(key).Put(uint32_t{0}).Put(flag); }

// The helpers look the windows up by name on each call instead of keeping pointers, so a test can
// close and reopen a hub between two calls.
class OperatingHubsTest : public OperatingTest {
protected:
    // Gives null when the hub is not open or its main table has another type, so a test asserts on
    // it before reading a counter.
    static zov_WonderfulActivitieMainView* EventView() {
        auto* hub = dynamic_cast<CodeShare::TableForm*>(Window("zov_WonderfulActivitieForm"));
        return hub ? dynamic_cast<zov_WonderfulActivitieMainView*>(hub->GetTable(zov_WonderfulActivitieForm::kMainView))
                   : nullptr;
    }
    static zov_GiftBagSetMealForm* GiftBagHub() { return dynamic_cast<zov_GiftBagSetMealForm*>(Window("zov_GiftBagSetMealForm")); }
    // The activity names the event hub lists, in order.
    static std::vector<std::string> EventNames() {
        // The names come from the dump, so a check sees what the window really draws, not what the
        // view holds in its data.
        return dumpreader::LabelTexts(dumpreader::Window(dumpreader::DumpNow(), "zov_WonderfulActivitieForm"), "name");
    }
    void OpenEventHub() {
        CodeShare::PushMainForm("zov_WonderfulActivitieForm", nullptr);
        Step();
    }
    void CloseWindow(const char* name) {
        CodeShare::Form::SafeClose(Window(name), false);
        Step();
    }
};

TEST_F(OperatingHubsTest, TheEventHubWaitsForItsRedDotAnswersAndListsByState) {
    // Each record tests one rule. "ended" stopped 60 s ago but is shown for another day, so it is
    // listed; "gone" still plays until tomorrow but its shown end passed a second ago, so it is
    // not. "gift bags" is of group 2 and stays out whatever its times are.
    const json list = List({Timed(Base(14, 9, 3, "ended"), kNow - 7200, kNow + kDay, kNow - 3600, kNow - 60),
                            Timed(Base(13, 9, 3, "coming"), kNow - 7200, kNow + kDay, kNow + 3600, kNow + kDay),
                            Base(12, 8, 3, "goals"), Base(11, 7, 3, "hot", ",,,pic_hot,1"),
                            Timed(Base(15, 9, 3, "gone"), kNow - 7200, kNow - 1, kNow - 3600, kNow + kDay),
                            Base(16, 5, 2, "gift bags")});
    // Of the group-3 records only types 7 and 8 have a red dot to ask for; the type-9 ones cause
    // no request. The order is that of the list, where 12 stands before 11.
    const std::vector<json> queries = {Expect(302, {{"key", 12}}), Expect(302, {{"key", 11}})};
    // "hot" and "goals" both run. Only the flag that comes with the answer for 11 puts "hot"
    // first, although 12 precedes it in the list.
    const std::vector<std::string> listed = {"hot", "goals", "coming", "ended"};
    Play({
        {"the list", {}, {}, nullptr, nullptr, {{297, list}}},
        {"the hub asks both red dots; one answer shows nothing yet", {{303, ShortHot(12, false)}}, {},
         [&] { OpenEventHub(); },
         [&] {
             Step();
             ASSERT_NE(EventView(), nullptr);
             // nCount is what the view asked for (keys 12 and 11) and nRefreshCount what has been
             // answered. As long as 1 is below 2 and the 5 s have not passed, no row is drawn.
             EXPECT_EQ(EventView()->nCount, 2);
             EXPECT_EQ(EventView()->nRefreshCount, 1);
             EXPECT_TRUE(EventNames().empty()) << dumpreader::DumpNow();
         },
         {}, queries},
        {"the second answer shows the list by state", {{303, ShortHot(11, true)}}, {}, nullptr,
         [&] {
             Step();
             EXPECT_EQ(EventNames(), listed) << "running and hot, running, coming, ended; past its shown end: none";
             const std::string dump = dumpreader::Window(dumpreader::DumpNow(), "zov_WonderfulActivitieForm");
             EXPECT_EQ(dumpreader::LabelText(dump, "state"), "Running") << dump;
             // All three marks have to occur somewhere in the window; which row carries which is
             // not checked here.
             EXPECT_NE(dump.find("mark_red"), std::string::npos);
             EXPECT_NE(dump.find("mark_green"), std::string::npos);
             EXPECT_NE(dump.find("mark_grey"), std::string::npos);
             // The blocks of the rows are named 1000 plus the row index, so "1000" is the first
             // row, here "hot".
             EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(dump, "1000"), "redDot")) << "the hot one's red dot";
         }},
        {"a new list without the ended activity (the hub waits for its details, not for 794)", {}, {}, nullptr,
         [&] {
             Step();
             // The new list has only 11 and 12 left, yet all four names stay on the screen: the
             // arrival of a list does not redraw the hub by itself.
             EXPECT_EQ(EventNames(), listed);
         },
         {{297, List({Base(12, 8, 3, "goals"), Base(11, 7, 3, "hot", ",,,pic_hot,1")})}}},
        {"opened again with one answer missing: the old rows stay, the new list after 5 s", {{303, ShortHot(12, false)}}, {},
         [&] {
             // Reopening makes the hub ask for both red dots again, and this time only 12 is
             // answered, so the wait can end through the time limit alone.
             CloseWindow("zov_WonderfulActivitieForm");
             OpenEventHub();
         },
         [&] {
             Step();
             EXPECT_EQ(EventNames(), listed);
             // 45 steps of 0.1 s are 4.5 s, which together with the default steps before them has
             // to stay under the 5 s limit. The six steps below bring the sum to at least 5.1 s
             // and pass it.
             for (int i = 0; i < 45; ++i) Step(0.1);
             EXPECT_EQ(EventNames(), listed) << "still waiting";
             for (int i = 0; i < 6; ++i) Step(0.1);
             // "hot" still leads although its second question was never answered.
             EXPECT_EQ(EventNames(), (std::vector<std::string>{"hot", "goals"}));
         },
         {}, queries},
    });
}

TEST_F(OperatingHubsTest, TheGiftBagHubStartsOnTheAskedTabAndOnEntryZeroAfterItsClose) {
    // The fourth client parameter, after three commas, names the picture of a side entry. Product
    // 31 is of group 4 and gets no entry of its own, but it shares type 6 with "finance".
    const json list = List({Base(21, 5, 2, "bags", ",,,bag_icon"), Base(22, 4, 2, "offers", ",,,offer_font"),
                            Base(23, 6, 2, "finance"), Base(31, 6, 4, "product")});
    json flagged = list;
    // Two elements precede the records in the list message, so the fourth record is at 2 + 3 = 5,
    // and its fields are in element 1.
    flagged[5][1]["hasShortHot"] = true;  // the group-4 product's red dot
    Play({
        {"the list", {}, {}, nullptr,
         [&] {
             // The value has to be a uint32_t, because std::any gives its content back only under
             // the exact type that was stored. This 1003 asks for the recharge tab at index 4; it
             // is unrelated to the row block "1003" below, which is the card entry at index 3.
             CodeShare::PushMainForm("zov_GiftBagSetMealForm",
                                     std::make_shared<CodeShare::FormParamter>(std::any(uint32_t{1003})));
             Step();
             zov_GiftBagSetMealForm* hub = GiftBagHub();
             ASSERT_NE(hub, nullptr);
             ASSERT_EQ(hub->itemList.size(), 5u) << "three activities and the two fixed entries";
             EXPECT_EQ(hub->nGrid->SelectIndex(), 4);
             EXPECT_EQ(hub->CurrentTable(), "zov_RechargeView");
             const std::string dump = dumpreader::Window(dumpreader::DumpNow(), "zov_GiftBagSetMealForm");
             EXPECT_EQ(dumpreader::LabelTexts(dump, "name"), (std::vector<std::string>{"bags", "offers", "finance", "Cards", "Recharge"}));
             // Row 2 is "finance". Its own record has no flag; the dot comes from product 31.
             EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(dump, "1002"), "redDot")) << "a group-4 product has its flag";
             EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(dump, "1000"), "redDot"));
             EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(dump, "1000"), "icon"));
             EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(dump, "1001"), "iconFont")) << "a name with \"font\"";
             EXPECT_FALSE(dumpreader::Listed(dumpreader::Block(dump, "1003"), "redDot")) << "no card waits";

             ASSERT_NE(dumpreader::RunScript("click zov_GiftBagSetMealForm/close\nwait 0.2\n"), "x");
             // The hub pointer from before the close is read here and again after the second push,
             // so closing has to keep the object alive. The asked tab must be back at 0, or the
             // next plain opening would start on recharge again.
             EXPECT_EQ(hub->openFormType, 0u);
             CodeShare::PushMainForm("zov_GiftBagSetMealForm", nullptr);
             Step();
             EXPECT_EQ(hub->nGrid->SelectIndex(), 0);
             EXPECT_EQ(hub->CurrentTable(), "zov_SuperValueGiftBagView");
             auto* bags = dynamic_cast<zov_SuperValueGiftBagView*>(hub->GetTable("zov_SuperValueGiftBagView"));
             ASSERT_NE(bags, nullptr);
             EXPECT_EQ(bags->uniqueKey, 21u) << "the view gets the key";

             // A monthly card bought and not claimed lights the card entry.
             Hero::Instance().m_VipManager->m_MonthCards[kMonth1] = kNow + kDay;
             // The card was written straight into the map and no message announced it, so the hub
             // is told to collect its entries again before the dump is read.
             hub->GetActData();
             Step();
             EXPECT_TRUE(dumpreader::Listed(dumpreader::Block(dumpreader::Window(dumpreader::DumpNow(), "zov_GiftBagSetMealForm"), "1003"), "redDot"));
         },
         {{297, flagged}}},
    });
}

TEST_F(OperatingHubsTest, TheMainScreenCellShowsItsActivityAndOpensItsOwnWindow) {
    // The cell is built by hand from bare objects, without a window or layout, so every widget it
    // touches has to be created and assigned here before the first show().
    plaf::GameObject* root = plaf::GameObject::Create("cell");
    const auto sprite = [&](const char* name) {
        return plaf::Ref<plaf::Sprite>(plaf::GameObject::Create(name, root)->AddComponent<plaf::Sprite>());
    };
    auto* cell = root->AddComponent<zov_OperateActivityItemSlot>();
    cell->nIcon = sprite("icon");
    cell->nFontIcon = sprite("fontIcon");
    cell->nRedDot = plaf::Ref<plaf::GameObject>(plaf::GameObject::Create("redDot", root));
    cell->nNameLbl = plaf::Ref<plaf::Label>(plaf::GameObject::Create("name", root)->AddComponent<plaf::Label>());
    // The key must already be in the dictionary, since the result of find() is used without a
    // check. The data is set before OnReset, which draws from it.
    const auto show = [&](uint64_t key) {
        cell->SetItemData(GameState::Instance().m_OperatingActivityDic.find(key)->second);
        cell->OnReset();
    };
    // The main-screen cell takes its picture from the first client parameter, unlike the hub
    // entries, which read the fourth.
    json rebate = Base(71, 3, 1, "rebate", "act_icon,fx_spin");
    rebate[1]["hasShortHot"] = true;
    Play({
        {"the list", {}, {}, nullptr,
         [&] {
             show(71);
             EXPECT_TRUE(cell->nIcon->GetGameObject()->ActiveSelf());
             EXPECT_EQ(cell->nIcon->spriteName, "act_icon");
             EXPECT_FALSE(cell->nFontIcon->GetGameObject()->ActiveSelf());
             EXPECT_TRUE(cell->nRedDot->ActiveSelf());
             EXPECT_EQ(cell->nNameLbl->Text(), "rebate");
             // The number of open forms is taken before the click, so the check does not depend on
             // what else is open.
             const int open = Main().GetFormStackNum();
             cell->OnClickOpenForm();
             EXPECT_EQ(Main().GetFormStackNum(), open) << "a type-3 activity opens nothing";
             // The same cell is used again, so this also proves that the icon and red dot left on
             // by 71 are switched off for 72.
             show(72);
             EXPECT_TRUE(cell->nFontIcon->GetGameObject()->ActiveSelf()) << "a name with \"font\"";
             EXPECT_FALSE(cell->nIcon->GetGameObject()->ActiveSelf());
             EXPECT_FALSE(cell->nRedDot->ActiveSelf());
             // The 298 request that follows from this click is listed in the next step, as are the
             // other requests that a check sets off.
             cell->OnClickOpenForm();
             Step();
         },
         {{297, List({rebate, Base(72, 4, 1, "offers", "offer_font")})}}},
        {"the daily offers open stand-alone with the key and ask its detail", {}, {}, nullptr,
         [&] {
             auto* window = dynamic_cast<zov_DailyPreferentialView*>(Window("zov_DailyPreferentialForm"));
             ASSERT_NE(window, nullptr);
             EXPECT_EQ(window->uniqueKey, 72u);
         },
         {}, {Expect(298, {{"key", 72}})}},
    });
    // The cell is used by the checks inside Play, so it may be destroyed only after Play has
    // returned.
    plaf::GameObject::Destroy(root);
}

} // namespace

} // namespace operatingtest
