// The store buy view "qir_StoreView" from its built-in template over the store fixture: the
// three grids and the goods cells in the window dump (lock, item price, sold-out mark, level
// requirement, prize cells), the requested selection of its openers, the detail text's
// remaining uses and the count the buy button reads.
#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <vector>

#include "buffer/NetBuffer.h"
#include "data/StringTextType.h"
#include "data/TextKey.h"
#include "features/guild/guild/wupa_FactionStoreTitleSlot.h"
#include "features/items/WindowTestScene.h"
#include "features/trade/StoreTestTables.h"
#include "features/trade/store/StoreFilterSlot.h"
#include "features/trade/store/StoreForms.h"
#include "features/trade/store/wupa_AuctionItemSortShow.h"
#include "features/trade/store/wupa_BuyView.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "platform/ComponentFactory.h"
#include "platform/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace storebuyviewtest {
namespace {

using namespace storetest;

constexpr uint32_t kNone = wupa_BuyView::kNone;
// The ids run from 3700 to 3717, one per cell of the long list, so goods id minus this base is the
// cell index.
constexpr uint32_t kLongList = 3700;
constexpr uint32_t kBulk = 308;  // store 3 sub 2: 1,500,000 potions in one group

// Adds the window stage to the store fixture. The view reads the hero's store, so the tests change
// goods through Store() and Goods() first and then open the window or send an event to see the
// result.
class StoreBuyViewTest : public StoreTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = StoreTest::FixtureTables();
        for (fixtures::TableValues& t : tables) {
            // Every potion row gets 10 uses. The detail text puts that number into {0} of the
            // description below, which gives "Heals 10 times".
            if (t.cls == "ItemPrototype")
                for (json& row : t.rows)
                    if (row["itemTypeID"] == kPotion) row["itemConsumable"] = 10;
            // The rows are built with the qualified storetest::Goods, because this class has its
            // own member Goods that hides the table helper of the same name.
            if (t.cls == "shop_prototype") {
                // Store 3, sub type 7: 17 potions, then the blade at cell 17.
                for (uint32_t i = 0; i < 18; ++i) t.rows.push_back(storetest::Goods(kLongList + i, 3, 7, i < 17 ? kPotion : kEquip));
                t.rows.push_back(storetest::Goods(kBulk, 3, 2, kPotion, {{"itemCount", 1500000}}));
            }
            // Texts the view looks up by id. The currency names sit at 1850 plus the number, so
            // stores 3 and 4 use 1853 and 1854.
            if (t.cls == "string_text_list") {
                t.rows.push_back({{"stringID", textkey::Make(STRING_TEXT_TYPE::ITEM_DESC, kPotion)}, {"stringEN", "Heals {0} times"},
                                  {"stringCN", "Heals {0} times"}, {"stringVN", "Heals {0} times"}});
                for (uint32_t cheque : {3u, 4u}) t.rows.push_back(UiText(1850 + cheque, "Currency " + std::to_string(cheque)));
                t.rows.push_back(UiText(803, "W"));  // ten thousands
            }
        }
        return tables;
    }
    // The base fixture comes first, since it provides the tables and the hero. The forms and the
    // MakeStoreMgr hook are in place before the window stage is made and before Store() is first
    // called.
    void SetUp() override {
        StoreTest::SetUp();
        StoreForms::Register();
        wupa_FactionStoreTitleSlot::Register(plaf::ComponentFactory::Instance());
        HeroHooks::Get().MakeStoreMgr = [](Hero&) { return std::make_shared<zov_StoreMgr>(); };
        stage = std::make_unique<itemwindowtest::WindowStage>();
        for (uint32_t type : {3u, 4u}) {
            NetBuffer reply;
            // Four zero counts make a valid reply with empty sections. Loading it still builds the
            // type's entries from the table rows, with their counters at 0.
            for (int section = 0; section < 4; ++section) reply.Write(uint16_t{0});
            Store().m_fixedStore.LoadFromPacket(type, reply);
        }
    }
    // The stage goes before the base fixture is taken down, in reverse of SetUp.
    void TearDown() override {
        stage.reset();
        StoreTest::TearDown();
    }
    static zov_StoreMgr& Store() { return *Hero::Instance().store(); }
    // Searches the normal sell data by goods id. The result is the store's own entry, so setting
    // m_isHide or the bought count on it changes what the view draws at its next build. An unknown
    // id gives nullptr, which the callers dereference unchecked, so pass only ids the fixture
    // sells in stores 3 and 4.
    static stShopItemPtr Goods(uint32_t goodsId) {
        for (const auto& [type, table] : Store().m_fixedStore.m_selfNormalSellData)
            for (const auto& [sub, goods] : table.Entries())
                for (const stShopItemPtr& entry : goods)
                    if (entry->m_goodsId == goodsId) return entry;
        return nullptr;
    }
    // Opens the view with `param` and delivers one sell-list event; the dump after it.
    std::string Open(CodeShare::FormParamterPtr param) {
        CodeShare::UIMainLayer::Instance()->PushForm("qir_StoreView", std::move(param));
        stage->Run(bus, "wait-window qir_StoreView 1\n");
        return Refresh();
    }
    // Takes two runs: the queued event is sent only once the first script is over, so a dump in
    // that same script would show the state before the rebuild.
    std::string Refresh() {
        bus.AddNewEvent(MPETypes::RefreshSpecialSellList);
        stage->Run(bus, "wait 0.1\n");  // the event goes out after the script
        return stage->Run(bus, "wait 0.1\ndump\n");
    }
    // Looks the window up at each call, so no test holds a pointer to a view that has been closed.
    static wupa_BuyView* View() { return itemwindowtest::Window<wupa_BuyView>("qir_StoreView"); }
    // Returns 0 when no goods is chosen, which matches no goods id used here.
    static uint32_t ShownGoods() {
        const stShopItem* goods = View()->mCurShopItemData.get();
        return goods ? goods->m_goodsId : 0;
    }

    plaf::FakeClockScope clock;
    std::unique_ptr<itemwindowtest::WindowStage> stage;
};

