// The auction, exchange and shop handlers against the scripted game server on 127.0.0.1:
// the offline shops of the current map shown, kept, pooled and reloaded; the NPC bank in the
// hero's guild warehouse record; the exchange reward answer asking again exactly once; the
// shop names of players in the registry, of the hero and of unknown owners; and the events.
// Two shop refreshes in one frame are merged (called directly: one frame is not a peer's).
#include <gtest/gtest.h>

#include "data/rows/ItemRows.h"
#include "features/guild/FactionWarehouseInfo.h"
#include "features/guild/records/Gang.h"
#include "features/trade/PlayerShopManager.h"
#include "handlers/AuctionShopHandlers.h"
#include "handlers/CommercePeerSupport.h"
#include "handlers/FamilyTestSupport.h"
#include "world/Hero.h"

namespace markethandlerspeertest {

namespace {

using commercetest::Body;
using commercetest::PeerCase;
using Op = GAME_OPCODE;

constexpr uint16_t kMap = 5, kOtherMap = 6;
constexpr uint32_t kSword = 7001, kNoPrototype = 7999;

// One offline shop record.
Body& Shop(Body& body, uint32_t owner, const std::string& name, uint16_t map) {
    return body.Put(owner).Str(name).Put(map).Str("owner" + std::to_string(owner)).Vec3(1, 0, 2).Put(0.5f).Vec3(0, 0, 1)
        .Put(uint8_t{2}).Put(uint8_t{1}).Str("");
}

Body Shops(std::initializer_list<std::tuple<uint32_t, const char*, uint16_t>> shops) {
    Body body;
    body.Put(static_cast<uint32_t>(shops.size()));
    for (const auto& [owner, name, map] : shops) Shop(body, owner, name, map);
    return body;
}

class MarketPeerTest : public commercetest::CommercePeerTest {
protected:
    void SetUp() override {
        CommercePeerTest::SetUp();
        ASSERT_TRUE(SpawnHero());
        GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, kMap, 1);
        PlayerShopManager::Instance() = {};
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        CommercePeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kSword}}}});
    }
    static std::vector<uint32_t> Shown() {
        std::vector<uint32_t> owners;
        for (const auto& [owner, shop] : PlayerShopManager::Instance().m_OfflineShops) {
            EXPECT_TRUE(shop->shown);
            owners.push_back(owner);
        }
        return owners;
    }
    static std::vector<uint32_t> Icons() {
        const auto& icons = PlayerShopManager::Instance().m_HeadIcons;
        return {icons.begin(), icons.end()};
    }
};

TEST_F(MarketPeerTest, OfflineShopsOfTheCurrentMapAreShownKeptAndPooled) {
    auto& shops = PlayerShopManager::Instance();
    Play({
        {"two shops here, one elsewhere", {{817, Shops({{21, "Swords", kMap}, {22, "Herbs", kMap}, {23, "Far", kOtherMap}})}}, {},
         nullptr,
         [&] {
             EXPECT_EQ(Shown(), (std::vector<uint32_t>{21, 22}));
             EXPECT_EQ(Icons(), (std::vector<uint32_t>{21, 22}));
             EXPECT_EQ(shops.m_OfflineShops.at(21)->data.m_shopName, "Swords");
             EXPECT_EQ(shops.m_OfflineShops.at(21)->data.m_career, 2);
         }},
        {"a record of another map keeps its owner's shop", {{817, Shops({{21, "Moved", kOtherMap}})}}, {}, nullptr,
         [&] {
             EXPECT_EQ(Shown(), std::vector<uint32_t>{21});
             EXPECT_EQ(shops.m_OfflineShops.at(21)->data.m_shopName, "Swords") << "not reloaded from another map";
             EXPECT_EQ(shops.m_Pool.size(), 1u);
             EXPECT_EQ(Icons(), std::vector<uint32_t>{21});
         }},
        {"a shown shop is reloaded and a pooled object reused", {{817, Shops({{21, "Blades", kMap}, {24, "New", kMap}})}}, {},
         [&] { shops.m_ResetIcons.clear(); },
         [&] {
             EXPECT_EQ(Shown(), (std::vector<uint32_t>{21, 24}));
             EXPECT_EQ(shops.m_OfflineShops.at(21)->data.m_shopName, "Blades");
             EXPECT_EQ(shops.m_ResetIcons, std::vector<uint32_t>{21});
             EXPECT_TRUE(shops.m_Pool.empty());
         }},
        {"n = 0 removes every shown shop", {{817, Shops({})}}, {}, nullptr,
         [&] {
             EXPECT_TRUE(Shown().empty());
             EXPECT_TRUE(Icons().empty());
             EXPECT_EQ(shops.m_Pool.size(), 2u);
             for (const auto& shop : shops.m_Pool) EXPECT_FALSE(shop->shown);
         }},
    });
}

