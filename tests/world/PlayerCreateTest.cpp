// The player part of a create block: name, guild record, shop name and camp rank by name,
// slaughter value, the path handed to the path component, the appearance list; its events
// and refreshes; every cut of the part.
#include <gtest/gtest.h>

#include "app/EventRecorder.h"
#include "buffer/NetBuffer.h"
#include "features/guild/records/Gang.h"
#include "platform/Log.h"
#include "world/AutoPlayer.h"
#include "world/PlayerTestSupport.h"
#include "world/UnitTestSupport.h"
#include "world/WorldBodyWriter.h"
#include "world/WorldTestSupport.h"

namespace playercreatetest {

using OT = ObjectDef::OBJECT_TYPE;
using playertest::PlayerHooks;
using worldwire::AppearanceFields;
using worldwire::BodyWriter;
using worldwire::PlayerFields;

namespace {

// The fixture hands the first two ids to PlayerHooks as its known types. A record of another type,
// such as kUnknown, is still read to its end, so the records behind it stay aligned, but it makes
// no item.
constexpr uint32_t kSword = 21001;
constexpr uint32_t kArmour = 21002;
constexpr uint32_t kUnknown = 29999;  // not in the item table

// The values tell misreadings apart: the slaughter value does not fit 32 bits and is negative, so
// a narrow or unsigned read would change it. The appearance slots come out of order (5, 20, 17),
// so a slot cannot be mistaken for the record's position in the list.
PlayerFields Knight() {
    PlayerFields f;
    f.name = "Aldric";
    f.guildId = 41;
    f.guildName = "Lions";
    f.guildPost = 2;
    f.shopName = "Aldric's wares";
    f.campRank = 7;
    f.slaughter = -12345678901;
    f.moving = true;
    f.target[0] = 10;
    f.target[2] = -4;
    f.keepDistance = 0.5f;
    f.pathCount = 3;
    f.points = {{1, 0, 1}, {5, 0, -2}, {10, 0, -4}};
    f.appearance = {{5, kSword, 9, true}, {20, kUnknown, 3, false}, {17, kArmour, 4, false}};
    return f;
}

// Holds what precedes the player part in a block. Its Size() is the offset at which the player
// part starts, and the tests that cut a block measure from there, so it must match the start of
// PlayerBlock byte for byte.
BodyWriter PlayerHead(uint32_t type = 10) {
    BodyWriter w;
    w.PropertyBody(type).LocatablePart({}).UnitPart({});
    return w;
}

BodyWriter PlayerBlock(const PlayerFields& f, uint32_t type = 10) {
    BodyWriter w = PlayerHead(type);
    w.PlayerPart(f);
    return w;
}

// A reader that stops early would otherwise go unnoticed, so the helper also expects that no byte
// is left over. The read itself must not throw here; the tests of cut blocks call
// ReadFromCreatePacket directly.
void Read(Player& player, const BodyWriter& block) {
    NetBuffer packet = worldtest::Packet(block);
    player.ReadFromCreatePacket(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
}

size_t Count(const std::vector<MPEventArgs>& events, MPETypes type) {
    size_t n = 0;
    for (const MPEventArgs& e : events) n += e.Type == type;
    return n;
}

// Members are destroyed in reverse order, so hooks goes first and uninstalls its slots while the
// recorder, the log capture and the data still exist. The slots capture the PlayerHooks object by
// pointer and must not be called after it is gone.
class PlayerCreate : public ::testing::Test {
protected:
    // An empty table database: no prototype, no text.
    unittest::WorldData data;
    plaf::LogCapture log;  // the run check finds no root object here
    apptest::EventRecorder events;
    PlayerHooks hooks{{kSword, kArmour}};
};

} // namespace

// No local name is set, so this block belongs to another player. Shop name and camp rank must land
// in the two maps under "Aldric", while ShopName and the local camp rank slot stay untouched.
TEST_F(PlayerCreate, APlayerBlockIsReadToItsLastByte) {
    Player player;
    Read(player, PlayerBlock(Knight()));

    EXPECT_TRUE(player.IsType(OT::TYPE_PLAYER));
    EXPECT_EQ(player.Name(), "Aldric");
    // Fatal on purpose of the lines below it, which dereference the guild record.
    ASSERT_NE(player.m_gang, nullptr);
    EXPECT_EQ(player.m_gang->m_selfGangId(), 41u);
    EXPECT_EQ(player.m_gang->m_selfGangName(), "Lions");
    EXPECT_EQ(player.m_gang->m_selfGangTitle, 2);
    EXPECT_EQ(player.GangName(), "Lions");
    EXPECT_EQ(player.GangPost(), 2u);
    EXPECT_EQ(player.GangFlag(), "");
    EXPECT_EQ(player.dic_othername, (std::map<std::string, std::string>{{"Aldric", "Aldric's wares"}}));
    EXPECT_EQ(player.dic_otherCampRank, (std::map<std::string, uint32_t>{{"Aldric", 7}}));
    EXPECT_EQ(player.ShopName, "");
    EXPECT_TRUE(hooks.localCampRanks.empty());
    EXPECT_EQ(player.m_slaughterValue, -12345678901);

    const PathMoveComponent& path = player.GetPathMoveComponent();
    EXPECT_TRUE(path.IsMoving());
    // Knight leaves target[1] unset, and it arrives as 0. The target equals the last of the three
    // path points.
    EXPECT_EQ(path.TargetPosition(), (plaf::Vector3{10, 0, -4}));
    EXPECT_FLOAT_EQ(path.KeepDistance(), 0.5f);
    EXPECT_EQ(path.PathCount(), 3u);
    EXPECT_EQ(path.Points(), (std::vector<plaf::Vector3>{{1, 0, 1}, {5, 0, -2}, {10, 0, -4}}));

    // Three records read whole; the unknown type's slot stays empty.
    EXPECT_EQ(hooks.recordsRead, 3);
    // Walks the whole array, so an item put in a wrong slot shows up as well as a missing one.
    // Slot 20 falls into the last branch: its record was read, but its type is kUnknown.
    for (size_t i = 0; i < Player::kEquipItemCount; ++i) {
        const auto& entry = player.m_allEquipItems[i];
        if (i == 5) {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->GetItemTypeID(), kSword);
            EXPECT_EQ(entry->GetItemEquipForgeLevel(), 9u);
        } else if (i == 17) {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->GetItemTypeID(), kArmour);
        } else {
            EXPECT_EQ(entry, nullptr) << i;
        }
    }
    EXPECT_EQ(player.GetEquipment(6)->GetItemTypeID(), kSword);  // attach type = slot + 1
}

