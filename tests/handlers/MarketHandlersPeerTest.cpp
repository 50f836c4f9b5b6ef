// The auction, exchange and shop handlers against the scripted game server on 127.0.0.1:
// the offline shop stalls of the current map standing, kept, pooled and reused, each as the
// built-in figure of its owner's class; the NPC bank in the
// hero's guild warehouse record; the exchange reward answer asking again exactly once; the
// shop names of players in the registry, of the hero and of unknown owners; and the events.
// Two shop refreshes in one frame are merged (called directly: one frame is not a peer's).
#include <gtest/gtest.h>

#include "data/rows/ItemRows.h"
#include "features/guild/FactionWarehouseInfo.h"
#include "features/guild/records/Gang.h"
#include "features/trade/playershop/PlayerShopManager.h"
#include "handlers/AuctionShopHandlers.h"
#include "handlers/CommercePeerSupport.h"
#include "handlers/FamilyTestSupport.h"
#include "world/Hero.h"
#include "world/BarePlates.h"
#include "app/AppGame.h"
#include "platform/BuiltInArchive.h"
#include "platform/Colliders.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "presentation/shows/OfflinePlayerShopShow.h"

namespace markethandlerspeertest {

namespace {

using commercetest::Body;
using commercetest::PeerCase;
using Op = GAME_OPCODE;

// The fixtures put the current map at 5 through InstanceGuid, so a record carrying 6 must not
// raise a stall.
constexpr uint16_t kMap = 5, kOtherMap = 6;
// Only 7001 gets a row in the ItemPrototype table; 7999 has none, so looking up its prototype
// finds nothing.
constexpr uint32_t kSword = 7001, kNoPrototype = 7999;

// One offline shop record (of an owner of career 2 unless given).
Body& Shop(Body& body, uint32_t owner, const std::string& name, uint16_t map, uint8_t career = 2) {
    // The fields must stand in the order in which the handler reads a record, and the type of each
    // Put argument sets its width. The owner's name is derived from the id, so owner 21 is called
    // "owner21".
    return body.Put(owner).Str(name).Put(map).Str("owner" + std::to_string(owner)).Vec3(1, 0, 2).Put(0.5f).Vec3(0, 0, 1)
        .Put(career).Put(uint8_t{1}).Str("");
}

// Builds a whole 817 payload: a 32-bit count, then that many records. Shops({}) is therefore just
// a count of 0, the message that retires every stall. The owners' career is left at its default of
// 2.
Body Shops(std::initializer_list<std::tuple<uint32_t, const char*, uint16_t>> shops) {
    Body body;
    body.Put(static_cast<uint32_t>(shops.size()));
    for (const auto& [owner, name, map] : shops) Shop(body, owner, name, map);
    return body;
}

// Each test hands Play a list of cases that run in order on one connection. A case gives the
// messages the server sends, the requests expected back, a step to run before them and the checks
// to run after. The shop manager and the plates carry over from case to case, so a later case may
// build on the stalls an earlier one left, but SetUp resets them for each test.
class MarketPeerTest : public commercetest::CommercePeerTest {
protected:
    void SetUp() override {
        CommercePeerTest::SetUp();
        ASSERT_TRUE(SpawnHero());
        // Must be set before the first 817, because the map of each record is compared with the
        // one in this guid.
        GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, kMap, 1);
        // The manager is a singleton that outlives a test, so stalls and pooled objects from an
        // earlier test would otherwise be counted here.
        PlayerShopManager::Instance() = {};
        plates = platetest::BarePlates::Make();
        // Each shop plate needs a template with a UnitIcon2D to be made from. It has to be in
        // place before a stall stands, or Plated() would have no icons to find.
        plaf::GameObject* plate = plaf::GameObject::Create("plate template", plates->GetGameObject());
        plate->AddComponent<UnitIcon2D>();
        plates->m_Template = plate;
    }
    void AddTables(std::vector<std::string>& layouts, std::vector<fixtures::TableValues>& tables,
                   nlohmann::json& texts) override {
        // The base tables go in first and the item table is added to them, so the hero and the
        // other players can still be created.
        CommercePeerTest::AddTables(layouts, tables, texts);
        layouts.push_back("items.layout");
        tables.push_back({"ItemPrototype", {{{"itemTypeID", kSword}}}});
    }
    // Gives null for an owner without a standing stall, which lets a test ask for an owner that
    // may have been retired.
    static OfflinePlayerShopShow* Stall(uint32_t owner) {
        const auto& active = PlayerShopManager::Instance().m_activeOfflineShop;
        auto it = active.find(owner);
        return it == active.end() ? nullptr : it->second.Get();
    }
    // The owners of the standing stalls, each active under the unit root and named after its owner.
    static std::vector<uint32_t> Standing() {
        std::vector<uint32_t> owners;
        for (const auto& [owner, stall] : PlayerShopManager::Instance().m_activeOfflineShop) {
            // A dead entry is reported and then skipped, so the remaining stalls are still checked
            // and the returned list shows which owner is missing.
            EXPECT_TRUE(stall) << owner;
            if (!stall) continue;
            plaf::GameObject* object = stall->GetGameObject();
            EXPECT_EQ(object->Name(), "offline_shop_" + std::to_string(owner));
            EXPECT_TRUE(object->ActiveSelf());
            // Without an AppGame, UnitRoot() is null and the stall is then expected to have no
            // parent.
            EXPECT_EQ(object->Parent(), UnitRoot());
            owners.push_back(owner);
        }
        return owners;
    }
    static plaf::GameObject* UnitRoot() {
        AppGame* game = AppGame::Instance();
        return game ? game->_UnitRoot : nullptr;
    }
    // The owners whose stall carries a plate.
    std::vector<uint32_t> Plated() const {
        std::vector<uint32_t> owners;
        // The plates are keyed by the stall's shop object and not by its owner, so a reused stall
        // is found under the same key. Dead entries are passed over silently here, since
        // Standing() already reports them.
        for (const auto& [owner, stall] : PlayerShopManager::Instance().m_activeOfflineShop)
            if (stall && plates->m_offlineShopIcons.count(stall->shop)) owners.push_back(owner);
        return owners;
    }
    platetest::BarePlates* plates = nullptr;
};

TEST_F(MarketPeerTest, OfflineShopsOfTheCurrentMapStandAsStallsThatArePooledAndReused) {
    auto& shops = PlayerShopManager::Instance();
    OfflinePlayerShopShow* retired = nullptr;
    // The four cases form one story: 21 and 22 stand, 22 retires, its object returns as 24, and at
    // last both are pooled. None of them can be moved or run alone.
    Play({
        {"two shops here, one elsewhere", {{817, Shops({{21, "Swords", kMap}, {22, "Herbs", kMap}, {23, "Far", kOtherMap}})}}, {},
         nullptr,
         [&] {
             // Owner 23 is in the same message but on map 6, so it gets neither a stall nor a
             // plate.
             EXPECT_EQ(Standing(), (std::vector<uint32_t>{21, 22}));
             EXPECT_EQ(Plated(), (std::vector<uint32_t>{21, 22}));
             ASSERT_TRUE(Stall(21));
             EXPECT_EQ(Stall(21)->shopName(), "Swords");
             EXPECT_EQ(plates->m_offlineShopIcons.at(Stall(21)->shop)->GetGameObject()->Name(), "PlayerShop : Swords");
         }},
        {"a record of another map keeps its owner's stall; the unnamed one retires",
         {{817, Shops({{21, "Moved", kOtherMap}})}}, {}, [&] { retired = Stall(22); },
         [&] {
             // Being named at all is what keeps a stall: 21 is listed, so it stays, but as the
             // record says map 6 its new name "Moved" is not taken. Owner 22 is not listed and
             // goes to the pool.
             EXPECT_EQ(Standing(), std::vector<uint32_t>{21});
             EXPECT_EQ(Stall(21)->shopName(), "Swords") << "not reloaded from another map";
             ASSERT_EQ(shops.m_inactiveOfflineShop.size(), 1u);
             // The pointer was taken before the message, since afterwards Stall(22) finds nothing.
             // Comparing it shows that the object was kept and not replaced.
             EXPECT_EQ(shops.m_inactiveOfflineShop.front().Get(), retired);
             EXPECT_FALSE(retired->GetGameObject()->ActiveSelf());
             AppGame* game = AppGame::Instance();
             // A retired stall is moved out of the unit root to the cache root; without an AppGame
             // both are null.
             EXPECT_EQ(retired->GetGameObject()->Parent(), game ? game->_CacheRoot : nullptr);
             EXPECT_EQ(plates->m_offlineShopIcons.count(retired->shop), 0u) << "its plate removed";
             EXPECT_EQ(Plated(), std::vector<uint32_t>{21});
         }},
        {"a standing stall is reloaded and the pooled one reused for a new owner",
         {{817, Shops({{21, "Blades", kMap}, {24, "New", kMap}})}}, {}, nullptr,
         [&] {
             EXPECT_EQ(Standing(), (std::vector<uint32_t>{21, 24}));
             EXPECT_EQ(Stall(21)->shopName(), "Blades");
             // The same object that served owner 22 now serves 24, and Standing() has already
             // checked its new name and its place under the unit root. A stall that kept its old
             // name would fail there.
             EXPECT_EQ(Stall(24), retired) << "renamed offline_shop_24";
             EXPECT_TRUE(shops.m_inactiveOfflineShop.empty());
             EXPECT_EQ(Plated(), (std::vector<uint32_t>{21, 24}));
         }},
        {"n = 0 retires every stall", {{817, Shops({})}}, {}, nullptr,
         [&] {
             EXPECT_TRUE(Standing().empty());
             EXPECT_TRUE(plates->m_offlineShopIcons.empty());
             // Three owners had stalls on this map, 21, 22 and 24, but only two objects were ever
             // made, because 24 took over the one of 22.
             EXPECT_EQ(shops.m_inactiveOfflineShop.size(), 2u);
             for (const auto& stall : shops.m_inactiveOfflineShop) EXPECT_FALSE(stall->GetGameObject()->ActiveSelf());
         }},
    });
}

// A stall stands as the built-in figure of its owner's class (career 0 the first, any other
// the second), on the players' layer, whose collider a tap finds with the stall above it.
TEST_F(MarketPeerTest, AStallStandsAsTheBuiltInFigureOfItsOwnersClass) {
    // The figures are loaded from this archive, so the path must be set before the message that
    // raises the stalls.
    plaf::BuiltInArchive::SetArchivePath(UI_BUILTIN_ARCHIVE);
    Body shops;
    // Shops() cannot vary the career, so the payload is put together by hand. The count must match
    // the three Shop calls below it.
    shops.Put(uint32_t{3});
    Shop(shops, 31, "None", kMap, 0);
    Shop(shops, 32, "Two", kMap, 2);
    Shop(shops, 33, "Five", kMap, 5);
    // Careers 2 and 5 share a figure, which shows that anything but 0 falls to the second one and
    // that 5 is not rejected.
    const std::pair<uint32_t, const char*> figures[] = {
        {31, "35000_player_huashan"}, {32, "35003_player_tangmen"}, {33, "35003_player_tangmen"}};
    Play({{"three classes", {{817, shops}}, {}, nullptr, [&] {
               for (const auto& [owner, figure] : figures) {
                   OfflinePlayerShopShow* stall = Stall(owner);
                   ASSERT_TRUE(stall) << owner;
                   plaf::GameObject* model = stall->GetGameObject()->FindChild(figure);
                   ASSERT_TRUE(model) << owner << " stands as " << figure;
                   EXPECT_EQ(model->Layer(), plaf::LayerMask::NameToLayer("PlayerLayer")) << owner;
                   auto* body = model->GetComponent<plaf::CapsuleCollider>();
                   ASSERT_TRUE(body) << owner;
                   // The stall component is expected exactly one level above the collider, so a
                   // figure nested deeper under the stall would fail here.
                   EXPECT_EQ(body->GetGameObject()->Parent()->GetComponent<OfflinePlayerShopShow>(), stall) << owner;
               }
           }}});
}

TEST_F(MarketPeerTest, TheNpcBankFillsTheGuildWarehouseRecord) {
    // The reference is taken once for both cases. They therefore rely on the handler filling this
    // record in place; if it swapped the hero's gang for another, the checks would look at the old
    // one.
    Gang& gang = *Hero::Instance().m_gang;
    // The payload is a leading 32-bit value that no check here looks at, the number of entries,
    // then a type and a count for each entry.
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
             // Of the three entries sent, (7001, 0) drops out for its count and (7999, 2) for its
             // missing prototype, so only (7001, 3) is left.
             ASSERT_EQ(items.size(), 1u);
             EXPECT_EQ(items[0].itemCount, 3u);
             EXPECT_EQ(items[0].item->GetItemProto()->itemTypeID, kSword);
             EXPECT_EQ(CountOf(MPETypes::FACTION_WAREHOUSE_INFO), 1u);
         }},
        {"n = 0 leaves an empty list of capacity 60", {{665, bank({})}}, {},
         [&] { gang.m_GuildWarehouseInfo->bankSize = 5; },
         [&] {
             EXPECT_TRUE(gang.m_GuildWarehouseInfo->wareHouseItemList.empty());
             // The capacity was set to 5 just before the message, so 60 can only have been written
             // by the handler. That step uses the record made in the first case, so the order of
             // the two matters.
             EXPECT_EQ(gang.m_GuildWarehouseInfo->bankSize, 60u);
             // The first case also posted this event, yet 1 is expected again: the counts start
             // anew with each case.
             EXPECT_EQ(CountOf(MPETypes::FACTION_WAREHOUSE_INFO), 1u);
         }},
    });
}

