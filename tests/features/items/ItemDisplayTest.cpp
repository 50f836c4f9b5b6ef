// Display items (from a type id with currencies mapped, or sharing a record), the list records
// of item cells, the pieces of another player's equipment in both forms, the item messages
// on a record in place, and the growth preview.
#include "buffer/NetBuffer.h"
#include "data/TextUnpacker.h"
#include "data/rows/ItemRows.h"
#include "features/items/ItemTestTables.h"
#include "ui/UIGameItemData.h"

namespace itemtest {
namespace {

using itemwire::Bit;
using itemwire::ItemFields;

class ItemDisplay : public ItemTest {};

// An appearance record as a message carries it.
void Appearance(NetBuffer& out, uint32_t slot, uint32_t type, uint32_t forge, bool excellent) {
    // The order is the one LoadAppearenceItem reads, and the packed text below lists its numbers
    // in the same order with 1 for true. The mark comes last, so cutting one byte off the end
    // damages the mark and leaves the other three fields whole.
    out.Write(slot);
    out.Write(type);
    out.Write(forge);
    out.Write(excellent);
}

} // namespace

TEST_F(ItemDisplay, ATypeIdMakesAFreshRecordWithCurrenciesMappedToTheirChequeItems) {
    std::shared_ptr<Item> gold;
    ASSERT_TRUE(Item::FakeFromItemTypeID(11, 7, gold, 42));
    const inst_item_prop& record = *gold->GetItemProp();
    EXPECT_EQ(record.itemTypeID, kGoldCheque);
    EXPECT_EQ(record.itemCount, 7u);
    EXPECT_EQ(record.itemOwner, 42u);
    EXPECT_FLOAT_EQ(record.itemRichValue, 2.5f) << "the prototype's rich value";
    EXPECT_EQ(gold->GetSlotType(), ItemSlotType::ItemSlotFakeType);
    EXPECT_EQ(gold->ItemName(), "Gold");
    EXPECT_TRUE(gold->IsItemBinding());

    // The pointer starts out filled so that the failing call is seen to clear it; a caller reusing
    // a variable does not go on showing the previous item.
    std::shared_ptr<Item> none = gold;
    EXPECT_FALSE(Item::FakeFromItemTypeID(kUnknown, 1, none, 0));
    EXPECT_FALSE(none);
    EXPECT_FALSE(Item::FakeFromItemProp(std::make_shared<inst_item_prop>()));
}

TEST_F(ItemDisplay, TheCellRecordsHandleCurrenciesDifferently) {
    // Type id 11 is a currency. This record carries it as a cheque type and value beside the
    // mapped item, whereas the demand record below keeps id 11 and leaves the cheque fields unset,
    // so code reading the cheque fields cannot serve both.
    auto data = Item::CreateGameItemData(11, 5000, true, false, 4);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->chequeType, ChequeType::Gold);
    EXPECT_EQ(data->chequeValue, 5000u);
    ASSERT_TRUE(data->pItem);
    EXPECT_EQ(data->pItem->GetItemTypeID(), kGoldCheque);
    EXPECT_TRUE(data->bReward);
    EXPECT_FALSE(data->bShowName);
    EXPECT_EQ(data->itemBagIdx, 4u);

    auto demand = Item::CreateGameItemDatapProp(11, 5000, 30, false, true, 2);
    ASSERT_TRUE(demand);
    EXPECT_EQ(demand->itemTypeID, 11u) << "the type id as given";
    EXPECT_EQ(demand->itemDemand, 5000u);
    EXPECT_EQ(demand->itemHaveCount, 30u);
    EXPECT_EQ(demand->chequeType, ChequeType::None);
    EXPECT_EQ(demand->chequeValue, 0u);
    EXPECT_EQ(demand->pItem->GetItemTypeID(), kGoldCheque);

    // An unknown type id gives no record at all, not a record with an empty item, so callers have
    // to test the result before reading it.
    EXPECT_FALSE(Item::CreateGameItemData(kUnknown, 1, false, true, 0));
    EXPECT_FALSE(Item::CreateGameItemDatapProp(kUnknown, 1, 0, false, true, 0));
}

