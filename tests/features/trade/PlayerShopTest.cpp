// The player-shop manager's requests against the scripted game server on 127.0.0.1 (what
// 810 writes, the contents reply of 811, the result flags of 810, 812, 814 and 816, nothing
// on a failed RPC, the requests that are not sent), its messages' codec, and the offer's
// price rules with their prompts.
#include <gtest/gtest.h>

#include <optional>

#include "features/items/Item.h"
#include "features/items/ItemStorage.h"
#include "features/trade/AuctionTestSupport.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "features/trade/playershop/PlayerShopMessages.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "net/GameSession.h"
#include "net/DeclaredMessageTest.h"

namespace playershoptest {

// The codec checks come from this one line and the type list it names; the tests below deal with
// the manager and the offer.
DECLARED_MESSAGE_TESTS(PlayerShop, PlayerShopMessageTypes)

namespace {

using auctiontest::json;
using auctiontest::kBlessGem;
using auctiontest::kBlessMax;
using auctiontest::kGoldMax;
using auctiontest::kMinPrice;
using auctiontest::kRing;
using auctiontest::kSoulGem;
using auctiontest::kSoulMax;
using auctiontest::OfferItem;

// The other limits come from the auction fixture. This one is added as the fourth number of global
// row 83 in FixtureTables.
constexpr uint32_t kDiamondMax = 700;

// Adds the player shop's limits, its prompt texts and a small bag to the auction fixture, which
// supplies the server script, the bag storage and the collected prompts.
class PlayerShopTest : public auctiontest::AuctionTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = AuctionTest::FixtureTables();
        for (fixtures::TableValues& t : tables) {
            // Row 83 is changed in place, so the base tables must already hold it. The order is
            // part of the rule under test: soul gems, blessing gems, gold, diamonds. Swapped
            // numbers would make the hints name the wrong limits.
            if (t.cls == "GlobalValue")
                for (json& row : t.rows)
                    if (row["Id"] == 83) row["u32Vals"] = {kSoulMax, kBlessMax, kGoldMax, kDiamondMax};
            // The {0} is replaced by the broken limit: with a gold limit of 1000, text 15709
            // becomes "gold above 1000", which is what the cases compare.
            if (t.cls == "string_text_list")
                for (json row : {storetest::UiText(15709, "gold above {0}"), storetest::UiText(15710, "diamonds above {0}"),
                                 storetest::UiText(15711, "soul above {0}"), storetest::UiText(15712, "bless above {0}"),
                                 storetest::UiText(15713, "below {0}"), storetest::UiText(15714, "no price"),
                                 storetest::UiText(15715, "no items")})
                    t.rows.push_back(row);
        }
        return tables;
    }
    void SetUp() override {
        AuctionTest::SetUp();
        // Slots 2, 5 and 7 are filled. Slot 9 stays empty, and the request test uses it for an
        // entry without an item.
        storagetest::Block bag;
        bag.bag = {{2, storagetest::Stack(storetest::kPotion, 10)}, {5, storagetest::Stack(kRing, 1)},
                   {7, storagetest::Stack(kSoulGem, 5)}};
        Load(bag);
    }
    // An offer of the bag items at these places with these counts.
    PlayerShopSellInfo Offer(std::initializer_list<std::pair<uint32_t, uint32_t>> placed) const {
        // Neither slot nor count is checked, so tests can build offers that the manager has to
        // sort out: {2, 3} offers three of the ten potions, {9, 0} an empty slot with count 0.
        PlayerShopSellInfo offer;
        for (const auto& [slot, count] : placed) offer.m_sellItemList.emplace_back(storage->GetBagItem(slot), count);
        return offer;
    }
    static PlayerShopManager& Shops() { return PlayerShopManager::Instance(); }
};