TEST_F(MarketPeerTest, TheExchangeRewardAsksAgainOnlyOnSuccess) {
    const auto result = [](int32_t r) { return Body().Put(r); };
    // The first case lists a 628 with an empty payload as the expected answer, and the second
    // lists no request at all for result 3.
    Play({
        // The next case's request is expected right after: a second 628 would fail the script.
        {"result 0 sends one 628", {{631, result(0)}}, {{{"opcode", 628}, {"checks", {{"payload_len", 0}}}}}},
        {"another result sends none", {{631, result(3)}}, {}},
        {"the exchange information and the sell list post their events", {{629, Body()}, {502, Body()}, {502, Body()}}, {},
         nullptr,
         [&] {
             EXPECT_EQ(CountOf(MPETypes::EXCHANGE_ITEM_REFRESH), 1u);
             // Two 502 messages must give two events, unlike the shop refresh, which is merged
             // within a frame.
             EXPECT_EQ(CountOf(MPETypes::RefreshSellAuctionData), 2u) << "records are never merged";
         }},
    });
}

TEST_F(MarketPeerTest, ShopNamesReachPlayersTheHeroAndUnknownOwners) {
    playertest::CastingPlayer* ann = Other(2);
    ASSERT_TRUE(ann);
    Hero& hero = Hero::Instance();
    // Remembered so that the first two cases can show that naming another owner's shop leaves the
    // hero's name alone.
    const std::string heroShop = hero.ShopName;  // from its create block
    // If the hero already had this name, the last case would pass without the handler doing
    // anything.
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
             // Owner 99 matches neither the hero nor a registered player, so no stored name may
             // change, though listeners are still told once.
             EXPECT_EQ(hero.ShopName, heroShop);
             EXPECT_EQ(ann->locatable()->m_shopname, "Ann's goods");
             EXPECT_EQ(CountOf(MPETypes::RefreshPlayerShopName), 1u);
         }},
        {"the hero's own shop", {{818, open(kHero.UID(), "Mine")}}, {}, nullptr,
         [&] {
             // The hero is recognised by his own id and his name is kept on the Hero singleton,
             // not on a player's locatable as it is for ann.
             EXPECT_EQ(hero.ShopName, "Mine");
             EXPECT_EQ(CountOf(MPETypes::RefreshPlayerShopName), 1u);
         }},
    });
}