TEST_F(ItemDisplay, AnItemMadeFromARecordSharesIt) {
    std::shared_ptr<inst_item_prop> record = Record(itemwire::Plain(kHerb, 3));
    std::shared_ptr<Item> item = Item::FakeFromItemProp(record);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->GetItemProp(), record);
    EXPECT_EQ(item->GetSlotType(), ItemSlotType::ItemSlotFakeType);
    // The record starts at 3, so the pairs are total and change: 3 + 6 = 9, then 9 - 5 = 4. Adding
    // the first number instead of storing it would give 12. The counts are read through the shared
    // record, not through the item.
    item->HandleAddItemCountPacket(9, 6);
    EXPECT_EQ(record->itemCount, 9u) << "the message's count is the new total";
    item->HandleSubItemCountPacket(4, 5);
    EXPECT_EQ(record->itemCount, 4u);
}

TEST_F(ItemDisplay, AppearanceRecordsAreReadWholeInBothFormsAndMarkEquipAndWingPieces) {
    NetBuffer packet;
    Appearance(packet, 3, kPlainEquip, 6, true);
    Appearance(packet, 4, kUnknown, 2, true);
    Appearance(packet, 13, kWing, 1, true);
    Appearance(packet, 9, kHerb, 0, true);
    TextUnpacker text("3,1000,6,1,4,9999,2,1,13,1004,1,1,9,1003,0,1,");

    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form == 0 ? "message" : "packed text");
        // Both overloads advance their own source, so the four reads below depend on their order.
        // Item and slot are carried from one read to the next, which lets the failing read show
        // what it does to values already set.
        auto read = [&](std::shared_ptr<Item>& item, uint32_t& slot) {
            return form == 0 ? Item::LoadAppearenceItem(packet, item, slot) : Item::LoadAppearenceItem(text, item, slot);
        };
        std::shared_ptr<Item> item;
        uint32_t slot = 0;
        ASSERT_TRUE(read(item, slot));
        EXPECT_EQ(slot, 3u);
        EXPECT_EQ(item->GetItemEquipForgeLevel(), 6u);
        EXPECT_TRUE(item->IsExcellent());
        EXPECT_GE(item->GetQuality(), 5u);

        // The failing read still has to consume its four fields. If it stopped at the type id, the
        // next read would take forge level 2 for a slot and the wing piece would be lost. It
        // reports slot 4 and clears the item left by the read before.
        EXPECT_FALSE(read(item, slot)) << "no prototype row";
        EXPECT_FALSE(item);
        EXPECT_EQ(slot, 4u);

        ASSERT_TRUE(read(item, slot)) << "the record after the unknown one";
        EXPECT_EQ(slot, 13u);
        // The mark becomes a list with the single index 0, and the class of the item decides which
        // list: a wing fills the wing list and leaves the equipment list null.
        ASSERT_TRUE(item->GetItemProp()->itemWingExcellentAttrIdxs);
        EXPECT_EQ(*item->GetItemProp()->itemWingExcellentAttrIdxs, std::vector<uint8_t>{0});
        EXPECT_FALSE(item->GetItemProp()->itemEquipExcellentAttrIdxs);

        ASSERT_TRUE(read(item, slot));
        EXPECT_FALSE(item->IsExcellent()) << "other classes ignore the mark";
    }
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_TRUE(text.IsEmpty());

    NetBuffer cut;
    Appearance(cut, 1, kPlainEquip, 2, false);
    // Moving the write position back by one byte leaves a record that ends too early, which must
    // throw rather than yield a piece with a made-up mark.
    cut.SetWritePosition(cut.GetWritePosition() - 1);
    std::shared_ptr<Item> item;
    uint32_t slot = 0;
    EXPECT_THROW(Item::LoadAppearenceItem(cut, item, slot), NetBufferOutOfRange);
}

