// The store model over the fixture's goods rows: the entries' hide rule, VIP bonus, limit type
// and counters, the sell-list reply's sections (and its mended faults), the queries with their
// pseudo sub types, and the store configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/rows/AuctionShopRows.h"
#include "features/trade/StoreTestTables.h"
#include "features/trade/store/SellListReply.h"
#include "features/trade/store/StoreConfig.h"
#include "features/trade/store/zov_StoreMgr.h"

namespace storetest {
namespace {

using Limit = stShopItem::BuyLimitType;

// A sell-list reply written field by field from its layout.
struct ReplyBytes {
    std::vector<SpecialShopPrototype> specials;
    std::vector<std::array<uint32_t, 4>> normal;  // goods id, three counters
    // A 64-bit item key with its three counters. The key refers to a record in `specials`.
    std::vector<std::pair<uint64_t, std::array<uint32_t, 3>>> self, world;

    // Writes the four sections in the order the store reads them: special records, normal goods,
    // own counters, world counters. Each starts with its own 16-bit count, so an empty section is
    // still written, as a zero.
    NetBuffer Buffer() const {
        NetBuffer out;
        // The cast matters: the type passed to Write decides how many bytes go out, and a plain
        // size() would not give a 16-bit count.
        out.Write(static_cast<uint16_t>(specials.size()));
        for (const SpecialShopPrototype& record : specials) record.SaveToBuffer(out);
        out.Write(static_cast<uint16_t>(normal.size()));
        for (const auto& goods : normal)
            for (uint32_t v : goods) out.Write(v);
        for (const auto* section : {&self, &world}) {
            out.Write(static_cast<uint16_t>(section->size()));
            for (const auto& [key, counters] : *section) {
                out.Write(key);
                for (uint32_t v : counters) out.Write(v);
            }
        }
        return out;
    }
};

// Builds a reply whose other three sections stay empty, for the tests that only care about goods
// from the table.
ReplyBytes Normal(std::vector<std::array<uint32_t, 4>> normal) {
    ReplyBytes reply;
    reply.normal = std::move(normal);
    return reply;
}

// The entry's limit type follows from which server limit is not zero: 0, 4, 0 gives a weekly limit
// of 4. Id becomes the entry's goods id, while the key is what the counter sections refer to.
SpecialShopPrototype Special(uint64_t key, uint32_t id, uint32_t type, uint32_t sub, uint32_t daily, uint32_t weekly,
                             uint32_t forever) {
    SpecialShopPrototype record;
    record.Id = id;
    record.shopType = type;
    record.shopSubType = sub;
    record.itemTypeID = kPotion;
    record.itemUniqueKey = key;
    record.dailyServerBuyLimit = daily;
    record.weeklyServerBuyLimit = weekly;
    record.foreverServerBuyLimit = forever;
    record.dailyBuyLimit = 99;  // never used for a special record
    return record;
}

class StoreCatalogueTest : public StoreTest {
protected:
    // An empty reply, passed as {}, is valid and still rebuilds the type with all counters at 0.
    // The result is false when the bytes do not read to the end.
    bool Load(uint32_t type, const ReplyBytes& reply) {
        NetBuffer buffer = reply.Buffer();
        return store.m_fixedStore.LoadFromPacket(type, buffer);
    }
    // Looks only in the normal sell data, so goods from special records are not found here. Tests
    // call it again after a Load, because a reply rebuilds the entries of its type.
    stShopItemPtr Entry(uint32_t goodsId) const {
        for (const auto& [type, table] : store.m_fixedStore.m_selfNormalSellData)
            for (const auto& [sub, goods] : table.Entries())
                for (const stShopItemPtr& entry : goods)
                    if (entry->m_goodsId == goodsId) return entry;
        return nullptr;
    }
    // Keeps the list's order, so comparing the ids checks the sorting as well as the content.
    static std::vector<uint32_t> Ids(const ShopItemList& list) {
        std::vector<uint32_t> ids;
        for (const stShopItemPtr& entry : list) ids.push_back(entry->m_goodsId);
        return ids;
    }
    // Googletest makes a new fixture object for each test, so counters and flags set in one test
    // do not reach the next.
    zov_StoreMgr store;
};

TEST_F(StoreCatalogueTest, EntriesTakeTheirLimitTypeLimitAndCounterFromRowAndReply) {
    struct Case {
        const char* name;
        uint32_t goods;
        int32_t vip;
        Limit limit;
        uint32_t maxStock, alreadyBuy, leftStock;
    };
    // The daily goods has a base limit of 10 and a bonus by VIP level: 3 at level 1 gives 13, and
    // with 5 bought 8 are left. Where more was bought than allowed, as with 7 of 5 in the weekly
    // row, the unsigned remainder must stop at 0 and not wrap round.
    const Case cases[] = {
        {"daily with the VIP bonus at level 1", kDailyVip, 1, Limit::Daily, 13, 5, 8},
        {"daily at the list's last level", kDailyVip, 2, Limit::Daily, 15, 5, 10},
        {"daily beyond the VIP list: no bonus", kDailyVip, 3, Limit::Daily, 10, 5, 5},
        {"weekly keeps the second counter", kWeekly, 0, Limit::Weekly, 5, 7, 0},
        {"forever keeps the third counter", kForever, 0, Limit::Forever, 4, 9, 0},
        {"unlimited reads and keeps nothing", kUnlimited, 0, Limit::Unlimited, 0xFFFFFFFFu, 0, 0xFFFFFFFFu},
        {"a VIP list alone at level 0 gives daily 0; bought over it: left 0", kVipOnly, 0, Limit::Daily, 0, 1, 0},
        {"a VIP list alone at level 1 gives daily 1", kVipOnly, 1, Limit::Daily, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // The hero is set before loading, since the VIP bonus goes into the limit when the entry
        // is built.
        SetHero(3, c.vip);
        // The three counters differ, so the value found in the entry tells which one was taken: 5
        // daily, 7 weekly, 9 forever.
        ASSERT_TRUE(Load(3, Normal({{c.goods, 5, 7, 9}}))) << c.name;
        // This goods is loaded again with one bought, and the second reply replaces the 5 of the
        // first. At level 0 that is one over a limit of 0, at level 1 exactly the limit, and both
        // leave 0.
        if (c.goods == kVipOnly) {
            ASSERT_TRUE(Load(3, Normal({{c.goods, 1, 0, 0}}))) << c.name;
        }
        const stShopItemPtr entry = Entry(c.goods);
        ASSERT_TRUE(entry) << c.name;
        EXPECT_EQ(entry->m_shopStock.m_limitType, c.limit) << c.name;
        EXPECT_EQ(entry->m_shopStock.maxStock(), c.maxStock) << c.name;
        EXPECT_EQ(entry->m_shopStock.alreadyBuy(), c.alreadyBuy) << c.name;
        EXPECT_EQ(entry->m_shopStock.m_leftStock(), c.leftStock) << c.name;
    }
}

TEST_F(StoreCatalogueTest, HideRuleCountStringsAndCopiedFields) {
    struct Case {
        uint32_t career, goods;
        bool hidden;
    };
    for (const Case& c : {Case{3, kClassLocked, true}, Case{2, kClassLocked, false}, Case{3, kHidden, true},
                          Case{1, kHidden, true}, Case{3, kUnlimited, false}}) {
        // The class is compared when the entries are built, so each case needs its own SetHero and
        // a new Load.
        SetHero(c.career, 0);
        ASSERT_TRUE(Load(3, {}));
        EXPECT_EQ(Entry(c.goods)->m_isHide, c.hidden) << "goods " << c.goods << " class " << c.career;
    }
    // The loop ends with class 3 at VIP 0, and the checks below rely on that hero.
    const stShopItemPtr unlimited = Entry(kUnlimited);
    EXPECT_EQ(unlimited->GetSellCountStr(), (std::vector<std::string>{"no limit", "any"}));
    EXPECT_TRUE(unlimited->m_isFixedItem);
    EXPECT_EQ(unlimited->m_originalCost, 200u);
    EXPECT_EQ(unlimited->m_nowCost, 150u);
    EXPECT_EQ(unlimited->m_boxId, 0u);
    // The limit at VIP 0 is 12, so 4 bought leaves the "8" expected below.
    ASSERT_TRUE(Load(3, Normal({{kDailyVip, 4, 0, 0}})));
    EXPECT_EQ(Entry(kDailyVip)->GetSellCountStr(), (std::vector<std::string>{"today", "8"})) << "10 + 2 at VIP 0, 4 bought";
    EXPECT_EQ(Entry(kWeekly)->GetSellCountStr(), (std::vector<std::string>{"this week", "5"}))
        << "an unlisted goods keeps its counters at 0";
}

TEST_F(StoreCatalogueTest, AReplyRebuildsOnlyItsTypeAndTheNpcShopFromEveryRow) {
    ASSERT_TRUE(Load(4, Normal({{kStore4Daily, 2, 0, 0}})));
    // This reply for store 3 also carries a counter of 3 for a store 4 goods. The check below
    // still finds 2, so counters for another type are not applied.
    ASSERT_TRUE(Load(3, Normal({{kDailyVip, 1, 0, 0}, {kStore4Daily, 3, 0, 0}})));
    EXPECT_EQ(Entry(kStore4Daily)->m_shopStock.alreadyBuy(), 2u) << "store 4 keeps its entries and counters";
    EXPECT_EQ(store.GetStoreCostChequeList(), (std::vector<uint32_t>{3, 4}));
    EXPECT_FALSE(Entry(kUnconfigured)) << "an unconfigured store type builds nothing";

    // Keyed by goods id and filled whichever store type was loaded; the row's shop type, here 21,
    // is kept in the entry.
    const auto& npc = store.m_fixedStore.m_NpcShopProtoData;
    ASSERT_EQ(npc.size(), 2u);
    EXPECT_TRUE(npc.at(kNpcGoods2)->m_isHide) << "the NPC goods take the class rule too";
    EXPECT_EQ(npc.at(kNpcGoods)->m_ShopType, 21u);
    ASSERT_EQ(store.m_fixedStore.m_shopProtoDir.count(kPotion), 1u);
    EXPECT_EQ(store.m_fixedStore.m_shopProtoDir.at(kPotion)->Id, kDailyVip) << "the first configured row selling it";
    EXPECT_EQ(store.m_fixedStore.m_shopProtoDir.count(9999), 0u);

    // Only these three fields are set, so the lookup goes by store type, sub type and item type,
    // without a goods id.
    shop_prototype row;
    row.shopType = 3;
    row.shopSubType = 2;
    row.itemTypeID = kEquip;
    ASSERT_TRUE(store.GetShopItemByShopProto(row));
    EXPECT_EQ(store.GetShopItemByShopProto(row)->m_goodsId, kForever);
    // Store 3 has no sub type 7 in this fixture; the lookup then gives an empty pointer.
    row.shopSubType = 7;
    EXPECT_FALSE(store.GetShopItemByShopProto(row));
}

TEST_F(StoreCatalogueTest, SpecialSectionsUseServerLimitsAndTheMendedFaultsReadOn) {
    ReplyBytes reply;
    reply.specials = {Special(70, 801, 3, 1, 0, 0, 6), Special(71, 802, 4, 2, 2, 0, 0),
                      Special(70, 803, 3, 1, 0, 4, 0)};  // 70 again: the later record wins
    // An unknown id must still have its three counters read. If they were left in the buffer, the
    // next goods would be read from the wrong place and kDailyVip would not get its 3.
    reply.normal = {{12345, 1, 1, 1}, {kDailyVip, 3, 0, 0}};  // an unknown goods id first
    reply.self = {{99, {1, 1, 1}}, {70, {5, 7, 9}}};         // an unknown key first
    reply.world = {{71, {1, 2, 3}}};
    ASSERT_TRUE(Load(3, reply));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "ERROR! Cant find shopData in map key: 12345"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "ERROR! Cant find proto in m_specialProto id: 99"), 1u);
    EXPECT_EQ(Entry(kDailyVip)->m_shopStock.alreadyBuy(), 3u) << "reading went on after the unknown id";

