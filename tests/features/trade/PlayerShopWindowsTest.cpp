// The player-shop windows on the market's scene, with the scripted game server on 127.0.0.1
// where a reply is needed: the window's choice of view, the own shop's opening (an empty shop
// is closed on opening and on each reported change, never after shelving), composing an offer
// from the bag (single and bundle mode, the bag's remainder, the 64-bit gold price), opening
// the shop (the map, the box, the name and the shelf), and buying from another player's shop,
// live or offline, which reloads the offers and the money whatever the result.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppWorldHooks.h"
#include "app/MPEventManager.h"
#include "data/ChequeType.h"
#include "data/ObjectDef.h"
#include "data/ObjectProperties.h"
#include "data/ports/GameStatePort.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemStorage.h"
#include "features/items/cells/qir_GameItemSlot.h"
#include "features/trade/AuctionTestSupport.h"
#include "features/trade/playershop/PlayerShopBuyView.h"
#include "features/trade/playershop/PlayerShopClasses.h"
#include "features/trade/playershop/PlayerShopForm.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "features/trade/playershop/PlayerShopSellView.h"
#include "features/trade/playershop/PlayerShopSlots.h"
#include "frontend/settings/PlayerSetting.h"
#include "net/GameSession.h"
#include "platform/GameObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Widget.h"
#include "ui/FormParamter.h"
#include "ui/UIItemGrid.h"
#include "ui/UIMainLayer.h"
#include "ui/widgets/UIItemCountInput.h"
#include "world/Hero.h"
#include "world/Player.h"

namespace playershopwindowtest {
namespace {

using auctiontest::Expect;
using auctiontest::json;
using auctiontest::Reply;
using storetest::kPotion;

// These are low ids. The windows get the full ids built from them, while request 811 carries the
// low number, as the scripts below expect.
constexpr uint32_t kHeroUid = 9, kOwnerUid = 12;
// The slash at the end lets a child's path be appended directly; OpenOwnShop cuts it off to find
// the view itself.
constexpr const char* kSellPath = "PlayerShopForm/content/PlayerShopSellView/";

// For packets that want no answer, such as 809 and 813. A reply step after one of them would have
// no request to belong to.
json OneWay(int opcode, json checks = json::object()) {
    return {{"step", "expect"}, {"opcode", opcode}, {"timeout", 10}, {"ignore", "all"}, {"checks", checks}};
}
// The short answer of 810, 812, 814 and 816: one u32, where 0 means success.
json Result(uint32_t result) { return Reply(json::array({json::array({"u32", result})})); }

using Stacks = std::vector<std::pair<uint32_t, uint32_t>>;

// The grid records' stacks as (item type, count), empty records left out.
Stacks StacksOf(const plaf::Ref<CodeShare::UIItemGrid>& grid) {
    Stacks out;
    // A missing grid and a grid without data both give an empty list.
    if (!grid || !grid->DataProvider()) return out;
    // The count is that of the grid record and not of the item's own stack. That is how a partly
    // offered stack shows: of 5 potions with 2 on offer the record says 3.
    for (const auto& place : *grid->DataProvider())
        if (const auto* info = dynamic_cast<const ItemDataInfo*>(place.get()); info && info->item)
            out.emplace_back(info->item->GetItemTypeID(), info->itemCount);
    return out;
}

// Runs the real windows over the auction fixture. The hero is a singleton and the hooks are
// global, so SetUp resets what a test may have changed and TearDown clears the hooks it set.
class PlayerShopWindowsTest : public auctiontest::AuctionTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = AuctionTest::FixtureTables();
        for (fixtures::TableValues& t : tables) {
            // Every item type is made sellable, so the bound potions that are missing from the
            // selling list are left out because of their stack and not because of their row.
            if (t.cls == "ItemPrototype")
                for (json& row : t.rows) row["itemFlags"]["canSell"] = true;
            // The prompts and labels compared below are built from these texts: 15716 with the
            // hero's name gives "Ann's shop", and 5815 followed by 865 gives "Taken down!".
            if (t.cls == "string_text_list")
                for (json row : {storetest::UiText(15708, "one item only"), storetest::UiText(15714, "no price"),
                                 storetest::UiText(15715, "no items"), storetest::UiText(15716, "{0}'s shop"),
                                 storetest::UiText(15717, "shop is open"), storetest::UiText(15718, "name and shelf"),
                                 storetest::UiText(15719, "open the shop?"), storetest::UiText(15720, "not here"),
                                 storetest::UiText(2226, "Open"), storetest::UiText(2225, "Later"),
                                 storetest::UiText(5815, "Taken down"), storetest::UiText(865, "!")})
                    t.rows.push_back(row);
        }
        return tables;
    }