TEST_F(ItemDisplay, TheItemMessagesLoadTheRecordInPlace) {
    std::shared_ptr<Item> item = Loaded(itemwire::Equipment(kPlainEquip, {1, 2}));
    std::shared_ptr<inst_item_prop> record = item->GetItemProp();
    // This copies the pointer, not the list, so that the test can tell a list refilled in place
    // from a new one. Code that kept the pointer before the update then reads {4} instead of {1,
    // 2}.
    const auto excellent = record->itemEquipExcellentAttrIdxs;

    NetBuffer update;
    ItemFields changed = itemwire::Equipment(kPlainEquip, {4});
    changed.itemCount = 5;
    update.Append(itemwire::Binary(changed));
    item->HandleUpdateItemPacket(update);
    EXPECT_EQ(item->GetItemProp(), record);
    EXPECT_EQ(record->itemEquipExcellentAttrIdxs, excellent) << "the same list object";
    EXPECT_EQ(*excellent, std::vector<uint8_t>{4});
    EXPECT_EQ(item->GetItemCount(), 5u);

    NetBuffer replace;
    replace.Append(itemwire::Binary(itemwire::Equipment(kSuitEquip, {})));
    item->HandleReplaceItemPacket(replace);
    EXPECT_EQ(item->GetItemProto()->itemTypeID, kSuitEquip) << "the prototype is looked up again";
    EXPECT_EQ(item->ItemName(), "Suit Helm");
    EXPECT_EQ(item->GetQuality(), 6u);

    NetBuffer unknown;
    unknown.Append(itemwire::Binary(itemwire::Equipment(kUnknown, {})));
    // After this the record and the prototype disagree: the record says kUnknown while name and
    // equipment row still belong to kSuitEquip. Code that needs the type must choose which of the
    // two it asks.
    item->HandleReplaceItemPacket(unknown);
    EXPECT_EQ(record->itemTypeID, kUnknown) << "the record is read";
    EXPECT_EQ(item->GetItemProto()->itemTypeID, kSuitEquip) << "the prototype, rows and names stay";
    EXPECT_EQ(item->ItemName(), "Suit Helm");
    EXPECT_TRUE(item->GetEquipProto());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "9999"), 1u);

    Item fresh;  // no record yet: the replace makes one
    NetBuffer first;
    first.Append(itemwire::Binary(itemwire::Plain(kHerb, 2)));
    fresh.HandleReplaceItemPacket(first);
    ASSERT_TRUE(fresh.GetItemProp());
    EXPECT_EQ(fresh.GetItemProto()->itemTypeID, kHerb);
    EXPECT_EQ(fresh.GetItemCount(), 2u);
}

TEST_F(ItemDisplay, TheGrowthPreviewMovesTheRichValueFromTheBaseLevelToTheShownOne) {
    const ItemPrototype* proto = Loaded(itemwire::Plain(kPlainEquip, 1))->GetItemProto();
    // The value adds up over the levels: level 3 brings nothing of its own and stays at 12, level
    // 4 adds 100 to make 112.
    EXPECT_FLOAT_EQ(Item::GetItemStrengthGrowRichValue(0, proto), 0);
    EXPECT_FLOAT_EQ(Item::GetItemStrengthGrowRichValue(3, proto), 12) << "level 3 has no row";
    EXPECT_FLOAT_EQ(Item::GetItemStrengthGrowRichValue(4, proto), 112);

    std::shared_ptr<Item> base = Loaded(itemwire::Plain(kPlainEquip, 1));
    base->GetItemProp()->itemRichValue = 100;
    base->GetItemProp()->itemEquipGrowLevel = 2;
    base->GetItemProp()->itemEquipYunLingInfos = std::make_shared<std::vector<inst_item_prop::YunLingInfo>>(1);
    std::shared_ptr<Item> preview = Item::FakeFromItemTypeID(kPlainEquip, 1);
    // The base's 100 already contains the 12 for its growth level 2. That part is taken out before
    // the 112 for level 4 goes in, so the preview shows 200; adding without removing would count
    // the lower levels twice.
    preview->SetFakeItemInfoByBaseItem(*base, 4);
    EXPECT_EQ(preview->GetEquipStrengthenLevel(), 4u);
    EXPECT_FLOAT_EQ(preview->GetRichValue(), 100 - 12 + 112);
    // Comparing the pointers shows that the preview shares this list with the base item, so a
    // change made through one is seen in the other.
    EXPECT_EQ(preview->GetItemProp()->itemEquipYunLingInfos, base->GetItemProp()->itemEquipYunLingInfos);

    std::shared_ptr<Item> herb = Item::FakeFromItemTypeID(kHerb, 1);
    herb->SetFakeItemBaseAndGrowInfo(3);
    EXPECT_EQ(herb->GetEquipStrengthenLevel(), 0u) << "only equipment";
}

} // namespace itemtest
