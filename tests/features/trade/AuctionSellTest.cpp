// The market's selling view: the bag pages minus what is gathered, single and bundle offers,
// the gem rule, the price inputs and the price rule, and, against the scripted game server,
// putting up (504), the shelf (503) with its add cell and taking an offer down (505).
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/trade/AuctionTestSupport.h"
#include "features/trade/auction/TradeBackSellView.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"

namespace auctiontest {
namespace {

// The path prefix of the selling view's controls, ending in a slash so that a relative path can be
// appended. The tabs lie outside it, so tab clicks spell out their whole path.
constexpr const char* kView = "TradeBackForm/content/TradeBackSellView/";

class AuctionSellTest : public AuctionTest {
protected:
    // The base SetUp goes first because it creates the storage that Load fills. The bag cells have
    // gaps, but the view lists the tradable stacks without them: potions 0, ring 1, soul gems 2,
    // bless gem 3. The untraded stack in cell 3 never gets an index.
    void SetUp() override {
        AuctionTest::SetUp();
        storagetest::Block bag;
        bag.bag = {{2, storagetest::Stack(storetest::kPotion, 10)}, {3, storagetest::Stack(kUntraded, 4)},
                   {5, storagetest::Stack(kRing, 1)}, {7, storagetest::Stack(kSoulGem, 5)}, {8, storagetest::Stack(kBlessGem, 1)}};
        Load(bag);
    }
    void Click(const std::string& path) { Run(std::string("click ") + kView + path + "\nwait 0.1\n"); }
    // Chooses the bag cell and presses the tips' put-up button (the event it raises).
    void PutUp(int cell) {
        // Grid cells are named from 1000, so index 2 is "bag/grid/1002". The index counts places
        // in the view's list, not bag cells, and it shifts when a whole stack leaves. The click
        // must precede the event, which names no item itself.
        Click("bag/grid/" + std::to_string(1000 + cell));
        bus.AddNewEvent(MPETypes::ITEM_UP_TRADE_BACK);
        Run("wait 0.1\n");
    }
    // For stacks above one, where the count panel asks how many to take. The ring and the single
    // bless gem go up through the other overload, without that panel.
    void PutUp(int cell, int count) {
        PutUp(cell);
        Run(std::string("type ") + kView + "countPanel/count " + std::to_string(count) + "\n");
        Click("countPanel/confirm");
    }
    // The bag list's stacks as (item type, count), empty places left out.
    static std::vector<std::pair<uint32_t, uint32_t>> Bag() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        // An empty place fails the cast and is skipped. An index into the result therefore equals
        // the grid index only while no empty place lies between stacks.
        for (const auto& place : Sell()->bagItemList)
            if (const auto* info = dynamic_cast<const ItemDataInfo*>(place.get())) out.emplace_back(info->item->GetItemTypeID(), info->itemCount);
        return out;
    }
    static std::vector<std::pair<uint32_t, uint32_t>> Gathered() {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        // Entries come out as gathered and are not summed by type: two helpings of potions stay
        // two pairs.
        for (const auto& place : Sell()->upItemList)
            if (const auto* info = dynamic_cast<const ItemDataInfo*>(place.get())) out.emplace_back(info->item->GetItemTypeID(), info->itemCount);
        return out;
    }
    static std::string Input(const plaf::Ref<plaf::InputField>& input) { return input->Value(); }
    using Stacks = std::vector<std::pair<uint32_t, uint32_t>>;
};

// The bag's capacity counts its extension bags, but the walk over its cells ends at its 124:
// a full bag with an extension bag lists its last cell and pads to the whole capacity.
TEST_F(AuctionSellTest, AFullBagWithAnExtensionBagListsItsLastCell) {
    storagetest::Block bag;
    bag.bagCapacity = 124;
    bag.bag = {{123, storagetest::Stack(kRing, 1)}};
    // 124 cells and 32 more make 156 places. Pages hold 20, so 8 pages are needed and the list is
    // padded to 160. Cell 123 is the last the walk may read.
    bag.extensionBags = {{32, {}}};
    Load(bag);
    Open("sell");
    EXPECT_EQ(Bag(), (Stacks{{kRing, 1}}));
    EXPECT_EQ(Sell()->bagItemList.size(), 160u) << "the capacity's 156 places in whole pages of 20";
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "lies outside its"), 0u) << "no walk past the bag's cells";
}