    void SetUp() override {
        AuctionTest::SetUp();
        PlayerShopClasses::Register();
        Hero& hero = Hero::Instance();
        hero.SetGuid(ObjGUID::GetGuidFromLowGuid4Player(kHeroUid));
        hero.SetName("Ann");
        // A shop name or an open shop left by an earlier test would change the name shown and the
        // buttons, so both are reset.
        hero.ShopName.clear();
        hero.SetS32Value(kShopProperty, 0);
        // The hook reads the member on each call, so a test can move the hero to another map by
        // setting mapId while the window is open.
        GameStatePort::Get().MAPID = [this] { return mapId; };
        AppWorldHooks::Get().HeroGuid = [] { return Hero::Instance().Guid(); };  // the character's settings
        // A saved name would take the place of the default "Ann's shop". The hook above has to be
        // set first, because the settings belong to the character it names.
        if (const auto setting = PlayerSetting::mInstance()) setting->m_lastShopName_save.reset();
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, which is about to be destroyed.
        GameStatePort::Get().MAPID = nullptr;
        AppWorldHooks::Get().HeroGuid = nullptr;
        AuctionTest::TearDown();
    }

    // The bag: 5 potions in slot 2, a blade in slot 3, and a bound potion in slot 4.
    void Bag() {
        storagetest::Block bag;
        bag.bag = {{2, storagetest::Stack(kPotion, 5)}, {3, storagetest::Stack(storetest::kEquip, 1)},
                   {4, storagetest::Stack(kPotion, 2, 77)}};
        Load(bag);
    }

    // The hero's own id makes the window choose the selling view. The view is a child of
    // PlayerShopForm, so it is looked up by its full path.
    PlayerShopSellView* OpenOwnShop() {
        CodeShare::UIMainLayer::Instance()->PushForm("PlayerShopForm", std::make_shared<CodeShare::FormParamter>(Hero::Instance().Guid()));
        Run("wait-window PlayerShopForm 1\nwait 0.1\n");
        return itemwindowtest::Window<PlayerShopSellView>(std::string(kSellPath).substr(0, std::string(kSellPath).size() - 1));
    }
    // Opens the buying view as a window of its own, not inside PlayerShopForm; its argument
    // decides whose shop it shows.
    PlayerShopBuyView* OpenBuyView(CodeShare::FormParamterPtr arg) {
        CodeShare::UIMainLayer::Instance()->PushForm("PlayerShopBuyView", std::move(arg));
        Run("wait-window PlayerShopBuyView 1\nwait 0.1\n");
        return itemwindowtest::Window<PlayerShopBuyView>("PlayerShopBuyView");
    }
    // Takes a path relative to the selling view. The short wait gives the click's handler time to
    // run before the checks.
    void Click(const std::string& path) { Run("click " + std::string(kSellPath) + path + "\nwait 0.1\n"); }
    // The tips' put-on-shelf button for the item in that bag slot, and the count panel's confirm.
    void Offer(uint32_t slot, uint64_t count) {
        // The event stands in for the tips' button and opens the count panel, so it must be
        // handled before the count is typed. The item is passed as a shared_ptr to its LookupItem
        // base.
        bus.AddNewEvent(MPETypes::ITEM_UP_TRADE_BACK, 0, {std::shared_ptr<LookupItem>(storage->GetBagItem(slot))});
        Run("wait 0.1\n");
        Run("type " + std::string(kSellPath) + "countPanel/count/input " + std::to_string(count) + "\n");
        Click("countPanel/confirm");
    }
    static void TypePrice(const plaf::Ref<CodeShare::UIItemCountInput>& input, uint64_t value) {
        // Sets the text field directly; the panel's own change handling carries the number on into
        // the offer, which the composing test checks through m_goldNum.
        input->m_countLbl->SetValue(std::to_string(value));
    }
    // An offer made up on the client, for a test that needs something on the shelf without the
    // server having sent it.
    static std::shared_ptr<PlayerShopSellInfo> ShelfOffer(uint32_t id) {
        auto offer = std::make_shared<PlayerShopSellInfo>();
        offer->m_id = id;
        offer->m_goldNum = 40;
        offer->m_sellItemList.emplace_back(Item::FakeFromItemTypeID(kPotion, 3), 3);
        return offer;
    }