TEST_F(StoreBuyViewTest, TheDumpShowsTheGridsAndTheGoodsCellsMarks) {
    // The count is set before opening because the cell takes its sold-out mark when it is built:
    // limit 5, bought 5, nothing left.
    Goods(kWeekly)->m_shopStock.alreadyBuy(5);  // weekly 5: sold out
    // Store 3, its second sub type (2): the weekly potion and the bound-gold blade of level
    // 40; the class-locked goods is hidden for this hero.
    const std::string dump = Open(std::make_shared<CodeShare::FormParamter>(0u, 1u));
    ASSERT_NE(View(), nullptr) << dump;
    EXPECT_EQ(View()->m_selectSellType, 3u);
    EXPECT_EQ(View()->m_selectSubType, 2u);
    EXPECT_NE(dump.find("Currency 3"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Hot"), std::string::npos) << "the recommended pseudo sub type\n" << dump;
    EXPECT_NE(dump.find("Lv 40"), std::string::npos) << "the level requirement\n" << dump;
    EXPECT_EQ(itemwindowtest::Occurrences(dump, "store_lock"), 1u) << "the bound-gold lock, once\n" << dump;
    EXPECT_EQ(itemwindowtest::Occurrences(dump, "Blade"), 1u) << "the class-locked blade has no cell\n" << dump;
    EXPECT_EQ(itemwindowtest::Occurrences(dump, "Sold out"), 1u) << "the weekly potion bought out\n" << dump;
    EXPECT_EQ(ShownGoods(), kWeekly) << "goods cell 0 chosen";
    // The bytes C3 97 are the UTF-8 multiplication sign. The literal is split before the 1 because
    // a hex escape takes every hex digit that follows, and \x971 would not fit a char.
    EXPECT_EQ(itemwindowtest::Occurrences(dump, "count [Label \"\xC3\x97" "1\"]"), 2u) << "the prize cells of one item\n" << dump;
    // 1,500,000 / 10,000 = 150, followed by the "W" of text 803.
    EXPECT_EQ(itemwindowtest::Occurrences(dump, "count [Label \"\xC3\x97" "150W\"]"), 1u) << "a large group in ten thousands\n" << dump;
    EXPECT_EQ(View()->mDetailsDes->Text(), "Heals 10 times") << "the potion's remaining uses";

    // Store 4 by hand, then its sub type 5: the goods paid with an item, 123456789.
    const std::string store4 = stage->Run(bus, "click qir_StoreView/types/grid/1001\nwait 0.1\nclick qir_StoreView/subs/grid/1001\nwait 0.1\ndump\n");
    EXPECT_EQ(View()->m_selectSellType, 4u);
    EXPECT_EQ(View()->m_selectSubType, 5u);
    // The nine-digit price is broken after its eighth digit, so the dump holds a line break inside
    // the number.
    EXPECT_NE(store4.find("12345678\n9"), std::string::npos) << store4;
}

// The openers' requested selection, one case per row: the parameter, goods hidden before the
// opening, then the store type, sub type and goods chosen at the opening and at the next
// sell-list event.
TEST_F(StoreBuyViewTest, TheRequestedSelectionChoosesTheCellsOnce) {
    using List = std::vector<uint32_t>;
    struct Pick {
        uint32_t type, sub, goods;
    };
    // An empty std::any keeps an argument's place without giving it a value, so a later argument
    // can be set alone.
    struct Case {
        const char* what;
        CodeShare::FormParamterPtr param;
        List hidden;
        // The two picks differ only where a request is used up. With kDailyVip hidden, sub type 1
        // shows kUnlimited (a blade) and then kVipOnly (a potion): the potion request picks
        // kVipOnly, and the next event falls back to the first shown goods, kUnlimited.
        Pick opened, next;
    } cases[] = {
        {"indices (1, 2, 0): the second store type, its third sorted sub type",
         std::make_shared<CodeShare::FormParamter>(1u, 2u, 0u), {}, {4, 1000000, kStore4New}, {4, 1000000, kStore4New}},
        {"an item type alone: counted among the shown goods, used once",
         std::make_shared<CodeShare::FormParamter>(std::any(), std::any(), kPotion), {kDailyVip}, {3, 1, kVipOnly}, {3, 1, kUnlimited}},
        {"a list: the first shown goods of any listed type, kept for later rebuilds",
         std::make_shared<CodeShare::FormParamter>(std::any(), std::any(), std::any(), List{kEquip, kPotion}), {}, {3, 1, kDailyVip}, {3, 1, kDailyVip}},
        {"a list of the blade only", std::make_shared<CodeShare::FormParamter>(std::any(), std::any(), std::any(), List{kEquip}), {},
         {3, 1, kUnlimited}, {3, 1, kUnlimited}},
        {"the quick potion selector's four arguments: indices, no item type, its potion list",
         std::make_shared<CodeShare::FormParamter>(0u, 0u, 0u, List{kPotion}), {kDailyVip}, {3, 1, kVipOnly}, {3, 1, kVipOnly}},
        {"no parameter", nullptr, {}, {3, 1, kDailyVip}, {3, 1, kDailyVip}},
    };
    for (const Case& c : cases) {
        // Hidden before the opening, because the shown goods are counted when the cells are built.
        for (uint32_t goods : c.hidden) Goods(goods)->m_isHide = true;
        // Open already delivers one sell-list event, so `opened` is checked after the first event
        // and `next` after the second.
        Open(c.param);
        ASSERT_NE(View(), nullptr) << c.what;
        EXPECT_EQ(View()->m_selectSellType, c.opened.type) << c.what;
        EXPECT_EQ(View()->m_selectSubType, c.opened.sub) << c.what;
        EXPECT_EQ(ShownGoods(), c.opened.goods) << c.what;
        Refresh();
        EXPECT_EQ(View()->m_selectSellType, c.next.type) << c.what << ", next event";
        EXPECT_EQ(View()->m_selectSubType, c.next.sub) << c.what << ", next event";
        EXPECT_EQ(ShownGoods(), c.next.goods) << c.what << ", next event";
        EXPECT_EQ(View()->scrollView->GetTransform().LocalPosition().y, 59.0f) << c.what << ": the first block";
        // The flag is put back and the window closed within the loop, as all rows share one store
        // and one stage. The wait lets the close finish before the next opening.
        for (uint32_t goods : c.hidden) Goods(goods)->m_isHide = false;
        View()->SafeClose();
        stage->Run(bus, "wait 0.1\n");
    }
}

TEST_F(StoreBuyViewTest, AGoodsAtCellSeventeenScrollsToItsBlockOfSixteen) {
    // Store 3's third sub type is 7 (1, 2, 7, then the recommended goods); the blade is its cell 17.
    Open(std::make_shared<CodeShare::FormParamter>(0u, 2u, kEquip));
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->m_selectSubType, 7u);
    EXPECT_EQ(View()->indx, 17);
    EXPECT_EQ(ShownGoods(), kLongList + 17);
    // Blocks hold 16 cells and are 666 apart, the first at 59. Cell 17 lies in block 17 / 16 = 1,
    // so y is 59 + 666 = 725.
    EXPECT_EQ(View()->scrollView->GetTransform().LocalPosition().y, 666.0f + 59.0f) << "the second block";
    // The clip offset moves by the same amount the other way, which keeps the visible area in
    // place while the content scrolls under it.
    EXPECT_EQ(View()->scrollView->GetComponent<plaf::Panel>()->clipOffset.y, -(666.0f + 59.0f));
}

TEST_F(StoreBuyViewTest, ChoosingAnotherStoreTypeByHandDropsTheRequest) {
    Open(std::make_shared<CodeShare::FormParamter>(0u, 1u));
    ASSERT_EQ(View()->m_selectSubType, 2u);
    stage->Run(bus, "click qir_StoreView/types/grid/1001\nwait 0.1\n");
    EXPECT_EQ(View()->m_selectSellType, 4u);
    // Had the requested position 1 survived the click, store 4 would have opened on its second sub
    // type, 5.
    EXPECT_EQ(View()->m_selectSubType, 1u) << "the first sub type: the request is gone";
    EXPECT_EQ(ShownGoods(), kStore4Daily);
    Refresh();
    EXPECT_EQ(View()->m_selectSellType, 3u) << "a rebuild starts from the first store type again";
    EXPECT_EQ(View()->m_selectSubType, 1u);

    // Sub types: ordinary ones ascending, then the new goods, then the recommended goods.
    const wupa_StoreFilterSlotData hot(3, 100000), fresh(3, 1000000), one(3, 1), two(3, 2);
    EXPECT_TRUE(wupa_BuyView::SortByNewGoods(one, two));
    EXPECT_FALSE(wupa_BuyView::SortByNewGoods(two, one));
    EXPECT_TRUE(wupa_BuyView::SortByNewGoods(two, fresh));
    EXPECT_TRUE(wupa_BuyView::SortByNewGoods(fresh, hot));
    EXPECT_FALSE(wupa_BuyView::SortByNewGoods(hot, fresh));
    // An element must not sort before itself; std::sort requires such a strict order.
    EXPECT_FALSE(wupa_BuyView::SortByNewGoods(hot, hot));
}

TEST_F(StoreBuyViewTest, SortArrowsFollowOnlyTheirColumn) {
    plaf::GameObject* column = plaf::GameObject::Create("timeColumn");
    auto* arrows = column->AddComponent<wupa_AuctionItemSortShow>();
    arrows->_auctionSortType = AuctionSortType::time;
    arrows->up = plaf::GameObject::Create("up", column)->AddComponent<plaf::Sprite>();
    arrows->dwon = plaf::GameObject::Create("dwon", column)->AddComponent<plaf::Sprite>();
    // Reads both active flags afresh at each call, as the pair (up, down).
    auto shown = [&] {
        return std::pair{arrows->up->GetGameObject()->ActiveSelf(), arrows->dwon->GetGameObject()->ActiveSelf()};
    };
    arrows->SortButtonDwon(true, AuctionSortType::time);
    EXPECT_EQ(shown(), std::pair(false, true)) << "only the down arrow";
    arrows->SortButtonDwon(false, AuctionSortType::time);
    EXPECT_EQ(shown(), std::pair(true, false));
    // The up arrow is still showing from the call before, so this also checks that a sort by
    // another column clears it.
    arrows->SortButtonDwon(true, AuctionSortType::bidPrice);
    EXPECT_EQ(shown(), std::pair(false, false)) << "another column's sort hides both";
}

} // namespace
} // namespace storebuyviewtest
