// The first-charge and charge-rebate windows against the scripted game server on 127.0.0.1:
// the day tabs by the days since the first recharge, the count-down to the claimable day
// that turns into the claim button at local midnight, the claim index of a day; the rebate
// tiers in whole units, their order and a pick-one tier's separators and window.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppTime.h"
#include "app/GameTools.h"
#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "features/commerce/operating/zov_ChooseOneItemView.h"
#include "features/commerce/operating/zov_FirstChargeForm.h"
#include "features/items/ItemStorage.h"
#include "handlers/OperatingTestFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace operatingtest {

namespace {

// The same key ties a case together: it goes into the list and detail messages, into the window's
// opening argument and into the requests the client must send back.
constexpr uint64_t kFirstDays = 71, kRebateTiers = 72;

// A null reference reads as off, so false means hidden or not bound, while true also shows that
// the object exists.
bool ObjectOn(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }
bool LabelOn(const plaf::Ref<plaf::Label>& label) { return label && label->GetGameObject()->ActiveSelf(); }
// A missing label gives a text that matches no expected string, so the comparison fails with a
// readable value instead of dereferencing null.
std::string TextIn(const plaf::Ref<plaf::Label>& label) { return label ? label->Text() : "<none>"; }

class OperatingChargeWindowsTest : public OperatingItemsTest {
protected:
    // insert() leaves an id that the base map already holds untouched, so an addition here cannot
    // replace a base text.
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = OperatingItemsTest::Texts();
        texts.insert({{8000, "Day 1"}, {8001, "Day 2"}, {8002, "Day 3"}, {8071, "Wait {0}"}, {8005, "Charged {0}"},
                      {8003, "Need {0}"}, {8004, "Missing {0}"}, {8008, "Reached"}});
        return texts;
    }
};

// The cases build on each other: the window opened in the second one stays open, and the later
// ones change its state through a new detail, the clock and a click.
TEST_F(OperatingChargeWindowsTest, FirstChargeDaysCountFromTheFirstRechargeAndTheLastOneCountsDown) {
    // Each day is one entry, and its position is what a claim names: dayReq 2 sits at index 1.
    const json days = {{"rewardDataList", {{{"dayReq", 1}, {"rewardItems", Entries({kSword})}},
                                           {{"dayReq", 2}, {"rewardItems", Entries({kShield})}},
                                           {{"dayReq", 3}, {"rewardItems", Entries({kHerb})}}}}};
    // Filled by the check that first finds the window and used by the cases after it, so that case
    // has to stay ahead of them.
    zov_FirstChargeForm* form = nullptr;
    // Collects the shown cells anew at each call, so no cell pointer is kept across a Step() that
    // may refresh the grid.
    auto tabs = [&] { return ShownCells<zov_FirstChargeTypeItemSlot>(form->typeGrid); };
    // Declared outside the case that creates it, so the bag lives until the test ends and not just
    // until that lambda returns.
    std::shared_ptr<ItemStorage> storage;
    Play({
        {"the list asks the detail of a first-charge activity", {}, {Expect(298, {{"key", kFirstDays}})}, nullptr, nullptr,
         {{297, List({Base(kFirstDays, 1, 1, "first")})}}},
        {"not joined: only the way to recharging", {}, {},
         [&] {
             // Opening the window makes the client ask for the detail again (298); the 299 answer
             // then supplies the three days.
             CodeShare::PushMainForm("zov_FirstChargeForm", OperatingView::KeyArg(kFirstDays));
             Step();
         },
         [&] {
             Step();
             form = dynamic_cast<zov_FirstChargeForm*>(Window("zov_FirstChargeForm"));
             ASSERT_NE(form, nullptr);
             // Fatal, because the next lines index the tabs; the three reward entries must give
             // three of them.
             ASSERT_EQ(tabs().size(), 3u);
             EXPECT_EQ(TextIn(tabs()[2]->nameLbl), "Day 3");
             EXPECT_TRUE(ObjectOn(form->goBtnObj));
             EXPECT_FALSE(ObjectOn(form->getBtnObj));
             EXPECT_FALSE(ObjectOn(form->gotObj));
             EXPECT_FALSE(LabelOn(form->countDown));
             // Without isJoin in the detail no day can be claimed, so no tab may carry a red dot.
             for (auto* tab : tabs()) EXPECT_FALSE(ObjectOn(tab->redDot));
         },
         {{299, Detail(kFirstDays, {{"type", 1}, {"params", days}})}}, {Expect(298, {{"key", kFirstDays}})}},
        {"a first recharge yesterday: days 1 and 2 claimable, day 3 counts down", {}, {}, nullptr,
         [&] {
             // The detail now puts the first recharge at kNow - kDay, one day back. Day 1 needs
             // zero days passed and day 2 needs one, so both are open; day 3 needs two and has to
             // wait for the next midnight.
             Step();
             EXPECT_FALSE(ObjectOn(form->goBtnObj));
             EXPECT_TRUE(ObjectOn(form->getBtnObj)) << "day 1 selected";
             EXPECT_TRUE(ObjectOn(tabs()[1]->redDot));
             EXPECT_FALSE(ObjectOn(tabs()[2]->redDot));
             // Slots count from zero, so 2 selects day 3, the one day that is still closed.
             form->typeGrid->SelectItemSlot(2);
             Step();
             EXPECT_FALSE(ObjectOn(form->getBtnObj));
             EXPECT_TRUE(LabelOn(form->countDown));
             // Both times are in seconds. The expected text comes from the same clock and
             // formatter, so it doesn't depend on the time zone the test runs in.
             const int64_t midnight = PlafHelper::GetDayEndTimes(AppTime::RealServerTime());
             EXPECT_EQ(TextIn(form->countDown), "Wait " + GameTools::GetRemainTimeByTimeStamp(midnight - AppTime::RealServerTime(), 1));
             // local midnight passes: the claim button without a server message
             AppTime::SetRealServerTime(midnight * 1000);
             // The button has to appear within these frames from the changed clock alone, since
             // the detail of this case was handled before.
             for (int frame = 0; frame < 40; ++frame) Step();
             EXPECT_TRUE(ObjectOn(form->getBtnObj));
             EXPECT_FALSE(LabelOn(form->countDown));
         },
         {{299, Detail(kFirstDays, {{"type", 1}, {"params", days}, {"isJoin", true}, {"saveData", {0, kNow - kDay, 0}}})}}},
        {"claiming day 2 sends index 1", {}, {},
         [&] {
             // The hero gets an empty bag of capacity 5 before the claim is clicked.
             storage = std::make_shared<ItemStorage>(&Hero::Instance());
             storage->SetBagCapacity(5);
             Hero::Instance().m_ItemStorage = storage;
             // Slot 1 is day 2. The request must carry this zero-based index, not the dayReq value
             // of 2.
             form->typeGrid->SelectItemSlot(1);
             Step();
             form->OnClickGetReward();
         },
         nullptr, {}, {Expect(309, {{"key", kFirstDays}, {"index", 1}})}},
    });
}

