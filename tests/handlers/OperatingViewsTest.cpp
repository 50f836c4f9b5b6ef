// The event hub's activity views against the scripted game server on 127.0.0.1: the shared
// header, the detail and progress requests and the redraw on their answers; the ranking view
// (bands, hidden values, rank icons, the own rank and value, the count-down to the end of
// play); the cumulative-charge view's VIP gates, states and order; the spending view's user
// data; the tier cells' reward display.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/AppTime.h"
#include "app/CoroutineMgr.h"
#include "app/PlafHelper.h"
#include "data/DataManager.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "features/items/ItemStorage.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "features/commerce/operating/zov_ChooseOneItemView.h"
#include "features/commerce/operating/zov_CumulativeChargeView.h"
#include "features/commerce/operating/zov_ExchangeItemView.h"
#include "features/commerce/operating/zov_FinishConditionView.h"
#include "features/commerce/operating/zov_RankingListView.h"
#include "features/commerce/operating/zov_RebateCostView.h"
#include "features/activities/hosting/zov_RewardShowView.h"
#include "features/commerce/operating/zov_WonderfulActivitieForm.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "handlers/OperatingTestFixture.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace operatingtest {

namespace {

using commercetest::Body;
using PP = ObjectProperties::PLAYER_PROPERTIES;
// Every activity has its own key, so one list answer can carry several of them and a request shows
// by its key which one it is for.
constexpr uint64_t kRanking = 51, kCharge = 52, kCost = 53, kGoals = 54, kExchange = 55, kDiscount = 56;

// A null object counts as off, so an EXPECT_FALSE on it also holds when the object is absent.
bool IsOn(const plaf::GameObject* object) { return object && object->ActiveSelf(); }
template <class W> bool IsOn(const plaf::Ref<W>& widget) {
    // A reference to a game object is tested directly, any other widget through the game object it
    // sits on. The branch is chosen at compile time, so each instantiation compiles just the path
    // that fits its type.
    if constexpr (std::is_same_v<W, plaf::GameObject>) return IsOn(widget.Get());
    else return widget && IsOn(widget->GetGameObject());
}
template <class W> std::string LabelOf(const plaf::Ref<W>& label) { return label ? label->Text() : "<none>"; }

// Adds the view texts and the hub access to the item fixture. The tests walk through steps in
// order, and a step's check often leaves a view pointer or hero state that the next steps rely on,
// so steps can't be reordered or dropped freely.
class OperatingViewsTest : public OperatingItemsTest {
protected:
    // Extends the parent's texts instead of replacing them. insert keeps an entry that exists
    // already, so an id repeated here would keep the parent's wording.
    std::map<uint32_t, std::string> Texts() const override {
        auto texts = OperatingItemsTest::Texts();
        // Placeholders are filled by number, not by position: 8059, "Spend {1} of {0}", puts its
        // second argument first. The expected labels in the tests are these patterns with their
        // values filled in.
        texts.insert({{5402, "{0} wan"}, {8009, "{0} dollars"}, {8025, "Level {0}"}, {8026, "VIP {0}"},
                      {8027, "VIP {0} level {1}"}, {8050, "yuan"}, {8052, "Play {0}"}, {8059, "Spend {1} of {0}"},
                      {8060, "none"}, {8062, "Rank {0}"}, {8063, "Lv {0}"}, {8066, "{0}/{1}"}, {8077, "Charge {0}"},
                      {8028, "{0} today"}, {8029, "{0} in all"}, {8030, "{0} today, {1} in all"},
                      {8034, "Done today"}, {8035, "All gone"}, {8046, "Level too low"}, {8047, "VIP too low"},
                      {8048, "Buy from VIP {0}"}, {8049, "Trade from VIP {0}"}, {8070, "Items short"}, {8081, "Short of {0}"},
                      {8043, "Was {0}"}, {8044, "Now {0}"}, {8045, "{0} off"}, {8700, "Charge {0} {1}"}, {8701, "Spend {0} {1}"}, {8702, "Level {0}"}, {8708, "Online {0} min"}, {8710, "Quests {0} {1}"}, {8500, "Charged {0} {1}"}, {8600, "Charge"}});
        return texts;
    }
    // Looks the window up anew on each call and gives null while the hub is not open, which
    // OpenView uses to decide whether to push it.
    static CodeShare::TableForm* Hub() { return dynamic_cast<CodeShare::TableForm*>(Window("zov_WonderfulActivitieForm")); }
    // Null when the hub is closed, the table does not exist or it is of another type, so one
    // ASSERT_NE covers all three cases.
    template <class V> static V* View(const char* name) { return Hub() ? dynamic_cast<V*>(Hub()->GetTable(name)) : nullptr; }
    // Opens the hub on the view of `key`, as its list's cell does.
    void OpenView(const char* name, uint64_t key) {
        // The hub is pushed once and reused by later calls. The Step after the push lets the
        // window come up before Hub() is used below.
        if (!Hub()) {
            CodeShare::PushMainForm("zov_WonderfulActivitieForm", nullptr);
            Step();
        }
        // The key travels as the view's argument; the second Step lets the hub switch to the view
        // before the caller goes on.
        Hub()->SetNextTable(name, OperatingView::KeyArg(key));
        Step();
    }
};

// Follows one ranking from its header to the end of play. Request 298 asks for the detail, 299
// answers it, and that answer triggers 304, whose answer 305 brings the ranking itself.
TEST_F(OperatingViewsTest, TheRankingShowsBandsHiddenValuesTheOwnRankAndCountsDownToTheEnd) {
    // After the banner the parameters run in pairs, a band's text and its hide flag: Band A 0,
    // Band B 1, Band C 0. The view is expected to split them into three texts and the flags {0, 1,
    // 0}.
    json base = Base(kRanking, 9, 3, "ranking", ",,,,,banner,Band A,0,Band B,1,Band C,0");
    base[1]["nPlayReqLevel"] = 30;
    base[1]["nPlayReqVipLevel"] = 2;
    // Three bands for ranks 1, 2 and 3 while five players follow, so ranks 4 and 5 lie beyond the
    // last band and test the default for values without a flag.
    const json bands = {{"rankingType", 0}, {"rankingParam", 99},
                        {"rewardDataList", {{{"rankingReq", 1}, {"rewardItems", Entries({kSword})}},
                                            {{"rankingReq", 2}, {"rewardItems", Entries({kSword})}},
                                            {{"rankingReq", 3}, {"rewardItems", Entries({kSword})}}}}};
    // the own entry, then five players best first
    json ranking = json::array({{"u64", kRanking}, {"u32", 0}, {"u32", 0}, {"u32", 1}, {"string", "Me"}, {"u64", 123456}});
    // "C [b]" holds brackets that a label could take for markup, which is why its displayed form
    // is checked separately below.
    const std::vector<std::string> names = {"A", "B", "C [b]", "D", "E"};
    // Each player adds three fields: an id from 10 up, the name and the value in hundredths. The
    // values fall by 100 a place, from 50000 to 49600, so each rank shows a different whole
    // number, 500 down to 496.
    for (size_t i = 0; i < names.size(); ++i)
        for (json field : {json{"u32", 10 + i}, json{"string", names[i]}, json{"u64", 50000 - 100 * i}}) ranking.push_back(field);
    // Filled by the second step's check and read by the later steps, which the lambdas can do
    // because they capture by reference.
    zov_RankingListView* view = nullptr;
    Play({
        {"the list", {}, {}, nullptr, nullptr, {{297, List({base})}}},
        {"the view draws its header and asks the detail; the answer asks the ranking", {}, {Expect(304, {{"key", kRanking}})},
         [&] { OpenView("zov_RankingListView", kRanking); },
         [&] {
             // The detail has arrived by now, but the redraw needs a frame before its widgets can
             // be read.
             Step();
             view = View<zov_RankingListView>("zov_RankingListView");
             ASSERT_NE(view, nullptr);
             // The year comes from the same conversion helper instead of a literal, so the check
             // does not depend on a time zone. Searching backwards from position 0 tests for a
             // prefix, here "Play ", the year and a dot.
             const std::string start = std::to_string(PlafHelper::ConvertIntDatetime(kNow - 3600).Year());
             EXPECT_EQ(LabelOf(view->actTime).rfind("Play " + start + ".", 0), 0u) << LabelOf(view->actTime);
             // Both requirements were set on the base record, level 30 and VIP 2; having both
             // selects text 8027, which names the VIP level before the level.
             EXPECT_EQ(LabelOf(view->limitLbl), "VIP 2 level 30") << "the VIP level first";
             EXPECT_EQ(LabelOf(view->actDes), "Rank up");
             std::vector<std::string> bandTexts;
             for (auto* cell : ShownCells<zov_RankingListItemSlot>(view->nGrid)) bandTexts.push_back(LabelOf(cell->des));
             EXPECT_EQ(bandTexts, (std::vector<std::string>{"Band A", "Band B", "Band C"}));
             // One flag for each band, in band order; a 1 hides the values of that band's ranks.
             EXPECT_EQ(view->showParamList, (std::vector<uint32_t>{0, 1, 0}));
             // The count-down is found by its owner and name. The last step uses the same pair to
             // show that it has stopped, so this check proves the later one is not met from the
             // start.
             EXPECT_TRUE(CoroutineMgr::IsInvoking(view, "ranking count down"));
         },
         {{299, Detail(kRanking, {{"type", 9}, {"strDesc", "Rank up"}, {"params", bands}})}},
         {Expect(298, {{"key", kRanking}})}},
        {"the ranking answer fills the panel without the own entry", {}, {}, nullptr,
         [&] {
             // The answer fills the panel but does not open it; only the click does. The Step
             // after the click comes before the rows are read.
             EXPECT_FALSE(IsOn(view->rankView));
             view->OnClickOpenRankView();
             EXPECT_TRUE(IsOn(view->rankView));
             Step();
             const auto rows = ShownCells<zov_RankingListRankSlotItem>(view->rankGrid);
             // The own entry leads the answer, yet only the five others become rows. It feeds the
             // separate own-rank labels checked further down.
             ASSERT_EQ(rows.size(), 5u);
             EXPECT_EQ(LabelOf(rows[0]->playerName), "A");
             EXPECT_EQ(LabelOf(rows[0]->rankValue), "500 dollars") << "hundredths shown divided by 100";
             // Rank 2 falls into Band B with flag 1, so its 49900 is masked, while ranks 1 and 3
             // on either side stay readable.
             EXPECT_EQ(LabelOf(rows[1]->rankValue), "******") << "band 1's flag hides rank 2's value";
             EXPECT_EQ(LabelOf(rows[2]->rankValue), "498 dollars");
             EXPECT_EQ(LabelOf(rows[2]->playerName), "C [[]b]") << "a name is shown literally";
             EXPECT_EQ(LabelOf(rows[4]->rankValue), "496 dollars") << "past the bands: shown";
             // The first three places show a numbered icon in place of the digit; the sprite
             // suffix is the rank, so row 0 uses "_1". From row 3 on the two swap and the number 4
             // appears.
             for (int p = 0; p < 3; ++p) {
                 EXPECT_TRUE(IsOn(rows[p]->rankIcon));
                 EXPECT_EQ(rows[p]->rankIcon->spriteName, "tubiao_paiming_" + std::to_string(p + 1));
                 EXPECT_FALSE(IsOn(rows[p]->rankNum));
             }
             EXPECT_FALSE(IsOn(rows[3]->rankIcon));
             EXPECT_EQ(LabelOf(rows[3]->rankNum), "4");
             // 123456 hundredths become 1234: the division drops the remaining 56 instead of
             // rounding. The same value appears in two labels, one with the currency unit and one
             // in the form of the rows.
             EXPECT_EQ(LabelOf(view->myVaule), "Charged 1234 yuan");
             EXPECT_EQ(LabelOf(view->myRankVaule), "1234 dollars");
             EXPECT_EQ(LabelOf(view->valueDes), "Charge");
             // A rank of 0 means unranked: text 8060, "none", takes the number's place inside
             // "Rank {0}".
             EXPECT_EQ(LabelOf(view->myRank), "Rank none") << "own rank 0";
             EXPECT_EQ(LabelOf(view->myRankNum), "Rank none");
         },
         {{305, ranking}}},
        {"the end of play switches the count-down to its text and stops it", {}, {}, nullptr,
         [&] {
             EXPECT_NE(LabelOf(view->countDown), "Ended") << "a day of play left";
             // Two seconds before the play end that Base sets at kNow + kDay. The 105 frames below
             // make 3.5 s, at 30 frames a second, so the clock passes the end by 1.5 s and the
             // count-down has a tick after it.
             AppTime::SetRealServerTime((kNow + kDay - 2) * 1000);
             for (int frame = 0; frame < 105; ++frame) Step();  // 3.5 s
             EXPECT_EQ(LabelOf(view->countDown), "Ended");
             EXPECT_FALSE(CoroutineMgr::IsInvoking(view, "ranking count down"));
         }},
    });
}

// Covers the charge view and the pick-one window it opens. A tier is listed if its VIP gate is no
// higher than the next gate above the player's level. At VIP 2 that gate is 3, so tiers 0 to 2
// show; at VIP 3 it is 5 and all four show.
TEST_F(OperatingViewsTest, CumulativeChargeTiersStopAtTheNextVipGateAndSortByState) {
    // gates 0, 3, 3, 5 for tiers 0 to 3; the player at VIP 2
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL), 2);
    // The requirements are in hundredths: 1000 means 10, 2500000 means 25000. Tier 1 is the only
    // one with isAll false, so its three items are a choice, not a bundle.
    const json tiers = {{"rewardDataList",
                         {{{"isAll", true}, {"rmbReq", 1000}, {"rewardItems", Entries({kSword})}},
                          {{"isAll", false}, {"rmbReq", 2000}, {"rewardItems", Entries({kSword, kShield, kHerb})}},
                          {{"isAll", true}, {"rmbReq", 2500000}, {"rewardItems", Entries({kSword})}},
                          {{"isAll", true}, {"rmbReq", 5000}, {"rewardItems", Entries({kSword})}}}}};
    // 25 recharged, tier 0 claimed
    const json detail = {{"type", 2}, {"params", tiers}, {"isJoin", true}, {"saveData", {2500, 1}}};
    zov_CumulativeChargeView* view = nullptr;
    zov_ChooseOneItemView* choose = nullptr;
    // Declared outside the steps so that later actions can change the capacity of the same bag the
    // hero holds.
    std::shared_ptr<ItemStorage> storage;
    Play({
        {"the list (a charge activity asks its detail at once)", {}, {Expect(298, {{"key", kCharge}})}, nullptr, nullptr,
         {{297, List({Base(kCharge, 2, 3, "charge", ",,,,,banner,0,3,3,5"), Base(kCost, 3, 3, "cost")})}}},
        {"tiers up to the gate, Available first and Received last", {}, {}, [&] { OpenView("zov_CumulativeChargeView", kCharge); },
         [&] {
             Step();
             view = View<zov_CumulativeChargeView>("zov_CumulativeChargeView");
             ASSERT_NE(view, nullptr);
             // The gates in the parameters are 0, 3, 3 and 5; the first one above VIP 2 is 3, and
             // it still counts as shown.
             EXPECT_EQ(view->vipLimit, 3u);
             EXPECT_EQ(view->displayIndexList, (std::vector<uint32_t>{0, 1, 2}));
             const auto rows = ShownCells<zov_CumulativeChargeItemSlot>(view->nGrid);
             ASSERT_EQ(rows.size(), 3u) << "tier 3 waits behind VIP 5";
             std::vector<uint32_t> order;
             // Reads the tier index from the row's data, since after sorting the row position no
             // longer tells which tier it is.
             for (auto* row : rows) order.push_back(row->CodeShare::UIItemSlot::GetItemData<RebateChargeData>()->rewardIndex);
             // Tier 1 can be claimed, tier 2 is not reached and tier 0 is already received, which
             // gives 1, 2, 0.
             EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 0}));
             EXPECT_TRUE(IsOn(rows[0]->getBtn));
             EXPECT_TRUE(IsOn(rows[0]->tempObj)) << "one of three to pick";
             EXPECT_FALSE(IsOn(rows[0]->allGrid));
             // One mark fewer than items, two marks for the three items to choose from.
             EXPECT_EQ(rows[0]->markList.size(), rows[0]->itemList.size() - 1);
             EXPECT_EQ(rows[0]->itemList.size(), 3u);
             // 2500000 hundredths are 25000, or 2.5 ten-thousands; the fraction is cut off and not
             // rounded, so the label reads 2.0. The progress label beside it keeps the full 25000.
             EXPECT_EQ(LabelOf(rows[1]->conditionLbl), "Charge 2.0 wan") << "25000 units: the whole ten-thousands";
             EXPECT_EQ(LabelOf(rows[1]->progressLbl), "25/25000");
             EXPECT_TRUE(IsOn(rows[1]->progressLbl));
             EXPECT_TRUE(IsOn(rows[2]->got));
             EXPECT_EQ(LabelOf(rows[2]->conditionLbl), "Charge 10");
         },
         {{299, Detail(kCharge, detail)}}, {Expect(298, {{"key", kCharge}})}},
        {"a detail of another activity redraws the view from its own key; VIP 3 lifts the gate to 5", {}, {},
         [&] { Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL), 3); },
         [&] {
             Step();
             // The answer that caused the redraw belongs to kCost; the view must keep its own key
             // and not take over the one that came in.
             EXPECT_EQ(view->uniqueKey, kCharge);
             // The new VIP level is picked up during this redraw: the first gate above 3 is 5,
             // which adds tier 3 as the fourth row.
             EXPECT_EQ(view->vipLimit, 5u);
             EXPECT_EQ(ShownCells<zov_CumulativeChargeItemSlot>(view->nGrid).size(), 4u);
         },
         {{299, Detail(kCost, {{"type", 3}, {"params", {{"rewardDataList", json::array()}}}})}}},
        {"a pick-one tier opens the choose-one window; a full bag keeps it open with its selection", {}, {},
         [&] {
             storage = std::make_shared<ItemStorage>(&Hero::Instance());
             Hero::Instance().m_ItemStorage = storage;
             // Capacity 0 leaves no free slot, so a claim must be refused on the client before any
             // request goes out.
             storage->SetBagCapacity(0);
             // Row 0 is still tier 1, the one claimable tier; the tier added by VIP 3 asks for 50
             // and only 25 are charged.
             auto* pickOne = ShownCells<zov_CumulativeChargeItemSlot>(view->nGrid).at(0);
             pickOne->OnClickGetReward();
             Step();
             choose = dynamic_cast<zov_ChooseOneItemView*>(Window("zov_ChooseOneItemView"));
             ASSERT_NE(choose, nullptr);
             EXPECT_EQ(choose->uniqueKey, kCharge);
             // The tier's index, not the row's position: the row is first, but the tier is number
             // 1.
             EXPECT_EQ(choose->rewardIndex, 1);
             ASSERT_EQ(ShownCells<zov_ChooseOneItemItemSlot>(choose->itemGrid).size(), 3u);
             // With no selection the click must neither send nor close. A stray request would show
             // up, because this step expects exactly one 309.
             choose->OnClickGetReward();  // nothing chosen: nothing happens
             choose->OnClickSelectItem(ShownCells<zov_ChooseOneItemItemSlot>(choose->itemGrid).at(2));
             // Cleared just before the click so that the comparison sees this click's message
             // alone.
             prompts.clear();
             choose->OnClickGetReward();
             EXPECT_EQ(prompts, std::vector<std::string>{"Bag full"});
             EXPECT_FALSE(choose->IsClosed());
             // The refused claim keeps the third item selected, so the retry after making room
             // needs no new choice.
             EXPECT_EQ(choose->selectIndex, 2);
             storage->SetBagCapacity(1);  // exactly one free slot
             // The request packs two numbers into one index: the tier in the low 16 bits and the
             // chosen position above them. Tier 1 with position 2 gives 1 + 2 * 65536 = 131073.
             choose->OnClickGetReward();
             Step();
             EXPECT_EQ(Window("zov_ChooseOneItemView"), nullptr);
         },
         nullptr, {}, {Expect(309, {{"key", kCharge}, {"index", 1 + 2 * 65536}})}},
        {"key 0 sends nothing and closes; the NPC exchange sends 630; closing sends nothing", {}, {},
         [&] {
             // Borrows the three items of the pick-one tier, so the window can be opened directly
             // with a real list but without going through a row.
             CodeShare::UIItemDataList entries = ShownCells<zov_CumulativeChargeItemSlot>(view->nGrid).at(0)->itemList;
             auto open = [&](uint64_t key) {
                 // The three arguments are key, tier index and items. A std::any gives its value
                 // back only as the exact type stored, so the explicit int32_t and the uint64_t
                 // parameter matter.
                 CodeShare::PushMainForm("zov_ChooseOneItemView", std::make_shared<CodeShare::FormParamter>(
                                                                      std::any(key), std::any(int32_t{0}), std::any(entries)));
                 Step();
                 choose = dynamic_cast<zov_ChooseOneItemView*>(Window("zov_ChooseOneItemView"));
             };
             // A zero key stands for no activity: the claim click closes the window without a
             // request. The step's only expected request is the 630 below, which proves the
             // silence here.
             open(0);
             ASSERT_NE(choose, nullptr);
             choose->OnClickSelectItem(ShownCells<zov_ChooseOneItemItemSlot>(choose->itemGrid).at(0));
             choose->OnClickGetReward();
             Step();
             EXPECT_EQ(Window("zov_ChooseOneItemView"), nullptr);
             open(0);
             ASSERT_NE(choose, nullptr);
             // Must follow the opening and come before the claim: it switches the same button from
             // the activity claim to the exchange request, with cfgId 4 and the chosen position 1.
             choose->SetNPCExchangeItemArg(4, entries);
             choose->OnClickSelectItem(ShownCells<zov_ChooseOneItemItemSlot>(choose->itemGrid).at(1));
             choose->OnClickGetReward();
             Step();
             // Opened with a real key and a selected item, so that a claim would be possible;
             // closing must still send nothing, and it puts the selection back to -1.
             open(kCharge);
             ASSERT_NE(choose, nullptr);
             choose->OnClickSelectItem(ShownCells<zov_ChooseOneItemItemSlot>(choose->itemGrid).at(1));
             choose->OnClickClose();
             EXPECT_EQ(choose->selectIndex, -1);
         },
         nullptr, {}, {Expect(630, {{"cfgId", 4}, {"index", 1}})}},
    });
}

