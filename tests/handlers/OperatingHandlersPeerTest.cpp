// The operating event, VIP and welfare handlers against the scripted game server on
// 127.0.0.1: the list replaced (with the detail and red-dot requests its records ask for),
// the detail and red-dot answers of listed and unknown keys, the queried ranking and finish
// conditions, purchase and reward results with their prompts and the reward window, the
// list-dirty request, the VIP sync, the blessing event and the welfare push.
#include <gtest/gtest.h>

#include "control/MainViewFills.h"
#include "features/commerce/CommerceModule.h"
#include "features/commerce/vip/VipManager.h"
#include "features/commerce/welfare/wupa_WelfareDataModel.h"
#include "features/activities/hosting/zov_RewardShowView.h"
#include "features/items/Item.h"
#include "features/items/rewards/RewardCells.h"
#include "platform/ComponentFactory.h"
#include "ui/UIGameItemData.h"
#include "handlers/CommercePeerSupport.h"
#include "hud/mainview/MainViewHooks.h"
#include "platform/HookSlot.h"
#include "world/Hero.h"

namespace {

using commercetest::Body;
using commercetest::PeerCase;
using Type = OperatingActivityType;

// The keys of the listed activities.
constexpr uint64_t kFirstCharge = 1, kExchangeShop = 2, kRanking = 3, kGoals = 4, kExchange = 5, kPlain = 6;

// The fields in which the listed activities differ; Record() fills the rest of a record with the
// same values for all of them.
struct Listed {
    uint64_t key;
    Type type;
    uint32_t uiType, group;
    bool hasShortHot;
};

// Appends one record in the order the client reads it. The integer types are spelled out because
// they decide the width of a field. The values within each pair of times differ, so swapped fields
// would show: the second 64-bit time is the show end, 200, and the last 32-bit value is the daily
// end, 86400.
Body& Record(Body& body, const Listed& a) {
    return body.Put(a.key).Put(a.hasShortHot).Put(static_cast<uint32_t>(a.type)).Put(a.uiType).Put(a.group)
        .Str("activity " + std::to_string(a.key)).Put(uint32_t{0}).Put(uint32_t{10}).Put(int64_t{100}).Put(int64_t{200})
        .Put(int64_t{110}).Put(int64_t{190}).Put(int32_t{0}).Put(int32_t{86400}).Str("params");
}

// The record count follows the leading field, so an empty list is still a complete message with
// count 0, which the client must take as an order to drop its activities.
Body List(std::initializer_list<Listed> activities) {
    Body body;
    body.Put(uint32_t{9}).Put(static_cast<uint32_t>(activities.size()));
    // Record() appends to this body in place, so its returned reference isn't needed here.
    for (const Listed& a : activities) Record(body, a);
    return body;
}

// The mix of type, UI type and group drives the tests below. The first-charge entry draws a detail
// request (298). Of the two exchange entries, just the one with UI type 2 in group 1 draws a
// red-dot request (302). Group 3 is the group whose results open the reward window.
const Body kWholeList = List({{kFirstCharge, Type::FirstCharge, 1, 1, false},
                              {kExchangeShop, Type::ExchangeItem, 2, 1, true},
                              {kRanking, Type::RankingList, 1, 3, false},
                              {kGoals, Type::FinishCondition, 1, 1, false},
                              {kExchange, Type::ExchangeItem, 1, 3, false},
                              {kPlain, Type::None, 1, 1, false}});

// The head of an operating answer.
Body Head(uint64_t key, uint32_t err = 0) { return Body().Put(key).Put(err); }

class OperatingPeerTest : public commercetest::CommercePeerTest {
protected:
    // The base fixture comes first, then the module and the window and cell classes, so they are
    // in place before a message can need them. A failed spawn is fatal, and googletest then skips
    // the test body.
    void SetUp() override {
        CommercePeerTest::SetUp();
        CommerceModule::Install();
        zov_RewardShowView::Register(plaf::ComponentFactory::Instance());
        RewardCells::Register();
        ASSERT_TRUE(SpawnHero());
    }
    // Undoes SetUp() in reverse: the module goes before the base fixture it was installed on.
    // googletest calls this even after a fatal failure in SetUp().
    void TearDown() override {
        CommerceModule::Uninstall();
        CommercePeerTest::TearDown();
    }
    // The two texts differ, so a prompt shows which of the two results the handler took it for.
    std::map<uint32_t, std::string> Texts() const override { return {{8067, "purchase done"}, {8080, "exchange done"}}; }

