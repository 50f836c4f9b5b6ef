// The hero's containers: the create block (capacities, lists, extension bags kept, dropped
// and made), a cut block, each item message with its events, the messages that name no cell,
// the counting and search table of the flags, and the lists and class tests.
#include <gtest/gtest.h>

#include <functional>

#include "buffer/NetBuffer.h"
#include "features/items/StorageTestSupport.h"
#include "features/items/storage/ItemStorageMessages.h"

namespace storagetest {
namespace {

using itemtest::kGem, itemtest::kHerb, itemtest::kHp10, itemtest::kHp40, itemtest::kMp, itemtest::kSword,
    itemtest::kStar17, itemtest::kTenUses, itemtest::kUnknown;
using T = ItemSlotType;

// A stack given this owner counts as bound in these tests; one with owner 0 counts as unbound.
constexpr uint32_t kOwner = 77;
constexpr T kBag = T::ItemSlotBagType, kBank = T::ItemSlotBankType, kEquip = T::ItemSlotEquipType;
// Extension bags take the kinds from 3 upwards, so the last of n bags has kind 2 + n. The tests
// use that sum to reach the bag a message has just added.
constexpr T kBagEx0 = T::ItemSlotBagExTypeBegin;
constexpr auto kBagEx1 = static_cast<T>(4);

itemwire::ItemFields Sword() { return itemwire::Equipment(kSword, {}); }

// Writes the fields of a container message.
template <class... V> NetBuffer Message(V... values) {
    // The values go out in argument order, and the type of each argument reaches Write. Callers
    // therefore spell out int32_t, uint32_t or uint16_t where a bare literal would be a plain int.
    NetBuffer packet;
    (packet.Write(values), ...);
    return packet;
}
// The cell address comes first, kind then slot, and the record's bytes follow. The kind is signed,
// so a case can also send -1.
NetBuffer WithRecord(int32_t kind, uint32_t slot, const itemwire::ItemFields& record) {
    NetBuffer packet = Message(kind, slot);
    packet.Append(itemwire::Binary(record));
    return packet;
}

class ItemStorageTest : public StorageTest {
protected:
    // Every cell of the bag, warehouse and equipment.
    std::vector<ItemStorage::ItemPtr> Snapshot() const {
        // Comparing two snapshots compares pointers: an item replaced by an equal one shows up,
        // but a field changed inside an item does not. Extension bags are not covered.
        std::vector<ItemStorage::ItemPtr> cells;
        for (T kind : {kEquip, kBag, kBank})
            for (const auto& item : *storage->GetItems(kind)) cells.push_back(item);
        return cells;
    }
};

// The steps build on each other: a first block makes two extension bags, a second leaves one of
// them, and the messages then add to what the second block left. The capacities further down are
// sums over that history.
TEST_F(ItemStorageTest, CreateBlockFillsTheContainersAndTheExtensionBags) {
    Block block;
    block.equipment = {{5, Sword()}};
    // Slot 3 is named twice and slot 7 holds a type without a prototype, so four entries must end
    // as two items.
    block.bag = {{0, Stack(kHp10, 5)}, {3, Stack(kHerb, 2)}, {3, Stack(kMp, 4)}, {7, Stack(kUnknown, 1)}};
    block.bank = {{1, Stack(kGem, 1)}};
    // Each extension bag is its capacity followed by its entries; the second bag is empty but
    // still adds its 30.
    block.extensionBags = {{20, {{0, Stack(kMp, 1)}}}, {30, {}}};
    Load(block);

    EXPECT_EQ(Storage().GetBagCapacity(), 110u) << "60 and the bags' 20 and 30";
    EXPECT_EQ(Storage().GetBankCapacity(), 50u);
    EXPECT_EQ(Storage().GetExBagSize(), 2);
    EXPECT_EQ(Storage().GetExBagCapacity(kBagEx0), 20u);
    EXPECT_EQ(Storage().GetExBagCapacity(kBagEx1), 30u);
    // The number of cells and the capacity are different things: this bag has 32 cells but counts
    // as 20.
    EXPECT_EQ(Storage().GetItems(kBagEx0)->size(), 32u) << "a bag the block makes has 32 cells";
    // Delivered also empties the list of events, so each later check sees only what came after the
    // previous one.
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::ITEMSTORAGE_UPGRADE});