// Checks how a spending tier gets its state from two separate sources, the claimed mask and the
// per-tier amounts, and what happens when the two disagree.
TEST_F(OperatingViewsTest, SpendingTiersFollowTheUserDataAndAClaimWithoutSpendingShowsNone) {
    // typeReq lists the currencies whose spending counts towards the tier. Tier 0 accepts two of
    // them, which tests the joined names in its label.
    const json tiers = {{"rewardDataList",
                         {{{"isAll", true}, {"typeReq", {3, 5}}, {"valueReq", 300}, {"rewardItems", Entries({kSword})}},
                          {{"isAll", true}, {"typeReq", {3}}, {"valueReq", 100}, {"rewardItems", Entries({kSword})}},
                          {{"isAll", true}, {"typeReq", {3}}, {"valueReq", 200}, {"rewardItems", Entries({kSword})}}}}};
    // 500 spent for tier 0, 250 for tier 2 (claimed); tier 1 claimed without a spending entry
    const json detail = {{"type", 3}, {"params", tiers}, {"isJoin", true}, {"saveData", {6}}, {"userData", "0,500,2,250,"}};
    Play({
        {"the list", {}, {}, nullptr, nullptr, {{297, List({Base(kCost, 3, 3, "cost")})}}},
        {"the rows", {}, {}, [&] { OpenView("zov_RebateCostView", kCost); },
         [&] {
             Step();
             auto* view = View<zov_RebateCostView>("zov_RebateCostView");
             ASSERT_NE(view, nullptr);
             // Only the tiers named in the string get an entry; tier 1 stays absent instead of
             // being stored as 0.
             EXPECT_EQ(view->userData.costValues, (std::map<uint8_t, uint64_t>{{0, 500}, {2, 250}}));
             const auto rows = ShownCells<zov_RebateCostItemSlot>(view->nGrid);
             ASSERT_EQ(rows.size(), 3u);
             std::vector<std::pair<uint32_t, OpratingRewardState>> states;
             for (auto* row : rows) {
                 auto data = row->CodeShare::UIItemSlot::GetItemData<RebateCostData>();
                 states.emplace_back(data->rewardIndex, data->state);
             }
             // Tier 0 has 500 of 300 and is unclaimed. Tier 1 has its claimed bit but no amount,
             // so the unmet requirement wins and it is None. Tier 2 has 250 of 200 and is claimed.
             EXPECT_EQ(states, (std::vector<std::pair<uint32_t, OpratingRewardState>>{
                                   {0, OpratingRewardState::Available}, {1, OpratingRewardState::None},
                                   {2, OpratingRewardState::Received}}));
             const std::string names = DataManager::GetChequeTypeName(3u) + "、" + DataManager::GetChequeTypeName(5u);
             EXPECT_EQ(rows[0]->m_des, names);
             // The absent entry counts as 0 in the progress text.
             EXPECT_EQ(LabelOf(rows[1]->progressLbl), "0/100");
             EXPECT_EQ(LabelOf(rows[0]->conditionLbl), "Spend 300 of " + names);
         },
         {{299, Detail(kCost, detail)}}, {Expect(298, {{"key", kCost}})}},
        {"the claim of an all-rewards tier", {}, {},
         [&] {
             auto* view = View<zov_RebateCostView>("zov_RebateCostView");
             ASSERT_NE(view, nullptr);
             auto* claimable = ShownCells<zov_RebateCostItemSlot>(view->nGrid).at(0);
             auto storage = std::make_shared<ItemStorage>(&Hero::Instance());
             Hero::Instance().m_ItemStorage = storage;
             // The bag check also applies to tiers that give everything, before anything is sent.
             // One 309 is expected for the two clicks, so the first must stay silent.
             storage->SetBagCapacity(0);
             prompts.clear();
             claimable->OnClickGetReward();
             EXPECT_EQ(prompts, std::vector<std::string>{"Bag full"}) << "nothing is sent";
             storage->SetBagCapacity(10);
             // Nothing is chosen in an all-rewards tier, so the index in the request is the bare
             // tier number 0 with nothing in its upper half.
             claimable->OnClickGetReward();
         },
         nullptr, {}, {Expect(309, {{"key", kCost}, {"index", 0}})}},
    });
}

