// The item record: both forms written by the test writer and read back (sizes, presence
// rules, shared fields, the text form's own encodings), reloads into one record (the same
// list objects, fields of absent sections kept, the hole dictionary refilled, a hole listed
// twice), every cut of a full record refused with the buffer's exact error, copies sharing
// their lists, and the derived answers over the tables (quality, suit, sorted excellent
// indexes, the wing's second excellent keys).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "buffer/NetBuffer.h"
#include "data/CTableCache.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/TextUnpacker.h"
#include "data/rows/WingRows.h"
#include "features/items/records/ItemRecordWriter.h"
#include "features/items/records/inst_item_prop.h"
#include "platform/Log.h"

namespace {

using itemwire::Bit;
using itemwire::ItemFields;
using Status = inst_item_prop::Status;

// Written behind each binary record. Reading it back whole after Load proves that Load stopped at
// the record's last byte: one byte too few or too many would shift the four bytes and give another
// value.
constexpr uint32_t kMarker = 0xC0FFEE12;

// The bytes of the record followed by the marker.
NetBuffer WithMarker(const ItemFields& fields) {
    NetBuffer packet;
    packet.Append(itemwire::Binary(fields));
    packet.Write(kMarker);
    return packet;
}

// Renders a list for comparison by text. A null pointer gives "absent" and an empty list gives
// "[]", so a dump tells a section that was not read from one that was read with count 0.
template <class T> std::string List(const SharedList<T>& list) {
    if (!list) return "absent";
    std::ostringstream out;
    out << "[";
    for (size_t i = 0; i < list->size(); ++i) {
        if (i) out << " ";
        // An output stream prints uint8_t as a character, so byte 5 would come out as a control
        // code. The cast to int prints the digit, and the same is done for the stage bytes below.
        if constexpr (std::is_same_v<T, uint8_t>) out << static_cast<int>((*list)[i]);
        else if constexpr (std::is_same_v<T, inst_item_prop::ErtlStageInfo>)
            out << static_cast<int>((*list)[i].lv) << "/" << static_cast<int>((*list)[i].attrIdx);
        else if constexpr (std::is_same_v<T, std::pair<int16_t, uint32_t>>) out << (*list)[i].first << ":" << (*list)[i].second;
        else out << (*list)[i];
    }
    return out.str() + "]";
}

// Every field the forms fill, one per line.
std::string Dump(const inst_item_prop& r) {
    // The whole record becomes one string, so the binary and text tests can compare two records
    // with a single string equality. The default stream precision of six digits applies to the
    // floating values.
    std::ostringstream out;
    out << "guid " << r.itemGuid << " type " << r.itemTypeID << " count " << r.itemCount << " owner " << r.itemOwner
        << " status " << r.itemStatus << "\n"
        << "durability " << r.itemDurability << " wear " << r.itemWearDuration << " expire " << r.itemExpireTime
        << " uses " << r.itemConsumableUseCount << " trades " << r.itemTransactionCount << "\n"
        << "equip " << r.itemEquipIsHighestGrade << r.itemEquipIsUnbindEnable << " weight " << r.itemEquipApplyWeight
        << " forge " << r.itemEquipForgeLevel << " add " << r.itemEquipAdditionLevel << " regen "
        << static_cast<int>(r.itemEquipRegenerateAttrIdx) << "=" << r.itemEquipRegenerateAttrVal << " last "
        << r.itemEquipRegenerateLastForgeLevel << "\n"
        << "spells " << List(r.itemEquipSpellIdxs) << " excellent " << List(r.itemEquipExcellentAttrIdxs) << " lucky "
        << List(r.itemEquipLuckyAttrIdxs) << " top " << List(r.itemEquipTopForgeAttrIdxs) << "\n"
        << "fixed " << List(r.itemEquipFixedAttrTypes) << " " << List(r.itemEquipFixedAttrVules) << " gems "
        << List(r.itemEquipInlayGems) << " " << List(r.itemEquipInlayGemsLucky) << "\n"
        << "converter " << r.petConverterProgress << " essence " << static_cast<int>(r.itemInlayEssence) << " spell "
        << r.itemEssenceSpellId << " ertl " << List(r.itemErtl) << "\n";
    out << "amulet " << r.itemAmuletForgeLevel << " holes ";
    // Holes are printed in the dictionary's iteration order, not sorted. A hole without stages
    // shows its ertlID directly followed by "absent", as in "3:0absent".
    if (!r.itemAmuletErtl) out << "absent";
    else
        for (const auto& [hole, ertl] : *r.itemAmuletErtl) out << static_cast<int>(hole) << ":" << ertl.ertlID << List(ertl.ertlAttr) << " ";
    out << "\nwing " << r.itemWingForgeLevel << " " << r.itemWingAdditionLevel << " " << List(r.itemWingExcellentAttrIdxs)
        << " " << List(r.itemWingErtlAttrIdxs) << " " << static_cast<int>(r.itemWingErtlAttrLevel) << " "
        << List(r.itemWingLuckyAttrIdxs) << " " << List(r.itemWingAdditionAttrIdxs) << "\n"
        << "mount " << r.itemMountLevel << " " << r.itemMountExp << " eagle " << r.itemEagleLevel << " " << r.itemEagleExp
        << " life " << r.itemCreatureLife << "\n";
    return out.str();
}

// One binary fixture: the record written, its size when its layout fixes it, what it reads as.
struct BinaryCase {
    const char* name;
    ItemFields fields;
    size_t size;  // 0: not fixed
    // Runs after the marker has been checked, so it may look at the values alone. The text test
    // does not call it, but compares dumps of the same fields.
    std::function<void(const inst_item_prop&)> check;
};

std::vector<BinaryCase> BinaryCases() {
    std::vector<BinaryCase> cases;
    // With status 0 no optional section follows, so the record is its head: guid, type, count,
    // owner and status, five values of 4 bytes, which makes 20. The cases below copy this and add
    // bits.
    ItemFields none = itemwire::Plain(501, 2);
    cases.push_back({"status 0", none, 20, [](const inst_item_prop& r) {
                         EXPECT_EQ(r.itemTypeID, 501u);
                         EXPECT_EQ(r.itemCount, 2u);
                         EXPECT_EQ(r.itemEquipExcellentAttrIdxs, nullptr);
                         EXPECT_EQ(r.itemAmuletErtl, nullptr);
                         EXPECT_EQ(r.itemErtl, nullptr);
                     }});
    ItemFields uses = none;
    // Bit 1 adds one 4-byte use count to the 20-byte head, hence the size of 24 given below.
    uses.itemStatus = Bit(1);
    uses.itemConsumableUseCount = 3;
    cases.push_back({"status 2", uses, 24, [](const inst_item_prop& r) { EXPECT_EQ(r.itemConsumableUseCount, 3u); }});
    ItemFields quiet = uses;
    // Bits 11 and 30 have no section behind them. The size stays 24, and a reader that expected
    // data for them would eat into the marker.
    quiet.itemStatus = Bit(1) | Bit(11) | Bit(30);
    cases.push_back({"bits 11 to 30 carry nothing", quiet, 24, [](const inst_item_prop& r) {
                         EXPECT_EQ(r.itemStatus, Bit(1) | Bit(11) | Bit(30)) << "kept as read";
                     }});
    ItemFields equipping = none;
    // The top bit of the 32-bit status is a plain flag without data, so the record stays at 20
    // bytes. The check also confirms that testing this bit does not report a low one as set.
    equipping.itemStatus = Bit(31);
    cases.push_back({"bit 31 only", equipping, 20, [](const inst_item_prop& r) {
                         EXPECT_TRUE(r.HasStatus(Status::Equipping));
                         EXPECT_FALSE(r.HasStatus(Status::Expirable));
                     }});
    // The equipment and wing sections both carry durability, wear, essence and essence spell, and
    // the record has one field for each. The wing section comes later in the bytes, so its 20 to
    // 23 must replace the equipment's 10 to 13.
    ItemFields both = itemwire::Equipment(2001, {1});
    both.itemStatus |= Bit(6);
    both.equipment.itemDurability = 10;
    both.equipment.itemWearDuration = 11;
    both.equipment.itemInlayEssence = 12;
    both.equipment.itemEssenceSpellId = 13;
    both.wing.itemDurability = 20;
    both.wing.itemWearDuration = 21;
    both.wing.itemInlayEssence = 22;
    both.wing.itemEssenceSpellId = 23;
    cases.push_back({"bits 3 and 6", both, 0, [](const inst_item_prop& r) {
                         EXPECT_EQ(r.itemDurability, 20u);
                         EXPECT_EQ(r.itemWearDuration, 21u);
                         EXPECT_EQ(r.itemInlayEssence, 22);
                         EXPECT_EQ(r.itemEssenceSpellId, 23u);
                     }});
    // A section that is present with zero counts must leave empty lists, not null ones. This is
    // the counterpart of the status 0 case, where the excellent list stays null.
    cases.push_back({"equipment with every count 0", itemwire::Equipment(2001, {}), 0, [](const inst_item_prop& r) {
                         for (const auto* list : {&r.itemEquipSpellIdxs, &r.itemEquipExcellentAttrIdxs,
                                                  &r.itemEquipLuckyAttrIdxs, &r.itemEquipTopForgeAttrIdxs}) {
                             // ASSERT stops the check here on a null list, because the next line
                             // dereferences it.
                             ASSERT_NE(*list, nullptr);
                             EXPECT_TRUE((*list)->empty());
                         }
                         ASSERT_TRUE(r.itemEquipInlayGems && r.itemEquipInlayGemsLucky && r.itemEquipFixedAttrTypes &&
                                     r.itemEquipFixedAttrVules);
                         EXPECT_TRUE(r.itemEquipInlayGems->empty() && r.itemEquipInlayGemsLucky->empty() &&
                                     r.itemEquipFixedAttrTypes->empty() && r.itemEquipFixedAttrVules->empty());
                     }});
    ItemFields amulet = itemwire::Plain(3001, 1);
    amulet.itemStatus = Bit(5);
    amulet.amulet.holes = {{4, 0, {{9, 9}}}, {2, 4001, {{1, 7}}}};  // the first hole's stages are not written
    // The size adds up as head 20, then two levels of 4 bytes and a wear of 8, the hole count 1,
    // two holes of 5 bytes (number and ertlID), then for the second hole a stage count of 1 and
    // one stage of 2 bytes: 50 in all.
    cases.push_back({"an amulet hole with ertlID 0", amulet, 20 + 16 + 1 + 5 + 5 + 1 + 2, [](const inst_item_prop& r) {
                         ASSERT_NE(r.itemAmuletErtl, nullptr);
                         ASSERT_EQ(r.itemAmuletErtl->size(), 2u);
                         // Hole 4 was written before hole 2, so finding 4 first shows that the
                         // dictionary keeps the order of reading and does not sort by number.
                         EXPECT_EQ(r.itemAmuletErtl->begin()->first, 4) << "read order";
                         EXPECT_EQ(r.itemAmuletErtl->Find(4)->ertlAttr, nullptr);
                         EXPECT_EQ(List(r.itemAmuletErtl->Find(2)->ertlAttr), "[1/7]");
                     }});
    // Status 2047 is bits 0 to 10 all set. Fields shared by several sections end with the value of
    // the last one: durability goes 100, 200, 300, 400 over equipment, amulet, wing and eagle, and
    // creature life goes from the mount's -23 to the guard's 51.
    cases.push_back({"all eleven sections", itemwire::Full(), 0, [](const inst_item_prop& r) {
                         EXPECT_EQ(Dump(r),
                                   "guid 70001 type 2001 count 3 owner 9 status 2047\n"
                                   "durability 400 wear 98 expire -1700000000 uses 4 trades 5\n"
                                   "equip 11 weight 6 forge 12 add 7 regen 2=40 last 10\n"
                                   "spells [1 2] excellent [5 1 3] lucky [4] top [8 9]\n"
                                   "fixed [11 12] [2.5 -0.125] gems [3001 0 3002] [-1:801 2:802]\n"
                                   "converter 41 essence 2 spell 502 ertl [1/2 3/4]\n"
                                   "amulet 6 holes 1:4001[2/5] 3:0absent 2:4002[1/1 2/2] \n"
                                   "wing 8 3 [2 3] [4] 5 [6] [7 8 9]\n"
                                   "mount 21 22 eagle 31 32 life 51\n");
                     }});
    return cases;
}

TEST(ItemPropBinary, FixturesReadToTheirValuesAndStopRightBehindTheRecord) {
    for (const BinaryCase& c : BinaryCases()) {
        SCOPED_TRACE(c.name);
        // A fixed size is checked on the writer's output before anything is read, so a mistake in
        // the writer is reported apart from one in the reader.
        if (c.size) {
            EXPECT_EQ(itemwire::Binary(c.fields).size(), c.size);
        }
        NetBuffer packet = WithMarker(c.fields);
        inst_item_prop record;
        record.Load(packet);
        EXPECT_EQ(packet.Read<uint32_t>(), kMarker);
        // Nothing may be left behind the marker, which confirms that the marker just read was the
        // real one at the end.
        EXPECT_TRUE(packet.IsReadableEmpty());
        c.check(record);
    }
}

TEST(ItemPropBinary, EveryCutOfAFullRecordFailsWithTheBuffersError) {
    const ItemFields full = itemwire::Full();
    const std::vector<uint8_t> bytes = itemwire::Binary(full);
    // Comes from the same walk that wrote the bytes, so each offset is the end of one field. The
    // assertion on the next line makes sure that the last offset closes the record; the search for
    // the failing field below depends on it.
    const std::vector<size_t> ends = itemwire::BinaryFieldEnds(full);
    ASSERT_EQ(ends.back(), bytes.size());
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        // The first field that does not fit: it starts behind the last whole one.
        size_t start = 0;
        // Takes the last field end that is not beyond the cut. With a cut at 6 the ends 4 and 8
        // give start 4: the guid is whole and the type is the field that fails.
        for (size_t end : ends) {
            if (end > cut) break;
            start = end;
        }
        size_t width = 0;
        // The first end behind start belongs to the failing field. For the cut at 6 that is 8, so
        // the width is 4. One is found for each cut, because the last end equals the full size and
        // is greater than the cut.
        for (size_t end : ends)
            if (end > start) {
                width = end - start;
                break;
            }
        // The buffer holds just the bytes before the cut, and its write position is the cut
        // itself, which is the wpos expected in the message.
        NetBuffer packet(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)), 0, static_cast<int>(cut));
        inst_item_prop record;
        try {
            record.Load(packet);
            ADD_FAILURE() << "a record cut at " << cut << " was read";
        } catch (const NetBufferOutOfRange& e) {
            // For the cut at 6 the text is "out of range: rpos=4,wpos=6,size=4". The size is that
            // of one field, so the reader has to ask for each field on its own; reading several in
            // one block would change the message.
            EXPECT_EQ(std::string(e.what()), "out of range: rpos=" + std::to_string(start) + ",wpos=" + std::to_string(cut) +
                                                 ",size=" + std::to_string(width));
        }
        EXPECT_EQ(packet.GetPosition(), static_cast<int>(start)) << "nothing of the failing field consumed";
    }
}