TEST_F(OperatingChargeWindowsTest, RebateTiersInWholeUnitsClaimableFirstClaimedLast) {
    // Amounts are in hundredths, so 6800 shows as 68. The entries are deliberately out of display
    // order, which lets the check tell a row's position from its rewardIndex.
    const json tiers = {{"rewardDataList", {{{"isAll", true}, {"rmbReq", 6800}, {"rewardItems", Entries({kSword})}},
                                            {{"isAll", true}, {"rmbReq", 1000}, {"rewardItems", Entries({kSword})}},
                                            {{"isAll", false}, {"rmbReq", 2000}, {"rewardItems", Entries({kSword, kShield, kHerb})}}}}};
    // 50 recharged; tier 1 claimed
    const json detail = {{"type", 2}, {"params", tiers}, {"isJoin", true}, {"saveData", {5000, 2}}};
    zov_RebateChargeForm* form = nullptr;
    Play({
        {"the list", {}, {Expect(298, {{"key", kRebateTiers}})}, nullptr, nullptr,
         {{297, List({Base(kRebateTiers, 2, 1, "rebate", ",,bg,title,des,role,close,row_bg")})}}},
        {"the tiers", {}, {},
         [&] {
             CodeShare::PushMainForm("zov_RebateChargeForm", OperatingView::KeyArg(kRebateTiers));
             Step();
         },
         [&] {
             Step();
             form = dynamic_cast<zov_RebateChargeForm*>(Window("zov_RebateChargeForm"));
             ASSERT_NE(form, nullptr);
             EXPECT_EQ(TextIn(form->rechargeNum), "Charged 50");
             const auto rows = ShownCells<zov_RebateChargeItemSlot>(form->nGrid);
             ASSERT_EQ(rows.size(), 3u);
             std::vector<uint32_t> order;
             // rewardIndex is the entry's position in the params, which survives the sorting of
             // the rows.
             for (auto* row : rows) order.push_back(row->CodeShare::UIItemSlot::GetItemData<RebateChargeData>()->rewardIndex);
             // With 5000 recharged, entry 2 (2000) is reached and unclaimed, entry 0 (6800) is not
             // reached and entry 1 (1000) is already claimed.
             EXPECT_EQ(order, (std::vector<uint32_t>{2, 0, 1})) << "Available, None, Received";
             EXPECT_EQ(TextIn(rows[1]->des1), "Need 68");
             // (6800 - 5000) / 100 = 18.
             EXPECT_EQ(TextIn(rows[1]->des2), "Missing 18");
             EXPECT_TRUE(ObjectOn(rows[1]->goBtn));
             EXPECT_EQ(TextIn(rows[0]->des2), "Reached");
             EXPECT_TRUE(ObjectOn(rows[0]->getBtn));
             EXPECT_TRUE(ObjectOn(rows[2]->gotObj));
             // The row background is the eighth comma-separated field of the activity's client
             // parameters; the empty first two fields count as well.
             EXPECT_EQ(rows[0]->CodeShare::UIItemSlot::GetItemData<RebateChargeData>()->bgName, "row_bg");
             EXPECT_TRUE(ObjectOn(rows[0]->tempObj));
             EXPECT_EQ(rows[0]->itemList.size(), 3u);
             EXPECT_EQ(rows[0]->markList.size(), 2u) << "two separators between three choices";
             // Row 0 holds entry 2, whose isAll is false, so the player has to pick an item before
             // anything can be claimed.
             rows[0]->OnClickGetReward();
             Step();
             auto* choose = dynamic_cast<zov_ChooseOneItemView*>(Window("zov_ChooseOneItemView"));
             ASSERT_NE(choose, nullptr) << "the pick-one tier opens the choose-one window and sends nothing";
             // The window receives the entry's index 2, not the row position 0.
             EXPECT_EQ(choose->rewardIndex, 2);
         },
         {{299, Detail(kRebateTiers, detail)}}, {Expect(298, {{"key", kRebateTiers}})}},
    });
}

} // namespace

} // namespace operatingtest