// Goals of several kinds share one view, each with its own unit. The detail alone is not enough to
// build the rows: it triggers request 304, and only the 305 answer completes the values.
TEST_F(OperatingViewsTest, GoalRowsWaitForTheQueryAnswerAndConvertTheirUnits) {
    // Builds one tier; params holds extras that depend on the condition type, such as the currency
    // of a spending goal, and may be empty.
    auto tier = [](uint16_t type, uint64_t req, std::vector<uint32_t> params) {
        return json{{"conditionType", type}, {"conditionReq", req}, {"conditionParams", params}, {"isAll", true},
                    {"rewardItems", Entries({kSword})}};
    };
    const json tiers = {{"rewardDataList",
                         {tier(0, 600, {99}), tier(1, 30000, {13}), tier(8, 3600, {}), tier(2, 40, {}), tier(10, 5, {0, 7}),
                          tier(1, 10, {})}}};
    // stored progress: 345 hundredths charged, 1800 s online, level 99 (the query's level wins); tier 3 claimed
    const json detail = {{"type", 8}, {"params", tiers}, {"isJoin", true}, {"saveData", {8, 0, kNow - 900}},
                         {"userData", "0,345,2,1800,3,99,"}};
    zov_FinishConditionView* view = nullptr;
    // Finds a row by its tier index because sorting by state can move rows; gives null when the
    // tier has no row.
    auto condition = [&](uint32_t index) -> zov_FinishConditionItemSlot* {
        for (auto* row : ShownCells<zov_FinishConditionItemSlot>(view->nGrid))
            if (row->CodeShare::UIItemSlot::GetItemData<FinishConditionData>()->rewardIndex == index) return row;
        return nullptr;
    };
    Play({
        {"the list", {}, {}, nullptr, nullptr, {{297, List({Base(kGoals, 8, 3, "goals")})}}},
        {"the detail asks the progress values and builds no rows yet", {}, {Expect(304, {{"key", kGoals}})},
         [&] { OpenView("zov_FinishConditionView", kGoals); },
         [&] {
             Step();
             view = View<zov_FinishConditionView>("zov_FinishConditionView");
             ASSERT_NE(view, nullptr);
             // The stored progress is already parsed, as the next check shows with its three
             // pairs, but no row may appear before the query is answered.
             EXPECT_TRUE(ShownCells<zov_FinishConditionItemSlot>(view->nGrid).empty());
             EXPECT_EQ(view->userData.finishValues.size(), 3u);
         },
         {{299, Detail(kGoals, detail)}}, {Expect(302, {{"key", kGoals}}), Expect(298, {{"key", kGoals}})}},
        {"the query answer builds the rows", {{305, Body().Put(kGoals).Put(uint32_t{0}).Put(uint16_t{7}).Put(uint32_t{2})}}, {},
         [&] { Hero::Instance().SetS32Value(static_cast<uint32_t>(ObjectProperties::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), 30); },
         [&] {
             Step();
             ASSERT_EQ(ShownCells<zov_FinishConditionItemSlot>(view->nGrid).size(), 6u);
             auto* charge = condition(0);
             ASSERT_NE(charge, nullptr);
             EXPECT_EQ(LabelOf(charge->conditionLbl), "Charge 6 yuan") << "hundredths: 600 needs 6";
             // 345 and 600 hundredths become 3 and 6; the rest of the division is dropped, so 3.45
             // does not round up.
             EXPECT_EQ(LabelOf(charge->progressLbl), "3/6");
             auto* cost = condition(1);
             // Spending goals are not in hundredths: 30000 is shown as 3.0 ten-thousands, followed
             // by the name of currency 13 from the parameters.
             EXPECT_EQ(LabelOf(cost->conditionLbl), "Spend 3.0 wan " + DataManager::GetMoneyStringByChequeType(13));
             auto* online = condition(2);
             // Both sides turn from seconds into minutes: 1800 stored and 900 since the mark give
             // 45, and the required 3600 gives 60.
             EXPECT_EQ(LabelOf(online->progressLbl), "45/60") << "30 stored minutes and 15 since the online mark";
             auto* level = condition(3);
             EXPECT_EQ(level->CodeShare::UIItemSlot::GetItemData<FinishConditionData>()->currValue, 30u)
                 << "the query's level, not the stored 99";
             // The claimed bit is set, but 30 is below the required 40, so the state is None and
             // not Received; with the stored 99 it would have come out differently.
             EXPECT_EQ(level->CodeShare::UIItemSlot::GetItemData<FinishConditionData>()->state, OpratingRewardState::None)
                 << "claimed but below the requirement";
             // The second placeholder is filled with an empty string, which leaves the space
             // before it at the end of the label.
             EXPECT_EQ(LabelOf(condition(4)->conditionLbl), "Quests 5 ") << "sub-class 7 has no name";
             EXPECT_EQ(LabelOf(condition(5)->conditionLbl), "Spend 10 ") << "no currency parameter: no unit";
         }},
    });
}

