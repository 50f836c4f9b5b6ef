// The store's window pieces over the fixture: the buy-count dialog opened through PopBuyForm
// from the built-in template, the goods cell's marks, the filter record, the details panel's
// count entry, the cash store view's closing rule and the consignment category records.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/DateTime.h"
#include "data/GameConfig.h"
#include "data/ports/ItemPort.h"
#include "platform/Clock.h"
#include "ui/ports/HeroPort.h"
#include "features/guild/records/GangStoreRecords.h"
#include "features/items/WindowTestScene.h"
#include "features/trade/StoreTestTables.h"
#include "features/trade/store/ConsignmentSlots.h"
#include "features/trade/store/PracticePrizeSlot.h"
#include "features/trade/store/StoreFilterSlot.h"
#include "features/trade/store/StoreForms.h"
#include "features/trade/store/StoreItemDetails.h"
#include "features/trade/store/StoreItemSlot.h"
#include "features/trade/store/wupa_CashStoreView.h"
#include "features/trade/store/wupa_StoreBuyForm.h"
#include "features/trade/store/zov_ShopTableData.h"
#include "features/trade/store/zov_StoreMgr.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/MessageManager.h"
#include "ui/UIMainLayer.h"
#include "world/Hero.h"
#include "world/HeroHooks.h"

namespace storetest {
namespace {

using BuyArg = wupa_StoreBuyForm::BuyArg;

// Each test builds its argument from a goods entry, then drives a real window on the stage or a
// piece wired by hand. The bag and the currency come from the ItemPort and HeroPort functions, so
// a test sets those before building what reads them.
class StoreWindowsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        StoreForms::Register();
        stage = std::make_unique<itemwindowtest::WindowStage>();
        // The hook ignores the controller it is given and hands out heroUnit, so a level written
        // by SetLevel is the one the windows read through this hook.
        HeroHooks::Get().ControllerUnit = [this](const HeroController&) -> const Unit* { return &heroUnit; };
        // Just the address matters, as a non-null controller for a hook that does not look at it.
        // It is static so that the address stays valid after SetUp returns.
        static int controllerStandIn;
        Hero::Instance().Controller(reinterpret_cast<HeroController*>(&controllerStandIn));
        SetLevel(30);
    }
    // The functions put into both ports would otherwise stay for the next test. The stage goes
    // before the base fixture is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        ItemPort::Get().Clear();
        HeroPort::Get().Clear();
        stage.reset();
        StoreTest::TearDown();
    }
    void SetLevel(int32_t level) {
        heroUnit.SetS32Value(static_cast<uint32_t>(ObjectDef::UNIT_PROPERTIES::UNIT_FIELD_LEVEL), level);
    }
    // A bag holding `inBag` potions of `capacity`.
    static void SetBag(uint32_t inBag, uint32_t capacity) {
        // The numbers are captured by value because the functions are called long after SetBag has
        // returned.
        ItemPort::Get().GetMedicineNumberInBag = [inBag] { return inBag; };
        ItemPort::Get().GetBagCapacity = [capacity] { return capacity; };
    }
    // Loads one store and looks the goods up by id. Integer division picks the store: an id from
    // 400 to 499 loads store 4, and other ids load store 3. An id that is not on sale gives
    // nullptr.
    stShopItemPtr Loaded(uint32_t goodsId) {
        NetBuffer reply;
        // The reply holds four zeros and nothing else, so the goods found below cannot come from
        // it.
        for (int section = 0; section < 4; ++section) reply.Write(uint16_t{0});
        store.m_fixedStore.LoadFromPacket(goodsId / 100 == 4 ? 4 : 3, reply);
        for (const auto& [type, table] : store.m_fixedStore.m_selfNormalSellData)
            for (const auto& [sub, goods] : table.Entries())
                for (const stShopItemPtr& entry : goods)
                    if (entry->m_goodsId == goodsId) return entry;
        return nullptr;
    }
    // The label gets a child object of its own, so Shown can tell whether this one piece is hidden
    // while the rest of the cell stays visible.
    static plaf::Label* AddLabel(plaf::GameObject* parent, const std::string& name) {
        plaf::GameObject* child = plaf::GameObject::Create(name, parent);
        return child->AddComponent<plaf::Label>();
    }
    static plaf::Sprite* AddSprite(plaf::GameObject* parent, const std::string& name) {
        plaf::GameObject* child = plaf::GameObject::Create(name, parent);
        return child->AddComponent<plaf::Sprite>();
    }
    static bool Shown(const plaf::Component* c) { return c->GetGameObject()->ActiveSelf(); }

    // Members are destroyed in reverse order, so the fake clock, declared first, outlasts the
    // stage, the unit and the store.
    plaf::FakeClockScope clock;
    // Held by pointer because it has to be built after the forms are registered and dropped before
    // the base TearDown, which a plain member could not do.
    std::unique_ptr<itemwindowtest::WindowStage> stage;
    Player heroUnit;
    zov_StoreMgr store;
};