// Calls the handlers without a server or the set-up of MarketPeerTest, so tests that need stalls
// must set the map and clear the shop manager themselves.
class MarketHandlersTest : public handlertest::FamilyTest<AuctionShopHandlers> {};

TEST_F(MarketHandlersTest, TwoShopRefreshesInOneFrameAreDeliveredOnce) {
    // Both packets have to be handled before the single Step, because the merging holds only
    // within one frame.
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
    // Hex() writes two digits for each byte, so the loop turns every pair back into one: "0f"
    // becomes 15.
    for (size_t i = 0; i < whole.size(); i += 2) shown.W(static_cast<uint8_t>(std::stoi(whole.substr(i, 2), nullptr, 16)));
    ASSERT_EQ(Handle(shown), SessionHandleStatus::SessionHandleSuccess);
    handlertest::Message cut(Op::SMSG_PERSONAL_SHOP_GETOFFLINEPLAYER);
    // The count promises three records, but the data ends after the first owner id, so the read of
    // the shop name runs out.
    cut.W(uint32_t{3}, uint32_t{22});
    EXPECT_ANY_THROW(table.HandlePacket(cut.Packet()));
    // The cut list does not name owner 21, so a handler that changed the stalls while still
    // reading could have retired it. The records must all be read before the manager is touched.
    EXPECT_EQ(PlayerShopManager::Instance().m_activeOfflineShop.count(21), 1u);
}