    // The hero's property behind the open and close buttons: the tests set 1 for an open shop and
    // 0 for a closed one.
    static constexpr uint32_t kShopProperty = static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PERSONAL_SHOP);
    // Opening a shop is refused on map 5; the opening test changes this to 3, where it is allowed.
    uint32_t mapId = 5;
};

TEST_F(PlayerShopWindowsTest, TheWindowShowsTheSellingViewForTheHerosOwnIdElseTheBuyingView) {
    auto* sell = OpenOwnShop();
    ASSERT_NE(sell, nullptr);
    auto* form = itemwindowtest::Window<PlayerShopForm>("PlayerShopForm");
    EXPECT_EQ(form->CurrentTable(), PlayerShopForm::kSellView);
    EXPECT_TRUE(sell->GetGameObject()->ActiveSelf());
    form->SafeClose();
    // Gives the window time to finish closing before the same form is pushed again.
    Run("wait 0.5\n");
    CodeShare::UIMainLayer::Instance()->PushForm("PlayerShopForm", std::make_shared<CodeShare::FormParamter>(ObjGUID::GetGuidFromLowGuid4Player(kOwnerUid)));
    Run("wait-window PlayerShopForm 1\nwait 0.1\n");
    // form is not looked up again: the same window object is reused on the second opening and must
    // have switched its view.
    EXPECT_EQ(form->CurrentTable(), PlayerShopForm::kBuyView);
    auto* buy = itemwindowtest::Window<PlayerShopBuyView>("PlayerShopForm/content/PlayerShopBuyView");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(buy->objGUID, ObjGUID::GetGuidFromLowGuid4Player(kOwnerUid)) << "the owner's id reaches the view";
    Run("click PlayerShopForm/content/PlayerShopBuyView/close\nwait 0.5\n");
    EXPECT_TRUE(form->IsClosed()) << "the view's close button closes the window";
}