// Goes through three cases: no room in the bag, room for less than the stock, and a count of 0
// forced into the form.
TEST_F(StoreWindowsTest, TheBuyDialogClosesAtOnceWhenTheBagIsFullElseBuysTheChosenCount) {
    SetBag(20, 20);
    // The limit is worked out while the argument is built, so SetBag has to come first. Here 20 of
    // 20 places are taken and 0 are left.
    const BuyArg full(Loaded(kDailyVip));
    EXPECT_EQ(full.maxCount, 0u);
    EXPECT_EQ(full.m_buyType, wupa_StoreBuyForm::BuyArgType::NormalShop);
    MessageManager::Instance().PopBuyForm(full);
    stage->Run(bus, "wait 0.2\n");
    CodeShare::Form* shown = CodeShare::UIMainLayer::Instance()->GetFormFromStack("tazo_StoreBuyForm");
    // Both outcomes count as closed: the form has already left the stack, or it is still there but
    // marked closed.
    EXPECT_TRUE(!shown || shown->IsClosed()) << "closed as it opened";

    // 20 places less the 17 taken leave 3, which is below the stock and so becomes the limit.
    SetBag(17, 20);
    HeroPort::Get().GetCheque = [](uint32_t) { return int64_t{100000}; };  // gold for any count
    BuyArg arg(Loaded(kDailyVip));
    EXPECT_EQ(arg.maxCount, 3u) << "12 left, but the bag takes 3";
    uint32_t bought = 0;
    // The callback receives the final count, which lets the test read the purchase without a
    // server. It writes to a local by reference, so that local must live until the buy button has
    // been pressed.
    arg.m_onlyCountCallBack = [&](uint32_t count) { bought = count; };
    MessageManager::Instance().PopBuyForm(arg);
    const std::string dump = stage->Run(bus, "wait 0.2\ndump\n");
    auto* form = dynamic_cast<wupa_StoreBuyForm*>(CodeShare::UIMainLayer::Instance()->GetFormFromStack("tazo_StoreBuyForm"));
    ASSERT_TRUE(form) << dump;
    EXPECT_NE(dump.find("Potion"), std::string::npos) << dump;
    // Counting from 1, three presses would reach 4 without the limit, so a result of 3 shows that
    // the last press was held back.
    stage->Run(bus, "click tazo_StoreBuyForm/body/count/add\nclick tazo_StoreBuyForm/body/count/add\n"
                    "click tazo_StoreBuyForm/body/count/add\nwait 0.1\nclick tazo_StoreBuyForm/body/buy\nwait 0.2\n");
    EXPECT_EQ(bought, 3u) << "the count stops at the most allowed";
    EXPECT_TRUE(form->IsClosed());

    BuyArg none;
    none.m_buyType = wupa_StoreBuyForm::BuyArgType::NormalShop;
    none.m_itemId = kPotion;
    none.buyCount = 0;
    bool called = false;
    none.m_onlyCountCallBack = [&](uint32_t) { called = true; };
    // The argument is swapped in directly and OnBuy is called by hand, which gets a count of 0
    // past the dialog's own buttons.
    form->mBuyArg = std::make_shared<BuyArg>(none);
    form->OnBuy();
    EXPECT_FALSE(called) << "a count of 0 buys nothing";
}