    // The activities live in the global game state and not in the fixture, so each test begins by
    // having the server send its own list.
    static OperatingActivityDic& Activities() { return GameState::Instance().m_OperatingActivityDic; }
    // The key must be listed: the result of find() is dereferenced without a look at end().
    static const OperatingData& Activity(uint64_t key) { return *Activities().find(key)->second; }
    static std::vector<uint64_t> Keys() {
        std::vector<uint64_t> keys;
        for (const auto& [key, activity] : Activities()) keys.push_back(key);
        return keys;
    }
    // The key the reward window was opened with, or 0 without the window.
    static uint64_t RewardWindowKey() {
        // 0 can stand for a missing window because the listed keys start at 1.
        auto* window = dynamic_cast<zov_RewardShowView*>(Window("zov_RewardShowView"));
        return window ? window->actUniqueKey : 0;
    }
    // Compares the complete list of prompts, so an unexpected extra one fails too. It then clears
    // the prompts and closes the forms, so that the next case can't pass or fail on what this one
    // left behind.
    void ExpectOnly(std::vector<std::string> wantPrompts, uint64_t windowKey) {
        EXPECT_EQ(prompts, wantPrompts);
        EXPECT_EQ(RewardWindowKey(), windowKey);
        prompts.clear();
        Main().ClearForms();
    }
};

// A message the client has to send, with the field values to check in it.
nlohmann::json Expect(uint16_t opcode, nlohmann::json checks) { return {{"opcode", opcode}, {"checks", std::move(checks)}}; }

// The cases share one session and one activity list, so their order matters: the list is emptied
// and sent again before the detail and red-dot answers, and those rely on the flags set by the
// cases before them.
TEST_F(OperatingPeerTest, TheListIsReplacedAndItsAnswersReachTheListedActivities) {
    plaf::HookFills fills;
    MainViewFills::Install(fills);
    // Reads the entries through the hook the main screen uses, so the test sees what that screen
    // would be given.
    const auto mainViewEntries = [] {
        return AskHook<std::vector<std::shared_ptr<OperatingEntry>>>(MainViewHooks::Get().OperatingActivities, {});
    };
    Play({
        {"the list asks for first-charge details and exchange red dots", {{297, kWholeList}},
         {Expect(298, {{"key", kFirstCharge}}), Expect(302, {{"key", kExchangeShop}})}, nullptr,
         [&] {
             // The sixth activity needs no follow-up request, but it must be kept like the others.
             EXPECT_EQ(Keys(), (std::vector<uint64_t>{1, 2, 3, 4, 5, 6}));
             const OperatingData& shop = Activity(kExchangeShop);
             EXPECT_TRUE(shop.hasShortHot);
             EXPECT_EQ(shop.Proto().nUIType, 2u);
             EXPECT_EQ(shop.Proto().strName, "activity 2");
             EXPECT_EQ(shop.Proto().nShowEndTime, 200);
             EXPECT_EQ(shop.Proto().nDailyEndTime, 86400);
             EXPECT_EQ(shop.Proto().strClientParams, "params");
             // Counts start again with each case: the emptying list below posts this event as well
             // and also reads 1.
             EXPECT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_REFRESH), 1u);
             const auto entries = mainViewEntries();
             ASSERT_EQ(entries.size(), 6u) << "the main screen lists them in the list's order";
             // Compares addresses: the main screen shares the record with the game state, so a
             // later detail or red-dot change reaches it without a new list.
             EXPECT_EQ(entries[1].get(), &shop);
         }},
        {"n 0 empties the list", {{297, List({})}}, {}, nullptr,
         [&] {
             EXPECT_TRUE(Activities().empty());
             EXPECT_TRUE(mainViewEntries().empty());
             EXPECT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_REFRESH), 1u);
         }},
        {"listed again", {{297, kWholeList}}, {Expect(298, {{"key", kFirstCharge}}), Expect(302, {{"key", kExchangeShop}})}},
        {"a detail of a listed key", {{299, Head(kPlain).Put(true).Str("Spring").Put(true).Put(uint16_t{2}).Put(int64_t{5})
                                                .Put(int64_t{-1}).Str("user")},
                                      {299, Head(kPlain, 4).Put(false).Str("ignored").Put(false)},
                                      {299, Head(99).Put(false).Str("unknown").Put(false)}},
         {}, nullptr,
         [&] {
             // Three answers came in: a good one, one for the same key with err 4, and one for the
             // unlisted key 99. The bad ones follow the good one, so if the second were applied,
             // \"Spring\" would have turned into \"ignored\" and the flags into false.
             const OperatingData& plain = Activity(kPlain);
             EXPECT_TRUE(plain.hasShortHot);
             EXPECT_EQ(plain.Proto().strDesc, "Spring");
             EXPECT_TRUE(plain.isJoin);
             // The detail carries a 16-bit count, here 2, and then that many signed 64-bit values;
             // -1 shows that the sign is kept.
             EXPECT_EQ(plain.saveData, (std::vector<int64_t>{5, -1}));
             EXPECT_EQ(plain.userData, "user");
             // One event for three answers: neither the error nor the unknown key may announce a
             // change.
             ASSERT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL), 1u);
             EXPECT_EQ(LastOf(MPETypes::OPERATING_ACTIVITY_REFRESH_DETAIL)->Param<uint64_t>(0), kPlain);
         }},
        {"a red dot answer asks for the detail", {{301, Head(kPlain).Put(false)}, {301, Head(kRanking, 2).Put(true)},
                                                  {301, Head(kRanking)}},
         {Expect(298, {{"key", kPlain}})}, nullptr,
         [&] {
             // The detail before had set this flag, so false proves that the answer was applied.
             // For the ranking, err 2 keeps the true in its message from being taken over.
             EXPECT_FALSE(Activity(kPlain).hasShortHot);
             EXPECT_FALSE(Activity(kRanking).hasShortHot);
         }},
        {"the red dot query ignores err", {{303, Head(kRanking, 5).Put(true)}, {303, Head(99).Put(true)}}, {}, nullptr,
         [&] {
             // The ranking's flag was false until now, so true shows that this answer is applied
             // in spite of err 5, unlike a 301 answer with an error.
             EXPECT_TRUE(Activity(kRanking).hasShortHot);
             EXPECT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_REFRESH_SHORT_HOT), 1u);
         }},
        {"the list-dirty push asks for every group", {{313, Body()}}, {Expect(296, {{"group", -1}})}},
        {"answers read and dropped", {{307, Head(kExchange)}, {310, Head(kExchange)}, {312, Body().Put(kExchange)}}, {}, nullptr,
         [&] { ExpectOnly({}, 0); }},
    });
    // The hooks are reached through a global accessor, so what this test filled in is taken out
    // again before it ends.
    fills.ClearAll();
}

