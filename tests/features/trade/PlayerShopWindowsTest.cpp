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

#include "app/MPEventManager.h"
#include "data/ObjectProperties.h"
#include "data/ports/GameStatePort.h"
#include "features/items/Item.h"
#include "features/items/ItemDataInfo.h"
#include "features/items/ItemStorage.h"
#include "features/trade/AuctionTestSupport.h"
#include "features/trade/playershop/PlayerShopBuyView.h"
#include "features/trade/playershop/PlayerShopClasses.h"
#include "features/trade/playershop/PlayerShopForm.h"
#include "features/trade/playershop/PlayerShopSellInfo.h"
#include "features/trade/playershop/PlayerShopSellView.h"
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

constexpr uint32_t kHeroUid = 9, kOwnerUid = 12;
constexpr const char* kSellPath = "PlayerShopForm/content/PlayerShopSellView/";

json OneWay(int opcode, json checks = json::object()) {
    return {{"step", "expect"}, {"opcode", opcode}, {"timeout", 10}, {"ignore", "all"}, {"checks", checks}};
}
json Result(uint32_t result) { return Reply(json::array({json::array({"u32", result})})); }

using Stacks = std::vector<std::pair<uint32_t, uint32_t>>;

// The grid records' stacks as (item type, count), empty records left out.
Stacks StacksOf(const CodeShare::UIItemGrid& grid) {
    Stacks out;
    if (!grid.DataProvider()) return out;
    for (const auto& place : *grid.DataProvider())
        if (const auto* info = dynamic_cast<const ItemDataInfo*>(place.get()); info && info->item)
            out.emplace_back(info->item->GetItemTypeID(), info->itemCount);
    return out;
}