// Follows one bag through gathering, taking back, replacing and hiding. Every step checks both
// lists, since a stack must be in one or the other and never be lost or doubled.
TEST_F(AuctionSellTest, TheBagPagesHoldTradableItemsAndGatheringTakesFromThem) {
    Open("sell");
    TradeBackSellView& view = *Sell();
    EXPECT_EQ(view.tradeMinPrice, kMinPrice);
    EXPECT_EQ(view.sellGoldMaxCount, kGoldMax);
    EXPECT_EQ(view.sellBingdingMaxCount, kBundleMax);
    // The text "Tax {0}% from {1}" filled with the 5 of global value 85 and the minimum price of
    // 10.
    EXPECT_EQ(view.sellTipsLbl->Text(), "Tax 5% from 10");
    EXPECT_EQ(Input(view.goldInput), "10") << "the prices start at the minimum";
    const Stacks full{{storetest::kPotion, 10}, {kRing, 1}, {kSoulGem, 5}, {kBlessGem, 1}};
    EXPECT_EQ(Bag(), full) << "only items with a goods row";
    EXPECT_EQ(view.bagItemList.size(), 60u) << "padded to the capacity";
    EXPECT_EQ(view.maxPage, 3) << "60 places at 20 a page";
    EXPECT_EQ(view.selectItemGrid->DataProvider()->size(), 3u);

    // 3 of the 10 potions, then taken back into the same cell.
    PutUp(0, 3);
    EXPECT_TRUE(view.itemSellPanel->ActiveSelf());
    EXPECT_EQ(Bag()[0], (std::pair<uint32_t, uint32_t>{storetest::kPotion, 7}));
    EXPECT_EQ(Gathered(), (Stacks{{storetest::kPotion, 3}}));
    // A click on a gathered entry is the way back: the 3 potions rejoin the 7 left in their cell,
    // so the list equals the starting one again.
    Click("sellPanel/show/grid/1000");
    EXPECT_EQ(Bag(), full);
    EXPECT_TRUE(Gathered().empty());

    // A single sale: putting up the ring returns the potions gathered before.
    PutUp(0, 4);
    PutUp(1);
    EXPECT_EQ(Gathered(), (Stacks{{kRing, 1}}));
    EXPECT_EQ(Bag(), (Stacks{{storetest::kPotion, 10}, {kSoulGem, 5}, {kBlessGem, 1}})) << "the whole ring stack left the bag";
    // Index 1 is now the soul gems, because the list closed up when the ring left. Putting up 2 of
    // them returns the ring, as a single sale holds one entry.
    PutUp(1, 2);
    EXPECT_EQ(Gathered(), (Stacks{{kSoulGem, 2}}));
    EXPECT_EQ(Bag(), (Stacks{{storetest::kPotion, 10}, {kSoulGem, 3}, {kBlessGem, 1}, {kRing, 1}}))
        << "the ring has no stack left: the first empty place";

    // Hiding the view returns what is gathered.
    Run("click TradeBackForm/tabs/buy\nwait 0.1\nclick TradeBackForm/tabs/sell\nwait 0.1\n");
    // The order is the starting one too, although the ring stood last just before. The list is
    // thus built anew from the bag when the view shows again, not merely topped up.
    EXPECT_EQ(Bag(), full);
}

