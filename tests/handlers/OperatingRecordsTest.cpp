// The operating records through the real handlers and the scripted game server on 127.0.0.1:
// the completion of first-charge and rebate activities from their details (the server's
// records written by the peer), a detail without a parameter record, the new requests as the
// peer decodes them with the stored buy and claim index, and the check of the asset names
// that the server's client parameters carry.
#include <gtest/gtest.h>

#include "control/GameState.h"
#include "features/activities/hosting/zov_RewardShowView.h"
#include "features/commerce/operating/OperatingViewSupport.h"
#include "handlers/OperatingTestFixture.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "resources/web/UIItemTexture.h"

namespace operatingtest {

namespace {

// The unique keys of the activities. Each appears in a list message first, because the checks look
// the records up in the dictionary by key.
constexpr uint64_t kFirstCharge = 1, kRebate = 2, kOdd = 3, kEvent = 5;

// The completion check needs only the number of rewards, so empty objects will do.
json Rewards(size_t n) { return json::array_t(n, json::object()); }
// The record of a player who takes part. The join flag is set here because without it an activity
// is not complete, whatever its saved values say.
json Joined(uint32_t type, json params, std::vector<int64_t> saveData) {
    return {{"type", type}, {"params", std::move(params)}, {"isJoin", true}, {"saveData", std::move(saveData)}};
}

class OperatingRecordsTest : public OperatingTest {
protected:
    // The key must be in the dictionary, since find() is used without a check. The record is
    // looked up again on each call, so no reference is kept across messages.
    static OperatingData& Activity(uint64_t key) { return *GameState::Instance().m_OperatingActivityDic.find(key)->second; }
};

TEST_F(OperatingRecordsTest, DetailsDecideTheCompletionOfFirstChargeAndRebates) {
    const json firstCharge = {{"rewardDataList", Rewards(3)}};
    // Returns a check that Play runs later, long after this call has ended, so it captures its
    // arguments by value. The text is a literal and outlives it.
    const auto expectComplete = [](uint64_t key, bool complete, const char* why) {
        return [key, complete, why] {
            EXPECT_EQ(Activity(key).isComplete, complete) << why << " (the main view leaves complete ones out)";
        };
    };
    // Types 1 and 2 have their details asked as soon as the list arrives; type 12 has not. For
    // type 1 the claims are in saved value 2: with three rewards 7 (binary 111) is complete and 3
    // (binary 011) leaves reward 2 open. For type 2 they are in saved value 1, where 3 covers both
    // tiers.
    Play({
        {"the list asks both details", {}, {Expect(298, {{"key", kFirstCharge}}), Expect(298, {{"key", kRebate}})}, nullptr,
         expectComplete(kFirstCharge, false, "no detail yet"), {{297, List({Base(kFirstCharge, 1, 1, "First charge"),
                                                                             Base(kRebate, 2, 1, "Rebate"),
                                                                             Base(kOdd, 12, 1, "Odd")})}}},
        {"three rewards with bits 0 to 2 of saved value 2", {}, {}, nullptr, expectComplete(kFirstCharge, true, "all claimed"),
         {{299, Detail(kFirstCharge, Joined(1, firstCharge, {0, 1700000000, 7}))}}},
        {"bit 2 clear", {}, {}, nullptr, expectComplete(kFirstCharge, false, "reward 2 waits"),
         {{299, Detail(kFirstCharge, Joined(1, firstCharge, {0, 1700000000, 3}))}}},
        {"a later detail without the join flag", {}, {}, nullptr,
         [&] {
             // The first of the two details completes the activity; the second has no saved values
             // and leaves the old ones in place. The mask is still 7, yet the activity is open
             // again because the join flag is gone.
             EXPECT_EQ(Activity(kFirstCharge).saveData, (std::vector<int64_t>{0, 1700000000, 7})) << "kept";
             EXPECT_FALSE(Activity(kFirstCharge).isJoin);
             EXPECT_FALSE(Activity(kFirstCharge).isComplete);
         },
         {{299, Detail(kFirstCharge, Joined(1, firstCharge, {0, 1700000000, 7}))},
          {299, Detail(kFirstCharge, {{"type", 1}, {"params", firstCharge}})}}},
        {"no rewards and no saved values: complete", {}, {}, nullptr, expectComplete(kFirstCharge, true, "nothing to claim"),
         {{299, Detail(kFirstCharge, Joined(1, json::object(), {}))}}},
        {"rebate tiers by saved value 1, missing positions read 0", {}, {}, nullptr,
         [&] {
             EXPECT_TRUE(Activity(kRebate).isComplete);
             // There are only two saved values, so positions 2 and 5 lie past the end. They read
             // as 0 and as a clear bit instead of failing.
             EXPECT_EQ(Activity(kRebate).SaveDataAt(2), 0);
             EXPECT_FALSE(Activity(kRebate).SaveDataBit(5, 63));
         },
         {{299, Detail(kRebate, Joined(2, {{"rewardDataList", Rewards(2)}}, {600, 3}))}}},
        {"a detail of type 12 reads no record", {}, {}, nullptr,
         [&] {
             const OperatingData& odd = Activity(kOdd);
             // For a type without a parameter record the pointer stays null, so code that reads it
             // has to check first. The general fields, such as the description and the saved
             // values, are taken over all the same.
             EXPECT_EQ(odd.m_actvtParams, nullptr);
             EXPECT_EQ(odd.Proto().strDesc, "odd one");
             EXPECT_EQ(odd.saveData, (std::vector<int64_t>{5}));
             EXPECT_FALSE(odd.isComplete);
         },
         {{299, Detail(kOdd, {{"type", 12}, {"strDesc", "odd one"}, {"isJoin", true}, {"saveData", {5}}})}}},
    });
}

TEST_F(OperatingRecordsTest, TheNewRequestsAndTheStoredIndexThatTheRewardWindowReadsBack) {
    GameState& state = GameState::Instance();
    // Starts at 0, so if the check in the script stops early the comparison after Play fails too.
    uint32_t indexAtWindow = 0;
    Play({
        {"the queries, a buy, an exchange and a claim of the extra reward",
         {{311, commercetest::Body().Put(kEvent).Put(uint32_t{0})}}, {}, [&] {
             GameSession& session = *GameSession::Instance();
             session.SendOperatingGetGroup();
             session.SendOperatingGetShortHot(kEvent);
             session.SendOperatingGetQueryDeail(kEvent);
             // The index packs two numbers: the entry in the low 16 bits and the choice in the
             // high 16. Choice 2 of entry 1 is 2 * 65536 + 1 = 0x20001.
             session.SendOperatingBuy(kEvent, (2u << 16) | 1u);
             EXPECT_EQ(state.m_OperatingGetRewardIndex, 0x20001u) << "stored before the buy leaves";
             session.SendGetExchangeItemReward(7, 2);
             // Overwrites the index stored by the buy. There is one stored index for both
             // requests, so the last one sent decides what the window shows.
             session.SendOperatingGetReward(kEvent, 63);
             EXPECT_EQ(state.m_OperatingGetRewardIndex, 63u) << "stored before the claim leaves";
         },
         [&] {
             auto* window = dynamic_cast<zov_RewardShowView*>(Window("zov_RewardShowView"));
             ASSERT_NE(window, nullptr) << "311 of a group-3 activity opens the reward show";
             EXPECT_EQ(window->actUniqueKey, kEvent);
             // Split again, 63 gives entry 63 and choice 0. Had the index of the buy still been
             // stored, the window would show entry 1 and choice 2.
             EXPECT_EQ(window->rewardIndex, 63u) << "the entry: the low half of the stored index";
             EXPECT_EQ(window->selectIndex, 0u) << "the choice: the high half";
             indexAtWindow = state.m_OperatingGetRewardIndex;
         },
         {{297, List({Base(kEvent, 9, 3, "Ranking")})}},
         {Expect(294), Expect(300, {{"key", kEvent}}), Expect(304, {{"key", kEvent}}),
          Expect(306, {{"key", kEvent}, {"index", 0x20001}}), Expect(630, {{"cfgId", 7}, {"index", 2}}),
          Expect(309, {{"key", kEvent}, {"index", 63}})}},
    });
    // Reading the index back does not clear it.
    EXPECT_EQ(indexAtWindow, 63u);
}

TEST_F(OperatingRecordsTest, AnAssetNameOutsideTheAssetsLoadsNothingAndIsLoggedOnce) {
    // The capture has to exist before the first name is tried, or the early messages would be
    // missed.
    plaf::LogCapture log;
    plaf::GameObject* go = plaf::GameObject::Create("picture");
    auto* texture = go->AddComponent<UIItemTexture>();
    const plaf::Ref<UIItemTexture> ref(texture);
    // Four calls with three different names: one climbs out of the folder, one is an absolute path
    // and one has a backslash. The repeated "../x" adds no second message, which makes three
    // refusals in the log.
    for (const char* name : {"../x", "../x", "/etc/x", "a\\b"}) OperatingView::LoadPicture(ref, name);
    EXPECT_TRUE(texture->m_path.empty());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "\"../x\""), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "refused"), 3u);
    // The same texture takes a proper name after the refusals, and the folder is put in front of
    // it.
    OperatingView::LoadPicture(ref, "banner_1");
    EXPECT_EQ(texture->m_path, "operate_activity/banner_1");
    plaf::GameObject::Destroy(go);
}

} // namespace

} // namespace operatingtest