TEST_F(PlayerShopTest, CanSellFollowsThePriceRulesAndTheHintsNameEachBrokenOne) {
    // hints lists the prompts in the order they must appear, so a case fixes their sequence as
    // well as their wording.
    struct Case {
        const char* what;
        bool items;
        uint32_t soul, bless;
        uint64_t gold, diamond;
        bool canSell;
        std::vector<std::string> hints;
    };
    // A price of 0 means the currency is not asked for and is not held against the least price, so
    // blessing gems alone at 10 pass. The value 1 << 33 has 32 zero bits at its low end: cut to 32
    // bits it would read as 0 and give "no price" instead of the gold hint. In the last case gold
    // 1 lies under the least of 10, while three other prices exceed their limits.
    const std::vector<Case> cases = {
        {"no items", false, 0, 50, 0, 0, false, {"no items"}},
        {"no items and no price: the items first", false, 0, 0, 0, 0, false, {"no items"}},
        {"all prices 0", true, 0, 0, 0, 0, false, {"no price"}},
        {"blessing gems alone at exactly the least", true, 0, kMinPrice, 0, 0, true, {}},
        {"every currency at its most", true, kSoulMax, kBlessMax, kGoldMax, kDiamondMax, true, {}},
        {"gold one above its most", true, 0, 0, kGoldMax + 1, 0, false, {"gold above 1000"}},
        {"gold far above 32 bits", true, 0, 0, uint64_t{1} << 33, 0, false, {"gold above 1000"}},
        {"a price below the least", true, kMinPrice - 1, 0, 0, 0, false, {"below 10"}},
        {"each maximum broken, then the least once",
         true, kSoulMax + 1, kBlessMax + 1, 1, kDiamondMax + 1, false,
         {"soul above 500", "bless above 600", "diamonds above 700", "below 10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerShopSellInfo offer = c.items ? Offer({{2, 3}}) : PlayerShopSellInfo{};
        offer.m_soulGemNum = c.soul;
        offer.m_blessingGemNum = c.bless;
        offer.m_goldNum = c.gold;
        offer.m_diamondNum = c.diamond;
        EXPECT_EQ(offer.CanSell(), c.canSell);
        // The fixture collects prompts across calls, so they are cleared to leave just those of
        // this case.
        prompts.clear();
        offer.ShowCantSellHint();
        EXPECT_EQ(prompts, c.canSell ? std::vector<std::string>{} : c.hints);
    }
}

TEST_F(PlayerShopTest, ClearEmptiesPricesAndItemsButKeepsTheIdAndTime) {
    PlayerShopSellInfo offer = Offer({{2, 3}});
    offer.m_id = 9;
    offer.m_CreateTime = -5;
    offer.m_goldNum = 40;
    offer.m_soulGemNum = offer.m_blessingGemNum = 3;
    offer.m_diamondNum = 7;
    offer.Clear();
    EXPECT_EQ(offer.m_id, 9u);
    EXPECT_EQ(offer.m_CreateTime, -5);
    // All four prices are unsigned, so one sum checks them together: 40 + 7 + 3 + 3 = 53 before
    // Clear, 0 after it.
    EXPECT_EQ(offer.m_goldNum + offer.m_diamondNum + offer.m_soulGemNum + offer.m_blessingGemNum, 0u);
    EXPECT_TRUE(offer.m_sellItemList.empty());
}

TEST_F(PlayerShopTest, RequestsCarryTheirFieldsAndCallbacksTellResultZero) {
    using auctiontest::Expect;
    using auctiontest::Reply;
    // Each of these replies is a single u32. Only 0 means success; the purchase below is answered
    // with 3 and its callback must get false.
    const json result0 = json::array({json::array({"u32", 0})}), result3 = json::array({json::array({"u32", 3})});
    // The first offer sets each price and a negative creation time, with diamonds at 1 << 40 to
    // show that 64 bits arrive. The second contains an item type without prototype, which must
    // vanish without taking the soul gems beside it along.
    const json shop = json::array(
        {json::array({"person_shop", auctiontest::Offer(61, {OfferItem(storetest::kPotion, 4), OfferItem(kRing, 1)},
                                                        {{"price", 40}, {"diamondsNum", uint64_t{1} << 40}, {"soulGemNum", 2},
                                                         {"blessingGemNum", 3}, {"createTime", -7}})}),
         json::array({"person_shop", auctiontest::Offer(62, {OfferItem(auctiontest::kNoItem, 1), OfferItem(kSoulGem, 2)})})});
    // The script fixes the order of requests, so the calls below must follow it. For 810 it
    // expects three entries although the offer has five, and gold at 1 << 35, beyond 32 bits. The
    // reply to 816 says result 0 but carries error 1, so the RPC counts as failed.
    ASSERT_TRUE(Connect({
        Expect(810, {{"n", 3}, {"soul_gem", 11}, {"bless_gem", 12}, {"gold", uint64_t{1} << 35}, {"diamond", 14},
                     {"entries", {{2, 3, 1}, {5, 1, 3}, {7, 5, 3}}}}),
        Reply(result0),
        Expect(811, {{"uid", 4242}}), Reply(shop),
        Expect(812, {{"id", 61}, {"seller", 77}}), Reply(result3),
        Expect(814, {{"shop_name", "Bazaar"}}), Reply(result0),
        Expect(816, {{"id", 61}}), Reply(result0, 1),
        json{{"step", "expect"}, {"opcode", 809}, {"timeout", 10}, {"ignore", "all"}, {"checks", {{"shop_name", "Open"}}}},
        json{{"step", "expect"}, {"opcode", 813}, {"timeout", 10}, {"ignore", "all"}},
    }));
    // An empty optional means that the callback was not called, which a plain bool could not tell
    // from a refusal.
    std::vector<std::optional<bool>> results(4);
    // The callback holds a reference to results and its own copy of the index; results must
    // outlive the requests.
    auto keep = [&results](size_t i) { return [&results, i](bool ok) { results[i] = ok; }; };

    PlayerShopSellInfo three = Offer({{2, 3}, {5, 1}, {9, 0}, {7, 5}});
    three.m_soulGemNum = 11;
    three.m_blessingGemNum = 12;
    three.m_goldNum = uint64_t{1} << 35;
    three.m_diamondNum = 14;
    // A second entry for slot 2 with count 0 goes in behind the first. The list is now 2:3, 2:0,
    // 5:1, 9:0, 7:5, and dropping the zero counts leaves the three entries the script expects.
    three.m_sellItemList.insert(three.m_sellItemList.begin() + 1, {storage->GetBagItem(2), 0});
    Shops().SendSetShopItem(three, keep(0));
    // These two calls must send nothing: one offer has no items, the other only a count of 0.
    // Requests(810) is checked for a single request at the end.
    Shops().SendSetShopItem(PlayerShopSellInfo{}, keep(0));
    Shops().SendSetShopItem(Offer({{2, 0}}), keep(0));
    ASSERT_TRUE(PumpRequests(810, 1));

    std::optional<PlayerShopManager::Offers> offers;
    Shops().SendGetShopInfo(4242, [&offers](PlayerShopManager::Offers got) { offers = std::move(got); });
    ASSERT_TRUE(PumpRequests(811, 1));
    Shops().SendBuyShopItem(ObjGUID(77), 61, keep(1));
    ASSERT_TRUE(PumpRequests(812, 1));
    Shops().SendRenameShop("Bazaar", keep(2));
    ASSERT_TRUE(PumpRequests(814, 1));
    // Its id is still 0, which marks an offer the server does not know, so the cancel request is
    // held back. The next offer with id 61 does go out.
    PlayerShopSellInfo unsent;
    Shops().SendCancelShopItem(unsent, keep(3));
    PlayerShopSellInfo shelved;
    shelved.m_id = 61;
    Shops().SendCancelShopItem(shelved, keep(3));
    ASSERT_TRUE(PumpRequests(816, 1));
    // Opening and closing are one-way, so there is no callback to wait for; the test waits for
    // 813, the later of the two.
    Shops().SendOpenShop("Open");
    Shops().SendCloseShop();
    ASSERT_TRUE(PumpRequests(813, 1));
    ASSERT_TRUE(Finish()) << peer->Output();

    EXPECT_EQ(Requests(810).size(), 1u) << "no list and only empty counts send nothing";
    EXPECT_EQ(results[0], std::optional<bool>(true));
    EXPECT_EQ(results[1], std::optional<bool>(false)) << "result 3";
    EXPECT_EQ(results[2], std::optional<bool>(true));
    EXPECT_EQ(results[3], std::nullopt) << "a failed RPC calls nothing; id 0 is not sent";
    EXPECT_EQ(Requests(816).size(), 1u);

    ASSERT_TRUE(offers.has_value());
    ASSERT_EQ(offers->size(), 2u);
    const PlayerShopSellInfo& first = *(*offers)[0];
    EXPECT_EQ(first.m_id, 61u);
    EXPECT_EQ(first.m_goldNum, 40u);
    EXPECT_EQ(first.m_diamondNum, uint64_t{1} << 40);
    EXPECT_EQ(first.m_soulGemNum, 2u);
    EXPECT_EQ(first.m_blessingGemNum, 3u);
    EXPECT_EQ(first.m_CreateTime, -7);
    ASSERT_EQ(first.m_sellItemList.size(), 2u);
    EXPECT_EQ(first.m_sellItemList[0].first->GetItemTypeID(), storetest::kPotion);
    EXPECT_EQ(first.m_sellItemList[0].second, 4u) << "the item's own stack count";
    EXPECT_EQ(first.m_sellItemList[1].first->GetItemTypeID(), kRing);
    const PlayerShopSellInfo& second = *(*offers)[1];
    ASSERT_EQ(second.m_sellItemList.size(), 1u) << "an item without prototype is left out";
    EXPECT_EQ(second.m_sellItemList[0].first->GetItemTypeID(), kSoulGem);
    EXPECT_EQ(second.m_sellItemList[0].second, 2u);
}

} // namespace
} // namespace playershoptest