TEST_F(StoreWindowsTest, ArgumentBagsTakeTheStackSizeByTheirWindow) {
    BuyArg unlimited(Loaded(kUnlimited));
    // The largest 32-bit value stands for goods without a purchase limit; Complete later replaces
    // it with a real number.
    EXPECT_EQ(unlimited.maxCount, 0xFFFFFFFFu);
    EXPECT_EQ(unlimited.price, 150u);
    EXPECT_EQ(unlimited.stride, 1u);
    unlimited.buyCount = 3;
    EXPECT_EQ(unlimited.totalCost(), 450u);
    // Complete changes the argument it is called on, so the two window styles work on separate
    // copies of the same start value.
    BuyArg dialog = unlimited, panel = unlimited;
    // The first parameter is a fallback and the flag decides whether it applies. With a stack size
    // of 0 the dialog takes its 99, while the panel leaves its 999 unused and ends at 0.
    dialog.Complete(99, true);
    panel.Complete(999, false);
    EXPECT_EQ(dialog.maxCount, 99u) << "stack size 0 in the dialog";
    EXPECT_EQ(panel.maxCount, 0u) << "stack size 0 stays 0 in the panel";
    BuyArg potion;
    potion.m_itemId = kPotion;
    // The marker asks for the item's own stack size. The result is 20, neither the marker nor the
    // fallback 99, so the item's record comes before the fallback.
    potion.maxCount = BuyArg::kStackLimit;
    potion.Complete(99, true);
    EXPECT_EQ(potion.maxCount, 20u);
    BuyArg big;
    // 4,000,000,000 times 4 is 16,000,000,000. In 32 bits the product would wrap to 3,115,098,112,
    // so the multiplication has to be done in 64 bits.
    big.price = 4000000000u;
    big.buyCount = 4;
    EXPECT_EQ(big.totalCost(), 16000000000u);
    EXPECT_EQ(BuyArg::ItemIdOf(11), DataManager::GetChequeItemTypeID(11));
}

TEST_F(StoreWindowsTest, GuildGoodsBuyWhatIsLeftOfTheirTotal) {
    GangStoreItem good;
    good.m_boxId = 4;
    good.m_goodsId = 41;
    // This id names a currency. The argument must carry the matching item type instead, which is
    // why the check below converts 11 before comparing.
    good.m_ItemId = 11;
    // The two prices differ on purpose, so the check on the price can tell which of them was
    // copied.
    good.m_itemSellPrice = 250;
    good.m_itemShowPrice = 300;
    good.m_costType = static_cast<ChequeType>(3);
    // The limit is the total less what was bought: 10 - 3 = 7 and 5 - 5 = 0. For 3 and 5 an
    // unsigned subtraction would wrap to 4294967294, so 0 is expected. A total of 0 means no
    // limit, not sold out.
    struct Case {
        uint32_t total, bought, most;
    } cases[] = {{10, 3, 7u}, {5, 5, 0u}, {3, 5, 0u} /* bought beyond the total */, {0, 0, 0xFFFFFFFFu}};
    for (const Case& c : cases) {
        good.m_TotalSellNum = c.total;
        good.m_alreadyBuyNum = c.bought;
        const BuyArg arg(good, true);
        EXPECT_EQ(arg.maxCount, c.most) << c.total << "/" << c.bought;
        EXPECT_EQ(arg.m_buyType, wupa_StoreBuyForm::BuyArgType::Gang);
        EXPECT_TRUE(arg.m_autoSendBuy);
        EXPECT_EQ(arg.m_boxId, 4u);
        EXPECT_EQ(arg.m_goodsId, 41u);
        EXPECT_EQ(arg.m_itemId, DataManager::GetChequeItemTypeID(11)) << "a currency as its item type";
        EXPECT_EQ(arg.price, 250u) << "the sell price, not the shown one";
        EXPECT_EQ(arg.costType, 3u);
        EXPECT_EQ(arg.buyCount, 1u);
    }
    // The second constructor parameter alone decides m_autoSendBuy; the same goods give true above
    // and false here.
    EXPECT_FALSE(BuyArg(good, false).m_autoSendBuy);
}