// Runs the exchange view and the sale view on one list. Both work with offers limited by day, in
// total and by VIP level, and a click must stop at the first limit that fails, with a message and
// no request.
TEST_F(OperatingViewsTest, OffersShowWhatIsLeftAndCheckTheirLimitsBeforeTheyBuy) {
    Hero::Instance().SetS32Value(static_cast<uint32_t>(PP::PLAYER_FIELD_VIP_LEVEL), 3);
    // A day or total number of 0 means no limit of that kind, and a VIP level of 0 means no gate.
    auto offer = [](uint32_t day, uint32_t total, uint32_t vip, json sources, json rewards) {
        return json{{"vipLvReq", vip}, {"dayNum", day}, {"totalNum", total}, {"sourceItems", sources}, {"rewardItems", rewards}};
    };
    const json one = Entries({kSword});
    // One offer for each case: a day limit only, both limits, a VIP gate above the player's 3, and
    // a source list whose first entry needs 0 swords and so passes, leaving the herb as the one
    // that fails.
    const json exchange = {{"rewardDataList",
                            {offer(3, 0, 0, one, one), offer(2, 5, 0, one, one), offer(0, 0, 4, one, one),
                             offer(0, 0, 0, {{{"id", kSword}, {"num", 0}}, {{"id", kHerb}, {"num", 1}}}, one)}}};
    // bought: offer 0 twice today, offer 1 once today and five times in all
    const json exchangeDetail = {{"type", 7}, {"params", exchange}, {"isJoin", true}, {"saveData", {0}},
                                 {"userData", "0,2,2,1,1,5,"}};
    const json price = {{{"id", 3}, {"num", 80}}};
    // The price is a source entry too: its id is currency type 3 and its number the amount. Offer
    // 0 carries two rewards to show that the sale displays just the first.
    const json discount = {{"rewardDataList",
                            {offer(1, 0, 0, price, Entries({kShield, kSword})), offer(0, 0, 4, {{{"id", 3}, {"num", 10}}}, one),
                             offer(0, 0, 0, {{{"id", 3}, {"num", 10}}}, one)}}};
    // joined without saved values: the discount view still reads the counts (offer 0 bought today)
    const json discountDetail = {{"type", 7}, {"params", discount}, {"isJoin", true}, {"userData", "0,1,1,"}};
    // The numbers after the banner are the old prices by offer: 100 for offer 0 and 0 for offer 1.
    // The record shares type 7 with the exchange and differs in nUIType.
    json discountBase = Base(kDiscount, 7, 3, "sale", ",,,,,banner,100,0");
    discountBase[1]["nUIType"] = 2;
    zov_ExchangeItemView* trade = nullptr;
    Play({
        {"the list", {}, {}, nullptr, nullptr, {{297, List({Base(kExchange, 7, 3, "exchange"), discountBase})}}},
        {"the exchange offers", {}, {},
         [&] { OpenView("zov_ExchangeItemView", kExchange); },
         [&] {
             Step();
             trade = View<zov_ExchangeItemView>("zov_ExchangeItemView");
             ASSERT_NE(trade, nullptr);
             const auto rows = ShownCells<zov_ExchangeItemItemSlot>(trade->nGrid);
             ASSERT_EQ(rows.size(), 4u);
             EXPECT_EQ(LabelOf(rows[0]->limit), "1 today") << "a day limit only";
             // Of 2 a day one is used and of 5 in all five are used, so one is left today and none
             // in total.
             EXPECT_EQ(LabelOf(rows[1]->limit), "1 today, 0 in all");
             EXPECT_EQ(LabelOf(rows[3]->limit), "");
             EXPECT_FALSE(IsOn(rows[2]->getBtn)) << "VIP 4 for a VIP 3 player";
             EXPECT_TRUE(IsOn(rows[2]->vipLimit));
             EXPECT_EQ(LabelOf(rows[2]->vipLimit), "Trade from VIP 4");
             EXPECT_EQ(rows[0]->sourceList.size(), 1u);
             prompts.clear();
             // Offer 1 still has one purchase left today, so the refusal must come from the
             // exhausted total.
             rows[1]->OnClickExchange();
             rows[3]->OnClickExchange();
             EXPECT_EQ(prompts, (std::vector<std::string>{"All gone", "Items short"}))
                 << "nothing left in total; the second source short after the first passed";
         },
         {{299, Detail(kExchange, exchangeDetail)}},
         {Expect(302, {{"key", kExchange}}), Expect(302, {{"key", kDiscount}}), Expect(298, {{"key", kExchange}})}},
        {"the third purchase of the day refreshes to none left", {}, {}, nullptr,
         [&] {
             Step();
             prompts.clear();
             // Three of three are now bought today, so the row must have been rebuilt from the new
             // detail; with the old counts one purchase would still be left.
             ShownCells<zov_ExchangeItemItemSlot>(trade->nGrid).at(0)->OnClickExchange();
             EXPECT_EQ(prompts, std::vector<std::string>{"Done today"});
         },
         {{299, Detail(kExchange, {{"type", 7}, {"params", exchange}, {"isJoin", true}, {"saveData", {0}},
                                   {"userData", "0,3,3,"}})}}},
        {"the sale shows the first reward against the old price", {}, {},
         [&] { OpenView("zov_DiscountBuyView", kDiscount); },
         [&] {
             Step();
             auto* sale = View<zov_DiscountBuyView>("zov_DiscountBuyView");
             ASSERT_NE(sale, nullptr);
             const auto rows = ShownCells<zov_DiscountBuyItemSlot>(sale->nGrid);
             ASSERT_EQ(rows.size(), 3u);
             EXPECT_EQ(rows[0]->rewardList.size(), 1u) << "only the first of two rewards";
             // 80 of 100 is shown as tenths of the old price, hence 8.0 and not 80 or 20.
             EXPECT_EQ(LabelOf(rows[0]->discount), "8.0 off") << "80 of an old 100";
             EXPECT_EQ(LabelOf(rows[0]->oldPrice), "Was 100");
             EXPECT_EQ(LabelOf(rows[0]->buyPrice), "Now 80");
             EXPECT_EQ(rows[0]->moneyIcon1->spriteName, DataManager::GetChequeIconName(3u));
             EXPECT_EQ(LabelOf(rows[0]->limit), "0 today");
             // With an old price of 0 there is no ratio to form, so the label stays empty.
             EXPECT_EQ(LabelOf(rows[1]->discount), "") << "an old price of 0 shows no discount";
             EXPECT_EQ(LabelOf(rows[1]->vipLimit), "Buy from VIP 4");
             prompts.clear();
             rows[0]->OnClickExchange();
             // Offer 2 has no limits and no gate, so the missing currency is what stops it. Row 0
             // fails earlier, on its day limit.
             rows[2]->OnClickExchange();
             EXPECT_EQ(prompts, (std::vector<std::string>{"Done today", "Short of " + DataManager::GetChequeTypeName(3u)}));
             // The cheque type is mapped to a currency and then to the hero's 64-bit property that
             // holds it. 100 covers the price of 10, so the same click now passes.
             Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(ObjectDef::CHEQUE2CURRENCY(static_cast<ChequeType>(3))), 100);
             // This click happens at the end of the check, so its request 306 is expected by the
             // following step, with index 2 for the offer's position.
             rows[2]->OnClickExchange();
         },
         {{299, Detail(kDiscount, discountDetail)}}, {Expect(298, {{"key", kDiscount}})}},
        {"the buy sends the offer's position", {}, {}, nullptr, nullptr, {}, {Expect(306, {{"key", kDiscount}, {"index", 2}})}},
    });
}

