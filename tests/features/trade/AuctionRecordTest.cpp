// The market's record view against the scripted game server: the history asked at every
// opening, newest first, with the trade kind, the sell-type label and the age of each trade,
// the detail panel, and an empty history.
#include <gtest/gtest.h>

#include "app/AppTime.h"
#include "app/CTimeZoneMgr.h"
#include "features/trade/AuctionTestSupport.h"
#include "features/trade/auction/TradeBackRecordView.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Widget.h"
#include "ui/UIItemGrid.h"
#include "ui/WindowDump.h"

namespace auctiontest {
namespace {

// Adds a builder for history records to the shared market fixture.
class AuctionRecordTest : public AuctionTest {
protected:
    // The name and price follow from the id, so trade 2 must show as "P2" with a price of 20.
    static json Trade(uint32_t id, int64_t createTime, bool isBuy, std::vector<json> items) {
        return json::array({"history_auction", {{"Id", id}, {"tradPersonName", "P" + std::to_string(id)}, {"isBuy", isBuy},
                                                {"createTime", createTime}, {"price", id * 10}, {"items", items}}});
    }
};

TEST_F(AuctionRecordTest, AgeTextsInWholeUnits) {
    const int64_t now = 1'700'000'000;
    struct Case {
        int64_t ago;
        const char* text;
    };
    // Ages are cut down to whole units: 3 hours and 59 seconds read "3 h". Below a minute, and for
    // a time in the future (-300), the text is "1 min". Days go on through 30; 31 days read "long
    // ago".
    for (const Case& c : {Case{20, "1 min"}, Case{-300, "1 min"}, Case{120, "2 min"}, Case{3 * 3600 + 59, "3 h"},
                          Case{5 * 86400, "5 d"}, Case{30 * 86400 + 3600, "30 d"}, Case{31 * 86400, "long ago"}})
        EXPECT_EQ(TradeBackRecordItemSlot::TradeAge(now - c.ago, now), c.text) << c.ago;
}

TEST_F(AuctionRecordTest, HistoryNewestFirstEveryOpeningAndEmptyAgain) {
    // The time is set in milliseconds but read back in seconds, the unit of `createTime`: `now -
    // 120` must give "2 min".
    AppTime::SetRealServerTime(1'700'000'000'000);
    const int64_t now = AppTime::RealServerTime();
    // The trades arrive as 1, 2, 3 with ages of 5 days, 2 minutes and 3 hours, so the expected
    // order 2, 3, 1 can come only from sorting by time. The last reply carries a 3 and stands for
    // the error.
    ASSERT_TRUE(Connect(json::array({
        Expect(508),
        Reply(json::array({Trade(1, now - 5 * 86400, true, {OfferItem(kRing, 1)}),
                           Trade(2, now - 120, false, {OfferItem(storetest::kPotion, 4), OfferItem(kRing, 1)}),
                           Trade(3, now - 3 * 3600, true, {OfferItem(kSpecial, 2)})})),
        Expect(508), Reply(json::array()),
        Expect(508), Reply(json::array(), 3),
    })));
    Open("record");
    ASSERT_TRUE(PumpRequests(508, 1)) << peer->Output();
    TradeBackRecordView& view = *Record();
    ASSERT_TRUE(Pump([&] { return view.itemList.size() == 3; }));
    // The records are there before their cells are drawn, so one more wait precedes reading the
    // labels.
    Run("wait 0.1\n");
    EXPECT_EQ(view.itemList[0]->BaseData().Id, 2u);
    EXPECT_EQ(view.itemList[1]->BaseData().Id, 3u);
    EXPECT_EQ(view.itemList[2]->BaseData().Id, 1u);
    const std::string dump = CodeShare::WindowDump::Dump();
    std::vector<std::string> rows;
    for (int i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<TradeBackRecordItemSlot*>(view.itemGrid->GetUIItemSlot(i));
        ASSERT_NE(cell, nullptr);
        rows.push_back(cell->tradeTypeLbl->Text() + "|" + cell->tradeTimeLbl->Text() + "|" + cell->sellType->Text() + "|" +
                       cell->playerNameLbl->Text());
    }
    // The label counts the entries of a trade: trade 2 has two and reads Bundle, while trade 3 has
    // the single entry OfferItem(kSpecial, 2) and reads Single.
    EXPECT_EQ(rows, (std::vector<std::string>{"Sold|2 min|[9A59D9]Bundle[-]|P2", "Bought|3 h|[448EDB]Single[-]|P3",
                                              "Bought|5 d|[448EDB]Single[-]|P1"}));
    EXPECT_FALSE(view.isItemLbl->GetGameObject()->ActiveSelf());
    // Row 1000 is the top one, trade 2, which gives the price of 20 and the two items checked
    // below.
    Run("click TradeBackForm/content/TradeBackRecordView/records/grid/1000\nwait 0.1\n");
    EXPECT_TRUE(view.itemTipsPanel->ActiveSelf());
    EXPECT_EQ(view.goldCountLbl->Text(), "20");
    EXPECT_EQ(view.selectItemList.size(), 2u);

    // Every opening asks again; an empty history shows the label, an error changes nothing.
    Run("click TradeBackForm/tabs/buy\nwait 0.1\nclick TradeBackForm/tabs/record\nwait 0.1\n");
    ASSERT_TRUE(PumpRequests(508, 2)) << peer->Output();
    ASSERT_TRUE(Pump([&] { return view.itemList.empty(); }));
    EXPECT_EQ(view.isItemLbl->Text(), "No trades");
    EXPECT_TRUE(view.isItemLbl->GetGameObject()->ActiveSelf());
    Run("click TradeBackForm/tabs/buy\nwait 0.1\nclick TradeBackForm/tabs/record\nwait 0.1\n");
    ASSERT_TRUE(PumpRequests(508, 3)) << peer->Output();
    // The error leaves the view as it was, so there is no change to pump for. The label still
    // shown is the one from the empty reply before it.
    Run("wait 0.2\n");
    EXPECT_TRUE(view.isItemLbl->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Finish()) << peer->Output();
}

} // namespace
} // namespace auctiontest