TEST_F(StoreWindowsTest, GoodsCellsShowLockPriceSoldOutAndRequirement) {
    // The cell is put together by hand instead of from a template, so the parts the slot writes to
    // have to be assigned before the first draw.
    plaf::GameObject* cell = plaf::GameObject::Create("goods");
    auto* slot = cell->AddComponent<wupa_StoreItemSlot>();
    slot->m_itemName = AddLabel(cell, "name");
    slot->m_originalCost = AddLabel(cell, "original");
    slot->m_nowCost = AddLabel(cell, "now");
    slot->m_leftCountDes = AddLabel(cell, "limit");
    slot->m_leftCount = AddLabel(cell, "left");
    slot->m_lvReq = AddLabel(cell, "req");
    slot->m_lblSellOut = AddLabel(cell, "soldOut");
    slot->mlock = AddSprite(cell, "lock");
    slot->moneyIcon1 = AddSprite(cell, "money1");
    plaf::GameObject* prizeObj = plaf::GameObject::Create("prize", cell);
    auto* prize = prizeObj->AddComponent<wupa_PracticePrizeSlot>();
    prize->m_LockIcon = AddSprite(prizeObj, "lockIcon");
    prize->m_prizeCount = AddLabel(prizeObj, "count");
    slot->m_showItem = prize;

    slot->nIndex = 0;  // as its grid numbers it
    // The checks after a draw run no frame in between, so Dirty(true) has to redraw within the
    // call. The refresh event further down only marks the cell and leaves the drawing to the next
    // frame.
    auto draw = [&](const stShopItemPtr& goods) {
        slot->SetItemData(goods);
        slot->Dirty(true);
    };
    stShopItemPtr forever = Loaded(kForever);  // bound gold, level 40, forever 4
    SetLevel(50);
    // 4 bought out of 4 leaves 0. The hero's level of 50 meets the required 40, so the sold-out
    // mark has nothing in front of it.
    forever->m_shopStock.alreadyBuy(4);
    draw(forever);
    EXPECT_TRUE(Shown(slot->mlock.Get()));
    EXPECT_TRUE(Shown(slot->m_lblSellOut.Get()));
    EXPECT_FALSE(Shown(slot->m_lvReq.Get()));
    EXPECT_EQ(slot->m_leftCount->Text(), "0");
    EXPECT_TRUE(Shown(prize->m_LockIcon.Get())) << "the prize of count 1";
    // The goods are still sold out, but level 30 is below 40, and the requirement takes the place
    // of the sold-out mark. The level is read while drawing, so it is set before the draw.
    SetLevel(30);
    draw(forever);
    EXPECT_TRUE(Shown(slot->m_lvReq.Get()));
    EXPECT_FALSE(Shown(slot->m_lblSellOut.Get()));
    EXPECT_EQ(slot->m_lvReq->Text(), "Lv 40");

    stShopItemPtr itemPaid = Loaded(kStore4New);  // paid with item kEquip, 123456789
    draw(itemPaid);
    EXPECT_FALSE(Shown(slot->mlock.Get()));
    // A nine-digit price breaks after the eighth digit. Both labels show the same text because
    // original and current price are equal here.
    EXPECT_EQ(slot->m_originalCost->Text(), "12345678\n9");
    EXPECT_EQ(slot->m_nowCost->Text(), "12345678\n9");

    // A purchase of any goods redraws the cell in the next frame.
    itemPaid->m_sellCountOneGroup = 25000;
    // The event names no goods, yet this cell reacts. It is only queued here; the Update below
    // delivers it.
    bus.AddNewEvent(MPETypes::RefreshShopItemData);
    bus.Update();
    EXPECT_TRUE(slot->IsDirty());
    stage->Run(bus, "wait 0.1\n");
    EXPECT_FALSE(slot->IsDirty());
    EXPECT_FALSE(Shown(prize->m_LockIcon.Get()));
    // The expected number comes from FormatNum2Str itself, so this checks the sign in front and
    // that the new group size was picked up, not the number format.
    EXPECT_EQ(prize->m_prizeCount->Text(), "\xC3\x97" + DataManager::FormatNum2Str(25000, 1));
}