TEST_F(AuctionSellTest, TheGemRuleFixesTheOtherPriceAndTakingBackFreesIt) {
    Open("sell");
    TradeBackSellView& view = *Sell();
    // A gem cannot be priced in its own kind: the soul price is locked at 0 and the bless price is
    // set to 2. The bless gem below gives the mirror image.
    PutUp(2, 5);  // the soul gems
    EXPECT_FALSE(view.soulGemInput->Enabled());
    EXPECT_EQ(Input(view.soulGemInput), "0");
    EXPECT_EQ(Input(view.blessGemInput), "2");
    Click("sellPanel/show/grid/1000");
    EXPECT_TRUE(view.soulGemInput->Enabled());
    EXPECT_EQ(Input(view.soulGemInput), "2");

    // The soul gems went back into the first empty place, after the bless gem.
    EXPECT_EQ(Bag(), (Stacks{{storetest::kPotion, 10}, {kRing, 1}, {kBlessGem, 1}, {kSoulGem, 5}}));
    // Index 2 meant the soul gems at the start of this test. They now stand at 3, and the bless
    // gem has moved up into their place.
    PutUp(2);  // the single bless gem
    EXPECT_FALSE(view.blessGemInput->Enabled());
    EXPECT_EQ(Input(view.blessGemInput), "0");
    EXPECT_EQ(Input(view.soulGemInput), "2");
}

TEST_F(AuctionSellTest, ABundleAccumulatesUpToItsLimit) {
    Open("sell");
    TradeBackSellView& view = *Sell();
    Click("kinds/bundle");
    EXPECT_EQ(view.sellType, SellType::BingdingSell);
    PutUp(0, 2);
    PutUp(0, 3);
    PutUp(1);
    // The limit of 3 counts entries, not items: 2 potions, 3 potions and a ring are 6 items but
    // exactly 3 entries.
    EXPECT_EQ(Gathered(), (Stacks{{storetest::kPotion, 2}, {storetest::kPotion, 3}, {kRing, 1}}));
    EXPECT_EQ(Bag()[0], (std::pair<uint32_t, uint32_t>{storetest::kPotion, 5}));
    prompts.clear();
    // With the ring gone, index 1 is the soul gems. This fourth entry is refused with one prompt,
    // and nothing already gathered is returned.
    PutUp(1, 1);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Bundle full"}));
    EXPECT_EQ(Gathered().size(), 3u) << "the gathered entries stay";

    Click("sellPanel/cancel");
    EXPECT_TRUE(Gathered().empty());
    EXPECT_FALSE(view.itemSellPanel->ActiveSelf());
    // Cancelling merges both potion entries into the same stack: 5 left, plus 2 and 3, gives 10
    // again.
    EXPECT_EQ(Bag()[0], (std::pair<uint32_t, uint32_t>{storetest::kPotion, 10}));
}

// The two checks divide the work: typing cuts a price to its maximum, while the minimum is left to
// the confirmation, since a half-typed number may still be below it.
TEST_F(AuctionSellTest, PricesAreCappedWhileTypingAndCheckedOnConfirmation) {
    Open("sell");
    TradeBackSellView& view = *Sell();
    PutUp(0, 1);
    Run(std::string("type ") + kView + "sellPanel/gold 5000\n");
    EXPECT_EQ(Input(view.goldInput), "1000") << "cut to the maximum at once";
    Run(std::string("type ") + kView + "sellPanel/gold x\n");
    EXPECT_EQ(Input(view.goldInput), "0") << "unreadable as 0";

    struct Case {
        uint64_t gold, soul, bless;
        bool accepted;
        std::vector<std::string> shown;
    };
    // A price of 0 counts as not asked and is skipped, so one valid price is enough. The prices
    // are checked independently: 9, 9, 9 yields three prompts, and a valid gold price of 10 does
    // not excuse 501 soul gems.
    for (const Case& c : {Case{0, 0, 10, true, {}}, Case{10, 0, 0, true, {}},
                          Case{9, 9, 9, false, {"gold below 10", "soul below 10", "bless below 10"}},
                          Case{1001, 0, 0, false, {"gold above 1000"}}, Case{10, 501, 0, false, {"soul above 500"}},
                          Case{0, 0, 601, false, {"bless above 600"}}}) {
        prompts.clear();
        EXPECT_EQ(view.CheckMoneyCount(c.gold, c.soul, c.bless), c.accepted) << c.gold << " " << c.soul << " " << c.bless;
        EXPECT_EQ(prompts, c.shown);
    }
}