    const FixedStore& fixed = store.m_fixedStore;
    // Three records but two keys, 70 and 71.
    EXPECT_EQ(fixed.m_specialProto.size(), 2u);
    // Key 70 now stands for record 803 alone, so store 3, sub type 1 holds one entry and 801 is
    // gone.
    const ShopItemList* self = fixed.m_selfSpecialSellData.at(3).Find(1);
    ASSERT_TRUE(self);
    ASSERT_EQ(self->size(), 1u);
    const stShopItem& later = *self->front();
    EXPECT_EQ(later.m_goodsId, 803u) << "the later record of key 70";
    EXPECT_EQ(later.m_shopStock.m_limitType, Limit::ServerWeekly);
    // A server limit picks its counter as an ordinary one does: weekly takes the second of 5, 7,
    // 9.
    EXPECT_EQ(later.m_shopStock.alreadyBuy(), 7u);
    EXPECT_FALSE(later.m_isHide);
    // The world entry is filed under store 4, the type in its record, although the reply was
    // loaded for store 3.
    const stShopItem& world = *fixed.m_worldSpecialSellData.at(4).Find(2)->front();
    EXPECT_EQ(world.m_shopStock.m_limitType, Limit::ServerDaily);
    EXPECT_EQ(world.m_shopStock.maxStock(), 2u) << "the record's own daily limit is not used";
    EXPECT_EQ(world.m_shopStock.alreadyBuy(), 1u);
}

TEST_F(StoreCatalogueTest, ACutReplyIsLoggedAndKeepsThePreviousGoods) {
    ASSERT_TRUE(Load(3, Normal({{kDailyVip, 2, 0, 0}})));
    NetBuffer whole = Normal({{kDailyVip, 8, 0, 0}}).Buffer();
    // The first cut ends inside the first section count. The second drops only the last byte,
    // after the goods section with its new counter of 8 has been read in full. The counter must
    // still be 2 afterwards, so nothing may be applied before the whole reply has been read.
    for (int cut : {1, whole.ReadableSize() - 1}) {
        NetBuffer part;
        part.Append(whole.Data(), 0, cut);
        EXPECT_FALSE(store.m_fixedStore.LoadFromPacket(3, part)) << cut;
    }
    EXPECT_EQ(Entry(kDailyVip)->m_shopStock.alreadyBuy(), 2u);
    EXPECT_EQ(store.m_fixedStore.m_NpcShopProtoData.size(), 2u);
    // One line for each of the two cuts.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "store: the sell list of store type 3 does not read"), 2u);
}

TEST_F(StoreCatalogueTest, QueriesMergeSortAndAddThePseudoSubTypes) {
    ASSERT_TRUE(Load(3, {}));
    ASSERT_TRUE(Load(4, {}));
    // A pseudo sub type is listed only when the store has such goods: store 3 has a recommended
    // one (100000), store 4 a new one (1000000).
    EXPECT_EQ(store.GetStoreSubTypeList(3), (std::vector<uint32_t>{1, 2, 100000}));
    EXPECT_EQ(store.GetStoreSubTypeList(4), (std::vector<uint32_t>{1, 5, 1000000}));
    EXPECT_TRUE(store.GetStoreSubTypeList(7).empty());
    EXPECT_EQ(Ids(store.GetStoreSellListByDoubleType(3, 100000)), (std::vector<uint32_t>{kWeekly}));
    EXPECT_EQ(Ids(store.GetStoreSellListByDoubleType(4, 1000000)), (std::vector<uint32_t>{kStore4New}));
    EXPECT_EQ(Ids(store.GetStoreSellListByDoubleType(3, 1)),
              (std::vector<uint32_t>{kDailyVip, kUnlimited, kVipOnly, kHidden}))
        << "hidden entries are returned";
    EXPECT_TRUE(store.GetStoreSellListByDoubleType(3, 9).empty());

    // Several recommended entries come sorted by goods id; a real sub type 100000 wins.
    for (const stShopItemPtr& entry : store.GetStoreSellListByDoubleType(3, 1)) entry->m_isRecommend = true;
    EXPECT_EQ(Ids(store.GetStoreSellListByDoubleType(3, 100000)),
              (std::vector<uint32_t>{kDailyVip, kWeekly, kUnlimited, kVipOnly, kHidden}));
    // The type and sub type are set before the entry is added, because they decide where it is
    // filed. The five recommended goods keep their flags, yet the query then returns only this
    // entry.
    auto real = std::make_shared<stShopItem>();
    real->m_ShopType = 3;
    real->m_SubType = 100000;
    real->m_goodsId = 1;
    AppendToSellMap(store.m_fixedStore.m_selfNormalSellData, real);
    EXPECT_EQ(Ids(store.GetStoreSellListByDoubleType(3, 100000)), (std::vector<uint32_t>{1}));

    // Either list may be null and then counts as empty.
    EXPECT_EQ(zov_StoreMgr::IntegrationTypeList(nullptr, nullptr), std::vector<uint32_t>{});
    // Merging 5, 1, 5 with 3, 1 drops the repeats and sorts the rest.
    const std::vector<uint32_t> a{5, 1, 5}, b{3, 1};
    EXPECT_EQ(zov_StoreMgr::IntegrationTypeList(&a, &b), (std::vector<uint32_t>{1, 3, 5}));
}

TEST_F(StoreCatalogueTest, ConfigurationReadsTheGlobalValuesAndAuctionTypesInTableOrder) {
    StoreConfig config;
    config.InitConfig();
    EXPECT_EQ(config.m_maxSellAuctionCount, 12u);
    // 0.05 has no exact binary form, so the taxes are compared with a small tolerance.
    EXPECT_FLOAT_EQ(config.m_auctionTax, 0.05f);
    EXPECT_EQ(config.m_auctionComingEndTime, 3600u);
    EXPECT_FLOAT_EQ(config.m_consignmentTax, 0.0f) << "a missing global value leaves 0";
    // Type 2 comes before 1 because the table has it first; unlike the store's sub type list, this
    // one must not be sorted.
    EXPECT_EQ(config.GetAuctionTypeList(), (std::vector<uint32_t>{2, 1}));
    EXPECT_EQ(config.GetAuctionSubTypeList(2), (std::vector<uint32_t>{7, 1}));
    EXPECT_TRUE(config.GetAuctionSubTypeList(5).empty());
    EXPECT_EQ(config.m_storeRecommondType, 100000u);
    EXPECT_EQ(config.m_storeNewGoodsType, 1000000u);
}

} // namespace
} // namespace storetest