TEST_F(PlayerShopWindowsTest, ComposingAnOfferTakesFromTheBagAndSingleModeHoldsOneItem) {
    Bag();
    PlayerShopSellView& view = *OpenOwnShop();
    EXPECT_EQ(view.m_shopName->Value(), "Ann's shop") << "no saved name: text 15716 with the hero's name";
    EXPECT_EQ(StacksOf(view.m_haveItemGrid), (Stacks{{kPotion, 5}, {storetest::kEquip, 1}})) << "the bound potions are left out";
    const size_t page = static_cast<size_t>(view.m_haveItemGrid->SinglePageCount());
    // Two stacks are shown, yet the list has a full page of entries: the rest are empty cells.
    EXPECT_EQ(view.m_haveItemGrid->DataProvider()->size(), page);

    // Two of the five potions move to the offer. The bag itself is untouched; the view shows the
    // remainder, 5 - 2 = 3.
    Offer(2, 2);
    EXPECT_TRUE(view.m_needSellPanel->ActiveSelf());
    EXPECT_EQ(StacksOf(view.m_needSellGrid), (Stacks{{kPotion, 2}}));
    EXPECT_EQ(StacksOf(view.m_haveItemGrid), (Stacks{{kPotion, 3}, {storetest::kEquip, 1}})) << "the remainder shows";
    Offer(3, 1);
    EXPECT_EQ(prompts, std::vector<std::string>{"one item only"});
    EXPECT_EQ(StacksOf(view.m_needSellGrid), (Stacks{{kPotion, 2}})) << "the first pair stays";
    // In single mode a second helping of the same item is accepted and added to the first: 2 + 3 =
    // 5, the whole stack, so its cell goes.
    Offer(2, 3);
    EXPECT_EQ(StacksOf(view.m_needSellGrid), (Stacks{{kPotion, 5}})) << "the same item adds up";
    EXPECT_EQ(StacksOf(view.m_haveItemGrid), (Stacks{{storetest::kEquip, 1}})) << "a stack wholly offered disappears";

    // Bundle mode: several items; a gold price past 32 bits survives adding a further item.
    Run("click " + std::string(kSellPath) + "needSellPanel/multi\nwait 0.1\n");
    EXPECT_EQ(view.m_curSellType, PlayerShopSellView::SellType::Multi);
    EXPECT_TRUE(view.m_readySellItem->m_sellItemList.empty()) << "a change of mode clears the offer";
    Offer(2, 1);
    // 5000000000 is larger than 4294967295, the most that 32 bits hold. Adding the blade
    // afterwards refreshes the panel, and the price must come through that unharmed.
    TypePrice(view.m_needSellGold, 5000000000ull);
    EXPECT_EQ(view.m_readySellItem->m_goldNum, 5000000000ull);
    Offer(3, 1);
    EXPECT_EQ(StacksOf(view.m_needSellGrid), (Stacks{{kPotion, 1}, {storetest::kEquip, 1}}));
    EXPECT_EQ(view.m_needSellGold->CurValue(), 5000000000ull);
    // A number above the limit is cut down to kMaxGoldPrice, not refused.
    TypePrice(view.m_needSellGold, 99999999999ull);
    EXPECT_EQ(view.m_readySellItem->m_goldNum, PlayerShopSellView::kMaxGoldPrice);

    // Cancelling undoes the whole composition: the offer is emptied, the mode falls back to single
    // and the bag list shows its full counts again.
    Click("needSellPanel/cancel");
    EXPECT_FALSE(view.m_needSellPanel->ActiveSelf());
    EXPECT_TRUE(view.m_readySellItem->m_sellItemList.empty());
    EXPECT_EQ(view.m_curSellType, PlayerShopSellView::SellType::Single);
    EXPECT_EQ(StacksOf(view.m_haveItemGrid), (Stacks{{kPotion, 5}, {storetest::kEquip, 1}}));

    // While the shop is open nothing changes.
    prompts.clear();
    Hero::Instance().SetS32Value(kShopProperty, 1);
    // Raised by hand instead of through Offer, because the count panel must stay closed and there
    // would be no field to type into.
    bus.AddNewEvent(MPETypes::ITEM_UP_TRADE_BACK, 0, {std::shared_ptr<LookupItem>(storage->GetBagItem(2))});
    Run("wait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"shop is open"});
    EXPECT_FALSE(view.m_countInputPanel->ActiveSelf());
}

TEST_F(PlayerShopWindowsTest, AnEmptyBagShowsOnePageOfEmptyCells) {
    PlayerShopSellView& view = *OpenOwnShop();
    EXPECT_TRUE(StacksOf(view.m_haveItemGrid).empty());
    EXPECT_EQ(view.m_haveItemGrid->DataProvider()->size(), static_cast<size_t>(view.m_haveItemGrid->SinglePageCount()));
}

TEST_F(PlayerShopWindowsTest, AnEmptyShopIsClosedOnOpeningAndOnEachReportedChangeNeverAfterShelving) {
    Bag();
    // Twice the shelf comes back empty and 813 follows: once for the opening, once for the change
    // event. Then two offers are shelved, the first accepted with 0, the second refused with 1.
    // After each the shelf is asked again and is empty again, but no 813 may follow.
    ASSERT_TRUE(Connect(json::array({Expect(811, {{"uid", kHeroUid}}), Reply(json::array()), OneWay(813),
                                     Expect(811), Reply(json::array()), OneWay(813),
                                     Expect(810, {{"n", 1}, {"bless_gem", auctiontest::kMinPrice}, {"entries", {{2, 2, 1}}}}), Result(0),
                                     Expect(811), Reply(json::array()),
                                     Expect(810), Result(1), Expect(811), Reply(json::array())})));
    PlayerShopSellView& view = *OpenOwnShop();
    ASSERT_TRUE(PumpRequests(813, 1)) << peer->Output();
    EXPECT_TRUE(view.m_haventSellHint->ActiveSelf());
    EXPECT_TRUE(view.m_openSellObj->ActiveSelf());
    EXPECT_FALSE(view.m_closeSellObj->ActiveSelf());
    Hero::Instance().SetS32Value(kShopProperty, 1);
    // The handler is called directly with the property's number. Without this call the buttons
    // would not yet know of the new value.
    view.myOnAttrDataChanged(kShopProperty);
    EXPECT_FALSE(view.m_openSellObj->ActiveSelf()) << "the buttons follow the hero's property 43";
    EXPECT_TRUE(view.m_closeSellObj->ActiveSelf());
    // The hero's shop counts as closed again before the event, so that offers can be composed in
    // the loop below.
    Hero::Instance().SetS32Value(kShopProperty, 0);
    bus.AddNewEvent(MPETypes::PLAYER_SHOP_REFLASH);
    ASSERT_TRUE(PumpRequests(813, 2)) << peer->Output();

    // result is the answer the script gives in that round: 0, then 1. The panel closes and the
    // shelf is reloaded in both.
    for (uint32_t result = 0; result < 2; ++result) {
        Offer(2, 2);
        TypePrice(view.m_needSellBlessGem, auctiontest::kMinPrice);
        Click("needSellPanel/confirm");
        EXPECT_FALSE(view.m_needSellPanel->ActiveSelf());
        // The count includes the two shelf requests made before the loop, so the rounds wait for 3
        // and 4.
        ASSERT_TRUE(PumpRequests(811, 3 + static_cast<int>(result))) << peer->Output();
    }
    ASSERT_TRUE(Finish()) << peer->Output();
    EXPECT_EQ(Requests(813).size(), 2u) << "shelving never closes the shop";
}

// Runs without a server: the offer fails its own price rule on the client, so there is nothing to
// send.
TEST_F(PlayerShopWindowsTest, AnOfferThatMayNotSellStaysInThePanelWithItsHint) {
    Bag();
    PlayerShopSellView& view = *OpenOwnShop();
    Offer(2, 1);
    Click("needSellPanel/confirm");
    EXPECT_EQ(prompts, std::vector<std::string>{"no price"});
    EXPECT_TRUE(view.m_needSellPanel->ActiveSelf());
    EXPECT_EQ(StacksOf(view.m_needSellGrid), (Stacks{{kPotion, 1}}));
}

TEST_F(PlayerShopWindowsTest, OpeningTheShopNeedsTheMapTheNameAndAnOffer) {
    // The empty shelf on opening first brings a close packet. The rename 814 must come before 809,
    // and both carry the name exactly as typed, brackets included.
    ASSERT_TRUE(Connect(json::array({Expect(811), Reply(json::array()), OneWay(813),
                                     Expect(814, {{"shop_name", "Ann's [-]bazaar"}}), Result(0), OneWay(809, {{"shop_name", "Ann's [-]bazaar"}})})));
    PlayerShopSellView& view = *OpenOwnShop();
    ASSERT_TRUE(PumpRequests(813, 1)) << peer->Output();
    Click("openShop");
    EXPECT_EQ(prompts, std::vector<std::string>{"not here"});
    EXPECT_EQ(Run("dump\n").find("open the shop?"), std::string::npos) << "no box on another map";

    // The same click now passes the map check and brings up the box; confirming it then fails on
    // the empty shelf.
    mapId = 3;
    prompts.clear();
    Click("openShop");
    Run("wait-window MessageBox 1\nclick MessageBox/ButtonPanel/btn_confirm\nwait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"name and shelf"}) << "nothing on the shelf";

    // The server's shelf was empty, so an offer is put into the view's list directly. The quotes
    // in the next script line hold the name together across its blank.
    view.m_playerSellList = {ShelfOffer(61)};
    Run("type " + std::string(kSellPath) + "shopName \"Ann's [-]bazaar\"\n");
    Click("openShop");
    Run("wait-window MessageBox 1\nclick MessageBox/ButtonPanel/btn_confirm\nwait 0.1\n");
    // 809 goes out after the rename has been answered with 0, so once it has arrived the hero's
    // name and the saved name can be checked.
    ASSERT_TRUE(PumpRequests(809, 1)) << peer->Output();
    EXPECT_EQ(Hero::Instance().ShopName, "Ann's [-]bazaar") << "the rename succeeded";
    const auto setting = PlayerSetting::mInstance();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->m_lastShopName_save.value_or(""), "Ann's [-]bazaar");
    ASSERT_TRUE(Finish()) << peer->Output();
    // The attempt on the wrong map and the one with an empty shelf sent no rename.
    EXPECT_EQ(Requests(814).size(), 1u);
}

// Two offers of the owner's shop: a single potion stack and a bundle.
json OwnerShop() {
    using auctiontest::Offer;
    using auctiontest::OfferItem;
    // Offer 62 asks for 1 << 33 diamonds, which is 8589934592 and would be 0 in 32 bits; the buy
    // panel must show the full number.
    return json::array({json::array({"person_shop", Offer(61, {OfferItem(kPotion, 4)}, {{"price", 40}, {"blessingGemNum", 3}})}),
                        json::array({"person_shop", Offer(62, {OfferItem(auctiontest::kRing, 1), OfferItem(storetest::kEquip, 1)},
                                                          {{"diamondsNum", uint64_t{1} << 33}})})});
}

// A buy view opened as the contact pop-up opens it (the live player) or as a stall tap does
// (the owner's id and the shop name): the offers of that owner, a purchase from that seller,
// and after it, whatever its result, the offers and the money again.
TEST_F(PlayerShopWindowsTest, TheBuyViewBuysFromTheGivenPlayerOrTheStallsOwnerAndReloadsWhateverTheResult) {
    const ObjGUID liveGuid = ObjGUID::GetGuidFromLowGuid4Player(kOwnerUid);
    const ObjGUID stallGuid = ObjGUID::GetGuidFromLowGuid4Player(kOwnerUid + 1);
    // Two rounds of the same four steps: offers, purchase, result, offers again. The first
    // purchase is refused with 5, the second succeeds. Note the two forms of id: 811 carries the
    // low number, 812 the seller's full id value.
    ASSERT_TRUE(Connect(json::array({Expect(811, {{"uid", kOwnerUid}}), Reply(OwnerShop()),
                                     Expect(812, {{"id", 62}, {"seller", liveGuid.value}}), Result(5),
                                     Expect(811, {{"uid", kOwnerUid}}), Reply(json::array()),
                                     Expect(811, {{"uid", kOwnerUid + 1}}), Reply(OwnerShop()),
                                     Expect(812, {{"id", 61}, {"seller", stallGuid.value}}), Result(0),
                                     Expect(811, {{"uid", kOwnerUid + 1}}), Reply(OwnerShop())})));
    Hero& hero = Hero::Instance();
    hero.SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Gold), 700);
    auto owner = std::make_shared<Player>();
    owner->SetGuid(liveGuid);
    owner->SetName("Bo");
    // The live player's shop name is found under the player's own name. It contains square
    // brackets on purpose, as these would otherwise be read as text markup.
    owner->dic_othername["Bo"] = "Bo's [url=x]stall[-]";

    // From the contact pop-up: argument 2 is the player (an earlier stall id does not count).
    PlayerShopBuyView& view = *OpenBuyView(std::make_shared<CodeShare::FormParamter>(std::any(), std::any(), owner));
    // Each opening bracket is written as "[[]", which the label shows as a plain bracket, so "[-]"
    // becomes "[[]-]".
    EXPECT_EQ(view.ShopName->Text(), "Bo's [[]url=x]stall[[]-]") << "the shop name shows as typed";
    EXPECT_EQ(view.OwnGold->Text(), hero.GetHaveChequeString(ChequeType::Gold));
    ASSERT_TRUE(PumpRequests(811, 1)) << peer->Output();
    ASSERT_EQ(view.playerShopSellInfos.size(), 2u);
    EXPECT_EQ(view.ItemGrid->DataProvider()->size(), 2u);
    // Cell 1001 is the second offer, the bundle with id 62.
    Run("click PlayerShopBuyView/list/grid/1001\nwait 0.1\n");
    EXPECT_TRUE(view.BuyPanel->ActiveSelf());
    EXPECT_EQ(view.itemID, 62u);
    EXPECT_EQ(view.DiamondNum->Text(), "8589934592");
    EXPECT_EQ(view.ItemNum->Text(), "1");
    EXPECT_EQ(StacksOf(view.BuyItemGrid), (Stacks{{auctiontest::kRing, 1}, {storetest::kEquip, 1}}));
    auto* cell = itemwindowtest::Window<PlayerShopBuySlot>("PlayerShopBuyView/list/grid/1001");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_selltype->Text(), "Bundle");
    EXPECT_TRUE(cell->m_itemSlot->GetGameObject()->ActiveInHierarchy()) << "the offer's item cell";
    // The gold changes without any event, so the label can show the new amount only if the view
    // reads the money again after the purchase.
    hero.SetS64Value(ObjectDef::S64CURRENCY(CurrencyType::Gold), 300);
    Run("click PlayerShopBuyView/buyPanel/confirm\nwait 0.1\n");
    // The second 811 is sent because of the purchase's answer, although that was a refusal.
    ASSERT_TRUE(PumpRequests(811, 2)) << peer->Output();
    EXPECT_FALSE(view.BuyPanel->ActiveSelf()) << "a refused purchase closes the panel too";
    EXPECT_TRUE(view.playerBuyInfo.empty());
    EXPECT_TRUE(view.playerShopSellInfos.empty()) << "the offers are asked again";
    EXPECT_EQ(view.OwnGold->Text(), hero.GetHaveChequeString(ChequeType::Gold)) << "and the money read again";
    view.SafeClose();
    Run("wait 0.5\n");
    // view is still used after closing because the window object is kept; the test opens it again
    // below through the same reference. A player left in it would compete with the stall's owner.
    EXPECT_EQ(view.player, nullptr) << "closing drops the player";

    // From a stall: the owner's id and the shop name.
    OpenBuyView(std::make_shared<CodeShare::FormParamter>(stallGuid, std::string("Corner[-]")));
    EXPECT_EQ(view.ShopName->Text(), "Corner[[]-]");
    ASSERT_TRUE(PumpRequests(811, 3)) << peer->Output();
    Run("click PlayerShopBuyView/list/grid/1000\nwait 0.1\n");
    EXPECT_EQ(view.GoldNum->Text(), "40");
    EXPECT_EQ(view.BlessNum->Text(), "3");
    Run("click PlayerShopBuyView/buyPanel/confirm\nwait 0.1\n");
    // Two requests per round, so four in all. This time the reply has both offers again and the
    // list is filled anew.
    ASSERT_TRUE(PumpRequests(811, 4)) << peer->Output();
    EXPECT_EQ(view.playerShopSellInfos.size(), 2u);
    EXPECT_FALSE(view.BuyPanel->ActiveSelf());
    ASSERT_TRUE(Finish()) << peer->Output();
}