// A 305 answer carries no type of its own: how the rest of its body is read depends on the type of
// the listed activity its key names.
TEST_F(OperatingPeerTest, TheQueriedRankingAndFinishConditions) {
    GameState& state = GameState::Instance();
    // Puts stale values into the three caches before an answer arrives. Without them, a cache that
    // was cleared and one that was not touched would look the same.
    const auto fill = [&] {
        state.OperatingSelfRankVal = 8;
        state.m_OperatingRankList = {OperatingRankItem{1, "old", 1}};
        state.m_OperatingFinishConditionDic = {{9, 9}};
    };
    const Hero& hero = Hero::Instance();
    Play({
        {"list", {{297, kWholeList}}, {Expect(298, {{"key", kFirstCharge}}), Expect(302, {{"key", kExchangeShop}})}},
        {"a non-zero err empties the caches", {{305, Head(kRanking, 3).Put(uint32_t{4})}}, {}, fill,
         [&] {
             // The result is neither the stale 8 nor the 4 in the message: the caches are cleared
             // and the rest of the body isn't taken over. The event is still posted, so an open
             // window can redraw without data.
             EXPECT_EQ(state.OperatingSelfRankVal, 0u);
             EXPECT_TRUE(state.m_OperatingRankList.empty());
             EXPECT_TRUE(state.m_OperatingFinishConditionDic.empty());
             EXPECT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_QUERY_DETAIL), 1u);
         }},
        {"a ranking with only the own value", {{305, Head(kRanking).Put(uint32_t{42})}}, {}, fill,
         [&] {
             // The message ends after the own value, which is valid and means no ranks; the stale
             // \"old\" entry must go.
             EXPECT_EQ(state.OperatingSelfRankVal, 42u);
             EXPECT_TRUE(state.m_OperatingRankList.empty());
             EXPECT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_QUERY_DETAIL), 1u);
         }},
        {"ranks in message order",
         {{305, Head(kRanking).Put(uint32_t{7}).Put(uint32_t{21}).Str("Ann").Put(uint64_t{900}).Put(uint32_t{22}).Str("Bob")
                    .Put(uint64_t{800})}},
         {}, nullptr,
         [&] {
             // There is no count in front of the ranks: id, name and value repeat until the body
             // ends. After the own value 7 come (21, Ann, 900) and (22, Bob, 800), hence two.
             ASSERT_EQ(state.m_OperatingRankList.size(), 2u);
             EXPECT_EQ(state.m_OperatingRankList[0].playerName, "Ann");
             EXPECT_EQ(state.m_OperatingRankList[1].playerId, 22u);
             EXPECT_EQ(state.m_OperatingRankList[1].rankData, 800u);
         }},
        {"finish conditions: the later value, then the client's own",
         {{305, Head(kGoals).Put(uint16_t{9}).Put(uint32_t{4}).Put(uint16_t{2}).Put(uint32_t{999}).Put(uint16_t{9})
                    .Put(uint32_t{6})}},
         {}, nullptr,
         [&] {
             // The message holds the pairs (9, 4), (2, 999) and (9, 6). For the repeated id 9 the
             // later value 6 wins. Ids 2, 3 and 4 come from the hero's level, fighting value and
             // rich value, so the server's 999 is overwritten, and 3 and 4 appear although they
             // were not sent.
             const std::map<uint16_t, uint32_t> want = {{2, static_cast<uint32_t>(hero.Level())},
                                                        {3, static_cast<uint32_t>(hero.m_Fighting())},
                                                        {4, static_cast<uint32_t>(hero.GetRichValue())},
                                                        {9, 6}};
             EXPECT_EQ(state.m_OperatingFinishConditionDic, want);
         }},
        // One answer a case: the event is posted by type alone, so two answers read in one
        // frame would post it once, and two read in two frames twice.
        {"another type reads nothing", {{305, Head(kExchange).Put(uint32_t{5})}}, {}, fill,
         [&] {
             // 0 and not 5: the stale 8 is cleared, but an exchange activity has no ranking or
             // conditions to read, so the value in the body is left alone.
             EXPECT_EQ(state.OperatingSelfRankVal, 0u);
             EXPECT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_QUERY_DETAIL), 1u);
         }},
        {"an unknown key reads nothing either", {{305, Head(99).Put(uint32_t{5})}}, {}, fill,
         [&] {
             // Key 99 has no record and therefore no type, yet the caches are cleared and the
             // event is posted as for a known key.
             EXPECT_EQ(state.OperatingSelfRankVal, 0u);
             EXPECT_EQ(CountOf(MPETypes::OPERATING_ACTIVITY_QUERY_DETAIL), 1u);
         }},
    });
}