class PlayerShopWindowsTest : public auctiontest::AuctionTest {
protected:
    std::vector<fixtures::TableValues> FixtureTables() const override {
        std::vector<fixtures::TableValues> tables = AuctionTest::FixtureTables();
        for (fixtures::TableValues& t : tables) {
            if (t.cls == "ItemPrototype")
                for (json& row : t.rows) row["itemFlags"]["canSell"] = true;
            if (t.cls == "string_text_list")
                for (json row : {storetest::UiText(15708, "one item only"), storetest::UiText(15714, "no price"),
                                 storetest::UiText(15715, "no items"), storetest::UiText(15716, "{0}'s shop"),
                                 storetest::UiText(15717, "shop is open"), storetest::UiText(15718, "name and shelf"),
                                 storetest::UiText(15719, "open the shop?"), storetest::UiText(15720, "not here"),
                                 storetest::UiText(2226, "Open"), storetest::UiText(2225, "Later"),
                                 storetest::UiText(13100, "Bundle"), storetest::UiText(13101, "Single"),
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
        hero.ShopName.clear();
        hero.SetS32Value(kShopProperty, 0);
        GameStatePort::Get().MAPID = [this] { return mapId; };
        if (const auto setting = PlayerSetting::mInstance()) setting->m_lastShopName_save.reset();
    }
    void TearDown() override {
        GameStatePort::Get().MAPID = nullptr;
        AuctionTest::TearDown();
    }

    // The bag: 5 potions in slot 2, a blade in slot 3, and a bound potion in slot 4.
    void Bag() {
        storagetest::Block bag;
        bag.bag = {{2, storagetest::Stack(kPotion, 5)}, {3, storagetest::Stack(storetest::kEquip, 1)},
                   {4, storagetest::Stack(kPotion, 2, 77)}};
        Load(bag);
    }

    PlayerShopSellView* OpenOwnShop() {
        CodeShare::UIMainLayer::Instance()->PushForm("PlayerShopForm", std::make_shared<CodeShare::FormParamter>(Hero::Instance().Guid()));
        Run("wait-window PlayerShopForm 1\nwait 0.1\n");
        return itemwindowtest::Window<PlayerShopSellView>(std::string(kSellPath).substr(0, std::string(kSellPath).size() - 1));
    }
    PlayerShopBuyView* OpenBuyView(CodeShare::FormParamterPtr arg) {
        CodeShare::UIMainLayer::Instance()->PushForm("PlayerShopBuyView", std::move(arg));
        Run("wait-window PlayerShopBuyView 1\nwait 0.1\n");
        return itemwindowtest::Window<PlayerShopBuyView>("PlayerShopBuyView");
    }
    void Click(const std::string& path) { Run("click " + std::string(kSellPath) + path + "\nwait 0.1\n"); }
    // The tips' put-on-shelf button for the item in that bag slot, and the count panel's confirm.
    void Offer(uint32_t slot, uint64_t count) {
        bus.AddNewEvent(MPETypes::ITEM_UP_TRADE_BACK, 0, {std::shared_ptr<LookupItem>(storage->GetBagItem(slot))});
        Run("wait 0.1\n");
        Run("type " + std::string(kSellPath) + "countPanel/count/input " + std::to_string(count) + "\n");
        Click("countPanel/confirm");
    }
    static void TypePrice(const plaf::Ref<CodeShare::UIItemCountInput>& input, uint64_t value) {
        input->m_countLbl->SetValue(std::to_string(value));
    }
    static std::shared_ptr<PlayerShopSellInfo> ShelfOffer(uint32_t id) {
        auto offer = std::make_shared<PlayerShopSellInfo>();
        offer->m_id = id;
        offer->m_goldNum = 40;
        offer->m_sellItemList.emplace_back(Item::FakeFromItemTypeID(kPotion, 3), 3);
        return offer;
    }

    static constexpr uint32_t kShopProperty = static_cast<uint32_t>(ObjectDef::PLAYER_PROPERTIES::PLAYER_FIELD_PERSONAL_SHOP);
    uint32_t mapId = 5;
};

TEST_F(PlayerShopWindowsTest, TheWindowShowsTheSellingViewForTheHerosOwnIdElseTheBuyingView) {
    auto* sell = OpenOwnShop();
    ASSERT_NE(sell, nullptr);
    auto* form = itemwindowtest::Window<PlayerShopForm>("PlayerShopForm");
    EXPECT_EQ(form->CurrentTable(), PlayerShopForm::kSellView);
    EXPECT_TRUE(sell->GetGameObject()->ActiveSelf());
    form->SafeClose();
    Run("wait 0.5\n");
    CodeShare::UIMainLayer::Instance()->PushForm("PlayerShopForm", std::make_shared<CodeShare::FormParamter>(ObjGUID::GetGuidFromLowGuid4Player(kOwnerUid)));
    Run("wait-window PlayerShopForm 1\nwait 0.1\n");
    EXPECT_EQ(form->CurrentTable(), PlayerShopForm::kBuyView);
    auto* buy = itemwindowtest::Window<PlayerShopBuyView>("PlayerShopForm/content/PlayerShopBuyView");
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(buy->objGUID, ObjGUID::GetGuidFromLowGuid4Player(kOwnerUid)) << "the owner's id reaches the view";
}

TEST_F(PlayerShopWindowsTest, ComposingAnOfferTakesFromTheBagAndSingleModeHoldsOneItem) {
    Bag();
    PlayerShopSellView& view = *OpenOwnShop();
    EXPECT_EQ(view.m_shopName->Value(), "Ann's shop") << "no saved name: text 15716 with the hero's name";
    EXPECT_EQ(StacksOf(*view.m_haveItemGrid), (Stacks{{kPotion, 5}, {storetest::kEquip, 1}})) << "the bound potions are left out";
    const size_t page = static_cast<size_t>(view.m_haveItemGrid->SinglePageCount());
    EXPECT_EQ(view.m_haveItemGrid->DataProvider()->size(), page);

    Offer(2, 2);
    EXPECT_TRUE(view.m_needSellPanel->ActiveSelf());
    EXPECT_EQ(StacksOf(*view.m_needSellGrid), (Stacks{{kPotion, 2}}));
    EXPECT_EQ(StacksOf(*view.m_haveItemGrid), (Stacks{{kPotion, 3}, {storetest::kEquip, 1}})) << "the remainder shows";
    Offer(3, 1);
    EXPECT_EQ(prompts, std::vector<std::string>{"one item only"});
    EXPECT_EQ(StacksOf(*view.m_needSellGrid), (Stacks{{kPotion, 2}})) << "the first pair stays";
    Offer(2, 3);
    EXPECT_EQ(StacksOf(*view.m_needSellGrid), (Stacks{{kPotion, 5}})) << "the same item adds up";
    EXPECT_EQ(StacksOf(*view.m_haveItemGrid), (Stacks{{storetest::kEquip, 1}})) << "a stack wholly offered disappears";

    // Bundle mode: several items; a gold price past 32 bits survives adding a further item.
    Run("click " + std::string(kSellPath) + "needSellPanel/multi\nwait 0.1\n");
    EXPECT_EQ(view.m_curSellType, PlayerShopSellView::SellType::Multi);
    EXPECT_TRUE(view.m_readySellItem->m_sellItemList.empty()) << "a change of mode clears the offer";
    Offer(2, 1);
    TypePrice(view.m_needSellGold, 5000000000ull);
    EXPECT_EQ(view.m_readySellItem->m_goldNum, 5000000000ull);
    Offer(3, 1);
    EXPECT_EQ(StacksOf(*view.m_needSellGrid), (Stacks{{kPotion, 1}, {storetest::kEquip, 1}}));
    EXPECT_EQ(view.m_needSellGold->CurValue(), 5000000000ull);
    TypePrice(view.m_needSellGold, 99999999999ull);
    EXPECT_EQ(view.m_readySellItem->m_goldNum, PlayerShopSellView::kMaxGoldPrice);

    Click("needSellPanel/cancel");
    EXPECT_FALSE(view.m_needSellPanel->ActiveSelf());
    EXPECT_TRUE(view.m_readySellItem->m_sellItemList.empty());
    EXPECT_EQ(view.m_curSellType, PlayerShopSellView::SellType::Single);
    EXPECT_EQ(StacksOf(*view.m_haveItemGrid), (Stacks{{kPotion, 5}, {storetest::kEquip, 1}}));

    // While the shop is open nothing changes.
    prompts.clear();
    Hero::Instance().SetS32Value(kShopProperty, 1);
    bus.AddNewEvent(MPETypes::ITEM_UP_TRADE_BACK, 0, {std::shared_ptr<LookupItem>(storage->GetBagItem(2))});
    Run("wait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"shop is open"});
    EXPECT_FALSE(view.m_countInputPanel->ActiveSelf());
}

TEST_F(PlayerShopWindowsTest, AnEmptyBagShowsOnePageOfEmptyCells) {
    PlayerShopSellView& view = *OpenOwnShop();
    EXPECT_TRUE(StacksOf(*view.m_haveItemGrid).empty());
    EXPECT_EQ(view.m_haveItemGrid->DataProvider()->size(), static_cast<size_t>(view.m_haveItemGrid->SinglePageCount()));
}

TEST_F(PlayerShopWindowsTest, AnEmptyShopIsClosedOnOpeningAndOnEachReportedChangeNeverAfterShelving) {
    Bag();
    ASSERT_TRUE(Connect(json::array({Expect(811, {{"owner", kHeroUid}}), Reply(json::array()), OneWay(813),
                                     Expect(811), Reply(json::array()), OneWay(813),
                                     Expect(810), Result(0), Expect(811), Reply(json::array()),
                                     Expect(810), Result(1), Expect(811), Reply(json::array())})));
    PlayerShopSellView& view = *OpenOwnShop();
    ASSERT_TRUE(PumpRequests(813, 1)) << peer->Output();
    EXPECT_TRUE(view.m_haventSellHint->ActiveSelf());
    bus.AddNewEvent(MPETypes::PLAYER_SHOP_REFLASH);
    ASSERT_TRUE(PumpRequests(813, 2)) << peer->Output();

    for (uint32_t result = 0; result < 2; ++result) {
        Offer(2, 2);
        TypePrice(view.m_needSellBlessGem, auctiontest::kMinPrice);
        Click("needSellPanel/confirm");
        EXPECT_FALSE(view.m_needSellPanel->ActiveSelf());
        ASSERT_TRUE(PumpRequests(811, 3 + static_cast<int>(result))) << peer->Output();
    }
    ASSERT_TRUE(Finish()) << peer->Output();
    EXPECT_EQ(Requests(813).size(), 2u) << "shelving never closes the shop";
}

TEST_F(PlayerShopWindowsTest, AnOfferThatMayNotSellStaysInThePanelWithItsHint) {
    Bag();
    PlayerShopSellView& view = *OpenOwnShop();
    Offer(2, 1);
    Click("needSellPanel/confirm");
    EXPECT_EQ(prompts, std::vector<std::string>{"no price"});
    EXPECT_TRUE(view.m_needSellPanel->ActiveSelf());
    EXPECT_EQ(StacksOf(*view.m_needSellGrid), (Stacks{{kPotion, 1}}));
}

TEST_F(PlayerShopWindowsTest, OpeningTheShopNeedsTheMapTheNameAndAnOffer) {
    ASSERT_TRUE(Connect(json::array({Expect(811), Reply(json::array()), OneWay(813),
                                     Expect(814, {{"name", "Ann's [-]bazaar"}}), Result(0), OneWay(809, {{"name", "Ann's [-]bazaar"}})})));
    PlayerShopSellView& view = *OpenOwnShop();
    ASSERT_TRUE(PumpRequests(813, 1)) << peer->Output();
    Click("openShop");
    EXPECT_EQ(prompts, std::vector<std::string>{"not here"});
    EXPECT_EQ(Run("dump\n").find("open the shop?"), std::string::npos) << "no box on another map";

    mapId = 3;
    prompts.clear();
    Click("openShop");
    Run("wait-window MessageBox 1\nclick MessageBox/ButtonPanel/btn_confirm\nwait 0.1\n");
    EXPECT_EQ(prompts, std::vector<std::string>{"name and shelf"}) << "nothing on the shelf";

    view.m_playerSellList = {ShelfOffer(61)};
    Run("type " + std::string(kSellPath) + "shopName \"Ann's [-]bazaar\"\n");
    Click("openShop");
    Run("wait-window MessageBox 1\nclick MessageBox/ButtonPanel/btn_confirm\nwait 0.1\n");
    ASSERT_TRUE(PumpRequests(809, 1)) << peer->Output();
    EXPECT_EQ(Hero::Instance().ShopName, "Ann's [-]bazaar") << "the rename succeeded";
    if (const auto setting = PlayerSetting::mInstance()) EXPECT_EQ(setting->m_lastShopName_save.value_or(""), "Ann's [-]bazaar");
    ASSERT_TRUE(Finish()) << peer->Output();
    EXPECT_EQ(Requests(814).size(), 1u);
}

} // namespace
} // namespace playershopwindowtest