// The claim answer of a ranking's reward opens the reward show on the entry's items: each drawn
// with its count by the window's item cell.
TEST_F(OperatingViewsTest, TheRewardShowDrawsTheClaimedEntrysItemsWithTheirCounts) {
    // The two items have different counts, 3 and 2, so a swapped order or a count taken from the
    // wrong entry would show.
    const json bands = {{"rankingType", 0}, {"rankingParam", 0},
                        {"rewardDataList", {{{"rankingReq", 1}, {"rewardItems", {{{"id", kSword}, {"num", 3}}, {{"id", kHerb}, {"num", 2}}}}}}}};
    // The detail has to arrive before the claim's answer: 311 carries just the key and a number,
    // no items, so the window can take them only from the stored detail.
    Play({
        {"the list and the detail", {}, {}, nullptr, nullptr,
         {{297, List({Base(kRanking, 9, 3, "ranking")})}, {299, Detail(kRanking, {{"type", 9}, {"params", bands}})}}},
        {"the claim's answer", {{311, Body().Put(kRanking).Put(uint32_t{0})}}, {}, nullptr,
         [&] {
             Step();
             auto* window = dynamic_cast<zov_RewardShowView*>(Window("zov_RewardShowView"));
             ASSERT_NE(window, nullptr);
             std::vector<std::string> counts;
             // Reads the cells in grid order, which must match the order of the items in the
             // band's entry.
             for (auto* cell : ShownCells<qir_GameItemSlot>(window->nGrid)) counts.push_back(LabelOf(cell->numLbl));
             EXPECT_EQ(counts, (std::vector<std::string>{"3", "2"}));
         }},
    });
}

} // namespace

} // namespace operatingtest