TEST_F(MarketPeerTest, TheNpcBankFillsTheGuildWarehouseRecord) {
    Gang& gang = *Hero::Instance().m_gang;
    const auto bank = [](std::initializer_list<std::pair<uint32_t, uint32_t>> entries) {
        Body body;
        body.Put(uint32_t{77}).Put(static_cast<uint32_t>(entries.size()));
        for (const auto& [type, count] : entries) body.Put(type).Put(count);
        return body;
    };
    Play({
        {"entries of count 0 or without a prototype are left out",
         {{665, bank({{kSword, 0}, {kSword, 3}, {kNoPrototype, 2}})}}, {}, nullptr,
         [&] {
             ASSERT_TRUE(gang.m_GuildWarehouseInfo);
             const auto& items = gang.m_GuildWarehouseInfo->wareHouseItemList;
             ASSERT_EQ(items.size(), 1u);
             EXPECT_EQ(items[0].itemCount, 3u);
             EXPECT_EQ(items[0].item->GetItemProto()->itemTypeID, kSword);
             EXPECT_EQ(CountOf(MPETypes::FACTION_WAREHOUSE_INFO), 1u);
         }},
        {"n = 0 leaves an empty list of capacity 60", {{665, bank({})}}, {},
         [&] { gang.m_GuildWarehouseInfo->bankSize = 5; },
         [&] {
             EXPECT_TRUE(gang.m_GuildWarehouseInfo->wareHouseItemList.empty());
             EXPECT_EQ(gang.m_GuildWarehouseInfo->bankSize, 60u);
             EXPECT_EQ(CountOf(MPETypes::FACTION_WAREHOUSE_INFO), 1u);
         }},
    });
}

TEST_F(MarketPeerTest, TheExchangeRewardAsksAgainOnlyOnSuccess) {
    const auto result = [](int32_t r) { return Body().Put(r); };
    Play({
        // The next case's request is expected right after: a second 628 would fail the script.
        {"result 0 sends one 628", {{631, result(0)}}, {{{"opcode", 628}, {"checks", {{"payload_len", 0}}}}}},
        {"another result sends none", {{631, result(3)}}, {}},
        {"the exchange information and the sell list post their events", {{629, Body()}, {502, Body()}, {502, Body()}}, {},
         nullptr,
         [&] {
             EXPECT_EQ(CountOf(MPETypes::EXCHANGE_ITEM_REFRESH), 1u);
             EXPECT_EQ(CountOf(MPETypes::RefreshSellAuctionData), 2u) << "records are never merged";
         }},
    });
}

TEST_F(MarketPeerTest, ShopNamesReachPlayersTheHeroAndUnknownOwners) {
    playertest::CastingPlayer* ann = Other(2);
    ASSERT_TRUE(ann);
    Hero& hero = Hero::Instance();
    const std::string heroShop = hero.ShopName;  // from its create block
    ASSERT_NE(heroShop, "Mine");
    const auto open = [](uint32_t owner, const std::string& name) { return Body().Put(owner).Str(name); };
    Play({
        {"an owner in the registry", {{818, open(2, "Ann's goods")}}, {}, nullptr,
         [&] {
             EXPECT_EQ(ann->locatable()->m_shopname, "Ann's goods");
             EXPECT_EQ(hero.ShopName, heroShop);
             EXPECT_EQ(CountOf(MPETypes::RefreshPlayerShopName), 1u);
         }},
        {"an unknown owner still posts the event", {{818, open(99, "Nobody")}}, {}, nullptr,
         [&] {
             EXPECT_EQ(hero.ShopName, heroShop);
             EXPECT_EQ(ann->locatable()->m_shopname, "Ann's goods");
             EXPECT_EQ(CountOf(MPETypes::RefreshPlayerShopName), 1u);
         }},
        {"the hero's own shop", {{818, open(kHero.UID(), "Mine")}}, {}, nullptr,
         [&] {
             EXPECT_EQ(hero.ShopName, "Mine");
             EXPECT_EQ(CountOf(MPETypes::RefreshPlayerShopName), 1u);
         }},
    });
}

class MarketHandlersTest : public handlertest::FamilyTest<AuctionShopHandlers> {};

TEST_F(MarketHandlersTest, TwoShopRefreshesInOneFrameAreDeliveredOnce) {
    handlertest::Message first(Op::SMSG_PERSONAL_SHOP_REFLASH), second(Op::SMSG_PERSONAL_SHOP_REFLASH);
    EXPECT_EQ(table.HandlePacket(first.Packet()), SessionHandleStatus::SessionHandleSuccess);
    EXPECT_EQ(table.HandlePacket(second.Packet()), SessionHandleStatus::SessionHandleSuccess);
    Step();
    EXPECT_EQ(CountOf(MPETypes::PLAYER_SHOP_REFLASH), 1u);
}

TEST_F(MarketHandlersTest, AShortShopRecordFailsTheReadAndKeepsTheShownShops) {
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, kMap, 1);
    PlayerShopManager::Instance() = {};
    handlertest::Message shown(Op::SMSG_PERSONAL_SHOP_GETOFFLINEPLAYER);
    const std::string whole = Shops({{21, "Swords", kMap}}).Hex();
    for (size_t i = 0; i < whole.size(); i += 2) shown.W(static_cast<uint8_t>(std::stoi(whole.substr(i, 2), nullptr, 16)));
    ASSERT_EQ(Handle(shown), SessionHandleStatus::SessionHandleSuccess);
    handlertest::Message cut(Op::SMSG_PERSONAL_SHOP_GETOFFLINEPLAYER);
    cut.W(uint32_t{3}, uint32_t{22});
    EXPECT_ANY_THROW(table.HandlePacket(cut.Packet()));
    EXPECT_EQ(PlayerShopManager::Instance().m_OfflineShops.count(21), 1u);
}

} // namespace

} // namespace markethandlerspeertest