// A player can be sent again while its object lives. What the second block carries must overwrite
// what the first one left, including values that look empty, such as guild id 0 and an empty guild
// name.
TEST_F(PlayerCreate, ASecondBlockForTheSameNameReplacesTheEntries) {
    Player player;
    Read(player, PlayerBlock(Knight()));
    player.m_gang->m_factionMembers[3].m_PlayerId = 3;
    // The address is kept to show that the second read fills the same guild record instead of
    // making a new one, so pointers to it held elsewhere survive a repeated block.
    const Gang* gang = player.m_gang.get();

    PlayerFields again = Knight();
    again.shopName = "closed";
    again.campRank = 1;
    again.guildId = 0;
    again.guildName = "";
    // The post takes one byte on the wire, so -1 travels as 0xFF. It has to be sign-extended on
    // reading: GangPost then gives 0xFFFFFFFF, where an unsigned read would give 255.
    again.guildPost = -1;
    again.appearance = {{0, kSword, 0, false}};
    Read(player, PlayerBlock(again));

    EXPECT_EQ(player.dic_othername, (std::map<std::string, std::string>{{"Aldric", "closed"}}));
    EXPECT_EQ(player.dic_otherCampRank, (std::map<std::string, uint32_t>{{"Aldric", 1}}));
    EXPECT_EQ(player.m_gang.get(), gang);  // made once, at the first block
    EXPECT_EQ(player.m_gang->m_selfGangId(), 0u);
    EXPECT_EQ(player.GangPost(), 0xFFFFFFFFu);
    // The list replaces the earlier entries.
    EXPECT_NE(player.m_allEquipItems[0], nullptr);
    // The second list names slot 0 alone. Slots 5 and 17 are empty because the array is cleared
    // before a list is read, not because a record cleared them.
    EXPECT_EQ(player.m_allEquipItems[5], nullptr);
    EXPECT_EQ(player.m_allEquipItems[17], nullptr);
}

// The player's name, compared with the local player's name from the hook, decides where shop name
// and camp rank go: into the object and the local slot on a match, into the maps otherwise.
TEST_F(PlayerCreate, TheLocalPlayersObjectKeepsItsShopNameAndHandsOnItsCampRank) {
    hooks.localName = "Aldric";
    Player player;
    Read(player, PlayerBlock(Knight()));
    EXPECT_EQ(player.ShopName, "Aldric's wares");
    EXPECT_EQ(hooks.localCampRanks, (std::vector<uint32_t>{7}));
    EXPECT_TRUE(player.dic_othername.empty());
    EXPECT_TRUE(player.dic_otherCampRank.empty());

    // The hook returns the current value of localName at each call, so the change applies to the
    // next read. The same block now takes the other branch, and the list of local ranks keeps its
    // single entry from the first player.
    hooks.localName = "Someone else";
    Player other;
    Read(other, PlayerBlock(Knight()));
    EXPECT_EQ(other.ShopName, "");
    EXPECT_EQ(other.dic_otherCampRank.size(), 1u);
    EXPECT_EQ(hooks.localCampRanks.size(), 1u);
}