// Two choices are independent here. An exchange activity of UI type 1 prompts \"exchange done\",
// the other purchases \"purchase done\"; group 3 opens the reward window whichever prompt is
// shown. A reward result (311) follows the same group rule but prompts nothing.
TEST_F(OperatingPeerTest, PurchaseAndRewardResultsPromptAndOpenTheRewardWindow) {
    Play({
        {"list", {{297, kWholeList}}, {Expect(298, {{"key", kFirstCharge}}), Expect(302, {{"key", kExchangeShop}})}},
        {"an exchange of UI type 1 in group 3", {{308, Head(kExchange)}}, {}, nullptr,
         [&] { ExpectOnly({"exchange done"}, kExchange); }},
        {"an exchange of another UI type in group 1", {{308, Head(kExchangeShop)}}, {}, nullptr,
         [&] { ExpectOnly({"purchase done"}, 0); }},
        {"a ranking purchase in group 3", {{308, Head(kRanking)}}, {}, nullptr,
         [&] { ExpectOnly({"purchase done"}, kRanking); }},
        {"an error or an unknown key", {{308, Head(kExchange, 1)}, {308, Head(99)}}, {}, nullptr, [&] { ExpectOnly({}, 0); }},
        {"a reward of group 3", {{311, Head(kRanking)}}, {}, nullptr, [&] { ExpectOnly({}, kRanking); }},
        {"a reward of group 1, an error, an unknown key", {{311, Head(kGoals)}, {311, Head(kRanking, 2)}, {311, Head(99)}}, {},
         nullptr, [&] { ExpectOnly({}, 0); }},
    });
}