    const ItemStorage::ItemPtr herbSlot = Storage().GetBagItem(3);
    ASSERT_TRUE(herbSlot);
    EXPECT_EQ(herbSlot->GetItemTypeID(), kMp) << "the later entry for slot 3 replaces the earlier";
    EXPECT_EQ(herbSlot->GetSlotType(), kBag);
    EXPECT_EQ(herbSlot->GetItemSlot(), 3u);
    EXPECT_FALSE(Storage().GetBagItem(7)) << "a type without prototype row leaves its cell empty";
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);
    EXPECT_EQ(Storage().GetEquipmentValidByAttachType(6), Storage().GetItem(kEquip, 5)) << "attach type 6 is slot 5";
    EXPECT_EQ(Storage().GetItem(kBagEx0, 0)->GetSlotType(), kBagEx0);
    EXPECT_EQ(Storage().GetBagItemCount(), 2u);
    // Free cells are counted over the bag's own 60 less its 2 items; the 50 of the extension bags
    // are not in it.
    EXPECT_EQ(Storage().GetFreeBagNum(), 58u);

    // A later block with one bag keeps that bag's array, refilled, and drops the other.
    const ItemStorage::Cells* kept = Storage().GetItems(kBagEx0);
    Block later;
    later.extensionBags = {{25, {{4, Stack(kHerb, 1)}}}};
    Load(later);
    EXPECT_EQ(Storage().GetExBagSize(), 1);
    // The address is compared, not the contents: a pointer to the cells taken before the second
    // block still points at this bag's cells afterwards.
    EXPECT_EQ(Storage().GetItems(kBagEx0), kept);
    // The later block names only slot 4, so the item from the first block must be gone: the array
    // is emptied before it is refilled.
    EXPECT_FALSE(Storage().GetItem(kBagEx0, 0));
    EXPECT_TRUE(Storage().GetItem(kBagEx0, 4));
    EXPECT_EQ(Storage().GetBagCapacity(), 85u);
    EXPECT_FALSE(Storage().GetBagItem(0)) << "the bag is refilled from the block";
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::ITEMSTORAGE_UPGRADE});

    // A bag from message 88 has its capacity's cells, within a bag's 124, and counts as many.
    for (auto [capacity, cells] : {std::pair{20u, 20u}, {500u, 124u}}) {
        NetBuffer added = Message(capacity);
        Storage().HandleAddItemBagexPacket(added);
        // The kind is worked out after the message, when the count includes the new bag. One bag
        // was there, so the first message makes the count 2 and its bag is kind 4.
        EXPECT_EQ(Storage().GetItems(static_cast<T>(2 + Storage().GetExBagSize()))->size(), cells) << capacity;
    }
    EXPECT_EQ(Storage().GetBagCapacity(), 229u) << "85, 20 and a full bag of 124";
    EXPECT_TRUE(Delivered().empty());
}