// The shelf from the server: a chosen offer shows in the take-down panel; taking it down
// prompts on success and asks the shelf again without closing the shop.
TEST_F(PlayerShopWindowsTest, AShelfOfferIsShownAndTakenDown) {
    // The last reply is an empty shelf, which on opening would lead to 813. Here it follows a
    // take-down, and the script has no such step.
    ASSERT_TRUE(Connect(json::array({Expect(811), Reply(OwnerShop()), Expect(816, {{"id", 62}}), Result(0),
                                     Expect(811), Reply(json::array())})));
    PlayerShopSellView& view = *OpenOwnShop();
    ASSERT_TRUE(PumpRequests(811, 1)) << peer->Output();
    EXPECT_FALSE(view.m_haventSellHint->ActiveSelf());
    // Two offers plus one cell for adding: 2 + 1 = 3. The offers come first, so cells 1000 and
    // 1001 are offers and 1002 is the add cell.
    ASSERT_EQ(view.m_sellItemGrid->DataProvider()->size(), 3u) << "the offers and the add cell";
    auto* bundle = itemwindowtest::Window<PlayerShopSellSlot>(std::string(kSellPath) + "shelf/grid/1001");
    auto* add = itemwindowtest::Window<PlayerShopSellSlot>(std::string(kSellPath) + "shelf/grid/1002");
    ASSERT_TRUE(bundle && add);
    EXPECT_TRUE(bundle->m_sellBundle->ActiveSelf());
    EXPECT_TRUE(bundle->m_itemSlot->GetGameObject()->ActiveInHierarchy()) << "the offer's item cell";
    EXPECT_FALSE(bundle->m_addObj->ActiveSelf());
    EXPECT_TRUE(add->m_addObj->ActiveSelf());
    EXPECT_FALSE(add->m_showObj->ActiveSelf());

    Click("shelf/grid/1001");
    EXPECT_TRUE(view.itemDownPanel->ActiveSelf());
    EXPECT_EQ(view.itemID, 62u);
    EXPECT_EQ(StacksOf(view.ItemDownGrid), (Stacks{{auctiontest::kRing, 1}, {storetest::kEquip, 1}}));
    // The request carries the id of the chosen offer, 62, which the click on the cell stored in
    // itemID.
    Click("itemDownPanel/takeDown");
    ASSERT_TRUE(PumpRequests(811, 2)) << peer->Output();
    EXPECT_EQ(prompts, std::vector<std::string>{"Taken down!"});
    EXPECT_FALSE(view.itemDownPanel->ActiveSelf());
    // With no offers left the add cell is the only one and moves up to place 1000, which is the
    // cell clicked next.
    EXPECT_EQ(view.m_sellItemGrid->DataProvider()->size(), 1u);
    Click("shelf/grid/1000");
    EXPECT_TRUE(view.m_needSellPanel->ActiveSelf()) << "the add cell opens the composing panel";
    ASSERT_TRUE(Finish()) << peer->Output();
    EXPECT_EQ(Requests(813).size(), 0u);
}

} // namespace
} // namespace playershopwindowtest
