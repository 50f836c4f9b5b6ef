// The gift-bag hub's activity pages against the scripted game server on 127.0.0.1: the gift
// bags (period tabs, purchases left, sold out, prices, the buy and chest rules), the daily
// offers (the package's days, the extra reward) and the financial products (the list after
// every first detail, its order, reward states, cycles and the buy index).
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "app/PlafHelper.h"
#include "data/ObjectDef.h"
#include "features/commerce/operating/zov_DailyPreferentialView.h"
#include "features/commerce/operating/zov_FinancialProductView.h"
#include "features/commerce/operating/zov_GiftBagSetMealForm.h"
#include "features/commerce/operating/zov_SuperValueGiftBagView.h"
#include "handlers/OperatingTestFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "world/Hero.h"

namespace operatingtest {

namespace {

// Kinds of price and the row that real money points to. With kind 3 the value of a price is an
// amount; with kind 99 it is the ID of a Purchase row, here 11.
constexpr uint32_t kCurrency = 3, kRealMoney = 99, kOfferRow = 11;
constexpr uint64_t kBags = 41, kOffers = 42, kFinanceEntry = 43;

json Price(uint32_t type, uint64_t value) { return {{"type", type}, {"value", value}}; }

// The cells of type T that a grid shows, in order.
template <class T> std::vector<T*> Cells(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    // Collects what a player would see: slots of another type and cells that are switched off are
    // left out, so size() counts the visible rows. A grid that is not set gives an empty list.
    std::vector<T*> cells;
    if (!grid) return cells;
    for (CodeShare::UIItemSlot* slot : grid->getComponentsInChildren(false))
        if (auto* cell = dynamic_cast<T*>(slot); cell && cell->GetGameObject()->ActiveSelf()) cells.push_back(cell);
    return cells;
}
// An unset reference counts as hidden, so a false result does not tell a missing object from one
// that is switched off.
bool Shown(const plaf::Ref<plaf::GameObject>& object) { return object && object->ActiveSelf(); }
template <class W> std::string TextOf(const plaf::Ref<W>& label) { return label ? label->Text() : "<none>"; }

// Adds the price row and the texts that the pages format, plus shortcuts to a hub entry and to the
// hero's money.
class OperatingPagesTest : public OperatingTest {
protected:
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base tables go in first and the Purchase row is appended. Its buyPrice of 600 is
        // what the page prints as "6 dollars".
        OperatingTest::AddTables(layouts, tables, texts);
        tables.push_back({"Purchase", {{{"ID", kOfferRow}, {"platformID", 1}, {"buyType", 1}, {"buyPrice", 600},
                                         {"gotoURL", "pay.offer"}}}});
    }
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = OperatingTest::Texts();
        // insert() leaves an ID that the base already has as it is, so these lines can add texts
        // but not replace one.
        texts.insert({{8009, "{0} dollars"}, {8010, "Day"}, {8011, "Week"}, {8012, "Month"}, {8017, "{0} left"},
                      {8040, "{0} {1}"}, {8041, "{0} dollars"}, {8068, "{0} cycles"}, {8036, "Day {0}"}, {8042, "Any time"}});
        return texts;
    }
    static zov_GiftBagSetMealForm* Hub() { return dynamic_cast<zov_GiftBagSetMealForm*>(Window("zov_GiftBagSetMealForm")); }
    // Gives null when the hub is closed, when the page does not exist yet or when it has another
    // type. The tests assert on it before they use it.
    template <class V> static V* Page(const char* name) { return Hub() ? dynamic_cast<V*>(Hub()->GetTable(name)) : nullptr; }
    // Opens the gift-bag hub and picks side entry `index`.
    void OpenEntry(int index) {
        // The hub is pushed only when it is not open, so a second call switches the entry within
        // the same hub. The index counts side entries from 0.
        if (!Hub()) {
            CodeShare::PushMainForm("zov_GiftBagSetMealForm", nullptr);
            Step();
        }
        Hub()->nGrid->SelectItemSlot(index);
        Step();
    }
    static void SetMoney(int64_t amount) {
        // Sets the amount and does not add to it. The price kind is first turned into the currency
        // and then into the key of the hero's 64-bit value.
        Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(kCurrency))), amount);
    }
};