TEST_F(MarketHandlersTest, AStandingStallTakesATapAndARetiredOneNone) {
    GameState::Instance().InstanceGuid = InstGUID::MakeInstGuid(1, kMap, 1);
    // The assignment clears the singleton and yields the singleton itself, so shops refers to the
    // live manager and not to a copy.
    PlayerShopManager& shops = PlayerShopManager::Instance() = {};
    // An ASSERT inside the lambda leaves only the lambda, so after a failed announcement the test
    // goes on to the tap checks.
    const auto announce = [&](const Body& body) {
        handlertest::Message message(Op::SMSG_PERSONAL_SHOP_GETOFFLINEPLAYER);
        const std::string hex = body.Hex();
        for (size_t i = 0; i < hex.size(); i += 2) message.W(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
        ASSERT_EQ(Handle(message), SessionHandleStatus::SessionHandleSuccess);
    };
    announce(Shops({{21, "Swords", kMap}, {23, "Far", kOtherMap}}));
    EXPECT_TRUE(shops.ClickStall(21));
    EXPECT_FALSE(shops.ClickStall(23)) << "another map's shop stands nowhere";
    // An empty list retires 21, so the same tap that was taken a moment ago must now be refused.
    announce(Shops({}));
    EXPECT_FALSE(shops.ClickStall(21)) << "a retired stall takes no taps";
}

} // namespace

} // namespace markethandlerspeertest
