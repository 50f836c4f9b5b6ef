// The market window and its buying view against the scripted game server: the tabs and the
// money strip, the type table's sub-type choice and the list request with its pages, the
// filters repeating the last query kind, the name search, buying, and the replies that the
// view refuses.
#include <gtest/gtest.h>

#include "app/MPEventManager.h"
#include "data/ObjectDef.h"
#include "features/items/Item.h"
#include "features/trade/AuctionTestSupport.h"
#include "features/trade/auction/AuctionEntry.h"
#include "features/trade/auction/TradeBackBuyView.h"
#include "features/trade/auction/TradeBackForm.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/TableForm.h"
#include "ui/UIItemGrid.h"
#include "ui/WindowDump.h"
#include "world/Hero.h"
#include "world/ObjectProperty.h"

namespace auctiontest {
namespace {

// The row of the first big type. Its header opens it and its grid holds the sub types, so
// `ChooseFirstSubType` builds two paths from this one.
constexpr const char* kSubType = "TradeBackForm/content/TradeBackBuyView/types/table/1000";

// Drives the buying view through UI script lines, with a 0.1 second wait after each click so that
// its effect is in place before the next check.
class AuctionBuyTest : public AuctionTest {
protected:
    // Opens the first big type's row and chooses its first sub type.
    void ChooseFirstSubType() { Run(std::string("click ") + kSubType + "/header\nwait 0.1\nclick " + kSubType + "/grid/1000\nwait 0.1\n"); }
    // The offer ids in display order. Records of another type fail the cast and are left out, so a
    // size check counts offers alone.
    static std::vector<uint32_t> Shown() {
        std::vector<uint32_t> ids;
        for (const auto& record : Buy()->itemDisplayList)
            if (const auto* offer = dynamic_cast<const TradeBackItemData*>(record.get())) ids.push_back(offer->BaseData().Id);
        return ids;
    }
    // The text reads current page, slash, page count, as in "1/3".
    static std::string Page() { return Buy()->pageNumLbl->Text(); }
    void Click(const std::string& path) { Run("click TradeBackForm/content/TradeBackBuyView/" + path + "\nwait 0.1\n"); }
};

TEST_F(AuctionBuyTest, OpeningShowsTheBuyingViewAndTabsActOnlyWhenSwitchedOn) {
    Open();
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(Form()->CurrentTable(), "TradeBackBuyView");
    Run("click TradeBackForm/tabs/record\nwait 0.1\n");
    EXPECT_EQ(Form()->CurrentTable(), "TradeBackRecordView");
    // A toggle that is off (the one losing its state) changes nothing.
    plaf::GameObject* buyTab = CodeShare::UiScript::Resolve("TradeBackForm/tabs/buy");
    ASSERT_NE(buyTab, nullptr);
    // Switching the toggle off first lets the handler be called directly with a sender in the off
    // state.
    buyTab->GetComponent<plaf::Toggle>()->SetValue(false);
    Form()->OnClickShowBuyView(buyTab);
    Run("wait 0.1\n");
    EXPECT_EQ(Form()->CurrentTable(), "TradeBackRecordView");
    // A null sender must be accepted too, and must leave the record view up.
    Form()->OnClickShowSellView(nullptr);
    Run("wait 0.1\n");
    EXPECT_EQ(Form()->CurrentTable(), "TradeBackRecordView");

    Form()->Close();
    Run("wait 0.5\n");
    Open();
    EXPECT_EQ(Form()->CurrentTable(), "TradeBackBuyView") << "every opening shows the buying view";
}

TEST_F(AuctionBuyTest, TheMoneyStripRedrawsOnGoldAndTheGemsNotOnBindGold) {
    storagetest::Block bag;
    // The bless gems lie in two stacks, 4 and 2, so the expected "6" shows that the strip adds up
    // stacks and does not read just the first.
    bag.bag = {{0, storagetest::Stack(kSoulGem, 7)}, {1, storagetest::Stack(kBlessGem, 4)}, {2, storagetest::Stack(kBlessGem, 2)}};
    Load(bag);
    Hero& hero = Hero::Instance();
    const uint32_t gold = ObjectDef::S64CURRENCY(CurrencyType::Gold), bindGold = ObjectDef::S64CURRENCY(CurrencyType::BindGold);
    hero.SetS64Value(gold, 1500);
    Open();
    TradeBackForm& form = *Form();
    EXPECT_EQ(form.goldType, 11u);
    EXPECT_EQ(form.soulGemCountLbl->Text(), "7");
    EXPECT_EQ(form.blessGemCountLbl->Text(), "6");
    const std::string before = form.goldCountLbl->Text();
    EXPECT_FALSE(before.empty());
    EXPECT_TRUE(form.blessGemIcon->GetGameObject()->ActiveSelf()) << "a gem with an item row shows its icon";

    hero.SetS64Value(gold, 99);
    // A marker text tells a redraw from no redraw: it survives the bind gold change and is
    // replaced on the gold change.
    form.goldCountLbl->SetText("stale");
    // The handler takes an attribute index, which is the start of the 64-bit block plus the
    // currency's own index.
    form.myOnAttrDataChanged(ObjectProperty::OBJECT_VALUE64_START + bindGold);
    EXPECT_EQ(form.goldCountLbl->Text(), "stale") << "bind gold leaves the strip";
    form.myOnAttrDataChanged(ObjectProperty::OBJECT_VALUE64_START + gold);
    EXPECT_EQ(form.goldCountLbl->Text(), hero.GetHaveChequeString(ChequeType::Gold));
    EXPECT_NE(form.goldCountLbl->Text(), before);
}

TEST_F(AuctionBuyTest, SellTypeLabelFollowsTheItemsAndTheSpecialTabWinsThePicture) {
    // Only a count of 1 gives the single label; 0 falls on the bundle side with the larger counts.
    EXPECT_EQ(AuctionEntry::SellTypeLabel(1), "[448EDB]Single[-]");
    EXPECT_EQ(AuctionEntry::SellTypeLabel(3), "[9A59D9]Bundle[-]");
    EXPECT_EQ(AuctionEntry::SellTypeLabel(0), "[9A59D9]Bundle[-]");
    const auto ring = Item::FakeFromItemTypeID(kRing, 1), token = Item::FakeFromItemTypeID(kSpecial, 1),
               potion = Item::FakeFromItemTypeID(storetest::kPotion, 1);
    ASSERT_TRUE(ring && token && potion);
    // The next checks depend on this: the token can win at (1, 1) only through the special tab if
    // the ring has the higher quality.
    ASSERT_GT(ring->GetQuality(), token->GetQuality());
    std::vector<std::shared_ptr<Item>> items{ring, potion, token};
    EXPECT_EQ(AuctionEntry::StandingItem(items, 1, 1), token) << "(1, 1): the special tab before quality";
    EXPECT_EQ(AuctionEntry::StandingItem(items, 2, 1), potion) << "the filter's own goods first";
    EXPECT_EQ(AuctionEntry::StandingItem(items, 9, 9), ring) << "else the higher quality";
    EXPECT_EQ(AuctionEntry::StandingItem(items, 1, 1, true), ring) << "the record cell: quality alone";
    // An item must not sort before itself, since the standard sorting algorithms require a strict
    // weak order.
    EXPECT_FALSE(AuctionEntry::ItemListSort(*ring, *ring, 9, 9)) << "a strict order";
}

TEST_F(AuctionBuyTest, SubTypeChoicePagesFiltersAndPurchases) {
    // The count of 25 is larger than the two offers sent and sets the page count, here 3. Offer 72
    // holds three items and offer 71 one, which decides their labels.
    const json twoOffers = ListReply(25, {Offer(71, {OfferItem(kRing, 1)}, {{"price", 120}, {"soulGemNum", 3}}),
                                          Offer(72, {OfferItem(storetest::kPotion, 5), OfferItem(kSpecial, 1), OfferItem(kRing, 2)},
                                                {{"bundleNum", 9}})});
    // The peer works through this list in order, and an Expect checks just the fields it names.
    // Quality and level go out as 0xFFFFFFFF while no filter is chosen. Of the two answers to 506,
    // the first carries a 7 and is the refusal.
    ASSERT_TRUE(Connect(json::array({
        Expect(501, {{"type", 1}, {"sub_type", 1}, {"quality", 0xFFFFFFFFu}, {"level", 0xFFFFFFFFu}, {"bundle", 0}, {"is_asc_sort", 1}, {"page", 1}}),
        Reply(twoOffers),
        Expect(501, {{"page", 2}}), Reply(twoOffers),
        Expect(501, {{"page", 3}}), Reply(twoOffers),
        Expect(501, {{"page", 3}, {"quality", 4}}), Reply(twoOffers),
        Expect(506, {{"id", 72}}), Reply(json::array({json::array({"u32", 0})}), 7),
        Expect(506, {{"id", 72}}), Reply(json::array({json::array({"u32", 1})})),
        Expect(501, {{"page", 3}, {"quality", 4}}), Reply(ListReply(3, {})),
    })));
    Open();
    ChooseFirstSubType();
    ASSERT_TRUE(PumpRequests(501, 1)) << peer->Output();
    // A received request does not mean that its reply has been handled, so the list is awaited
    // separately.
    ASSERT_TRUE(Pump([&] { return Shown().size() == 2; })) << peer->Output();
    TradeBackBuyView& view = *Buy();
    EXPECT_EQ(view.maxPageNum, 3u);
    EXPECT_EQ(Page(), "1/3");
    EXPECT_EQ(view.itemQualityLbl->Text(), "Quality");
    const std::string dump = CodeShare::WindowDump::Dump();
    EXPECT_NE(dump.find("[9A59D9]Bundle[-]"), std::string::npos) << "three items: the bundle label whatever bundleNum";
    EXPECT_NE(dump.find("[448EDB]Single[-]"), std::string::npos);

    Click("next");
    ASSERT_TRUE(PumpRequests(501, 2)) << peer->Output();
    Click("next");
    ASSERT_TRUE(PumpRequests(501, 3)) << peer->Output();
    Click("next");
    // Gives a wrongly sent request time to go out; it would carry no quality 4 and so miss the
    // script's next entry.
    Run("wait 0.2\n");
    EXPECT_EQ(view.currPageNum, 3u) << "the last page asks nothing";

    // A quality choice on page 3 asks page 3 again; only its label changes.
    Click("filters/quality");
    // Cell 1005 stands for quality 4 in this filter, while the cell of the same name in the search
    // panel stands for 5.
    Click("qualityPanel/grid/1005");
    ASSERT_TRUE(PumpRequests(501, 4)) << peer->Output();
    EXPECT_EQ(view.filterQuality, 4u);
    EXPECT_NE(view.itemQualityLbl->Text(), "Quality");
    EXPECT_FALSE(view.itemQualityPanel->ActiveSelf());

    // A refused purchase closes the panel and leaves the list; an accepted one asks the list again.
    ASSERT_TRUE(Pump([&] { return Shown().size() == 2; }));
    // Cell names start at 1000, so 1001 is the second offer, id 72, with its three items. It was
    // built without a price, hence the "0" below.
    Click("offers/grid/1001");
    EXPECT_TRUE(view.buyItemPanel->ActiveSelf());
    EXPECT_EQ(view.buyItemList.size(), 3u);
    EXPECT_EQ(view.buyGoldLbl->Text(), "0");
    Click("buyPanel/confirm");
    ASSERT_TRUE(PumpRequests(506, 1)) << peer->Output();
    Run("wait 0.2\n");
    EXPECT_FALSE(view.buyItemPanel->ActiveSelf());
    // Both ids are still there because a refusal sends no new list request.
    EXPECT_EQ(Shown(), (std::vector<uint32_t>{71, 72}));
    Click("offers/grid/1001");
    Click("buyPanel/confirm");
    // The fifth 501 follows from the accepted purchase alone, and repeats page 3 and quality 4.
    ASSERT_TRUE(PumpRequests(501, 5)) << peer->Output();
    ASSERT_TRUE(Pump([&] { return Shown().empty(); })) << peer->Output();
    // The reply's count of 3 gives one page, while the current page number stays at 3.
    EXPECT_EQ(Page(), "3/1");
    EXPECT_TRUE(Finish()) << peer->Output();
}

TEST_F(AuctionBuyTest, SearchSendsTheChosenQualitiesAndSearchModeRepeatsIt) {
    // Two query kinds alternate here: 501 is the plain list and 509 the name search. The second
    // 509 carries page 1, left by the page button, and an empty quality list, left by the cancel.
    ASSERT_TRUE(Connect(json::array({
        Expect(501), Reply(ListReply(0, {})),
        Expect(509, {{"name", "Ring"}, {"qualities", {5}}, {"page", 0}}), Reply(ListReply(12, {Offer(80, {OfferItem(kRing, 1)})})),
        Expect(501, {{"page", 1}}), Reply(ListReply(12, {})),
        Expect(509, {{"page", 1}, {"bundle", 2}, {"qualities", json::array()}}), Reply(ListReply(12, {})),
    })));
    Open();
    ChooseFirstSubType();
    ASSERT_TRUE(PumpRequests(501, 1)) << peer->Output();
    ASSERT_TRUE(Pump([&] { return Page() == "1/0"; }));
    TradeBackBuyView& view = *Buy();
    // No page: the next-page button sends nothing and leaves page 0 for the next request.
    Click("next");
    // Over the three clicks the page number goes from 1 to 0, back to 1, and to 0 again.
    Click("previous");
    EXPECT_EQ(view.currPageNum, 1u) << "the previous-page button on page 0 sends nothing either";
    // Needed for the search below, whose scripted request expects page 0.
    Click("next");
    EXPECT_EQ(view.currPageNum, 0u);
    Run("wait 0.2\n");
    EXPECT_EQ(link->Received(501), 1);

    Click("filters/search");
    Click("searchPanel/search");
    EXPECT_EQ(link->Received(509), 0) << "no text, no quality: nothing";
    Click("filters/search");
    Click("searchPanel/qualities/1002");
    Click("searchPanel/qualities/1005");
    // A second click on a quality takes it out again: 2 and 5 are chosen, then 2 is dropped, which
    // leaves {5}.
    Click("searchPanel/qualities/1002");
    EXPECT_EQ(view.searchQualityList, (std::vector<uint32_t>{5}));
    Click("searchPanel/search");
    Run("wait 0.2\n");
    EXPECT_EQ(link->Received(509), 0) << "an empty text sends nothing";
    Click("filters/search");
    // The choice starts afresh after the search without text. Had 5 still been chosen, this click
    // would have removed it, and the request would not carry {5}.
    Click("searchPanel/qualities/1005");
    Run("type TradeBackForm/content/TradeBackBuyView/searchPanel/input Ring\n");
    Click("searchPanel/search");
    ASSERT_TRUE(PumpRequests(509, 1)) << peer->Output();
    ASSERT_TRUE(Pump([&] { return view.isSearch; }));
    // A count of 12 makes two pages, and the page number is still the 0 that was sent.
    EXPECT_EQ(Page(), "0/2");

    Click("next");
    // The button moves page 0 to 1 and sends 501, yet search mode stays on, which the filter
    // change below relies on.
    ASSERT_TRUE(PumpRequests(501, 2)) << "the page buttons ask the plain list " << peer->Output();
    EXPECT_TRUE(view.isSearch);
    Click("filters/search");
    Click("searchPanel/cancel");
    // Cancelling drops the chosen qualities but not search mode, so the repeated search goes out
    // with none.
    EXPECT_TRUE(view.searchQualityList.empty());
    Click("filters/sellType");
    Click("sellTypePanel/grid/1002");
    ASSERT_TRUE(PumpRequests(509, 2)) << "a filter change repeats the search " << peer->Output();
    EXPECT_TRUE(Finish()) << peer->Output();
}

TEST_F(AuctionBuyTest, RepliesThatDoNotMakeItemsOrDoNotDecodeLeaveTheList) {
    // One good reply, then three bad ones: an offer whose item cannot be made, a list length of
    // 4000000000 with a single entry behind it, and an empty list that carries a 5.
    ASSERT_TRUE(Connect(json::array({
        Expect(501), Reply(ListReply(1, {Offer(90, {OfferItem(kRing, 1)})})),
        Expect(501), Reply(ListReply(30, {Offer(91, {OfferItem(kRing, 1)}), Offer(92, {OfferItem(kNoItem, 1)})})),
        Expect(501), Reply(json::array({json::array({"u32", 30}), json::array({"u32", 4000000000u}), json::array({"auction", Offer(93, {})})})),
        Expect(501), Reply(ListReply(30, {}), 5),
    })));
    Open();
    ChooseFirstSubType();
    ASSERT_TRUE(PumpRequests(501, 1)) << peer->Output();
    ASSERT_TRUE(Pump([&] { return Shown().size() == 1; }));
    EXPECT_EQ(Page(), "1/1");
    // Each round picks the same price order, which asks the list again even though the choice has
    // not changed.
    for (int round = 2; round <= 4; ++round) {
        // Cleared in each round so that the message found below comes from that round's reply.
        log.Clear();
        Click("filters/priceRank");
        Click("priceTypePanel/grid/1000");
        ASSERT_TRUE(PumpRequests(501, round)) << peer->Output();
        // A refused reply changes nothing that could be awaited, so a fixed wait gives it time to
        // arrive.
        Run("wait 0.2\n");
        // In round 2 offer 91 is well formed but does not appear: one bad offer discards the whole
        // reply, and its count of 30 with it.
        EXPECT_EQ(Shown(), (std::vector<uint32_t>{90})) << round;
        EXPECT_EQ(Page(), "1/1") << round;
        if (round == 2) {
            EXPECT_TRUE(log.Contains("ERROR ! Get item data from pck failed !"));
        }
    }
    EXPECT_TRUE(Finish()) << peer->Output();
}

} // namespace
} // namespace auctiontest