TEST_F(AuctionSellTest, PuttingUpTheShelfAndTakingDownOnTheServer) {
    // The server plays these steps in order, so the requests must come in this order as well. The
    // 504 entry carries 2, the potions' bag cell from SetUp, not their grid index 0, and then the
    // count 3.
    ASSERT_TRUE(Connect(json::array({
        Expect(503), Reply(json::array()),
        Expect(504, {{"bundle_num", 1}, {"soul_gem", 0}, {"bless_gem", 10}, {"price", 0}, {"entries", {{2, 3, 1}}}}),
        Reply(json::array()),
        Expect(503), Reply(json::array({json::array({"auction", Offer(61, {OfferItem(storetest::kPotion, 3)}, {{"price", 40}})}),
                                        json::array({"auction", Offer(62, {OfferItem(kRing, 1), OfferItem(kSpecial, 2)})})})),
        Expect(505, {{"id", 61}}), Reply(json::array()),
        Expect(503), Reply(json::array()),
    })));
    // Connect has to come first, because showing the selling view sends the first 503. The counts
    // given to PumpRequests are totals since the connection began, hence 1, 2 and 3 for the three
    // shelf requests.
    Open("sell");
    ASSERT_TRUE(PumpRequests(503, 1)) << peer->Output();
    TradeBackSellView& view = *Sell();
    ASSERT_TRUE(Pump([&] { return view.sellItemList.size() == 1; }));
    EXPECT_EQ(dynamic_cast<TradeBackItemData*>(view.sellItemList[0].get()), nullptr) << "one add cell";
    EXPECT_EQ(view.sellItemLbl->Text(), "Nothing on sale");
    EXPECT_TRUE(view.sellItemLbl->GetGameObject()->ActiveSelf());

    // Three prices of 9 refuse; 10 bless gems alone pass.
    Click("shelf/grid/1000");
    EXPECT_TRUE(view.itemSellPanel->ActiveSelf()) << "the add cell opens the sell panel";
    PutUp(0, 3);
    for (const char* input : {"gold", "soulGem", "blessGem"}) Run(std::string("type ") + kView + "sellPanel/" + input + " 9\n");
    prompts.clear();
    Click("sellPanel/confirm");
    EXPECT_EQ(prompts.size(), 3u);
    // The zeros withdraw the gold and soul prices that were just refused, leaving 10 bless gems as
    // the only price, as the 504 step expects.
    Run(std::string("type ") + kView + "sellPanel/gold 0\ntype " + kView + "sellPanel/soulGem 0\ntype " + kView + "sellPanel/blessGem 10\n");
    Click("sellPanel/confirm");
    ASSERT_TRUE(PumpRequests(504, 1)) << peer->Output();
    EXPECT_TRUE(Gathered().empty()) << "emptied at once";
    EXPECT_FALSE(view.itemSellPanel->ActiveSelf());

    // The push that follows a change asks the shelf again.
    bus.AddNewEvent(MPETypes::RefreshSellAuctionData);
    ASSERT_TRUE(PumpRequests(503, 2)) << peer->Output();
    ASSERT_TRUE(Pump([&] { return view.sellItemList.size() == 2; }));
    EXPECT_FALSE(view.sellItemLbl->GetGameObject()->ActiveSelf());

    // The path that hit the add cell on the empty shelf now hits an offer. The 40 shown is the
    // price of offer 61, whose id the 505 step expects.
    Click("shelf/grid/1000");
    EXPECT_TRUE(view.sellItemTipsPanel->ActiveSelf());
    EXPECT_EQ(view.goldCountLbl->Text(), "40");
    Click("offerPanel/offShelf");
    // No event is raised by the test this time: the third shelf request follows the 505 by itself.
    ASSERT_TRUE(PumpRequests(503, 3)) << peer->Output();
    ASSERT_TRUE(Pump([&] { return view.sellItemList.size() == 1; }));
    EXPECT_FALSE(view.sellItemTipsPanel->ActiveSelf());
    EXPECT_TRUE(view.sellItemLbl->GetGameObject()->ActiveSelf()) << "an empty shelf again shows the label";
    EXPECT_TRUE(Finish()) << peer->Output();
}

} // namespace
} // namespace auctiontest