// A capacity beyond its container's cells (a bag's 124, the warehouse's 64) is the server's
// error: it counts as a full container, with one warning naming the message and the field, so
// that the walks up to a capacity (the windows', the chat strip's every few frames) stay short.
TEST_F(ItemStorageTest, ACapacityBeyondItsCellsCountsAsAFullContainerWithOneWarning) {
    // What a case does and what it reads back are both functions, because the value may be read
    // only after the change.
    struct Case {
        const char* entry;
        std::function<void()> give;
        std::function<uint32_t()> kept;
        uint32_t expected;
        const char* warning;  // null: none
    };
    auto bank = [this] { return Storage().GetBankCapacity(); };
    auto bag = [this] { return Storage().GetBagCapacity(); };
    // The count is taken when the function is called, so after message 88 it names the bag that
    // message added.
    auto lastExBag = [this] { return Storage().GetExBagCapacity(static_cast<T>(2 + Storage().GetExBagSize())); };
    auto block = [this](uint32_t bagCapacity, uint32_t bankCapacity, std::vector<uint32_t> exBags) {
        // The returned function runs long after this call has ended, so it copies the capacities
        // and the list instead of referring to the parameters.
        return [=, this] {
            Block b;
            b.bagCapacity = bagCapacity;
            b.bankCapacity = bankCapacity;
            for (uint32_t capacity : exBags) b.extensionBags.push_back({capacity, {}});
            Load(b);
        };
    };
    auto added = [this](uint32_t capacity) {
        return [=, this] {
            NetBuffer packet = Message(capacity);
            Storage().HandleAddItemBagexPacket(packet);
        };
    };
    // The cases share one storage and run in order. The block with one extension bag gives the bag
    // itself 0, so the total of 124 is the extension bag's alone. That bag is still there in the
    // 340 bag case, where the total would be 124 + 124, so that case reads the walk end instead.
    const Case cases[] = {
        {"create bank", block(60, 4294967295u, {}), bank, 64,
         "SMSG_CREATE_OBJECT: bank capacity 4294967295 lies outside 0..64, taken as 64"},
        {"create bank at its cells", block(60, 64, {}), bank, 64, nullptr},
        {"create bag", block(4000000000u, 10, {}), bag, 124,
         "SMSG_CREATE_OBJECT: bag capacity 4000000000 lies outside 0..124, taken as 124"},
        {"create extension bag", block(0, 10, {125}), bag, 124,
         "SMSG_CREATE_OBJECT: extension bag capacity 125 lies outside 0..124, taken as 124"},
        {"340 bank", [this] { Storage().SetBankCapacity(65); }, bank, 64,
         "SMSG_SEND_PACKAGE_MSG: bank capacity 65 lies outside 0..64, taken as 64"},
        {"340 bag", [this] { Storage().SetBagCapacity(0xFFFFFFFFu); }, [this] { return Storage().GetBagWalkEnd(); }, 124,
         "SMSG_SEND_PACKAGE_MSG: bag capacity 4294967295 lies outside 0..124, taken as 124"},
        {"88", added(500), lastExBag, 124, "SMSG_ADD_ITEM_BAGEX: extension bag capacity 500 lies outside 0..124, taken as 124"},
        {"88 at a bag's cells", added(124), lastExBag, 124, nullptr},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the warnings of earlier cases out of the count.
        plaf::LogCapture warnings;
        c.give();
        EXPECT_EQ(c.kept(), c.expected) << c.entry;
        // Stops the test on a wrong count, since the text of the first entry is read next and
        // there may be none.
        ASSERT_EQ(warnings.Count(plaf::LogLevel::Warning), c.warning ? 1u : 0u) << c.entry;
        if (c.warning) {
            EXPECT_EQ(warnings.Entries()[0].text, c.warning) << c.entry;
        }
    }
    // The warehouse keeps its full array whatever capacities it was sent.
    EXPECT_EQ(Storage().GetItems(kBank)->size(), ItemStorage::kBankSize);
    EXPECT_EQ(Storage().GetItems(static_cast<T>(2 + Storage().GetExBagSize()))->size(), 124u) << "88's array follows what it kept";
}