// Fixes the order of store and event: whoever handles HeadDataLoadComplete can already read the
// slaughter value, even when the rest of the packet turns out to be cut.
TEST_F(PlayerCreate, TheHeadDataEventComesAfterTheSlaughterValue) {
    PlayerFields f = Knight();
    BodyWriter block = PlayerBlock(f);
    // Rebuilds the block by hand up to and including the slaughter value, so that its size is the
    // offset just behind that value. Field order and widths must follow PlayerPart, or both cuts
    // below fall in the wrong place.
    BodyWriter toSlaughter = PlayerHead();
    toSlaughter.Str(f.name).U32(f.guildId).Str(f.guildName).U8(2).Str(f.shopName).U32(f.campRank).I64(f.slaughter);
    // Drains what is queued so far, so that each count below covers one read.
    events.Deliver();

    // One byte short, the 64-bit read throws: the value stays 0 and no event is queued. At the
    // exact size the value is stored and the event queued, and the throw comes from the next
    // field.
    for (size_t n : {toSlaughter.Size() - 1, toSlaughter.Size()}) {
        Player player;
        NetBuffer cut = worldtest::Cut(block, n);
        EXPECT_THROW(player.ReadFromCreatePacket(cut), NetBufferOutOfRange) << n;
        EXPECT_EQ(Count(events.Deliver(), MPETypes::HeadDataLoadComplete), n == toSlaughter.Size() ? 1u : 0u) << n;
        EXPECT_EQ(player.m_slaughterValue, n == toSlaughter.Size() ? f.slaughter : 0) << n;
    }
}

TEST_F(PlayerCreate, TheRideEventCarriesTheIdAndTheRideFlag) {
    Player player;
    Read(player, PlayerBlock(Knight()));
    std::vector<MPEventArgs> first = events.Deliver();
    ASSERT_EQ(Count(first, MPETypes::MASK_WEAR_RIDE), 1u);
    ASSERT_EQ(Count(first, MPETypes::HeadDataLoadComplete), 1u);
    for (const MPEventArgs& e : first)
        if (e.Type == MPETypes::MASK_WEAR_RIDE) {
            EXPECT_EQ(e.UID, 0u);  // a first read has no id yet
            ASSERT_EQ(e.m_Params.size(), 1u);
            EXPECT_FALSE(e.Param<bool>(0));
        }

    // The create block does not give the player its id; the caller sets it. The event of the first
    // read therefore carried 0, and the second read reports the id and the ride flag that the
    // object holds at that moment.
    ObjGUID id = ObjGUID::MakeGuid(1, 10, 55);
    player.SetGuid(id);
    player.pMountData.isRide = true;
    Read(player, PlayerBlock(Knight()));
    for (const MPEventArgs& e : events.Deliver())
        if (e.Type == MPETypes::MASK_WEAR_RIDE) {
            EXPECT_EQ(e.UID, id.value);
            EXPECT_TRUE(e.Param<bool>(0));
        }
}

// A non-zero sit instance refreshes spell 50102 and a non-zero run instance 50118. With both set,
// the sit refresh comes first, as the last case shows.
TEST_F(PlayerCreate, SitAndRunStatesAreRefreshedOnlyForNonZeroInstances) {
    struct Case {
        uint64_t sit, run;
        std::vector<uint32_t> spells;
    };
    for (const Case& c : std::vector<Case>{{0, 0, {}}, {9, 0, {50102}}, {0, 4, {50118}}, {9, 4, {50102, 50118}}}) {
        // The hooks outlive the loop, so the refreshes of the previous case would otherwise be
        // counted again.
        hooks.refreshes.clear();
        Player player;
        // Both ids must be in place before the read, because the refreshes are made during it.
        player.SetSitSpellInstGuid(c.sit);
        player.SetRunStateSpellInstGuid(c.run);
        Read(player, PlayerBlock(Knight()));
        std::vector<uint32_t> spells;
        for (const auto& [who, spell] : hooks.refreshes) {
            EXPECT_EQ(who, &player);
            spells.push_back(spell);
        }
        EXPECT_EQ(spells, c.spells) << c.sit << " " << c.run;
    }
}

