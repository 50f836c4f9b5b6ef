/*
 * Checks the store of 32-bit and 64-bit cells that world objects keep: its sizes per type, its two
 * packet formats and its change handlers. A create body holds the value of each server cell with
 * no mask; an update body starts with a bit mask and holds only the values whose bits are set.
 * ReadFromCreatePacket fills cells silently, while the update loads store one cell, notify the
 * handlers and only then read the next. Behind the server cells lie 100 client-only cells, which
 * the packets leave alone. The tests build bodies with BodyWriter and read them through Packet or
 * Cut.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "world/ObjectProperty.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

using OT = ObjectDef::OBJECT_TYPE;
using worldwire::BodyWriter;
using worldtest::Cut;
using worldtest::Packet;

namespace {

// Distinct values for every server cell of a type, so a shifted read shows.
std::map<uint32_t, int32_t> Cells32(uint16_t count, int32_t salt) {
    std::map<uint32_t, int32_t> cells;
    // With salt 9, cell 3 holds 3010. The size test passes the type's number as salt, so the
    // values differ between types too.
    for (uint32_t i = 0; i < count; ++i) cells[i] = static_cast<int32_t>(i * 1000 + 1) + salt;
    return cells;
}
std::map<uint32_t, int64_t> Cells64(uint16_t count, int64_t salt) {
    std::map<uint32_t, int64_t> cells;
    // The index sits at bit 40 and above, so a read that lost or swapped the upper half of a cell
    // shows. With salt 9, cell 0 holds 2^40 + 9; the + 1 keeps its upper half from being zero.
    for (uint32_t i = 0; i < count; ++i) cells[i] = (int64_t(i + 1) << 40) + salt;
    return cells;
}

// One row per object type. The mask bytes are the count divided by 8 and rounded up: 34 cells need
// 5 bytes, 48 need 6 and 49 need 7.
struct SizeCase {
    OT type;
    uint16_t count32, count64;
    uint32_t maskBytes32, maskBytes64;
};

} // namespace

// Each type gets a new store, whose sizes are checked before a full create body is read back
// through it. The last row has no server cells: its body is empty and the read takes nothing, yet
// the store still has its client-only cells.
TEST(ObjectPropertySizes, CountsMasksAndArraysByTypeAndTheCreateBodyOfEach) {
    const SizeCase cases[] = {
        {OT::TYPE_STATICOBJECT, 4, 3, 1, 1}, {OT::TYPE_EFFECTOBJECT, 4, 3, 1, 1}, {OT::TYPE_AURAOBJECT, 4, 3, 1, 1},
        {OT::TYPE_PET, 31, 12, 4, 2},        {OT::TYPE_EAGLE, 31, 12, 4, 2},      {OT::TYPE_SPIRIT, 31, 12, 4, 2},
        {OT::TYPE_CREATURE, 34, 12, 5, 2},   {OT::TYPE_PLAYER, 48, 35, 6, 5},     {OT::TYPE_AUTOPLAYER, 49, 36, 7, 5},
        {OT::TYPE_HERO, 48, 35, 6, 5},       {OT::TYPE_STATUE, 0, 0, 0, 0},
    };
    for (const SizeCase& c : cases) {
        const auto type = static_cast<uint32_t>(c.type);
        SCOPED_TRACE("object type " + std::to_string(type));
        ObjectProperty store(c.type);
        EXPECT_EQ(store.GetObjectType(), c.type);
        EXPECT_EQ(store.GetValuesCount32(), c.count32);
        EXPECT_EQ(store.GetValuesCount64(), c.count64);
        EXPECT_EQ(store.GetBitMask32().BitCount(), c.count32);
        EXPECT_EQ(store.GetBitMask64().BitCount(), c.count64);
        EXPECT_EQ(store.GetBitMask32().BlockCount(), c.maskBytes32);
        EXPECT_EQ(store.GetBitMask64().BlockCount(), c.maskBytes64);
        // The client-only cells follow the server cells directly. A creature has 34 + 100 = 134
        // cells of 32 bits: 0 to 33 come from the server, 34 to 133 belong to the client.
        EXPECT_EQ(store.GetCellCount32(), c.count32 + 100u);
        EXPECT_EQ(store.GetCellCount64(), c.count64 + 100u);

        auto cells32 = Cells32(c.count32, static_cast<int32_t>(type));
        auto cells64 = Cells64(c.count64, type);
        BodyWriter body;
        body.PropertyBody(type, cells32, cells64);
        // With no mask in front, the size follows from the counts alone: a player's body is 48 * 4
        // + 35 * 8 = 472 bytes.
        EXPECT_EQ(body.Size(), c.count32 * 4u + c.count64 * 8u);
        NetBuffer packet = Packet(body);
        store.ReadFromCreatePacket(packet);
        // Bytes left over would mean that the counts of store and writer disagree, and whatever
        // follows in a packet would be read from the wrong offset.
        EXPECT_TRUE(packet.IsReadableEmpty());
        for (auto [i, v] : cells32) EXPECT_EQ(store.GetS32Value(i), v) << "cell32 " << i;
        for (auto [i, v] : cells64) EXPECT_EQ(store.GetS64Value(i), v) << "cell64 " << i;
        EXPECT_EQ(store.GetS32Value(c.count32), 0);  // first client-only cell
        EXPECT_EQ(store.GetS64Value(c.count64 + 99u), 0);
        EXPECT_FALSE(store.IsDirty());  // the create body touches no mask
    }
}

// A store made with TYPE_STATUE starts with counts of 0, as the size table shows. A store that
// already has counts keeps them when InitBuffer gets this type: the creature's 34 and 12 stay
// while the type changes.
TEST(ObjectPropertySizes, TypeWithoutCountsKeepsTheCurrentOnesAndKindTestsUseTheType) {
    ObjectProperty store(OT::TYPE_CREATURE);
    // IsType compares the exact type, while IsKindOf also accepts a broader one: a creature is a
    // kind of unit, but its type is not unit.
    EXPECT_TRUE(store.IsType(OT::TYPE_CREATURE));
    EXPECT_FALSE(store.IsType(OT::TYPE_UNIT));
    EXPECT_TRUE(store.IsKindOf(OT::TYPE_UNIT));
    EXPECT_FALSE(store.IsKindOf(OT::TYPE_PLAYER));

    store.InitBuffer(OT::TYPE_STATUE);
    EXPECT_EQ(store.GetObjectType(), OT::TYPE_STATUE);
    EXPECT_EQ(store.GetValuesCount32(), 34);
    EXPECT_EQ(store.GetValuesCount64(), 12);
}

TEST(ObjectPropertyUpdate, ClientOnlyCellSurvivesUpdatesOfEveryServerCell) {
    ObjectProperty player(OT::TYPE_PLAYER);
    BodyWriter create;
    create.PropertyBody(10);
    NetBuffer createPacket = Packet(create);
    player.ReadFromCreatePacket(createPacket);
    player.SetS32Value(48, 777);  // client-only: PLAYER_END is 48

    // The update sets the mask bits of cells 0 to 47 and gives each its index + 5, so cell 47
    // becomes 52. Cell 48 is the direct neighbour, and a loop that ran one step too far would
    // overwrite its 777.
    std::vector<std::pair<uint32_t, int32_t>> all;
    for (uint32_t i = 0; i < 48; ++i) all.emplace_back(i, static_cast<int32_t>(i + 5));
    BodyWriter update;
    update.Update32(48, all);
    NetBuffer packet = Packet(update);
    player.LoadUpdateValue32FromPacket(packet);

    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(player.GetS32Value(47), 52);
    EXPECT_EQ(player.GetS32Value(48), 777);
}

namespace {

// A creature store whose cells 3, 8 and 33 start at 1, 2 and 3, with a subscriber that
// records, for each notification, the index and the three cells as it sees them.
class ObjectPropertyCreatureUpdate : public ::testing::Test {
protected:
    // The cells are copied while the handler runs. Reading them after the load would show only the
    // final values and hide the order.
    struct Seen {
        uint32_t index;
        int32_t cell3, cell8, cell33;
    };

    // The create body is read before the handler is added, so seen starts empty and holds only
    // what a test's own update causes.
    void SetUp() override {
        BodyWriter create;
        create.PropertyBody(9, {{3, 1}, {8, 2}, {33, 3}});
        NetBuffer packet = Packet(create);
        store.ReadFromCreatePacket(packet);
        store.AddAttrEventHandlerOfObj(&recorderOwner, [this](uint32_t index) {
            seen.push_back({index, store.GetS32Value(3), store.GetS32Value(8), store.GetS32Value(33)});
        });
    }
    // For the tests that ask which cells were announced, and in what order, but not what the cells
    // held.
    std::vector<uint32_t> Indices() const {
        std::vector<uint32_t> out;
        for (const Seen& s : seen) out.push_back(s.index);
        return out;
    }

    ObjectProperty store{OT::TYPE_CREATURE};
    // Only its address matters: it is the owner key under which the handler is registered.
    int recorderOwner = 0;
    std::vector<Seen> seen;
    plaf::LogCapture log;
};

} // namespace

// The changes are listed as 33, 3, 8, but cells are stored and announced in index order. When 8 is
// announced, cell 3 is already 30 and cell 33 still holds 3. A handler that depends on a higher
// cell as well must therefore wait for that cell's own notification.
TEST_F(ObjectPropertyCreatureUpdate, EachNotificationSeesLowerCellsNewAndHigherCellsOld) {
    // Cells hold raw bits, so a float travels as the int32 with the same bit pattern, and
    // GetF32Value turns it back into 2.5.
    const int32_t speedBits = std::bit_cast<int32_t>(2.5f);
    BodyWriter body;
    body.Update32(34, {{33, 330}, {3, 30}, {8, speedBits}});
    NetBuffer packet = Packet(body);
    store.LoadUpdateValue32FromPacket(packet);

    EXPECT_TRUE(packet.IsReadableEmpty());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].index, 3u);
    EXPECT_EQ(seen[0].cell3, 30);
    EXPECT_EQ(seen[0].cell8, 2);
    EXPECT_EQ(seen[0].cell33, 3);
    EXPECT_EQ(seen[1].index, 8u);
    EXPECT_EQ(seen[1].cell3, 30);
    EXPECT_EQ(seen[1].cell8, speedBits);
    EXPECT_EQ(seen[1].cell33, 3);
    EXPECT_EQ(seen[2].index, 33u);
    EXPECT_EQ(seen[2].cell33, 330);
    EXPECT_FLOAT_EQ(store.GetF32Value(8), 2.5f);
    EXPECT_TRUE(store.IsDirty());
}

// Both cell widths report to the same handlers, so the index of a 64-bit cell is raised by 1000 to
// tell them apart: cell 3 arrives as 1003. The getters still take the plain index.
TEST_F(ObjectPropertyCreatureUpdate, SixtyFourBitUpdateNotifiesIndexPlus1000) {
    BodyWriter body;
    body.Update64(12, {{3, 123456789012345}, {11, -7}});
    NetBuffer packet = Packet(body);
    store.LoadUpdateValue64FromPacket(packet);

    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(Indices(), (std::vector<uint32_t>{1003, 1011}));
    EXPECT_EQ(store.GetS64Value(3), 123456789012345);
    EXPECT_EQ(store.GetS64Value(11), -7);
}

// With no bit set, no value may be taken, so the 99 behind the mask stays unread and the position
// stops after the 5 mask bytes that 34 cells need.
TEST_F(ObjectPropertyCreatureUpdate, AllZeroMaskReadsOnlyTheMask) {
    BodyWriter body;
    body.Mask(34, {}).I32(99);
    NetBuffer packet = Packet(body);
    store.LoadUpdateValue32FromPacket(packet);
    EXPECT_EQ(packet.GetPosition(), 5);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(store.IsDirty());
}

// The mask of 34 cells has 40 bits, which leaves 6 spare ones. Set spare bits must neither consume
// a value nor write a client-only cell: only 42 is read, so the position is 5 + 4 = 9 and the 99
// stays.
TEST_F(ObjectPropertyCreatureUpdate, MaskBitsPastTheCountAreIgnored) {
    BodyWriter body;
    // Bit 33 is byte 4, bit 1; bits 34 to 39 share that byte.
    body.Mask(34, {33, 34, 35, 36, 37, 38, 39}).I32(42).I32(99);
    // Bits 1 to 7 of this byte are set; bit 0, which belongs to cell 32, is not.
    EXPECT_EQ(body.Bytes()[4], 0xFE);
    NetBuffer packet = Packet(body);
    store.LoadUpdateValue32FromPacket(packet);
    EXPECT_EQ(packet.GetPosition(), 9);
    EXPECT_EQ(Indices(), (std::vector<uint32_t>{33}));
    EXPECT_EQ(store.GetS32Value(33), 42);
    EXPECT_EQ(store.GetS32Value(34), 0);
}

// The cut leaves the 5 mask bytes, the 4 of cell 3 and 2 of cell 4. The read of cell 4 starts at
// 9, needs 4 bytes and meets the end at 11, the three numbers in the message. Nothing is rolled
// back: the handler has already heard of cell 3, while cells 4 and 8 keep their old values.
TEST_F(ObjectPropertyCreatureUpdate, BodyCutShortKeepsTheCellsStoredBeforeTheCut) {
    BodyWriter body;
    body.Update32(34, {{3, 30}, {4, 40}, {8, 80}});  // 5 mask bytes + 3 values = 17 bytes
    NetBuffer packet = Cut(body, 11);
    try {
        store.LoadUpdateValue32FromPacket(packet);
        FAIL() << "no error";
    } catch (const NetBufferOutOfRange& e) {
        EXPECT_STREQ(e.what(), "out of range: rpos=9,wpos=11,size=4");
    }
    EXPECT_EQ(Indices(), (std::vector<uint32_t>{3}));
    EXPECT_EQ(store.GetS32Value(3), 30);
    EXPECT_EQ(store.GetS32Value(4), 0);
    EXPECT_EQ(store.GetS32Value(8), 2);
}

// A cut may fall between two values or inside one. In both cases the read throws, the values that
// arrived whole are stored, and a value cut in half leaves its cell at 0.
TEST(ObjectPropertyCuts, EveryCutOfACreateOrUpdateBodyFailsCleanly) {
    auto cells32 = Cells32(48, 0);
    auto cells64 = Cells64(35, 0);
    BodyWriter create;
    create.PropertyBody(10, cells32, cells64);
    for (size_t n = 0; n < create.Size(); ++n) {
        ObjectProperty player(OT::TYPE_PLAYER);
        NetBuffer packet = Cut(create, n);
        EXPECT_THROW(player.ReadFromCreatePacket(packet), NetBufferOutOfRange) << n;
        const size_t whole32 = std::min<size_t>(n / 4, 48);
        for (uint32_t i = 0; i < 48; ++i) EXPECT_EQ(player.GetS32Value(i), i < whole32 ? cells32[i] : 0);
        // The 64-bit cells start after 48 * 4 = 192 bytes, and the condition keeps the unsigned
        // subtraction from wrapping on shorter cuts. A cut at 203 holds (203 - 192) / 8 = 1 whole
        // cell, and the 3 bytes left over store nothing.
        const size_t whole64 = n > 48 * 4 ? (n - 48 * 4) / 8 : 0;
        for (uint32_t i = 0; i < 35; ++i) EXPECT_EQ(player.GetS64Value(i), i < whole64 ? cells64[i] : 0);
    }

    std::vector<std::pair<uint32_t, int64_t>> changes;
    // Cells 0, 2 and so on up to 34 make 18 changes behind a 5-byte mask, 149 bytes in total. Cell
    // 0 is sent the 0 it already holds and is still counted below: the mask bit causes the
    // notification, not a different value.
    for (uint32_t i = 0; i < 35; i += 2) changes.emplace_back(i, int64_t(i) * 3);
    BodyWriter update;
    update.Update64(35, changes);
    for (size_t n = 0; n < update.Size(); ++n) {
        ObjectProperty player(OT::TYPE_PLAYER);
        int notified = 0;
        player.AddAttrEventHandlerOfObj(&notified, [&](uint32_t) { ++notified; });
        NetBuffer packet = Cut(update, n);
        EXPECT_THROW(player.LoadUpdateValue64FromPacket(packet), NetBufferOutOfRange) << n;
        // Below 5 bytes the mask itself is incomplete and nobody is notified. After it, each whole
        // 8 bytes give one call: a cut at 20 gives (20 - 5) / 8 = 1.
        EXPECT_EQ(notified, n < 5 ? 0 : static_cast<int>((n - 5) / 8)) << n;
    }
}

// The owner's address is the key. A second handler for the same owner is ignored and does not
// replace the first: A1 keeps running and A2 is not called. To change its handler, an owner has to
// remove the old one first.
TEST(ObjectPropertyHandlers, OneHandlerPerOwnerAndRemovalByOwner) {
    ObjectProperty store(OT::TYPE_CREATURE);
    std::vector<std::string> calls;
    int ownerA = 0, ownerB = 0;
    store.AddAttrEventHandlerOfObj(&ownerA, [&](uint32_t i) { calls.push_back("A1:" + std::to_string(i)); });
    store.AddAttrEventHandlerOfObj(&ownerA, [&](uint32_t i) { calls.push_back("A2:" + std::to_string(i)); });
    store.AddAttrEventHandlerOfObj(&ownerB, [&](uint32_t i) { calls.push_back("B:" + std::to_string(i)); });

    store.BoardCastAttrDataChanged(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1:5", "B:5"}));

    calls.clear();
    store.RemoveAllAttrEventHandlerOfObj(&ownerA);
    store.RemoveAllAttrEventHandlerOfObj(&calls);  // an owner with no handler: nothing happens
    store.BoardCastAttrDataChanged(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:6"}));

    // The owner may subscribe again once its handlers are gone.
    calls.clear();
    // The new handler joins at the end of the order, so B now runs before A3.
    store.AddAttrEventHandlerOfObj(&ownerA, [&](uint32_t i) { calls.push_back("A3:" + std::to_string(i)); });
    store.BoardCastAttrDataChanged(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:7", "A3:7"}));
}

// The exception is caught inside the broadcast of one index. C misses index 3 because it comes
// after B, but hears index 4, and the handler that threw stays registered. The load itself never
// sees the exception, so it stores cell 4 and reads the body to its end.
TEST(ObjectPropertyHandlers, ThrowingHandlerIsLoggedAndSkipsOnlyTheLaterHandlersOfThatIndex) {
    plaf::LogCapture log;
    ObjectProperty store(OT::TYPE_CREATURE);
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0;
    store.AddAttrEventHandlerOfObj(&a, [&](uint32_t i) { calls.push_back("A" + std::to_string(i)); });
    store.AddAttrEventHandlerOfObj(&b, [&](uint32_t i) {
        calls.push_back("B" + std::to_string(i));
        if (i == 3) throw std::runtime_error("level cell refused");
    });
    store.AddAttrEventHandlerOfObj(&c, [&](uint32_t i) { calls.push_back("C" + std::to_string(i)); });

    BodyWriter body;
    body.Update32(34, {{3, 10}, {4, 20}});
    NetBuffer packet = Packet(body);
    store.LoadUpdateValue32FromPacket(packet);

    EXPECT_EQ(calls, (std::vector<std::string>{"A3", "B3", "A4", "B4", "C4"}));
    EXPECT_EQ(store.GetS32Value(4), 20);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "level cell refused"), 1u);
}

// The handler list may change while it is being walked. A removal counts at once: C is skipped in
// the first broadcast although it was registered when that began. An addition waits: D hears index
// 2 but not index 1. B has already noted its call when it removes itself, and is gone from the
// second broadcast.
TEST(ObjectPropertyHandlers, ChangesDuringABroadcastTakeEffectAsTheyShould) {
    ObjectProperty store(OT::TYPE_CREATURE);
    std::vector<std::string> calls;
    int a = 0, b = 0, c = 0, d = 0;
    store.AddAttrEventHandlerOfObj(&a, [&](uint32_t i) {
        calls.push_back("A" + std::to_string(i));
        // The list is changed only on index 1, so the second broadcast shows the outcome with no
        // further change.
        if (i != 1) return;
        // Adds a handler (first called by the next broadcast) and removes a later one.
        store.AddAttrEventHandlerOfObj(&d, [&](uint32_t j) { calls.push_back("D" + std::to_string(j)); });
        store.RemoveAllAttrEventHandlerOfObj(&c);
    });
    store.AddAttrEventHandlerOfObj(&b, [&](uint32_t i) {
        calls.push_back("B" + std::to_string(i));
        if (i == 1) store.RemoveAllAttrEventHandlerOfObj(&b);  // removes itself while running
    });
    store.AddAttrEventHandlerOfObj(&c, [&](uint32_t i) { calls.push_back("C" + std::to_string(i)); });

    store.BoardCastAttrDataChanged(1);
    store.BoardCastAttrDataChanged(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1", "B1", "A2", "D2"}));
}

TEST(ObjectPropertyCells, FlagsFollowTheirRules) {
    // One call on a new store: before is written to the cell, SetFlag or RemoveFlag runs with
    // flag, and the cell must then equal after.
    struct FlagCase {
        int32_t before;
        uint32_t flag;
        bool set;  // SetFlag, else RemoveFlag
        int32_t after;
    };
    // Setting ORs the bits in, removing ANDs with their complement. The last row clears the sign
    // bit: -1 has its 32 bits set, so taking away 0x80000000 leaves 0x7FFFFFFF. The cell is
    // handled as raw bits, not as a signed number.
    const FlagCase cases[] = {
        {0b0110, 0b0110, true, 0b0110},   // already fully set: unchanged
        {0b0100, 0b0110, true, 0b0110},   // one bit missing: OR
        {0b1001, 0b0110, false, 0b1001},  // wholly absent: unchanged
        {0b1011, 0b0110, false, 0b1001},  // one bit present: AND NOT
        {-1, 0x80000000u, false, 0x7FFFFFFF},
    };
    for (const FlagCase& c : cases) {
        ObjectProperty store(OT::TYPE_CREATURE);
        store.SetS32Value(30, c.before);
        if (c.set) store.SetFlag(30, c.flag);
        else store.RemoveFlag(30, c.flag);
        EXPECT_EQ(store.GetS32Value(30), c.after) << c.before << " " << c.flag;
    }

    ObjectProperty store(OT::TYPE_CREATURE);
    store.SetS32Value(30, 0b0101);
    // HasFlag wants each bit of the mask, HasOneOfFlag at least one. With 0101 stored, 0111 fails
    // the first because bit 1 is missing, and 0110 passes the second through bit 2.
    EXPECT_TRUE(store.HasFlag(30, 0b0101));
    EXPECT_FALSE(store.HasFlag(30, 0b0111));
    EXPECT_TRUE(store.HasOneOfFlag(30, 0b0110));
    EXPECT_FALSE(store.HasOneOfFlag(30, 0b1010));
}

// IsDirty tells whether the last 32-bit update mask had a bit set. A 64-bit update does not affect
// it, so code that polls IsDirty does not notice a change of 64-bit cells alone; the handlers do
// hear of it.
TEST(ObjectPropertyCells, DirtyFollowsTheLast32BitMaskOnly) {
    ObjectProperty store(OT::TYPE_CREATURE);
    auto load32 = [&](std::vector<std::pair<uint32_t, int32_t>> changes) {
        BodyWriter body;
        body.Update32(34, std::move(changes));
        NetBuffer packet = Packet(body);
        store.LoadUpdateValue32FromPacket(packet);
    };
    auto load64 = [&](std::vector<std::pair<uint32_t, int64_t>> changes) {
        BodyWriter body;
        body.Update64(12, std::move(changes));
        NetBuffer packet = Packet(body);
        store.LoadUpdateValue64FromPacket(packet);
    };
    load64({{3, 1}});
    EXPECT_FALSE(store.IsDirty());
    load32({{4, 1}});
    EXPECT_TRUE(store.IsDirty());
    load64({});
    EXPECT_TRUE(store.IsDirty());
    // An empty 32-bit update replaces the mask and so clears the flag even without ResetDirty,
    // where the empty 64-bit update before it left the flag alone.
    load32({});
    EXPECT_FALSE(store.IsDirty());
    load32({{5, 2}});
    store.ResetDirty();
    EXPECT_FALSE(store.IsDirty());
}

TEST(ObjectPropertyCells, ViewsShareBitsAndCellsPastTheArraysAreInert) {
    plaf::LogCapture log;
    ObjectProperty store(OT::TYPE_CREATURE);
    // The float and integer accessors are two views of one cell, with no conversion of the number:
    // 1.5 is read back as its bit pattern, not as 1.
    store.SetF32Value(8, 1.5f);
    EXPECT_EQ(store.GetS32Value(8), std::bit_cast<int32_t>(1.5f));
    store.SetF64Value(3, -0.25);
    EXPECT_EQ(store.GetS64Value(3), std::bit_cast<int64_t>(-0.25));
    EXPECT_DOUBLE_EQ(store.GetF64Value(3), -0.25);

    store.SetS32Value(133, 9);  // the last client-only cell
    EXPECT_EQ(store.GetS32Value(133), 9);
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 0u);

    // The first indices past the arrays are 34 + 100 = 134 and 12 + 100 = 112. There a write is
    // dropped and a read gives 0, so a wrong index shows only in the log and not as an error to
    // the caller.
    store.SetS32Value(134, 9);
    store.SetF64Value(112, 1.0);
    store.SetFlag(500, 1);
    EXPECT_EQ(store.GetS32Value(134), 0);
    EXPECT_EQ(store.GetF64Value(112), 0.0);
    EXPECT_FALSE(store.HasOneOfFlag(500, 1));
    // Three writes and three reads went past the arrays, yet the store warns once. A missing
    // second warning therefore does not mean that later indices were in range.
    EXPECT_EQ(log.Count(plaf::LogLevel::Warning), 1u);  // one per store
}