// The extension bags number at most their kinds (3 to 8): the create block reads past the bags
// beyond them and message 88 then adds none, one warning each way however many come; a block
// of fewer bags makes room again.
TEST_F(ItemStorageTest, TheExtensionBagsNumberAtMostTheirKindsWithOneWarning) {
    // Sends the bags as separate messages, so a warning given once per message would show as many
    // warnings.
    const auto addBags = [this](int count, uint32_t capacity) {
        for (int i = 0; i < count; ++i) {
            NetBuffer packet = Message(capacity);
            Storage().HandleAddItemBagexPacket(packet);
        }
    };
    Block full;
    full.bagCapacity = 124;
    // Each of the 255 bags carries an item, so getting past the surplus bags means reading their
    // records too, not just their capacities.
    for (int i = 0; i < 255; ++i) full.extensionBags.push_back({124, {{0, Stack(kMp, 1)}}});
    {
        plaf::LogCapture warnings;
        Load(full);
        EXPECT_EQ(Storage().GetExBagSize(), 6);
        // The bag and its six extension bags at 124 each make 868.
        EXPECT_EQ(Storage().GetBagCapacity(), 7u * 124);
        EXPECT_TRUE(Storage().GetItem(T::ItemSlotBagExTypeEnd, 0)) << "the last kind's bag is read";
        // GetItems answers null for a kind without a container, whereas GetItem throws for one.
        EXPECT_FALSE(Storage().GetItems(T::ItemSlotTypeCount)) << "no container beyond the last kind";
        ASSERT_EQ(warnings.Count(plaf::LogLevel::Warning), 1u);
        EXPECT_EQ(warnings.Entries()[0].text, "SMSG_CREATE_OBJECT: extension bag count 255 lies outside 0..6, taken as 6");
    }
    {
        plaf::LogCapture warnings;
        addBags(200, 124);
        EXPECT_EQ(Storage().GetExBagSize(), 6);
        EXPECT_EQ(Storage().GetBagCapacity(), 7u * 124);
        ASSERT_EQ(warnings.Count(plaf::LogLevel::Warning), 1u);
        // The text names 7, the count that the first refused bag would have made; the other 199
        // messages add no warning.
        EXPECT_EQ(warnings.Entries()[0].text, "SMSG_ADD_ITEM_BAGEX: extension bag count 7 lies outside 0..6, taken as 6");
    }
    Block two;
    two.extensionBags = {{10, {}}, {10, {}}};
    Load(two);
    // Opened after the block is loaded, so it sees only the messages. One warning here, after the
    // one above, shows that the smaller block also lets the warning be given again.
    plaf::LogCapture warnings;
    addBags(5, 20);
    EXPECT_EQ(Storage().GetExBagSize(), 6);
    // Two bags leave room for four of the five: 60 + 20 + 80 = 160.
    EXPECT_EQ(Storage().GetBagCapacity(), 60u + 2 * 10 + 4 * 20);
    EXPECT_EQ(warnings.Count(plaf::LogLevel::Warning), 1u) << "the fifth is refused";
}

// The bag's capacity counts its extension bags, but a walk over the bag's own cells ends at
// its 124 cells: windows that list the bag through GetItem (which names a cell past the array
// an address error) walk to GetBagWalkEnd.
TEST_F(ItemStorageTest, AWalkOverTheBagEndsAtItsCellsWhateverItsExtensionBagsAdd) {
    Block block;
    block.bagCapacity = 124;
    block.bag = {{123, Stack(kHerb, 1)}};
    block.extensionBags = {{32, {{0, Stack(kMp, 1)}}}};
    Load(block);
    // 124 and the extension bag's 32 make 156, which is 32 more than the bag has cells. A loop up
    // to this number would ask for cell 124 and throw.
    EXPECT_EQ(Storage().GetBagCapacity(), 156u);
    ASSERT_EQ(Storage().GetBagWalkEnd(), 124u);
    EXPECT_TRUE(Storage().GetBagItem(Storage().GetBagWalkEnd() - 1));
    EXPECT_THROW(Storage().GetBagItem(Storage().GetBagWalkEnd()), ItemAddressError);
    // Only the item in cell 123 is counted; the one in the extension bag is not.
    EXPECT_EQ(Storage().GetBagItemCount(), 1u);
    // Sets the bag's own share only. The sum of 72 is below 124, so the walk end is now the whole
    // capacity and nothing is cut off.
    Storage().SetBagCapacity(40);
    EXPECT_EQ(Storage().GetBagWalkEnd(), 72u) << "40 and the extension bag's 32";
}

// A block is applied while it is read and is not undone on failure: what came before the cut
// stays, and the exception reaches the caller.
TEST_F(ItemStorageTest, ACutBlockFailsWithTheReadErrorAndKeepsWhatWasRead) {
    Block block;
    block.equipment = {{5, Sword()}};
    block.bag = {{0, Stack(kHp10, 5)}, {1, Stack(kHerb, 2)}};
    std::vector<uint8_t> bytes = Bytes(block);
    bytes.resize(bytes.size() - 10);  // inside the second bag record
    NetBuffer packet = Packet(bytes);
    EXPECT_THROW(Storage().LoadFromCreatePacket(packet), NetBufferOutOfRange);
    EXPECT_EQ(Storage().GetBankCapacity(), 50u);
    EXPECT_TRUE(Storage().GetItem(kEquip, 5));
    EXPECT_TRUE(Storage().GetBagItem(0));
    // The record is cut before it is complete, so its cell stays empty while the cell before it is
    // filled.
    EXPECT_FALSE(Storage().GetBagItem(1));
    EXPECT_EQ(Storage().GetExBagSize(), 0);
    // The upgrade event that a complete block raises does not come after a failed one.
    EXPECT_TRUE(Delivered().empty());

    // An entry whose slot lies outside its array fails the same way.
    Block outside;
    // The warehouse has cells 0 to 63, so 64 is the first slot outside. The bytes themselves are
    // complete, which is why the error is one of address and not of reading.
    outside.bank = {{64, Stack(kHerb, 1)}};
    NetBuffer far = Packet(Bytes(outside));
    EXPECT_THROW(Storage().LoadFromCreatePacket(far), ItemAddressError);
}