// Slot 30 is the last one inside the array and 31 the first outside. 0xFFFFFFFF would pass as -1
// in a signed check of the upper bound alone. A skipped record is still consumed, so all four are
// counted and the packet ends empty.
TEST_F(PlayerCreate, SlotsOutsideTheArrayAreSkipped) {
    NetBuffer packet = worldtest::Packet(BodyWriter().AppearanceList(
        {{0, kSword, 1, false}, {30, kArmour, 2, false}, {31, kSword, 3, false}, {0xFFFFFFFF, kSword, 4, false}}));
    Player player;
    player.LoadAllEquipItems(packet);
    EXPECT_TRUE(packet.IsReadableEmpty());
    EXPECT_EQ(hooks.recordsRead, 4);
    size_t filled = 0;
    for (const auto& entry : player.m_allEquipItems) filled += entry != nullptr;
    EXPECT_EQ(filled, 2u);
    EXPECT_EQ(player.m_allEquipItems[0]->GetItemEquipForgeLevel(), 1u);
    EXPECT_EQ(player.m_allEquipItems[30]->GetItemEquipForgeLevel(), 2u);
}

// With the slot empty the player has to step over each record itself. Read checks this: a record
// left partly unread would leave bytes in the packet.
TEST_F(PlayerCreate, WithoutTheItemsSlotRecordsAreReadWholeAndMakeNoItem) {
    WorldHooks::Get().LoadAppearenceItem = nullptr;
    BodyWriter block = PlayerBlock(Knight());
    Player player;
    Read(player, block);
    for (const auto& entry : player.m_allEquipItems) EXPECT_EQ(entry, nullptr);
}

TEST_F(PlayerCreate, ACountBeyondTheBytesKeepsTheRecordsReadBeforeIt) {
    BodyWriter list;
    list.U16(5);
    // A record is slot, item type, forge level and the excellent flag, in that order.
    list.U32(1).U32(kSword).U32(0).Bool(false);
    list.U32(2).U32(kArmour).U32(0).Bool(false);
    // The forge level is missing, so the record read throws inside the appearance slot before an
    // item exists. Entries 1 and 2 stay in place and entry 3 remains empty.
    list.U32(3).U32(kSword);  // cut inside the third record
    NetBuffer packet = worldtest::Packet(list);
    Player player;
    // Puts an old piece in a slot the list does not name, to show that clearing happens even when
    // the read fails later.
    player.m_allEquipItems[9] = playertest::Item(1);
    EXPECT_THROW(player.LoadAllEquipItems(packet), NetBufferOutOfRange);
    EXPECT_NE(player.m_allEquipItems[1], nullptr);
    EXPECT_NE(player.m_allEquipItems[2], nullptr);
    EXPECT_EQ(player.m_allEquipItems[3], nullptr);
    EXPECT_EQ(player.m_allEquipItems[9], nullptr);  // emptied before the list
}

TEST_F(PlayerCreate, EveryCutOfThePlayerPartFailsCleanly) {
    BodyWriter head = PlayerHead();
    BodyWriter block = PlayerBlock(Knight());
    BodyWriter toName = PlayerHead();
    toName.Str("Aldric");
    // Runs from a block with no byte of the player part up to one that lacks its last byte, so
    // each field is cut at each of its bytes.
    for (size_t n = head.Size(); n < block.Size(); ++n) {
        Player player;
        NetBuffer cut = worldtest::Cut(block, n);
        EXPECT_THROW(player.ReadFromCreatePacket(cut), NetBufferOutOfRange) << "cut at " << n;
        // Holds even for the first cut, where the player part has no byte at all: the guild record
        // is made before the first field is read.
        ASSERT_NE(player.m_gang, nullptr) << n;
        if (n >= toName.Size()) {
            EXPECT_EQ(player.Name(), "Aldric") << n;  // what was read stays
        }
    }
    // Cuts behind the slaughter value have queued head data events; they are taken off the queue
    // here.
    events.Deliver();
}

// Uses block type 11 in place of the default 10. The player part is the same, and the object has
// 49 cells of 32 bits.
TEST_F(PlayerCreate, AnAutomaticPlayerReadsTheAutomaticPlayersCells) {
    AutoPlayer player;
    EXPECT_TRUE(player.IsType(OT::TYPE_AUTOPLAYER));
    EXPECT_TRUE(player.IsKindOf(OT::TYPE_PLAYER));
    Read(player, PlayerBlock(Knight(), 11));
    EXPECT_EQ(player.Name(), "Aldric");
    EXPECT_EQ(player.GetValuesCount32(), 49u);
}

} // namespace playercreatetest
