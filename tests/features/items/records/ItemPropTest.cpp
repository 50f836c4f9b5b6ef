// The item record: its read through the items subsystem's reader (refused, naming the
// record, while there is none), its suit and its display quality.
#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "features/items/records/ItemRecordsModule.h"
#include "features/items/records/inst_item_prop.h"

namespace {

class ItemProp : public ::testing::Test {
protected:
    void SetUp() override {
        morerows::LoadGenerated(db, {"items.layout", "item_side.layout"},
                                {{"ItemPrototype",
                                  {{{"itemTypeID", 10}, {"itemClass", 4}, {"itemQuality", 3}},
                                   {{"itemTypeID", 20}, {"itemClass", 1}, {"itemQuality", 0}},
                                   {{"itemTypeID", 21}, {"itemClass", 1}, {"itemQuality", 4}}}},
                                 {"ItemEquipSuit",
                                  {{{"pieceSetID", 7}, {"itemTypeID", {30, 21}}},
                                   {{"pieceSetID", 8}, {"itemTypeID", {21, 22}}}}}});
    }
    void TearDown() override { ItemRecordsModule::Uninstall(); }

    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

} // namespace

TEST_F(ItemProp, WithoutTheItemsReaderARecordIsRefusedByName) {
    NetBuffer packet(std::vector<uint8_t>{1, 2, 3, 4}, 0, 4);
    inst_item_prop record;
    try {
        record.Load(packet);
        ADD_FAILURE() << "no reader, yet the record was read";
    } catch (const ItemRecordReadError& e) {
        EXPECT_STREQ(e.what(), "no reader of the item record inst_item_prop");
    }
    EXPECT_EQ(packet.ReadableSize(), 4);

    ItemRecordHooks::Get().LoadItemProp = [](inst_item_prop& r, NetBuffer& p) { p.Read(r.itemTypeID); };
    record.Load(packet);
    EXPECT_EQ(record.itemTypeID, 0x04030201u);
}

TEST_F(ItemProp, TheSuitIsTheFirstRowListingTheType) {
    inst_item_prop record;
    record.itemTypeID = 21;
    EXPECT_EQ(record.GetSuitId(), 7u);
    record.itemTypeID = 22;
    EXPECT_EQ(record.GetSuitId(), 8u);
    record.itemTypeID = 20;
    EXPECT_EQ(record.GetSuitId(), 0u);
}

TEST_F(ItemProp, EquipmentIsRaisedByItsSuitAttributesAndGems) {
    struct Case {
        uint32_t type;
        bool excellent, gems, lucky;
        uint32_t quality;
    };
    const Case cases[] = {
        {10, true, true, true, 3},     // not equipment: the prototype's quality
        {20, false, false, false, 0},  {20, false, false, true, 1}, {20, false, true, true, 2},
        {20, true, true, true, 5},     {21, false, false, false, 6},  // a suit item
        {99, true, false, false, 0},   // no prototype row
    };
    for (const Case& c : cases) {
        inst_item_prop record;
        record.itemTypeID = c.type;
        if (c.excellent) record.itemEquipExcellentAttrIdxs = {1};
        if (c.gems) record.itemEquipInlayGems = {500};
        if (c.lucky) record.itemEquipLuckyAttrIdxs = {2};
        EXPECT_EQ(record.GetQuality(), c.quality) << c.type;
    }
}