TEST_F(ItemStorageTest, EachMessageChangesItsCellsAndRaisesItsEvents) {
    Load({});
    // Drops the event of the load, so that the first check below sees only the created item's.
    Delivered();
    const int32_t bag = 1;

    NetBuffer created = WithRecord(bag, 10, Sword());
    Storage().HandleCreateItemPacket(created);
    ASSERT_TRUE(Storage().GetBagItem(10));
    EXPECT_EQ(Storage().GetBagItem(10)->GetItemSlot(), 10u);
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::EVENT_EQUIP_UPDATE}) << "equipment";
    NetBuffer potion = WithRecord(bag, 11, Stack(kHp10, 3));
    Storage().HandleCreateItemPacket(potion);
    EXPECT_TRUE(Delivered().empty()) << "no equipment, no event";

    // 82: the record reloaded in place, the star recomputed, event 7 with the item.
    NetBuffer starred = WithRecord(bag, 12, itemwire::Equipment(kStar17, {}));
    Storage().HandleCreateItemPacket(starred);
    Delivered();
    // The pointer is held across the update: the cell must still hold this very item, so whoever
    // keeps a pointer to it sees the new count as well.
    const ItemStorage::ItemPtr helm = Storage().GetBagItem(12);
    helm->GetItemProp()->itemRichValue = 10;
    itemwire::ItemFields more = itemwire::Equipment(kStar17, {});
    more.itemCount = 2;
    NetBuffer updated = WithRecord(bag, 12, more);
    Storage().HandleUpdateItemPacket(updated);
    EXPECT_EQ(Storage().GetBagItem(12), helm);
    EXPECT_EQ(helm->GetItemCount(), 2u);
    EXPECT_EQ(helm->GetItemProp()->starAndQuality.star, 1u);
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::OnItemPropChanged});
    // The event carries the item itself, so a listener need not look up the cell.
    EXPECT_EQ(LastOf(MPETypes::OnItemPropChanged)->Param<ItemStorage::ItemPtr>(0), helm);

    // 83: the type replaced, no event.
    NetBuffer replaced = WithRecord(bag, 11, Stack(kHp40, 3));
    Storage().HandleReplaceItemPacket(replaced);
    EXPECT_EQ(Storage().GetBagItem(11)->GetItemTypeID(), kHp40);
    EXPECT_TRUE(Delivered().empty());

    // 84 with one side empty: the item moves and takes the target's address.
    const ItemStorage::ItemPtr sword = Storage().GetBagItem(10);
    // Two addresses in a row, source and target: cell 10 of the bag goes to cell 3 of kind 2, the
    // warehouse. The item's own kind and slot must follow, or it would still name the cell it
    // left.
    NetBuffer swapped = Message(bag, uint32_t{10}, int32_t{2}, uint32_t{3});
    Storage().HandleSwapItemPacket(swapped);
    EXPECT_FALSE(Storage().GetBagItem(10));
    EXPECT_EQ(Storage().GetItem(kBank, 3), sword);
    EXPECT_EQ(sword->GetSlotType(), kBank);
    EXPECT_EQ(sword->GetItemSlot(), 3u);
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::EVENT_EQUIP_UPDATE});

    // 86 and 87 set the message's total, not the delta; 86 raises 8 with the item.
    NetBuffer added = Message(bag, uint32_t{11}, uint32_t{9}, uint32_t{6});
    Storage().HandleAddItemCountPacket(added);
    EXPECT_EQ(Storage().GetBagItem(11)->GetItemCount(), 9u);
    NetBuffer taken = Message(bag, uint32_t{11}, uint32_t{4}, uint32_t{5});
    Storage().HandleSubItemCountPacket(taken);
    EXPECT_EQ(Storage().GetBagItem(11)->GetItemCount(), 4u);
    EXPECT_EQ(Delivered(), (std::vector<MPETypes>{MPETypes::OnItemCountChanged, MPETypes::OnItemCountChanged}));
    EXPECT_EQ(LastOf(MPETypes::OnItemCountChanged)->Param<ItemStorage::ItemPtr>(0), Storage().GetBagItem(11));

    // 85: the container emptied and refilled; 81 empties a cell.
    NetBuffer arranged = Message(bag);
    // The list after the kind is all that remains in the container: cell 11 is emptied because the
    // list does not name it.
    arranged.Append(List({{2, Stack(kMp, 1)}}));
    Storage().HandleArrangeItemsPacket(arranged);
    EXPECT_FALSE(Storage().GetBagItem(11));
    EXPECT_EQ(Storage().GetBagItem(2)->GetItemTypeID(), kMp);
    EXPECT_EQ(Delivered(), std::vector<MPETypes>{MPETypes::OnItemArrange});
    NetBuffer removed = Message(bag, uint32_t{2});
    Storage().HandleRemoveItemPacket(removed);
    EXPECT_FALSE(Storage().GetBagItem(2));

    Storage().m_lastUsedTreasureMapId = 55;
    // Takes no packet; it only sets the remembered map id back to 0.
    Storage().HandleTreasureCaveAppear();
    EXPECT_EQ(Storage().m_lastUsedTreasureMapId, 0u);
}