// Adds item prototypes to the fixture, so the reward window can be checked down to the items it
// lists.
class RewardShowTest : public OperatingPeerTest {
protected:
    // The base adds its own layouts and tables first; these are appended to the same lists, not
    // put in their place.
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        OperatingPeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        auto items = nlohmann::json::array();
        for (uint32_t id : {kItem1, kItem2, kItem3}) items.push_back({{"itemTypeID", id}, {"itemClass", 2}, {"itemQuality", 1}});
        tables.push_back({"ItemPrototype", items});
    }
    static FItemInfo Info(uint32_t id, uint32_t num) {
        FItemInfo info;
        info.id = id;
        info.num = num;
        return info;
    }
    // Sets an activity's parameters directly on its record instead of sending a detail. The key
    // must be listed already, and a list that arrives later would replace the record and lose
    // them.
    template <class Params> static void Give(uint64_t key, bool isAll) {
        auto params = std::make_unique<Params>();
        // Entry 0 stays empty and entry 1 gets the items, so a window that looked up the wrong
        // entry would show nothing.
        params->rewardDataList.resize(2);
        // Not each parameter type has isAll. For one without it this line is left out at compile
        // time, and the isAll argument has no effect.
        if constexpr (requires { params->rewardDataList[1].isAll; }) params->rewardDataList[1].isAll = isAll;
        params->rewardDataList[1].rewardItems = {Info(kItem1, 1), Info(kItem2, 2), Info(kItem3, 3)};
        Activities().find(key)->second->m_actvtParams = std::move(params);
    }
    // The item type ids the window shows, or {99} without the window.
    static std::vector<uint32_t> Shown() {
        // {99} is not one of the item ids in use, so a window that is missing can be told from one
        // that is open but empty, which gives {}.
        auto* window = dynamic_cast<zov_RewardShowView*>(Window("zov_RewardShowView"));
        if (!window) return {99};
        std::vector<uint32_t> ids;
        // Records of another kind than item data are skipped, so the result holds just the items,
        // in display order.
        for (const auto& record : window->itemList)
            if (auto item = std::dynamic_pointer_cast<CodeShare::UIGameItemData>(record)) ids.push_back(item->pItem->GetItemTypeID());
        return ids;
    }
    static constexpr uint32_t kItem1 = 101, kItem2 = 102, kItem3 = 103;
    // Both are rebate activities in group 3, but kUnset gets no parameters, which tests a claim
    // for a record without them.
    static constexpr uint64_t kRebate = 7, kUnset = 8;
};