TEST_F(OperatingPagesTest, GiftBagsByPeriodWithTheirLimitsPricesAndTheChest) {
    // The cycle types are 2 for day, 1 for week and 0 for month; joinCount is the limit within one
    // period. A bag is known to the server by its position in this array, so the order matters for
    // the buy request below.
    const json bags = {{"rewardDataList",
                        {{{"cycleType", 0}, {"joinCount", 1}, {"chequeInfo", Price(kCurrency, 10)}},
                         {{"cycleType", 2}, {"joinCount", 2}, {"chequeInfo", Price(kRealMoney, kOfferRow)}},
                         {{"cycleType", 1}, {"joinCount", 3}, {"chequeInfo", Price(kCurrency, 1000)}, {"extraWeights", {1}}},
                         {{"cycleType", 2}, {"joinCount", 1}, {"chequeInfo", Price(kCurrency, 5)}}}}};
    // bag 2 bought once this week, bag 3 once today; bag 0 bought and opened
    const json detail = {{"type", 5}, {"params", bags}, {"isJoin", true}, {"saveData", {1, 1}}, {"userData", "2,1,3,1,|0,0,"}};
    // Filled by the first check and used again by later ones, so it is declared outside Play and
    // the hub must stay open between the steps.
    zov_SuperValueGiftBagView* view = nullptr;
    Play({
        {"the list", {}, {}, nullptr, nullptr, {{297, List({Base(kBags, 5, 2, "bags", ",,,,bags_bg,row0,Monthly")})}}},
        {"the page asks its detail; the answer draws day, week, month", {}, {}, [&] { OpenEntry(0); },
         [&] {
             Step();
             view = Page<zov_SuperValueGiftBagView>("zov_SuperValueGiftBagView");
             ASSERT_NE(view, nullptr);
             std::vector<std::string> tabs;
             for (auto* tab : Cells<zov_SuperValueGiftBagTypeItemSlot>(view->nTypeGrid)) tabs.push_back(TextOf(tab->nameLbl));
             // One tab for each cycle type that occurs, from 2 down to 0, so day comes first and
             // is the one selected at the start.
             EXPECT_EQ(tabs, (std::vector<std::string>{"Day", "Week", "Month"}));
             EXPECT_EQ(view->giftBagType, 2u) << "day selected";
             const auto rows = Cells<zov_SuperValueGiftBagItemSlot>(view->nGrid);
             // Only the bags of the selected period are shown, in their order in the record: row 0
             // is bag 1 and row 1 is bag 3.
             ASSERT_EQ(rows.size(), 2u) << "bags 1 and 3";
             EXPECT_EQ(TextOf(rows[0]->rmbLbl), "6 dollars") << "kind 99: the Purchase row's price / 100";
             EXPECT_TRUE(Shown(rows[0]->buyBtn));
             EXPECT_TRUE(Shown(rows[1]->got)) << "sold out this period: received";
             EXPECT_FALSE(Shown(rows[1]->buyBtn));
             // Bit 63 of saved value 1 marks the chest as claimed. The value is 1 here, so that
             // bit is clear and the chest shows its first picture, turns and has a red dot.
             EXPECT_EQ(view->rewardIcon->spriteName, "baoxiang_libao_1");
             EXPECT_TRUE(view->rewardTween->Enabled()) << "the unclaimed chest turns";
             EXPECT_TRUE(Shown(view->rewardRedDot));

             prompts.clear();
             // Bag 3 has a limit of 1 and was bought once. The click ends in the prompt, and no
             // request for it appears among those the next step expects.
             rows[1]->OnClickBuy();
             EXPECT_EQ(prompts, std::vector<std::string>{"Sold out"});
             rows[0]->OnClickBuy();  // real money: the order request
             // Slot 1 is the week tab. The step after it redraws the rows; before that the grid
             // still holds the day's bags.
             view->nTypeGrid->SelectItemSlot(1);
             Step();
             const auto week = Cells<zov_SuperValueGiftBagItemSlot>(view->nGrid);
             ASSERT_EQ(week.size(), 1u);
             EXPECT_EQ(TextOf(week[0]->times), "2 left") << "a weekly limit of 3 bought once";
             prompts.clear();
             // The bag costs 1000 and the hero has too little, so the page refuses by itself. With
             // exactly 1000 the same click passes, so the comparison has to accept equality.
             week[0]->OnClickBuy();
             EXPECT_EQ(prompts, std::vector<std::string>{"Too poor"});
             SetMoney(1000);
             // This is row 0 of the week tab, but the request has to carry index 2, the position
             // in the full record. Sending the row number would buy bag 0.
             week[0]->OnClickBuy();
             // The chest is claimed as index 63, the same number as the bit that marks it as
             // claimed.
             view->OnClickGetDailyReward();
         },
         {{299, Detail(kBags, detail)}}, {Expect(298, {{"key", kBags}})}},
        {"the buys and the chest claim", {}, {}, nullptr,
         [&] {
             // the chest claimed: no request
             view->operatingData->saveData[1] |= int64_t{1} << 63;
             // The saved value was changed directly, without an answer from the server, so the two
             // checks that a redraw depends on are called by hand.
             view->CheckState();
             view->CheckTween();
             EXPECT_EQ(view->rewardIcon->spriteName, "baoxiang_libao_2");
             EXPECT_FALSE(view->rewardTween->Enabled());
             EXPECT_FALSE(Shown(view->rewardRedDot));
             // The requests listed in this step were set off by the check before it. Whether this
             // click sends anything shows only in the following step, which expects none.
             view->OnClickGetDailyReward();
         },
         {}, {Expect(478), Expect(306, {{"key", kBags}, {"index", 2}}), Expect(309, {{"key", kBags}, {"index", 63}})}},
        {"the claimed chest sent nothing", {}, {}, nullptr, nullptr},
    });
}