// Each message that names no cell, or an empty cell where it needs an item, throws before
// it changes anything and raises nothing.
TEST_F(ItemStorageTest, AMessageNamingNoCellChangesNothing) {
    Block block;
    // One real item in cell 0 gives the swap a valid first address, so a swap that moved before
    // checking the second address would be seen.
    block.bag = {{0, Stack(kHp10, 5)}};
    Load(block);
    Delivered();
    const std::vector<ItemStorage::ItemPtr> before = Snapshot();
    // Kept apart from the snapshot, which compares pointers and would miss a count changed in
    // place.
    const uint32_t count = Storage().GetBagItem(0)->GetItemCount();
    using Handler = void (ItemStorage::*)(NetBuffer&);
    struct Case {
        const char* name;
        Handler handler;
        NetBuffer packet;
    };
    // The table is not const because a handler takes its packet by reference and reads from it.
    // The slots 124 and 64 are the first past the bag and the warehouse, and kind 3 is an
    // extension bag this block does not have.
    Case cases[] = {
        {"create in kind 99", &ItemStorage::HandleCreateItemPacket, WithRecord(99, 0, Stack(kMp, 1))},
        {"create at kind -1", &ItemStorage::HandleCreateItemPacket, WithRecord(-1, 0, Stack(kMp, 1))},
        {"create past the bag", &ItemStorage::HandleCreateItemPacket, WithRecord(1, 124, Stack(kMp, 1))},
        {"remove in an extension bag not there", &ItemStorage::HandleRemoveItemPacket, Message(int32_t{3}, uint32_t{0})},
        {"update an empty cell", &ItemStorage::HandleUpdateItemPacket, WithRecord(1, 1, Stack(kHp10, 1))},
        {"replace an empty cell", &ItemStorage::HandleReplaceItemPacket, WithRecord(1, 1, Stack(kHp10, 1))},
        {"add to an empty cell", &ItemStorage::HandleAddItemCountPacket, Message(1, 1u, 3u, 3u)},
        {"take from past the warehouse", &ItemStorage::HandleSubItemCountPacket, Message(2, 64u, 3u, 3u)},
        {"swap with a bad second address", &ItemStorage::HandleSwapItemPacket, Message(1, 0u, 2, 64u)},
        {"arrange kind 10", &ItemStorage::HandleArrangeItemsPacket, Message(int32_t{10}, uint16_t{0})},
    };
    for (Case& c : cases) {
        EXPECT_THROW((Storage().*c.handler)(c.packet), ItemAddressError) << c.name;
        EXPECT_EQ(Snapshot(), before) << c.name;
        // The item's own address is checked too, since a half-done swap could change it while the
        // cell still holds the item.
        EXPECT_EQ(Storage().GetBagItem(0)->GetItemSlot(), 0u) << c.name;
    }
    EXPECT_EQ(Storage().GetBagItem(0)->GetItemCount(), count);
    EXPECT_TRUE(Delivered().empty());
    // The last kind is 8, so 9 is the first that names no container.
    EXPECT_THROW(Storage().GetItem(static_cast<T>(9), 0), ItemAddressError);
    EXPECT_THROW(Storage().GetItem(kBag, 124), ItemAddressError);
    EXPECT_FALSE(Storage().GetItem(kBag, 100)) << "a cell past the capacity is empty, not an error";
}