ItemFields Excellent(std::vector<uint32_t> idxs) { return itemwire::Equipment(2001, std::move(idxs)); }

// Loads into a record that may already hold values, and uses the marker to confirm that leftovers
// from an earlier load did not change how much was read.
void LoadInto(inst_item_prop& record, const ItemFields& fields) {
    NetBuffer packet = WithMarker(fields);
    record.Load(packet);
    EXPECT_EQ(packet.Read<uint32_t>(), kMarker);
}

TEST(ItemPropReload, ListsKeepTheirObjectsAndAbsentSectionsTheirValues) {
    auto record = std::make_shared<inst_item_prop>();
    // Both pointers lead to one record. The lists are read through this one after each reload, as
    // other code that keeps the record would see them.
    const std::shared_ptr<inst_item_prop> holder = record;  // another keeper of the same record
    ItemFields first = Excellent({7, 8, 9});
    first.itemStatus |= Bit(0);
    first.itemExpireTime = 1'800'000'000;
    LoadInto(*record, first);
    // The address of the vector object is what must stay the same. Its element storage may move
    // when the list grows, as in the reload with five indexes.
    const std::vector<uint8_t>* list = record->itemEquipExcellentAttrIdxs.get();
    ASSERT_NE(list, nullptr);

    LoadInto(*record, Excellent({4}));
    EXPECT_EQ(record->itemEquipExcellentAttrIdxs.get(), list) << "fewer: the same object";
    EXPECT_EQ(List(holder->itemEquipExcellentAttrIdxs), "[4]");
    LoadInto(*record, Excellent({1, 2, 3, 4, 5}));
    EXPECT_EQ(record->itemEquipExcellentAttrIdxs.get(), list) << "more: the same object";
    EXPECT_EQ(List(holder->itemEquipExcellentAttrIdxs), "[1 2 3 4 5]");
    // The head is read on each load, so the status is replaced and bit 0 is gone, while the expiry
    // from the first load remains. A caller must therefore test the status bit before it uses the
    // expiry.
    EXPECT_EQ(record->itemStatus, Bit(3));
    EXPECT_EQ(record->itemExpireTime, 1'800'000'000) << "bit 0 clear: the previous expiry stays";

    // Status 0 carries no equipment section. The list from the load before is neither cleared nor
    // replaced, so leftover lists do not tell what the latest record contained.
    LoadInto(*record, itemwire::Plain(2001, 1));
    EXPECT_EQ(List(record->itemEquipExcellentAttrIdxs), "[1 2 3 4 5]") << "no equipment section: the list stays";
}

TEST(ItemPropReload, TheHoleDictionaryIsRefilledAndAHoleListedTwiceFails) {
    ItemFields amulet = itemwire::Plain(3001, 1);
    amulet.itemStatus = Bit(5);
    amulet.amulet.holes = {{1, 4001, {{1, 1}}}, {2, 4002, {}}};
    inst_item_prop record;
    LoadInto(record, amulet);
    const auto* holes = record.itemAmuletErtl.get();
    ASSERT_NE(holes, nullptr);
    // This extra reference keeps the first hole's stage list alive after the dictionary is
    // refilled, so its contents can be checked afterwards.
    const SharedList<inst_item_prop::ErtlStageInfo> oldStages = record.itemAmuletErtl->Find(1)->ertlAttr;

    amulet.amulet.holes = {{3, 4003, {{2, 2}}}};
    LoadInto(record, amulet);
    EXPECT_EQ(record.itemAmuletErtl.get(), holes);
    ASSERT_EQ(record.itemAmuletErtl->size(), 1u);
    // The dictionary object is kept but its old entries go. Hole 1 was not in the second record
    // and must no longer be found.
    EXPECT_EQ(record.itemAmuletErtl->Find(1), nullptr);
    // Had the reload reused the old stage list for hole 3, this would read "[2/2]".
    EXPECT_EQ(List(oldStages), "[1/1]") << "a new stage list per hole";

    // Hole 5 comes back as the third entry, with hole 6 between, so the duplicate is found against
    // all earlier entries and not just the previous one.
    amulet.amulet.holes = {{5, 4005, {}}, {6, 0, {}}, {5, 4007, {}}};
    NetBuffer packet = WithMarker(amulet);
    try {
        record.Load(packet);
        ADD_FAILURE() << "a hole listed twice was read";
    } catch (const ItemRecordFormatError& e) {
        EXPECT_STREQ(e.what(), "item record: amulet hole 5 appears twice");
    }
    // Loading is not undone on failure. Holes 5 and 6 were added before the third entry was
    // refused, and hole 5 keeps its first ertlID 4005, not 4007. The record has to be treated as
    // half loaded after this error.
    ASSERT_EQ(record.itemAmuletErtl->size(), 2u) << "the entries before stay";
    EXPECT_EQ(record.itemAmuletErtl->Find(5)->ertlID, 4005u);
}

TEST(ItemPropReload, ACloneSharesItsListsAndCopiesItsNumbers) {
    inst_item_prop source;
    ItemFields stages = itemwire::Plain(6001, 1);
    stages.itemStatus = Bit(4);
    stages.itemErtl = {{1, 2}};
    LoadInto(source, stages);
    // The writer has no field for the medal stone, so it is set by hand on the loaded record.
    source.itemMedalStone.itemTypeId = 5;
    std::shared_ptr<inst_item_prop> copy = source.Clone();
    // The clone copies the pointer to the stage list, so this push shows up in the source as well.
    // Numbers and the medal stone are held by value, and changing them in the copy leaves the
    // source as it was.
    copy->itemErtl->push_back({3, 4});
    copy->itemCount = 9;
    copy->itemMedalStone.itemTypeId = 6;
    EXPECT_EQ(List(source.itemErtl), "[1/2 3/4]");
    EXPECT_EQ(source.itemCount, 1u);
    EXPECT_EQ(source.itemMedalStone.itemTypeId, 5u);
    EXPECT_EQ(copy->itemMedalStone.itemTypeId, 6u);
}

// --- the text form ---

inst_item_prop FromText(const std::string& text) {
    TextUnpacker unpacker(text);
    inst_item_prop record;
    record.Load(unpacker);
    // The text counterpart of the marker: all numbers have to be consumed, or the leftover text is
    // printed with the failure.
    EXPECT_TRUE(unpacker.IsEmpty()) << text;
    return record;
}

TEST(ItemPropText, TheFixturesAsTextReadToTheBinaryValues) {
    plaf::LogCapture log;  // the fixed attribute types
    for (const BinaryCase& c : BinaryCases()) {
        SCOPED_TRACE(c.name);
        NetBuffer packet = WithMarker(c.fields);
        inst_item_prop binary;
        // The binary reading serves as the reference. Both forms come from the same fields, so any
        // difference in the dumps lies in how one form is encoded or read.
        binary.Load(packet);
        // The same record is tried with either separator, and the reader must accept both without
        // being told which one is in use.
        for (char separator : {',', ';'}) EXPECT_EQ(Dump(FromText(itemwire::Text(c.fields, separator))), Dump(binary)) << separator;
    }
    // The numbers are guid 1, type 501, count 2, owner 0 and status 0. The last one is followed by
    // a separator too.
    const std::string head = itemwire::Text(itemwire::Plain(501, 2));
    EXPECT_EQ(head, "1,501,2,0,0,") << "status 0: five numbers";
}

TEST(ItemPropText, TheTextFormsOwnEncodings) {
    ItemFields equipment = itemwire::Equipment(2001, {});
    // Text carries this value as a whole number, "12", where the binary form carries a 4-byte
    // float.
    equipment.equipment.itemEquipRegenerateAttrVal = 12;
    // The text holds "300" in full, and the narrowing happens in the reader: 300 - 256 = 44.
    equipment.equipment.itemEquipRegenerateAttrIdx = 300;
    // 70000 does not fit in 16 bits and becomes 70000 - 65536 = 4464, while -1 fits and must keep
    // its sign.
    equipment.equipment.itemEquipInlayGemsLucky = {{-1, 801}, {70000, 802}};
    equipment.equipment.itemEquipFixedAttrTypes = {11, 12};
    // 1e300 is beyond the range of a float, so it survives only if the value is read and stored as
    // a double. Both numbers also exercise signs and exponents in the text.
    equipment.equipment.itemEquipFixedAttrVules = {1e300, -2.5e-3};
    plaf::LogCapture log;
    const inst_item_prop record = FromText(itemwire::Text(equipment));
    EXPECT_EQ(record.itemEquipRegenerateAttrVal, 12.0f);
    EXPECT_EQ(record.itemEquipRegenerateAttrIdx, 44) << "300 cut to its low byte";
    EXPECT_EQ(List(record.itemEquipInlayGemsLucky), "[-1:801 4464:802]") << "keys cut to 16 bits";
    EXPECT_EQ(List(record.itemEquipFixedAttrVules), "[1e+300 -0.0025]");
    // Reading the text form logs each fixed attribute type. Exactly one line per type is expected,
    // hence the capture above.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "inst_item_prop fixed attr type 11"), 1u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Info, "inst_item_prop fixed attr type 12"), 1u);
}

TEST(ItemPropText, ArenaRecordsReadOneAfterAnotherUpToTheStop) {
    plaf::LogCapture log;
    // Each record follows its slot number without any mark of its own length, so the second slot
    // is found only if the first Load stops exactly behind its record. The closing ';' ends the
    // sequence.
    const std::string text = "7," + itemwire::Text(itemwire::Plain(501, 2)) + "8," + itemwire::Text(itemwire::Full()) + ";";
    TextUnpacker unpacker(text);
    std::vector<std::pair<uint32_t, uint32_t>> read;  // slot, item type
    while (!unpacker.IsEmpty() && !unpacker.IsAnchor(u';')) {
        const uint32_t slot = unpacker.UnpackUInt32();
        // A fresh record for each slot, because a reused one would keep fields of sections that
        // the next record lacks.
        inst_item_prop record;
        record.Load(unpacker);
        read.push_back({slot, record.itemTypeID});
    }
    EXPECT_EQ(read, (std::vector<std::pair<uint32_t, uint32_t>>{{7, 501}, {8, 2001}}));
    // The text ends with ';', so a position equal to its length lies behind that stop: it has been
    // consumed too, not merely seen.
    EXPECT_EQ(unpacker.m_pos, static_cast<int32_t>(text.size()));
}

TEST(ItemPropText, ATextCutBeforeAFieldFailsAndNothingIsReadPastIt) {
    plaf::LogCapture log;
    const std::string text = itemwire::Text(itemwire::Full());
    std::vector<size_t> starts{0};  // where each number begins
    // The bound i + 1 < size leaves out the final comma, since no number begins behind it.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == ',') starts.push_back(i + 1);
    for (size_t cut = 0; cut < text.size(); ++cut) {
        // Counts the numbers of which at least one character is left. A number cut in the middle
        // still reads as a shorter one, so a cut inside the last number, turning 51 into 5, is a
        // readable text.
        const size_t kept = static_cast<size_t>(std::count_if(starts.begin(), starts.end(), [&](size_t s) { return s < cut; }));
        TextUnpacker unpacker(std::string_view(text).substr(0, cut));
        inst_item_prop record;
        try {
            record.Load(unpacker);
            // Success is allowed only when every number has at least its first digit. A status cut
            // from 2047 to 20 still has bits 2 and 4 set, so the reader goes on to the missing
            // trade count and must fail.
            EXPECT_EQ(kept, starts.size()) << "a text cut at " << cut << " without all its numbers was read";
        } catch (const ItemRecordFormatError& e) {
            EXPECT_LT(kept, starts.size()) << cut;
            // rfind with position 0 matches at the start alone, which makes this a prefix test.
            // The field name that follows differs from cut to cut.
            EXPECT_EQ(std::string(e.what()).rfind("item record: text ends before ", 0), 0u) << e.what();
        }
    }
    TextUnpacker empty("");
    inst_item_prop record;
    // EXPECT_THROW checks the type and not the message. The inner handler compares the message and
    // then throws again, so both are covered by one Load.
    EXPECT_THROW(
        {
            try {
                record.Load(empty);
            } catch (const ItemRecordFormatError& e) {
                EXPECT_STREQ(e.what(), "item record: text ends before itemGuid");
                throw;
            }
        },
        ItemRecordFormatError);
    // Status 1 sets bit 0, which announces an expiry, and the text ends right there.
    TextUnpacker head("1,501,2,0,1,");
    try {
        record.Load(head);
        ADD_FAILURE() << "the expiry is missing";
    } catch (const ItemRecordFormatError& e) {
        EXPECT_STREQ(e.what(), "item record: text ends before itemExpireTime");
    }
    EXPECT_EQ(record.itemTypeID, 501u) << "the head read before stays";
}

// --- the derived answers ---

class ItemProp : public ::testing::Test {
protected:
    // Type 21 is listed by both suits, type 22 has a suit but no prototype row, and wing 41 has a
    // row with an empty key list. Changing these rows removes the edge cases the tests below rely
    // on.
    void SetUp() override {
        morerows::LoadGenerated(db, {"items.layout", "item_side.layout", "wings.layout"},
                                {{"ItemPrototype",
                                  {{{"itemTypeID", 10}, {"itemClass", 4}, {"itemQuality", 3}},
                                   {{"itemTypeID", 20}, {"itemClass", 1}, {"itemQuality", 0}},
                                   {{"itemTypeID", 21}, {"itemClass", 1}, {"itemQuality", 4}},
                                   {{"itemTypeID", 23}, {"itemClass", 1}, {"itemQuality", 3}},
                                   {{"itemTypeID", 30}, {"itemClass", 1}, {"itemQuality", 3}},
                                   {{"itemTypeID", 40}, {"itemClass", 7}, {"itemQuality", 4}}}},
                                 {"ItemEquipSuit",
                                  {{{"pieceSetID", 7}, {"itemTypeID", {30, 21}}},
                                   {{"pieceSetID", 8}, {"itemTypeID", {21, 22}}}}},
                                 {"ItemWingPrototype",
                                  {{{"itemTypeID", 40}, {"excellentAttKeys2", {601, 602}}},
                                   {{"itemTypeID", 41}, {"excellentAttKeys2", nlohmann::json::array()}}}}});
    }

    // Members are constructed from top to bottom and destroyed in reverse, so the registry scope
    // exists before the two managers and outlives them. Keep this order.
    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

TEST_F(ItemProp, TheSuitIsTheFirstRowListingTheType) {
    inst_item_prop record;
    // Type 21 is in suits 7 and 8 and gets 7, the earlier row. Type 22 is found in suit 8 without
    // having a prototype row, and type 20 is in no suit, which gives 0.
    for (auto [type, suit] : {std::pair{21u, 7u}, std::pair{22u, 8u}, std::pair{30u, 7u}, std::pair{20u, 0u}}) {
        record.itemTypeID = type;
        EXPECT_EQ(record.GetSuitId(), suit) << type;
    }
}

TEST_F(ItemProp, EquipmentIsRaisedByItsSuitAttributesAndGems) {
    struct Case {
        uint32_t type;
        bool excellent, gems, lucky;
        uint32_t quality;
    };
    // The rows with type 20 show the steps from base quality 0: lucky gives 1, gems 2, excellent
    // 5, and the highest that applies wins. A suit piece gives 6 even with no lists. Type 23 shows
    // that a raise does not lower: lucky alone stands for 1, but the prototype's 3 stays.
    const Case cases[] = {
        {10, true, true, true, 3},  // not equipment: the prototype's quality
        {40, true, true, true, 4},  // a wing: the prototype's quality
        {20, false, false, false, 0}, {20, false, false, true, 1}, {20, false, true, true, 2}, {20, true, true, true, 5},
        {30, false, false, false, 6},  // a suit item of quality 3
        {23, false, false, true, 3},   // lucky only, quality 3
        {21, false, false, false, 6},
    };
    for (const Case& c : cases) {
        inst_item_prop record;
        record.itemTypeID = c.type;
        // The arguments are a count and a value, so each list has one element. The quality rules
        // are tested on whether a list has entries.
        if (c.excellent) record.itemEquipExcellentAttrIdxs = std::make_shared<std::vector<uint8_t>>(1, 1);
        if (c.gems) record.itemEquipInlayGems = std::make_shared<std::vector<uint32_t>>(1, 500);
        if (c.lucky) record.itemEquipLuckyAttrIdxs = std::make_shared<std::vector<uint8_t>>(1, 2);
        EXPECT_EQ(record.GetQuality(), c.quality) << c.type;
        // Blue follows the lucky list and purple the gems, also for types 10 and 40, whose quality
        // ignores those lists. Neither answer depends on the item's class or on its final quality.
        EXPECT_EQ(record.IsBlueEquip(), c.lucky);
        EXPECT_EQ(record.IsPurpleEquip(), c.gems);
    }
    inst_item_prop empties;
    empties.itemTypeID = 20;
    empties.itemEquipExcellentAttrIdxs = std::make_shared<std::vector<uint8_t>>();
    empties.itemEquipInlayGems = std::make_shared<std::vector<uint32_t>>();
    EXPECT_EQ(empties.GetQuality(), 0u) << "empty lists count as absent";

    plaf::LogCapture log;
    inst_item_prop unknown;
    unknown.itemTypeID = 99;
    // Without a prototype row the quality falls back to 0 and one warning is logged; nothing is
    // thrown.
    EXPECT_EQ(unknown.GetQuality(), 0u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "item type 99 has no ItemPrototype row"), 1u);
}

TEST_F(ItemProp, TheExcellentIndexesAreSortedInTheRecordsOwnList) {
    inst_item_prop record;
    EXPECT_EQ(record.GetOrderItemEquipExcellentAttrIdxs(), nullptr) << "absent stays absent";
    record.itemEquipExcellentAttrIdxs = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{5, 1, 3});
    // The sort happens in place and the record's own list comes back, so the order in which the
    // indexes were read is lost, and any clone sharing the list sees the sorted one.
    const std::vector<uint8_t>* own = record.itemEquipExcellentAttrIdxs.get();
    EXPECT_EQ(record.GetOrderItemEquipExcellentAttrIdxs().get(), own);
    EXPECT_EQ(List(record.itemEquipExcellentAttrIdxs), "[1 3 5]");
    *record.itemEquipExcellentAttrIdxs = {200, 3, 0, 3, 255};
    // The line above replaces the contents of the same list. As signed bytes 200 and 255 would be
    // -56 and -1 and come before 0; they must come last, and the repeated 3 is kept twice.
    record.GetOrderItemEquipExcellentAttrIdxs();
    EXPECT_EQ(List(record.itemEquipExcellentAttrIdxs), "[0 3 3 200 255]") << "as unsigned bytes";
}

TEST_F(ItemProp, TheWingsSecondExcellentKeysAreTheRowsOwnList) {
    inst_item_prop record;
    record.itemTypeID = 40;
    const ItemWingPrototype* wing = db.tblItemWingPrototype->GetEntry(40);
    ASSERT_NE(wing, nullptr);
    // The addresses are compared, not the contents: the answer points into the table row and is no
    // copy, so it must not be used after the table is gone.
    EXPECT_EQ(record.GetItemexcellentAttKeys(), &wing->excellentAttKeys2);
    record.itemTypeID = 41;
    // An existing row with an empty list and a missing row give the same null, so callers have one
    // case to test.
    EXPECT_EQ(record.GetItemexcellentAttKeys(), nullptr) << "an empty list";
    record.itemTypeID = 42;
    EXPECT_EQ(record.GetItemexcellentAttKeys(), nullptr) << "no row";
}

} // namespace