TEST_F(RewardShowTest, TheWindowShowsTheEntryOfTheIndexAndTheChoiceUnlessTheEntryGivesAll) {
    const Body list = List({{kRebate, Type::RebateCost, 1, 3, false}, {kExchange, Type::ExchangeItem, 1, 3, false},
                            {kGoals, Type::FinishCondition, 1, 1, false}, {kUnset, Type::RebateCost, 1, 3, false}});
    // The claim of (entry, choice) for an event, and the items the window then shows.
    struct Claim {
        // entry and choice count from zero. In shown, {} expects an open window without items and
        // {99} expects no window.
        const char* name;
        uint64_t key;
        uint32_t entry, choice;
        std::vector<uint32_t> shown;
    };
    // Entry 1 holds three items. Choice 2 is therefore the last of them, kItem3, and choice 3 is
    // the first one out of range; entry 2 is the first one beyond the two entries. Out-of-range
    // claims still open the window, just without items.
    const std::vector<Claim> claims = {
        {"a rebate entry without all its items: only the chosen one", kRebate, 1, 2, {kItem3}},
        {"an exchange entry: all, whatever the choice", kExchange, 1, 2, {kItem1, kItem2, kItem3}},
        {"an entry beyond the list", kRebate, 2, 0, {}},
        {"a choice beyond the items", kRebate, 1, 3, {}},
        {"an event without its record", kUnset, 1, 0, {}},
        {"group 1 opens nothing", kGoals, 1, 0, {99}},
    };
    // The parameters are given in the check of the list case, because the records they belong to
    // exist only after the list has been read.
    std::vector<PeerCase> cases = {{"list", {{297, list}}, {}, nullptr, [] {
                                        Give<OperatingRebateCost>(kRebate, false);
                                        Give<OperatingExchangeItem>(kExchange, false);
                                        Give<OperatingFinishCondition>(kGoals, true);
                                    }}};
    // The claimed index is packed into one number before the result arrives: the choice in the
    // high 16 bits, the entry in the low ones. Entry 1 with choice 2 gives (2 << 16) | 1 = 131073.
    // The 311 answer names just the activity, so the window has to take both parts from this
    // stored value.
    for (const Claim& c : claims)
        cases.push_back({c.name, {{311, Head(c.key)}}, {},
                         [c] { GameState::Instance().m_OperatingGetRewardIndex = (c.choice << 16) | c.entry; },
                         [this, c] {
                             EXPECT_EQ(Shown(), c.shown) << c.name;
                             // Closes the window before the next claim; otherwise the last case,
                             // which expects none, would find the one opened earlier.
                             Main().ClearForms();
                         }});
    Play(cases);
}

