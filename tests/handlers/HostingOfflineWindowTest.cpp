// The hosting windows from their built-in templates: the offline summary's labels and level
// progress, and the purchase rows bound from the store's sell list with their counts and
// money checks (292, then the items used 0.1 s later), against the scripted game server on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MPEventManager.h"
#include "app/MPETypes.h"
#include "buffer/NetBuffer.h"
#include "data/ChequeType.h"
#include "data/ObjectProperties.h"
#include "features/activities/hosting/HostingRemainPair.h"
#include "features/activities/hosting/HostingTable.h"
#include "features/items/ItemStorage.h"
#include "features/items/StorageTestSupport.h"
#include "features/trade/store/SellMap.h"
#include "features/trade/store/stShopItem.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "handlers/HostingTableFixture.h"
#include "net/PeerHarness.h"
#include "ui/DumpReader.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"

namespace hostingtabletest {

namespace {

constexpr uint32_t kGoods = 501, kBagSlot1 = 2, kBagSlot2 = 5;
// The two-button box: the first button (802, yes) on the right.
const std::string kYes = "btn_confirm", kNo = "btn_cancel";

void SetMoney(CurrencyType type, int64_t amount) { Hero::Instance().SetS64Value(ObjectDef::S64CURRENCY(type), amount); }
// The store sells the hosting item as goods kGoods at `cost`.
void Sell(uint32_t cost) {
    auto entry = std::make_shared<stShopItem>();
    entry->m_isFixedItem = true;
    entry->m_goodsId = kGoods;
    entry->m_itemId = kHostItem;
    entry->m_nowCost = cost;
    entry->m_ShopType = 3;
    AppendToSellMap(Hero::Instance().store()->m_fixedStore.m_selfNormalSellData, entry);
}
// Opens the offline window with a summary; its decision runs once.
HostingTable* Open(std::vector<uint64_t> summary) {
    CodeShare::UIMainLayer::Instance()->PushForm("zov_HostingTableView",
                                                 std::make_shared<CodeShare::FormParamter>(Summary(std::move(summary))));
    dumpreader::RunScript("wait-window zov_HostingTableView 1\n");
    auto* window = dynamic_cast<HostingTable*>(CodeShare::UIMainLayer::Instance()->TopForm());
    if (window) window->AutoOpen();
    return window;
}
HostingTable_RemainPair& Row(HostingTable& window) { return *window.m_remain.arrPair.at(0); }
void Bind(HostingTable& window) {
    // The client's own bus while a client runs, else the scene's.
    MPEventManager* events = MPEventManager::Instance();
    events->AddNewEvent(MPETypes::RefreshNormalSellList);
    events->Update();
    window.AutoOpen();
}
std::string Shown() { return dumpreader::Window(dumpreader::RunScript("wait 0.1\ndump\n"), "zov_HostingTableView"); }

TEST_F(HostingWindowsTest, TheOfflinePanelShowsTheSummaryWithItsRowAndTheLevelProgress) {
    // Offline 1 h, valid 30 min, 70 experience; the one row used 30 min, has 90 min left and gave 40.
    HostingTable* window = Open({3600, 0, 1800, 70, 1800, 5400, 40});
    ASSERT_NE(window, nullptr);

    const std::string shown = Shown();
    ASSERT_TRUE(dumpreader::Listed(shown, "offline")) << shown;
    EXPECT_FALSE(dumpreader::Listed(shown, "remain")) << shown;
    const std::string totals = dumpreader::Block(shown, "TimeInfo");
    EXPECT_EQ(dumpreader::LabelText(totals, "offlineTime"), "1h 0m 0s ");
    EXPECT_EQ(dumpreader::LabelText(totals, "validTime"), "0h 30m 0s ");
    EXPECT_EQ(dumpreader::LabelText(totals, "exp"), "70 Exp");
    EXPECT_EQ(dumpreader::LabelText(totals, "levelBefore"), "10 Lv");
    EXPECT_EQ(dumpreader::LabelText(totals, "progressBefore"), "30.00 %");
    EXPECT_EQ(dumpreader::LabelText(totals, "levelAfter"), "10 Lv") << "landing exactly on the need keeps the level";
    EXPECT_EQ(dumpreader::LabelText(totals, "progressAfter"), "100.00 %");
    const std::string row = dumpreader::Block(shown, "row0");
    EXPECT_EQ(dumpreader::LabelText(row, "timeuselbl"), "0.5 h");
    EXPECT_EQ(dumpreader::LabelText(row, "timeleftlbl"), "1.5 h");
    EXPECT_EQ(dumpreader::LabelText(row, "explbl"), "40 Exp");
    EXPECT_EQ(HostingTable::tim_itemHave, std::vector<TimeSpan>{std::chrono::seconds(5400)});

    // More experience carries into the next levels until a level without a need (no row) stops.
    struct Case {
        uint64_t experience;
        const char *level, *progress;
    };
    for (const Case& c : {Case{170, "11 Lv", "50.00 %"}, Case{370, "12 Lv", "100.00 %"}}) {
        window->MSG_SetInfoOffline(Summary({3600, 0, 1800, c.experience}).get());
        EXPECT_EQ(window->m_offline.lblTotalChange[2]->Text(), c.level) << c.experience;
        EXPECT_EQ(window->m_offline.lblTotalChange[3]->Text(), c.progress) << c.experience;
    }
}

TEST_F(HostingWindowsTest, TheRowsBindFromTheSellListAndNeedWholeItemsForTheTimeToCover) {
    Sell(100);
    // No experience with valid and offline time: straight to the purchase panel.
    HostingTable* window = Open({7200, 0, 3600, 0});
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isRemainReady);
    Bind(*window);
    ASSERT_TRUE(window->isRemainReady) << "the row bound from the store's goods";
    EXPECT_EQ(HostingTable::ID_itemHost, std::vector<uint32_t>{kHostItem});
    const std::string shown = Shown();
    ASSERT_TRUE(dumpreader::Listed(shown, "remain")) << shown;
    const std::string row = dumpreader::Block(shown, "row0");
    EXPECT_EQ(dumpreader::LabelText(row, "price"), "100");
    EXPECT_EQ(dumpreader::LabelText(row, "multiple"), "1.5x");
    EXPECT_EQ(dumpreader::LabelText(row, "neednum"), "2") << "3600 s at 1800 s an item";
    EXPECT_EQ(dumpreader::LabelText(row, "buynum"), "2") << "the count preset from the need";
    EXPECT_EQ(dumpreader::LabelText(row, "name"), "Hosting charm");
    EXPECT_EQ(dumpreader::LabelText(shown, "lblText"), "Cover 00:01") << "hours and minutes";