// The flag bits that count, over a bag (herbs unbound in slot 2 and bound in 9, ten-use items
// with 3 used), the warehouse and an extension bag; then the two-pass search.
TEST_F(ItemStorageTest, CountingAndSearchFollowTheFlags) {
    // Ten uses less 3 leave 7. With the consumable flag the answer is those 7 uses, without it the
    // 2 pieces of the stack.
    itemwire::ItemFields tenUses = Stack(kTenUses, 2);
    tenUses.itemStatus = itemwire::Bit(1);
    tenUses.itemConsumableUseCount = 3;
    Block block;
    // The last two arguments of Stack are owner and guid. Every place holds a different number of
    // herbs (4 and 3 in the bag, 10, 20 and 1 elsewhere), so a total tells which places were
    // counted.
    block.bag = {{2, Stack(kHerb, 4, 0, 1)}, {5, tenUses}, {9, Stack(kHerb, 3, kOwner, 2)}, {70, Stack(kHerb, 50)}};
    block.bank = {{0, Stack(kHerb, 10)}};
    block.equipment = {{0, Stack(kHerb, 20)}};
    block.extensionBags = {{10, {{0, Stack(kHerb, 1)}}}};
    Load(block);

    constexpr uint32_t kAll = 0xFFFFFFFF;
    struct Case {
        // The hint ends the count once it is reached but does not trim it: with 1 the first
        // stack's whole 4 comes back, with 0 nothing is counted.
        uint32_t type, flags, hints, count;
    };
    // With no flags the bag alone counts, 4 + 3 = 7. Each include flag adds its place: 17 with the
    // warehouse, 27 with the equipment, 8 with the extension bag. Asking for unbound items by the
    // include flag still leaves 7, bound ones among them; only the exclude flags filter.
    const Case cases[] = {
        {kHerb, 0, kAll, 7},  // the bag below its capacity of 60: slot 70 is left out
        {kHerb, ISF_INCLUDE_BAG, kAll, 7},
        {kHerb, ISF_EXCLUDE_BAG, kAll, 0},
        {kHerb, 0, 0, 0},
        {kHerb, 0, 1, 4},  // a stop mark met by the first stack: its whole count
        {kHerb, ISF_INCLUDE_BANK, kAll, 17},
        {kHerb, ISF_INCLUDE_BANK | ISF_EXCLUDE_BAG, kAll, 10},
        {kHerb, ISF_INCLUDE_EQUIP, kAll, 27},
        {kHerb, ISF_INCLUDE_BAGEX, kAll, 8},
        {kHerb, ISF_EXCLUDE_BINDING, kAll, 4},
        {kHerb, ISF_EXCLUDE_NONBINDING, kAll, 3},
        {kHerb, ISF_INCLUDE_NONBINDING | ISF_EXCLUDE_EQUIP | ISF_EXCLUDE_BANK, kAll, 7},
        {kTenUses, 0, kAll, 2},
        {kTenUses, ISF_ENABLE_CONSUMABLE, kAll, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Storage().GetItemAmount(c.type, c.flags, c.hints), c.count)
            << c.type << " flags " << std::hex << c.flags << " hints " << c.hints;
    // The boundary is included: exactly 7 is enough, 8 is not.
    EXPECT_TRUE(Storage().IsItemEnough(kHerb, 7, 0));
    EXPECT_FALSE(Storage().IsItemEnough(kHerb, 8, 0));

    // Slot 2 comes first in the bag, but its stack is unbound, so the first pass goes by it and
    // finds the bound one in 9. The unbound stack is returned once bound ones are excluded, and
    // null once both are.
    EXPECT_EQ(Storage().GetItem4ItemTypeID(kHerb, 0)->GetItemSlot(), 9u) << "the bound stack first";
    EXPECT_EQ(Storage().GetItem4ItemTypeID(kHerb, ISF_EXCLUDE_BINDING)->GetItemSlot(), 2u);
    EXPECT_FALSE(Storage().GetItem4ItemTypeID(kHerb, ISF_EXCLUDE_BINDING | ISF_EXCLUDE_NONBINDING));
    EXPECT_EQ(Storage().GetItemByGuid(1, 0)->GetItemSlot(), 2u);
    EXPECT_EQ(Storage().GetItem4ItemFilter([](const Item& i) { return i.GetItemCount() == 10; }, ISF_INCLUDE_BANK)
                  ->GetSlotType(),
              kBank);
}

TEST_F(ItemStorageTest, ListsClassTestsAndTheWholeBagLookUps) {
    Block block;
    block.bag = {{1, Stack(kHp40, 1)}, {4, Stack(kMp, 2, kOwner)}, {6, Stack(kHerb, 3)}, {100, Stack(kHp10, 1, 0, 9)}};
    block.bank = {{2, Stack(kHerb, 1)}, {3, Stack(kHerb, 2)}};
    Load(block);
    // Keeps the order of the list, so the comparisons below also fix that items come in slot
    // order.
    auto slots = [](const std::vector<ItemStorage::ItemPtr>& items) {
        std::vector<uint32_t> out;
        for (const auto& item : items) out.push_back(item->GetItemSlot());
        return out;
    };
    using V = std::vector<uint32_t>;
    EXPECT_EQ(slots(Storage().GetItemsByClass({ItemClass::Drug})), (V{1, 4, 6})) << "slot 100 lies past the capacity";
    EXPECT_EQ(slots(Storage().GetItemsBySubClass(ItemClass::Drug, {ItemSubClass::Drug_MPMedicine})), V{4});
    EXPECT_EQ(slots(Storage().GetItemsByTypeId(kBank, kHerb)), (V{2, 3}));
    // Slot 4 has an owner and is left out; slot 100 is unbound but past the capacity of 60.
    EXPECT_EQ(slots(Storage().GetUnbindItemInBag()), (V{1, 6}));
    // Narrower than the unbound list: the stack in slot 1 is unbound and still not in it.
    EXPECT_EQ(slots(Storage().GetGuildWarehouseItems()), V{6});
    V visited;
    // Only filled cells reach the function, so it need not test for null.
    Storage().ForeachItem(kBank, [&](const ItemStorage::ItemPtr& item) { visited.push_back(item->GetItemSlot()); });
    EXPECT_EQ(visited, (V{2, 3}));
    // The look-ups for a single item go through the whole array and find slot 100, which the lists
    // above leave out. A found item may therefore be missing from a list of the same bag.
    EXPECT_EQ(Storage().GetBagItemByGuid(9)->GetItemSlot(), 100u) << "all 124 cells";
    EXPECT_EQ(Storage().GetBagItemByID(kHp10)->GetItemSlot(), 100u);
    // Pieces, not stacks: 1 + 2 + 3, without the one in slot 100.
    EXPECT_EQ(Storage().GetMedicineNumberInBag(), 6u);
    EXPECT_TRUE(ItemStorage::IsEquipAttrInPrecent(150));
    EXPECT_FALSE(ItemStorage::IsEquipAttrInPrecent(99));
    EXPECT_FALSE(ItemStorage::IsEquipAttrInPrecent(200));
    const Item* herb = Storage().GetBagItem(6).get();
    EXPECT_TRUE(ItemStorage::IsItemClass(herb, ItemClass::Drug, ItemSubClass::Drug_HPMedicine));
    // The cast picks the overload, since a bare nullptr would fit both the item and the prototype
    // form. A null item belongs to no class.
    EXPECT_FALSE(ItemStorage::IsItemClass(static_cast<const Item*>(nullptr), ItemClass::Drug));
    EXPECT_TRUE(ItemStorage::IsItemClass(herb->GetItemProto(), ItemClass::Drug));
}

} // namespace
} // namespace storagetest