TEST_F(StoreWindowsTest, FilterRecordsDetailsPanelCashStoreAndConsignmentCategories) {
    // The last record has a sub type without a name of its own and must end up with an empty name,
    // not with that of a neighbour.
    const wupa_StoreFilterSlotData gems(2, 5), hot(3, 100000), fresh(3, 1000000), other(3, 200000);
    EXPECT_EQ(gems.m_name, "Gems");
    EXPECT_EQ(gems.m_iconId, 61u);
    EXPECT_EQ(hot.m_name, "Hot");
    EXPECT_EQ(fresh.m_name, "New");
    EXPECT_EQ(other.m_name, "");
    EXPECT_EQ(StoreTypeData(static_cast<ChequeType>(11)).m_chequeType, static_cast<ChequeType>(11));

    plaf::GameObject* panelObj = plaf::GameObject::Create("details");
    auto* details = panelObj->AddComponent<StoreItemDetails>();
    details->m_lblCount = plaf::GameObject::Create("count", panelObj)->AddComponent<plaf::InputField>();
    details->m_lblSpend = AddLabel(panelObj, "spend");
    BuyArg arg;
    arg.m_itemId = kPotion;
    arg.maxCount = 5;
    arg.price = 7;
    details->SetupArg(arg);
    // The field is set to the limit first, so the press on plus has nowhere to go: the count stays
    // 5 and the cost is 5 times 7, or 35.
    details->m_lblCount->SetValue("5");
    details->AddCount();
    EXPECT_EQ(details->mBuyArg->buyCount, 5u) << "capped at the most allowed";
    EXPECT_EQ(details->m_lblSpend->Text(), "35");
    details->m_lblCount->SetValue("1");
    // The lower bound is 1, so minus on a count of 1 changes nothing.
    details->MinusCount();
    EXPECT_EQ(details->mBuyArg->buyCount, 1u);
    details->m_lblCount->SetValue("3");
    details->OnInputChange();
    EXPECT_EQ(details->mBuyArg->buyCount, 3u);
    // Typed letters, as a player types them into the count field: the count goes back to 1.
    const std::string typed = stage->Run(bus, "wait 0.1\ntype details/count abc\ndump\n");
    EXPECT_EQ(details->mBuyArg->buyCount, 1u) << "letters give 1";
    EXPECT_EQ(details->m_lblCount->Value(), "1");
    EXPECT_NE(typed.find("== details =="), std::string::npos) << typed;
    EXPECT_EQ(typed.find("abc"), std::string::npos) << typed;
    // The cost is worked out again after the count has been reset: 1 times 7.
    EXPECT_NE(typed.find("spend [Label \"7\"]"), std::string::npos) << "one at 7\n" << typed;

    // Item 7 stands for a view opened to buy one item, 0 for plain browsing. A confirmed buy
    // closes the first and leaves the second open.
    for (uint32_t itemId : {7u, 0u}) {
        plaf::GameObject* viewObj = plaf::GameObject::Create("cash");
        auto* view = viewObj->AddComponent<wupa_CashStoreView>();
        view->SetupArg(std::make_shared<CodeShare::FormParamter>(itemId));
        view->Open();
        view->BuyConfirm(1, 1);
        EXPECT_EQ(view->IsClosed(), itemId != 0) << itemId;
        // The class still yields twelve records after the view has closed, so the result does not
        // depend on the view being open.
        EXPECT_EQ(view->GoodsFilter(wupa_CashStoreView::CASH_STORE_CLASS::STRENGTHEN).size(), 12u);
    }

    CodeShare::UIItemDataList records;
    for (uint32_t sub : {5u, 1u, 3u})
        records.push_back(std::make_shared<zov_ShopTableData>(3, sub, zov_ShopTableData::ShopType::Consignment));
    // The input order 5, 1, 3 is neither ascending nor descending, so the result 1, 3, 5 shows
    // that the comparison really sorted by sub type.
    std::stable_sort(records.begin(), records.end(), zov_ConsignmentTableSlot::SortByQuality);
    std::vector<uint32_t> order;
    for (const auto& r : records) order.push_back(std::static_pointer_cast<zov_ShopTableData>(r)->m_subType);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 3, 5}));
    const zov_ShopTableData auction(2, 1, zov_ShopTableData::ShopType::Auction);
    EXPECT_EQ(auction.m_CategoryOfTable, 2);
    EXPECT_EQ(auction.m_type, 2u);
}

