/*
 * Checks the binary form of the test rows from several sides: the size of a default row, round
 * trips of filled rows, the place of base fields, the table key, and records written by the
 * generator. Save and Load carry most of the tests, turning a row into bytes and back. The tests
 * that go through the codec hold a RegistryScope first, so the scalar registry is filled while
 * rows are written and read.
 */
#include <gtest/gtest.h>

#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "data/RowFill.h"
#include "data/TestRows.h"
#include "data/rows/RowDump.h"

namespace rowfamilytest {

namespace {

template <class Row> std::vector<uint8_t> Save(const Row& row) {
    NetBuffer b;
    row.SaveToBuffer(b);
    return b.ReadableBytes();
}

template <class Row> Row Load(const std::vector<uint8_t>& bytes) {
    NetBuffer b(bytes, 0, static_cast<int>(bytes.size()));
    Row row;
    row.LoadFromBuffer(b);
    // Bytes left over mean that reader and writer disagree about the layout, even where the fields
    // read so far look right.
    EXPECT_TRUE(b.IsReadableEmpty());
    return row;
}

} // namespace

TEST(RowFamily, FreshRowWritesTheSumOfItsDefaultEncodings) {
    RegistryScope registry;
    // Every number at its width, every string and container one 0 count, the nested records'
    // fields in place: Flags 3 bools, TestRewardEx 4 + 4 + 1 + 4 + 1.
    size_t numbers = 1 + 1 + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 8;
    size_t counts = 2 + 8 + 3 + 2;  // s, raw; the 8 lists; 2 maps and a set; rewards, rewardMap
    // Adds up to 4 + 44 + 15 + 3 + 14 = 80 bytes; a field added to TestAllWords has to be added to
    // these sums too.
    size_t expected = 4 /*id*/ + numbers + counts + 3 + 14;
    auto bytes = Save(TestAllWords{});
    EXPECT_EQ(bytes.size(), expected);
    EXPECT_EQ(Load<TestAllWords>(bytes), TestAllWords{});
    EXPECT_EQ(Save(TestSortRow{}).size(), 8u + 1 + 1);
    EXPECT_EQ(Save(TestPlainRow{}).size(), 4u + 1 + 1);
}

TEST(RowFamily, DistinctRowsRoundTrip) {
    RegistryScope registry;
    // Declared outside the loop and advanced by the fill, so the five rows continue one sequence
    // instead of repeating the same values.
    uint64_t seed = 0;
    for (int i = 0; i < 5; ++i) {
        TestAllWords row;
        rowfill::FillRecord(row, seed);
        TestAllWords back = Load<TestAllWords>(Save(row));
        EXPECT_EQ(back, row) << DumpRow(row);
        EXPECT_EQ(DumpRow(back), DumpRow(row));
        TestAllWords other = row;
        // FillRecord leaves mark between 1 and 255, so adding 1 changes it without wrapping.
        other.extra.mark = static_cast<char16_t>(other.extra.mark + 1);  // a base-derived leaf differs
        EXPECT_FALSE(other == row);
    }
}

TEST(RowFamily, DerivedRecordWritesItsBaseFirst) {
    RegistryScope registry;
    TestRewardEx ex;
    ex.itemTypeID = 42;
    ex.count = -7;
    ex.note = "基";
    ex.bonus = 1.5f;
    ex.mark = u'Z';
    auto bytes = Save(ex);
    NetBuffer b(bytes, 0, static_cast<int>(bytes.size()));
    // Reading the derived record's bytes as its base works only if the base fields come first and
    // without a gap.
    TestReward base;
    base.LoadFromBuffer(b);
    EXPECT_EQ(base.itemTypeID, 42u);
    EXPECT_EQ(base.count, -7);
    EXPECT_EQ(base.note, "基");
    // What the base leaves unread is the derived part: 4 bytes of bonus and 1 of mark.
    EXPECT_EQ(b.ReadableSize(), 5);
    EXPECT_EQ(Load<TestRewardEx>(bytes), ex);
}

TEST(RowFamily, TableOperationsWidenTheKey) {
    TestSignedKey s;
    s.ChaLv = -1;
    // A signed key is sign-extended to 64 bits, so -1 sets all of them; the unsigned 32-bit key
    // below keeps its value.
    EXPECT_EQ(s.GetTableKeyValue(), 0xFFFFFFFFFFFFFFFFull);
    TestAllWords u;
    u.id = 4294967295u;
    EXPECT_EQ(u.GetTableKeyValue(), 4294967295ull);
    TestSortRow w;
    w.key = 0x123456789ull;
    EXPECT_EQ(w.GetTableKeyValue(), 0x123456789ull);
    TestPlainRow p;
    p.a = 5;
    // A plain row has no key: the result stays 0 although a is 5.
    EXPECT_EQ(p.GetTableKeyValue(), 0u);
    EXPECT_EQ(TestPlainRow::GetTableDriverType(), TableDriverType::Plain);
    EXPECT_STREQ(TestAllWords::GetTableName(), "auto_test_all_words");
}

TEST(RowFamily, GeneratedRecordFileReadsAsItsExpectedDump) {
    RegistryScope registry;
    std::string dir = fixtures::TempDir();
    fixtures::Generate("records --record TestAllWords:6 --out " + dir + "/rec.bin --expected " + dir + "/rec.txt");
    auto bytes = fixtures::ReadFile(dir + "/rec.bin");
    NetBuffer b(bytes, 0, static_cast<int>(bytes.size()));
    std::string dump;
    // Records follow each other without separators, so the buffer's end stops the loop, and a row
    // that read too much or too little would shift the rows after it.
    for (int i = 0; !b.IsReadableEmpty(); ++i) {
        TestAllWords row;
        row.LoadFromBuffer(b);
        dump += DumpRow(row, "[" + std::to_string(i) + "].");
        // Written again, it reads back equal.
        NetBuffer again;
        row.SaveToBuffer(again);
        EXPECT_EQ(Load<TestAllWords>(again.ReadableBytes()), row);
    }
    EXPECT_EQ(dump, fixtures::ReadText(dir + "/rec.txt"));
}

} // namespace rowfamilytest