TEST_F(OperatingPeerTest, TheVipSyncTheBlessingAndTheWelfarePush) {
    Hero& hero = Hero::Instance();
    // Starts without a manager, so the first check can tell that the sync itself created it.
    hero.m_VipManager.reset();  // made at the first sync
    // Looks the manager up at each call, since there is none yet when the lambda is made.
    const auto vip = [&hero]() -> VipManager& { return *hero.m_VipManager; };
    wupa_WelfareDataModel& welfare = wupa_WelfareDataModel::getInstance();
    int callbacks = 0;
    // Counts the notifications the model sends to its listener.
    welfare.setNotifyUICallback([&](wupa_WelfareDataModel::DataModel) { ++callbacks; });
    Play({
        {"every block",
         {{365, Body().Put(int32_t{7}).Put(uint16_t{1}).Put(uint32_t{11}).Put(uint32_t{2}).Put(uint16_t{2}).Put(uint32_t{3})
                    .Put(uint32_t{5}).Put(uint16_t{1}).Put(uint32_t{21}).Put(int64_t{1700000000}).Put(uint16_t{1})
                    .Put(uint32_t{31})}},
         {}, nullptr,
         [&] {
             ASSERT_TRUE(hero.m_VipManager);
             // Each block starts with a 16-bit count. The first one holds a single pair, 11 with
             // the value 2.
             EXPECT_EQ(vip().m_PayCounts, (std::map<uint32_t, uint32_t>{{11, 2}}));
             EXPECT_EQ(vip().m_HasGetGifts, (std::vector<uint32_t>{3, 5}));
             EXPECT_EQ(vip().m_MonthCards, (std::map<uint32_t, int64_t>{{21, 1700000000}}));
             // This block sends bare ids, so the map stores the id 31 as both key and value.
             EXPECT_EQ(vip().m_BuyCards, (std::map<uint32_t, uint32_t>{{31, 31}}));
             for (MPETypes type : {MPETypes::PAY_SUCCESS, MPETypes::VIP_CARD_REFRESH, MPETypes::UPDATE_VIP_STATE})
                 EXPECT_EQ(CountOf(type), 1u) << static_cast<int>(type);
         }},
        {"only the gift boxes: the other blocks stay", {{365, Body().Put(int32_t{2}).Put(uint16_t{0})}}, {}, nullptr,
         [&] {
             // The leading 2 announces just the gift block, whose count is 0. An announced empty
             // block clears the list, while blocks that are not announced keep what the first sync
             // stored.
             EXPECT_TRUE(vip().m_HasGetGifts.empty());
             EXPECT_EQ(vip().m_PayCounts.size(), 1u);
             EXPECT_EQ(vip().m_MonthCards.size(), 1u);
             // PAY_SUCCESS belongs to the first sync and must not repeat when no pay counts
             // arrive; the general state event is posted for both.
             EXPECT_EQ(CountOf(MPETypes::PAY_SUCCESS), 0u);
             EXPECT_EQ(CountOf(MPETypes::UPDATE_VIP_STATE), 1u);
         }},
        {"the blessing status", {{384, Body()}}, {}, nullptr,
         [&] { EXPECT_EQ(CountOf(MPETypes::PARY_BLESSING_UPDATEINFO), 1u); }},
        {"the welfare push",
         {{486, Body().Put(uint32_t{13}).Put(uint32_t{4}).Put(uint8_t{1}).Put(uint32_t{2}).Put(uint32_t{1}).Put(uint8_t{0})
                    .Put(uint32_t{1800}).Put(uint8_t{1}).Put(uint32_t{11}).Put(uint32_t{1}).Put(uint8_t{0}).Put(uint8_t{1})
                    .Put(uint32_t{21}).Put(uint32_t{0})}},
         {}, [&] { callbacks = 0; },
         [&] {
             using W = wupa_WelfareDataModel;
             // In the message a byte 1 precedes each list entry and a byte 0 ends the list. The
             // last list has no closing 0, so the end of the body ends it too.
             const W::DataModel& m = welfare.dModel;
             // The message carries month 13, which is stored as 0 rather than kept.
             EXPECT_EQ(m.curSignInMonth, 0u) << "a month above 12";
             EXPECT_EQ(m.totalSignInDay, 4u);
             // The id 2 is both the key and the first member of the stored entry; the 1 is its
             // state as sent.
             EXPECT_EQ(*m.welfareSignInfoDic, (W::SignInfoDic{{2, {2, 1}}}));
             EXPECT_EQ(m.dailyOnlineTime, 1800u);
             EXPECT_EQ(*m.welfareOnlineInfoDic, (W::CommonInfoDic{{11, {11, 1}}}));
             EXPECT_EQ(*m.welfareLevelAndFightDic, (W::CommonInfoDic{{21, {21, 0}}}));
             // The online time is stored twice, in the model and on the hero, and both must follow
             // the push.
             EXPECT_EQ(hero.m_OnlineTime, 1800u);
             // The counter was set to zero just before the push, so one message with several lists
             // has to notify the listener once and not per list.
             EXPECT_EQ(callbacks, 1);
         }},
    });
}

} // namespace