// Checks the closing rule again, this time with the view pushed through UIMainLayer and its state
// read from the dump instead of from the object.
TEST_F(StoreWindowsTest, TheCashStoreViewOpenedForAnItemClosesOnAConfirmedBuy) {
    // The view's line of the dump ends in "open" or "closed".
    const auto state = [](const std::string& dump) {
        const size_t at = dump.find("wupa_CashStoreView kind=157");
        // "none" keeps a window that is absent apart from one that is listed as closed. The
        // explicit std::string is needed because the returns of a lambda must agree in type.
        if (at == std::string::npos) return std::string("none");
        const std::string line = dump.substr(at, dump.find('\n', at) - at);
        return line.substr(line.rfind(' ') + 1);
    };
    for (uint32_t itemId : {7u, 0u}) {
        CodeShare::UIMainLayer::Instance()->PushForm("wupa_CashStoreView", std::make_shared<CodeShare::FormParamter>(itemId));
        const std::string opened = stage->Run(bus, "wait-window wupa_CashStoreView 1\ndump\n");
        ASSERT_EQ(state(opened), "open") << opened;
        EXPECT_EQ(itemwindowtest::Occurrences(opened, "[Sprite store_cell_bg"), 12u) << "twelve empty cells\n" << opened;
        EXPECT_NE(opened.find("newGoods [Sprite tab_bg a=1.00] [Toggle on]"), std::string::npos) << "the first class\n" << opened;
        auto* view = itemwindowtest::Window<wupa_CashStoreView>("wupa_CashStoreView");
        ASSERT_NE(view, nullptr);
        view->BuyConfirm(1, 1);
        // The frames run before the dump. The wait is short enough that a closed window is still
        // listed; once it is gone the state would read "none".
        const std::string after = stage->Run(bus, "wait 0.1\ndump\n");
        EXPECT_EQ(state(after), itemId != 0 ? "closed" : "open") << itemId << "\n" << after;
        // With item 0 the view is still open at this point, so the test closes it and runs a few
        // frames rather than leave it behind.
        if (auto* open = itemwindowtest::Window<wupa_CashStoreView>("wupa_CashStoreView"); open && !open->IsClosed()) open->Close();
        stage->Run(bus, "wait 0.1\n");
    }
}

TEST_F(StoreWindowsTest, RefreshTimesPickTheNearestAndFallBackToThePassedMarker) {
    // This has to run before the list below is filled, because the store reads the same
    // configuration.
    EXPECT_EQ(store.GetConsignmentNextRefreshStoreTimeLeft(), zov_StoreMgr::kPassedMarker) << "no refresh time";
    EXPECT_FALSE(zov_StoreMgr::GetNearestRefreshTime(nullptr));
    const std::vector<RefreshTime> none;
    EXPECT_FALSE(zov_StoreMgr::GetNearestRefreshTime(&none));

    // A refresh time is a time of day, kept as the span since midnight.
    auto at = [](int hour) {
        RefreshTime t;
        t.m_refreshNeedTime = std::chrono::hours(hour);
        return t;
    };
    // A reference to the shared configuration: writing here changes what the store sees, and the
    // list is emptied again at the end for later tests.
    std::vector<RefreshTime>& times = GameConfig::Instance().RefreshConsignmentNeedTime;
    times = {at(6), at(18)};
    struct Case {
        int nowHour, nearest, hoursLeft;
    };
    // At 12 the 18:00 refresh is 6 hours off. At 20 both times have passed, so 6:00 of the next
    // day is taken, 10 hours off. At exactly 6 the refresh counts as due now, with 0 hours left,
    // not as one a day away.
    for (const Case& c : {Case{12, 18, 6}, Case{20, 6, 10}, Case{6, 6, 0}}) {
        plaf::Clock::SetFakeWallClockMs(DateTime(2024, 1, 10, c.nowHour).ToUnixMs());
        const std::optional<RefreshTime> nearest = zov_StoreMgr::GetNearestRefreshTime(&times);
        ASSERT_TRUE(nearest) << c.nowHour;
        EXPECT_EQ(nearest->m_refreshNeedTime, std::chrono::hours(c.nearest)) << c.nowHour;
        EXPECT_EQ(store.GetConsignmentNextRefreshStoreTimeLeft(), TimeSpan(std::chrono::hours(c.hoursLeft))) << c.nowHour;
    }
    times = {at(18), at(18)};
    // Both entries have the same time, so this type list is the one thing that tells them apart.
    // An empty list in the result means the first entry was kept.
    times[1].m_needRefreshType = {9};
    plaf::Clock::SetFakeWallClockMs(DateTime(2024, 1, 10, 12).ToUnixMs());
    EXPECT_TRUE(zov_StoreMgr::GetNearestRefreshTime(&times)->m_needRefreshType.empty()) << "the earlier entry wins a tie";
    times.clear();
}

} // namespace
} // namespace storetest