    // The preset happens once: the player's count stays at the next opening.
    HostingTable_RemainPair& pair = Row(*window);
    pair.OnClickAdd();
    window->ResetRemain();
    EXPECT_EQ(pair.numBuy, 3u);

    // Parts of an item count as whole ones; nothing to cover needs none.
    struct Case {
        double seconds;
        uint32_t perItem, need;
    };
    for (const Case& c : {Case{3600, 1000, 4}, Case{3600, 1800, 2}, Case{3601, 1800, 3}, Case{0, 1800, 0}}) {
        HostingTable_RemainPair fresh;
        fresh.templete = pair.templete;
        fresh.InitField();
        fresh.shopItem = pair.shopItem;
        fresh.timeUnuse = c.seconds;
        fresh.index = c.perItem == 1000 ? 1 : 0;  // entry 1 of global value 10183 gives 1000 s
        fresh.ResetLabel();
        EXPECT_EQ(fresh.numNeedBuy, c.need) << c.seconds << " s at " << c.perItem;
        EXPECT_EQ(fresh.numBuy, c.seconds > 0 ? c.need : 0u) << "no preset without time to cover";
        EXPECT_EQ(fresh.opt_resetBuynum, c.seconds <= 0);
    }
}

TEST_F(HostingWindowsTest, BuyingChecksBoundGoldThenGoldAndUsesTheNeededItemsFromTheBag) {
    nettest::ScriptedPeer peer(R"({"ignore": "all", "steps": [{"step": "expect", "opcode": 9},
      {"step": "expect", "opcode": 292, "rpc": true, "checks": {"goods_id": 501, "count": 2}},
      {"step": "reply_rpc", "fields": [["i32", 0]]},
      {"step": "expect", "opcode": 66, "checks": {"slot": 2, "num": 1}},
      {"step": "expect", "opcode": 66, "checks": {"slot": 5, "num": 1}},
      {"step": "expect", "opcode": 292, "rpc": true, "checks": {"goods_id": 501, "count": 2}},
      {"step": "reply_rpc", "fields": [["i32", 7]]},
      {"step": "expect", "opcode": 292, "rpc": true, "checks": {"goods_id": 501, "count": 2}},
      {"step": "expect", "opcode": 583, "rpc": true},
      {"step": "wait_close"}]})");
    nettest::Client client;
    Connect(client, peer);
    NetBuffer bag = storagetest::Packet(storagetest::Bytes(
        storagetest::Block{40, 80, {}, {{kBagSlot1, storagetest::Stack(kHostItem, 1)}, {kBagSlot2, storagetest::Stack(kHostItem, 3)}}, {}, {}}));
    Sell(100);
    HostingTable* window = Open({7200, 0, 3600, 0});
    ASSERT_NE(window, nullptr);
    Bind(*window);
    storage->LoadFromCreatePacket(bag);
    HostingTable_RemainPair& row = Row(*window);
    ASSERT_EQ(row.numBuy, 2u);

    // Enough bound gold: 292 at once; its success uses the two needed items 0.1 s later, from
    // the stacks in bag order.
    SetMoney(CurrencyType::BindGold, 200);
    row.OnClickBuy();
    EXPECT_FALSE(BoxShown());
    ASSERT_TRUE(client.PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    dumpreader::RunScript("wait 0.2\n");
    client.PumpUntil([] { return false; }, 0.3);

    // Too little bound gold, enough with gold: the first box leads to 292, whose refusal uses nothing.
    SetMoney(CurrencyType::BindGold, 150);
    SetMoney(CurrencyType::Gold, 50);
    row.OnClickBuy();
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Short of 50 bound gold"), std::string::npos);
    EXPECT_TRUE(Answer(kYes));
    ASSERT_TRUE(client.PumpUntil([&] { return client.session->PendingRequestCount() == 0; })) << peer.Output();
    dumpreader::RunScript("wait 0.2\n");

    // Too little of both: the second box leads to the gift-pack window with 1003.
    SetMoney(CurrencyType::Gold, 10);
    row.OnClickBuy();
    EXPECT_TRUE(Answer(kYes));
    dumpreader::RunScript("wait 0.2\n");
    ASSERT_TRUE(BoxShown());
    EXPECT_NE(Dump().find("Short of gold"), std::string::npos);
    EXPECT_TRUE(Answer(kYes));
    dumpreader::RunScript("wait 0.1\n");
    auto* gift = dynamic_cast<socialtest::KindForm*>(Main().TopForm());
    ASSERT_NE(gift, nullptr);

    // A price beyond 32 bits never wraps under the money held (mended): the box, no request.
    gift->SafeClose();
    row.shopItem->m_nowCost = 0x80000000u;
    SetMoney(CurrencyType::BindGold, 1000);
    SetMoney(CurrencyType::Gold, 1000);
    EXPECT_EQ(row.Total(), uint64_t{1} << 32);
    row.OnClickBuy();
    EXPECT_TRUE(BoxShown()) << "short by the whole price";
    EXPECT_TRUE(Answer(kYes));
    dumpreader::RunScript("wait 0.2\n");
    EXPECT_TRUE(BoxShown()) << "gold does not cover it either";
    // With enough the request goes out (the last 292), then the end marker.
    row.shopItem->m_nowCost = 100;
    Answer(kNo);
    row.OnClickBuy();
    HostingTable::RPC_GetReward();
    Finish(client, peer);
}

} // namespace

} // namespace hostingtabletest
