/*
 * Checks the byte layout of the auction and shop rows in three ways. Generated records go through
 * a load and save check, whole replies are rebuilt by hand as counts followed by records, and
 * table names, driver types and keys are compared with fixed values. The reply tests write into
 * one buffer, read it back through a fresh one and compare a text dump with the generator's
 * expected text.
 */
#include <gtest/gtest.h>

#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/rows/AuctionShopRows.h"

namespace auctionshoprowstest {

namespace {

const std::vector<std::string> kLayouts{"auction_shop.layout"};

// Copies the unread bytes into a new buffer with read position 0 and write position at the end, so
// several readers can walk the same message independently.
NetBuffer Reader(const NetBuffer& written) {
    auto bytes = written.ReadableBytes();
    return NetBuffer(bytes, 0, static_cast<int>(bytes.size()));
}

} // namespace

TEST(AuctionShopRows, RecordsRoundTripGeneratorRecords) {
    RegistryScope registry;
    morerows::CheckRecordFile<Auction>(kLayouts, "Auction");
    morerows::CheckRecordFile<HistoryAuction>(kLayouts, "HistoryAuction");
    morerows::CheckRecordFile<PersonShop>(kLayouts, "PersonShop");
    morerows::CheckRecordFile<AuctionFocus>(kLayouts, "AuctionFocus");
    morerows::CheckRecordFile<SpecialShopPrototype>(kLayouts, "SpecialShopPrototype");
    morerows::CheckRecordFile<Consignment>(kLayouts, "Consignment");
}

// An auction page: uint32 matching listings, uint32 listings in this reply, the listings.
TEST(AuctionShopRows, AuctionPageReadsItsListingsToTheLastByte) {
    RegistryScope registry;
    auto file = morerows::GenerateRecords(kLayouts, "Auction", 10);
    NetBuffer msg;
    // The two counts differ on purpose: 25 listings match but 10 follow. A loop driven by the
    // first count would run past the data.
    msg.Write(uint32_t{25});
    msg.Write(uint32_t{10});
    msg.Append(file.bytes);

    NetBuffer in = Reader(msg);
    EXPECT_EQ(in.Read<uint32_t>(), 25u);
    uint32_t n = in.Read<uint32_t>();
    std::string dump;
    for (uint32_t i = 0; i < n; ++i) {
        Auction listing;
        listing.LoadFromBuffer(in);
        dump += DumpRow(listing, "[" + std::to_string(i) + "].");
    }
    EXPECT_EQ(dump, file.expected);
    EXPECT_TRUE(in.IsReadableEmpty());
}

// A fixed-shop reply: uint16 count, the special offers, then the shop's other data. Each
// offer carries the goods row first and its own fields after it.
TEST(AuctionShopRows, FixedShopReplyReadsTheGoodsFieldsFirst) {
    RegistryScope registry;
    auto file = morerows::GenerateRecords(kLayouts, "SpecialShopPrototype", 3);
    NetBuffer msg;
    msg.Write(uint16_t{3});
    msg.Append(file.bytes);
    msg.Write(uint32_t{0xABCD});

    NetBuffer in = Reader(msg);
    // A second reader over the same bytes loads just the base row, which shows that the goods
    // fields come first in each offer.
    NetBuffer asGoods = Reader(msg);
    asGoods.Read<uint16_t>();
    uint16_t n = in.Read<uint16_t>();
    std::string dump;
    for (uint16_t i = 0; i < n; ++i) {
        SpecialShopPrototype offer;
        offer.LoadFromBuffer(in);
        dump += DumpRow(offer, "[" + std::to_string(i) + "].");

        shop_prototype goods;
        goods.LoadFromBuffer(asGoods);
        EXPECT_TRUE(goods == static_cast<const shop_prototype&>(offer)) << i;
        EXPECT_EQ(asGoods.Read<uint64_t>(), offer.itemUniqueKey) << i;
        // Steps over the 28 bytes of the offer's own fields that follow the 8-byte unique key,
        // leaving the reader at the next offer's goods row.
        asGoods.Skip(8 + 8 + 4 * 3);
    }
    EXPECT_EQ(dump, file.expected);
    // The marker reads back intact only if the three offers consumed exactly their own bytes.
    EXPECT_EQ(in.Read<uint32_t>(), 0xABCDu);
    EXPECT_TRUE(in.IsReadableEmpty());
}

TEST(AuctionShopRows, TableOperations) {
    EXPECT_EQ(Auction::GetTableDriverType(), TableDriverType::Plain);
    EXPECT_STREQ(Auction::GetTableName(), "auction_new");
    EXPECT_EQ(Auction{}.GetTableKeyValue(), 0u);
    EXPECT_EQ(Store_Type_Label::GetTableDriverType(), TableDriverType::Sort);
    Shop_Consignment_Prototype row;
    // The largest uint32 must widen to 64 bits unsigned; passing through a signed int would give a
    // different key.
    row.Item_ID = 4294967295u;
    EXPECT_EQ(row.GetTableKeyValue(), 4294967295ull);
}

} // namespace auctionshoprowstest