TEST_F(OperatingPagesTest, DailyOffersCountThePackageDaysAndShowTheExtraReward) {
    // Three offers and a package that covers all of them for 7 days. The package is paid through
    // the Purchase row, the single offers in currency.
    const json offers = {{"payId", kOfferRow}, {"dayNum", 7}, {"extraItems", {{{"id", 5}, {"num", 1}}}},
                         {"rewardDataList", {{{"chequeInfo", Price(kCurrency, 10)}}, {{"chequeInfo", Price(kCurrency, 20)}},
                                             {{"chequeInfo", Price(kCurrency, 30)}}}}};
    const int64_t today = kNow;
    // The day of purchase counts as day 1. Six days ago is therefore day 7, the last one covered,
    // and seven days ago is day 8, the first one past it.
    const int64_t sixDaysAgo = kNow - 6 * kDay, sevenDaysAgo = kNow - 7 * kDay;
    zov_DailyPreferentialView* view = nullptr;
    // An offer counts as bought when its buy button is hidden. The lambda reads view when it is
    // called, so it may be used only after the first check has set it.
    const auto bought = [&] {
        std::vector<bool> out;
        for (auto* row : Cells<zov_DailyPreferentialItemSlot>(view->nGrid)) out.push_back(!Shown(row->buyBtn));
        return out;
    };
    // The three saved values are the time the package was bought (0 for none), a mask of the
    // offers bought singly, and a mask of today's claims with bit 63 for the extra reward.
    const auto detail = [&](std::vector<int64_t> saveData) {
        return Detail(kOffers, {{"type", 4}, {"params", offers}, {"isJoin", true}, {"saveData", std::move(saveData)}});
    };
    // Checked before the script runs: if the fixed time were cut into days differently, the two
    // limits below would test the wrong days.
    ASSERT_EQ(PlafHelper::CheckSpendDays(sixDaysAgo), 7) << "the fixed time keeps the days whole";
    Play({
        {"the list", {}, {}, nullptr, nullptr, {{297, List({Base(kOffers, 4, 2, "offers")})}}},
        {"a package bought today", {}, {}, [&] { OpenEntry(0); },
         [&] {
             Step();
             view = Page<zov_DailyPreferentialView>("zov_DailyPreferentialView");
             ASSERT_NE(view, nullptr);
             // Today's package time is enough for all three, although the mask of single buys is
             // 0.
             EXPECT_EQ(bought(), (std::vector<bool>{true, true, true}));
             EXPECT_TRUE(Shown(view->getBtn)) << "the package runs: the extra reward waits";
             EXPECT_FALSE(Shown(view->itemdes));
         },
         {{299, detail({today, 0, 0})}}, {Expect(298, {{"key", kOffers}})}},
        {"day 7 still counts", {}, {}, nullptr, [&] { Step(); EXPECT_EQ(bought(), (std::vector<bool>{true, true, true})); },
         {{299, detail({sixDaysAgo, 0, 0})}}},
        {"day 8: only what was bought singly", {}, {}, nullptr,
         [&] {
             Step();
             // The mask is 2, so offer 1 is marked, but the old package time is still in saved
             // value 0. As long as that is not 0 the mask is not read, and all three can be bought
             // again.
             EXPECT_EQ(bought(), (std::vector<bool>{false, false, false})) << "bit 1 of saved value 1 counts only without a package";
             EXPECT_FALSE(Shown(view->getBtn));
             EXPECT_TRUE(Shown(view->itemdes)) << "the package can be bought again";
         },
         {{299, detail({sevenDaysAgo, 2, 0})}}},
        {"two of three bought singly: the package stays; all three: the extra reward", {}, {}, nullptr,
         [&] {
             // Both details have arrived by now, so the checks describe the second one. Its mask 7
             // is binary 111, all three offers bought singly, and this gives the extra reward just
             // as a package does. Its claims are bit 0 and bit 63; the mask is built unsigned
             // because bit 63 is the sign bit.
             Step();
             EXPECT_EQ(bought(), (std::vector<bool>{true, true, true}));
             EXPECT_FALSE(Shown(view->getBtn)) << "claimed today (bit 63)";
             EXPECT_TRUE(view->gotSpr->GetGameObject()->ActiveSelf());
             const auto rows = Cells<zov_DailyPreferentialItemSlot>(view->nGrid);
             ASSERT_EQ(rows.size(), 3u);
             EXPECT_TRUE(Shown(rows[0]->gotSpr)) << "offer 0 claimed today";
             // Offer 1 is bought but bit 1 of the claims is clear, so it still has its claim
             // button.
             EXPECT_TRUE(Shown(rows[1]->getBtn));
         },
         {{299, detail({0, 3, 1})}, {299, detail({0, 7, static_cast<int64_t>((uint64_t{1} << 63) | 1u)})}}},
    });
}

TEST_F(OperatingPagesTest, FinancialProductsListAfterEveryFirstDetailSortedWithTheirRewardStates) {
    // The sort number travels as text in the first client parameter. The values 20, 3 and 10 are
    // chosen because sorting them as text would give 10, 20, 3.
    const auto product = [](uint64_t key, const char* sort) { return Base(key, 6, 4, std::string("product ") + sort, sort); };
    // The rewards fall due on days 1, 3 and 7 after a purchase, and the product can be bought for
    // two cycles.
    const json days = {{"cycleMax", 2}, {"chequeInfo", Price(kCurrency, 50)}, {"conditionType", 0},
                       {"rewardDataList", {{{"conditionReq", 1}}, {{"conditionReq", 3}}, {{"conditionReq", 7}}}}};
    const auto detail = [&](uint64_t key, json record) { return std::make_pair(uint16_t{299}, Detail(key, std::move(record))); };
    // A product nobody has bought: neither a join flag nor saved values.
    const json fresh = {{"type", 6}, {"params", days}};
    zov_FinancialProductView* view = nullptr;
    const auto rowsShown = [&] { return Cells<zov_FinancialProductItemSlot>(view->nGrid); };
    Play({
        {"the list", {}, {}, nullptr, nullptr,
         {{297, List({Base(kFinanceEntry, 6, 2, "finance", ",,,,fin_bg,fin_title"), product(61, "20"), product(62, "3"),
                      product(63, "10")})}}},
        {"opened: every product's detail is asked; two answers list nothing yet", {}, {}, [&] { OpenEntry(0); },
         [&] {
             Step();
             view = Page<zov_FinancialProductView>("zov_FinancialProductView");
             ASSERT_NE(view, nullptr);
             EXPECT_TRUE(rowsShown().empty());
             // Two of the three products have answered. The finance entry itself is of group 2;
             // its detail is not asked and does not count.
             EXPECT_EQ(view->nCount, 2u);
         },
         {detail(61, fresh), detail(62, fresh)},
         {Expect(298, {{"key", 61}}), Expect(298, {{"key", 62}}), Expect(298, {{"key", 63}})}},
        {"the third detail lists them by sort number", {}, {}, nullptr,
         [&] {
             Step();
             std::vector<uint64_t> keys;
             for (auto* row : rowsShown()) keys.push_back(row->GetItemData<OperatingData>()->uniqueKey);
             // Rows are found by position from here on: row 0 is product 62, row 1 is 63 and row 2
             // is 61.
             EXPECT_EQ(keys, (std::vector<uint64_t>{62, 63, 61})) << "3, 10, 20";
             const auto rows = rowsShown();
             ASSERT_EQ(rows.size(), 3u);
             // The limit of 2 minus the cycles used. A fresh product has no saved values, which
             // counts as none used.
             EXPECT_EQ(TextOf(rows[0]->surplusLbl), "2 cycles");
             EXPECT_TRUE(Shown(rows[0]->buyBtn));
             EXPECT_FALSE(Shown(rows[0]->redDot));
             // product 61 (row 2) bought yesterday: reward 1 waits, 3 and 7 not yet
             EXPECT_TRUE(Shown(rows[2]->redDot));
             // The saved values of a product are the cycles used, the time of the last purchase
             // and a mask of the claimed rewards. Product 61 has an open cycle with rewards still
             // to claim, so it cannot be bought again yet.
             EXPECT_FALSE(Shown(rows[2]->buyBtn));
             EXPECT_TRUE(rows[2]->mark->GetGameObject()->ActiveSelf());
             rows[2]->OnClickShowDetails();
             Step();
             std::vector<OpratingRewardState> states;
             for (const auto& item : rows[2]->rewardList)
                 states.push_back(std::dynamic_pointer_cast<FinancialProductRewardData>(item)->state);
             // Bought yesterday means that today is day 2: the reward for day 1 is due, those for
             // days 3 and 7 are not.
             EXPECT_EQ(states, (std::vector<OpratingRewardState>{OpratingRewardState::Available, OpratingRewardState::None,
                                                                 OpratingRewardState::None}));
             // product 62 (row 0) bought twice, all claimed: no cycle left
             prompts.clear();
             // Row 1 is product 63, fresh and priced at 50, which the hero cannot pay yet.
             rows[1]->OnClickBuy();
             EXPECT_EQ(prompts, std::vector<std::string>{"Too poor"});
             SetMoney(100);
             // With 100 the buy is sent. For a product without a used cycle the request carries
             // index 1, as the next step expects.
             rows[1]->OnClickBuy();
         },
         {detail(63, fresh), detail(61, {{"type", 6}, {"params", days}, {"isJoin", true},
                                         {"saveData", {1, kNow - kDay, 0}}})}},
        {"a product with every cycle used", {}, {}, nullptr,
         [&] {
             Step();
             const auto rows = rowsShown();
             ASSERT_EQ(rows.size(), 3u);
             // Two of two cycles are used. The mask 7 has a bit for each of the three rewards, so
             // nothing is left to claim and the buy button returns even at 0 cycles.
             EXPECT_EQ(TextOf(rows[0]->surplusLbl), "0 cycles");
             EXPECT_TRUE(Shown(rows[0]->buyBtn)) << "every reward claimed";
             prompts.clear();
             // The hero still has the money for it, so the refusal comes from the cycles alone.
             // The empty step after this one proves that no request left.
             rows[0]->OnClickBuy();
             EXPECT_EQ(prompts, std::vector<std::string>{"No cycle left"});
         },
         {detail(62, {{"type", 6}, {"params", days}, {"isJoin", true}, {"saveData", {2, kNow - 9 * kDay, 7}}})},
         {Expect(306, {{"key", 63}, {"index", 1}})}},
        {"no cycle left: nothing sent", {}, {}, nullptr, nullptr},
    });
}

} // namespace

} // namespace operatingtest
