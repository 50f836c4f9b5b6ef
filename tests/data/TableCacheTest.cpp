/*
 * Checks the table caches and the hash row container through what a caller can see: look-ups, row
 * order, dumps, logged errors and the failure flag. A cache test has the generator write a
 * database and the text expected from it, loads the database into one cache, then compares the
 * cache's dump with that text. The fixture holds the registry scope, data manager and log capture
 * these tests share. The HashRows tests need no files and add their rows directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/Fixtures.h"
#include "data/HashRows.h"
#include "data/RegistryScope.h"
#include "platform/Log.h"

namespace {

struct CacheTest : ::testing::Test {
    // Members are built from here down and destroyed in reverse, so the registry scope is in place
    // before the data manager exists and outlives it.
    RegistryScope registry;
    DataManager data;
    plaf::LogCapture log;
    std::string dir = fixtures::TempDir();

    // Generates a file with `tableArgs` and returns it.
    std::vector<uint8_t> Make(const std::string& tableArgs) {
        // Each call overwrites the same w.bin and w.txt. Expected therefore answers for the latest
        // Make only, and a test that makes two files must take the first one's text before making
        // the second.
        fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt " + tableArgs);
        return fixtures::ReadFile(dir + "/w.bin");
    }
    std::string Expected(const std::string& table) { return fixtures::Sections(fixtures::ReadText(dir + "/w.txt"))[table]; }
};

} // namespace

// The rows are written out of key order as 30, 10, 20. GetLowerBoundEntry gives the smallest key
// not below the one asked for, GetReverseLowerBoundEntry the largest key not above it: 15 lies
// between two rows and gives 20 one way and 10 the other.
TEST_F(CacheTest, SortLookUps) {
    CTableCache<TestSortRow> cache;
    ASSERT_TRUE(fixtures::LoadOne(cache, Make("--table TestSortRow:3 --keys TestSortRow:30,10,20")));
    // Turns a null row into -1, which none of the keys used here can equal, so one comparison
    // covers both found and not found.
    auto key = [](const TestSortRow* row) { return row ? static_cast<int64_t>(row->key) : -1; };
    EXPECT_EQ(key(cache.GetLowerBoundEntry(15)), 20);
    EXPECT_EQ(key(cache.GetLowerBoundEntry(30)), 30);
    EXPECT_EQ(key(cache.GetLowerBoundEntry(31)), -1);
    EXPECT_EQ(key(cache.GetReverseLowerBoundEntry(15)), 10);
    EXPECT_EQ(key(cache.GetReverseLowerBoundEntry(20)), 20);
    EXPECT_EQ(key(cache.GetReverseLowerBoundEntry(99)), 30);
    EXPECT_EQ(key(cache.GetReverseLowerBoundEntry(5)), -1);
    EXPECT_EQ(key(cache.GetEntry(20)), 20);
    EXPECT_EQ(key(cache.GetEntry(21)), -1);
    const TestSortRow* row = nullptr;
    EXPECT_FALSE(cache.GetLowerBoundEntry(31, row));
    EXPECT_EQ(row, nullptr);
    ASSERT_EQ(cache.GetSortTable().size(), 3u);
    // Position 0 holds the smallest key although 30 came first in the file: the table is ordered
    // by key, not by arrival.
    EXPECT_EQ(cache.GetSortTable().KeyAt(0), 10u);
    EXPECT_EQ(DumpTableSection(cache), Expected("auto_test_sort_row"));
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

TEST_F(CacheTest, PlainPositionsAndKeyedTablesRefuseLowerBounds) {
    CTableCache<TestPlainRow> plain;
    ASSERT_TRUE(fixtures::LoadOne(plain, Make("--table TestPlainRow:3")));
    ASSERT_NE(plain.GetEntry(2), nullptr);
    // A Plain table has no key. The number given to GetEntry is the row's position in the file, so
    // with three rows 2 is the last valid one and 3 gives null.
    EXPECT_EQ(plain.GetEntry(2), &plain.GetPlainTable()[2]);
    EXPECT_EQ(plain.GetEntry(3), nullptr);
    // Cut to 32 bits this number would be 1, a valid position. Null shows that the full 64-bit
    // value is checked against the row count.
    EXPECT_EQ(plain.GetEntry((1ull << 32) + 1), nullptr);
    // Row 0 exists, yet a lower bound look-up on a Plain table gives null.
    EXPECT_EQ(plain.GetLowerBoundEntry(0), nullptr);
    EXPECT_EQ(DumpTableSection(plain), Expected("test_plain_row"));
}

TEST_F(CacheTest, CountHintOnlyPresizes) {
    struct Case {
        int rows;
        int hint;
    };
    // The hint is tried below the real row count, above it and at zero. RowCount must follow the
    // rows read, so a wrong hint may neither cut rows off nor add empty ones.
    for (Case c : {Case{7, 5}, Case{5, 7}, Case{2, 0}}) {
        CTableCache<TestSignedKey> cache;
        ASSERT_TRUE(fixtures::LoadOne(cache, Make("--table TestSignedKey:" + std::to_string(c.rows) +
                                                  " --hint TestSignedKey:" + std::to_string(c.hint))));
        EXPECT_EQ(cache.RowCount(), static_cast<size_t>(c.rows));
        EXPECT_EQ(DumpTableSection(cache), Expected("test_signed_key"));
    }
    // The int32 key -1 is filed under the key with every bit set.
    CTableCache<TestSignedKey> cache;
    ASSERT_TRUE(fixtures::LoadOne(cache, Make("--table TestSignedKey:2")));
    ASSERT_NE(cache.GetEntry(0xFFFFFFFFFFFFFFFFull), nullptr);
    // The key is sign-extended to 64 bits. Zero extension would have filed the row under
    // 0xFFFFFFFF, and a look-up with every bit set would miss it.
    EXPECT_EQ(cache.GetEntry(0xFFFFFFFFFFFFFFFFull)->ChaLv, -1);
}

// With keys 5, 6, 5, 7 the third row repeats a key. Loading ends there: rows 5 and 6 stay
// readable, 7 is not kept although its key is new, and the load as a whole returns false.
TEST_F(CacheTest, RepeatedHashKeyKeepsTheFirstRowAndReportsOnce) {
    CTableCache<TestAllWords> cache;
    ASSERT_FALSE(fixtures::LoadOne(cache, Make("--table TestAllWords:4 --keys TestAllWords:5,6,5,7")));
    ASSERT_EQ(cache.RowCount(), 2u);
    // The first row of key 5 stays: its dump is the generator's row 0.
    auto expected = Expected("auto_test_all_words");
    // Drops the section's first line, then cuts at "[1].", where the second row's lines begin.
    // What is left is the text of row 0 alone, which the cache's dump must start with.
    std::string firstRow = expected.substr(expected.find("\n") + 1);
    firstRow = firstRow.substr(0, firstRow.find("[1]."));
    EXPECT_EQ(cache.DumpRows().substr(0, firstRow.size()), firstRow);
    EXPECT_EQ(cache.GetEntry(7), nullptr);
    // The message holds a backslash followed by the letter n, not a line break, hence the doubled
    // backslash.
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load db error ! table name: auto_test_all_words\\n"), 1u);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    EXPECT_TRUE(data.IsLoadFailed());
}

// A table that is absent from the file is told apart from a damaged one. The load returns false in
// both cases, but here nothing is logged and the data manager is not marked as failed.
TEST_F(CacheTest, ClassMissingFromTheIndexStaysEmptySilently) {
    CTableCache<TestPlainRow> cache;
    EXPECT_FALSE(fixtures::LoadOne(cache, Make("--table TestSortRow:2")));
    EXPECT_EQ(cache.GetEntry(0), nullptr);
    EXPECT_TRUE(cache.GetPlainTable().empty());
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_FALSE(data.IsLoadFailed());
}

TEST_F(CacheTest, UnpublishedCacheAnswersNothing) {
    CTableCache<TestSortRow> cache;
    auto file = Make("--table TestSortRow:2");
    DBTableIndexReader reader(file);
    auto index = reader.ReadAllDBTableIndex();
    // The reader's position is taken after the index has been read, so it tells LoadData where the
    // index ended. A successful LoadData still leaves the cache looking empty; its rows can be
    // seen only after Publish.
    ASSERT_TRUE(cache.LoadData(index, file, reader.Position()));
    EXPECT_EQ(cache.RowCount(), 0u);
    EXPECT_EQ(cache.GetLowerBoundEntry(0), nullptr);
    cache.Publish();
    EXPECT_EQ(cache.RowCount(), 2u);
}

TEST_F(CacheTest, OversizedBlockFailsItsTable) {
    auto file = Make("--table TestAllWords:20");
    // The limit is static and shared with every other test. The load result is kept in ok so that
    // the old limit is back before anything is checked.
    size_t saved = TableBlock::MaxInflatedBytes;
    TableBlock::MaxInflatedBytes = 64;
    CTableCache<TestAllWords> cache;
    bool ok = fixtures::LoadOne(cache, file);
    TableBlock::MaxInflatedBytes = saved;
    EXPECT_FALSE(ok);
    EXPECT_EQ(cache.RowCount(), 0u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "inflate error"), 1u);
}

// A Sort table whose rows come in reverse key order (the generator's 64-bit keys descend in
// file order) holds the same rows as the same table in key order. The time it takes is the
// benchmark's to measure (bench/worlddb_load), not this test's.
TEST_F(CacheTest, SortRowsInReverseKeyOrderLoadLikeRowsInKeyOrder) {
    constexpr int kRows = 200000;
    std::string rows = "--table TestSortRow:" + std::to_string(kRows);
    CTableCache<TestSortRow> reverse;
    ASSERT_TRUE(fixtures::LoadOne(reverse, Make(rows)));
    // Taken before the second Make replaces w.txt. Both caches are compared with this one text,
    // which proves that file order leaves no trace in the loaded table.
    std::string expected = Expected("auto_test_sort_row");
    CTableCache<TestSortRow> inOrder;
    ASSERT_TRUE(fixtures::LoadOne(inOrder, Make(rows + " --reverse TestSortRow")));
    ASSERT_EQ(reverse.RowCount(), static_cast<size_t>(kRows));
    // Comparing inside EXPECT_TRUE keeps a failure from printing two dumps of 200000 rows.
    EXPECT_TRUE(DumpTableSection(reverse) == expected);
    EXPECT_TRUE(DumpTableSection(inOrder) == expected);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

// A repeated Sort key ends the rows at its first repetition in file order, whatever the
// order of the keys, and is reported with its key.
TEST_F(CacheTest, RepeatedSortKeyKeepsTheRowsBeforeItsFirstRepetition) {
    struct Case {
        const char* keys;
        std::vector<uint64_t> kept;
        const char* error;
    };
    // In the first case the second 30 ends the load, so 20 is not kept. The kept keys are listed
    // as 10, 30 because walking the table goes by key, not by arrival.
    for (const Case& c : {Case{"30,10,30,20", {10, 30}, "repeated key 30"},
                          // 9 repeats before 5 does, although 5 is the smaller key.
                          Case{"5,9,9,5", {5, 9}, "repeated key 9"},
                          Case{"7,7", {7}, "repeated key 7"}}) {
        SCOPED_TRACE(c.keys);
        // The counts below are per case, so errors of the case before must be gone.
        log.Clear();
        DataManager fresh;
        CTableCache<TestSortRow> cache;
        // One more than the number of commas: "7,7" has one comma and makes two rows.
        int rows = static_cast<int>(std::count(c.keys, c.keys + std::strlen(c.keys), ',')) + 1;
        EXPECT_FALSE(fixtures::LoadOne(cache, Make("--table TestSortRow:" + std::to_string(rows) +
                                                   " --keys TestSortRow:" + c.keys)));
        std::vector<uint64_t> kept;
        for (const auto& entry : cache.GetSortTable()) kept.push_back(entry.first);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error,
                                      std::string("load db error ! table name: auto_test_sort_row\\n") + c.error),
                  1u);
        EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    }
}

// The Hash container grown from nothing: every key found, absent keys not, a repeated key
// refused, the rows in the order they came.
namespace {
// The smallest row type the container takes here: it asks a row for its key through
// GetTableKeyValue.
struct KeyedInt {
    uint64_t key = 0;
    int value = 0;
    uint64_t GetTableKeyValue() const { return key; }
};
} // namespace

TEST(HashRows, GrowsFindsEveryKeyAndKeepsTheOrderOfArrival) {
    HashRows<KeyedInt> rows;
    // Zero, all bits set, only the high half set and only the top bit set are ordinary keys, so
    // the container can't reserve one of them to mark a free slot.
    std::vector<uint64_t> keys{0, ~0ull, 0xFFFFFFFF00000000ull, 1ull << 63};
    // The low 32 bits take only seven values (i = 9 gives 0x900000002), so a hash that ignored the
    // high half would pile the keys up. The high half holds i, which keeps them all distinct.
    for (uint64_t i = 1; i <= 10000; ++i) keys.push_back(i * 0x100000000ull + (i % 7));  // high bits differ
    for (size_t i = 0; i < keys.size(); ++i) ASSERT_TRUE(rows.TryAdd({keys[i], static_cast<int>(i)}));
    // keys[5] was added with value 5. The refused row carries -1, so the value checks below would
    // show it if it had replaced the first.
    EXPECT_FALSE(rows.TryAdd({keys[5], -1}));
    ASSERT_EQ(rows.size(), keys.size());
    size_t at = 0;
    for (const auto& [key, row] : rows) {
        EXPECT_EQ(key, keys[at]);
        EXPECT_EQ(row.value, static_cast<int>(at));
        ++at;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const KeyedInt* found = rows.Find(keys[i]);
        ASSERT_NE(found, nullptr) << keys[i];
        EXPECT_EQ(found->value, static_cast<int>(i));
    }
    EXPECT_EQ(rows.Find(1), nullptr);
    // The nearest stored key is 0x100000001, from i = 1. It shares its high half with this key and
    // its low half with the 1 asked for above, so matching on either half alone would wrongly find
    // it.
    EXPECT_EQ(rows.Find(0x100000000ull), nullptr);
    EXPECT_EQ(HashRows<KeyedInt>().Find(0), nullptr);
}

// Past 2^16 index slots the positions take 32 bits: rows beyond position 65535 are found,
// whether the index grew into the wide form or was presized for it.
TEST(HashRows, FindsRowsBeyondSixteenBitPositions) {
    constexpr int kRows = 70000;
    auto key = [](int i) { return static_cast<uint64_t>(i) * 7919 + 3; };
    for (bool presized : {false, true}) {
        SCOPED_TRACE(presized ? "presized" : "grown");
        HashRows<KeyedInt> rows;
        if (presized) rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i) ASSERT_TRUE(rows.TryAdd({key(i), i}));
        // The last key sits at position 69999, so refusing it already needs a position wider than
        // 16 bits.
        EXPECT_FALSE(rows.TryAdd({key(69999), -1}));
        for (int i = 0; i < kRows; ++i) {
            const KeyedInt* found = rows.Find(key(i));
            ASSERT_NE(found, nullptr) << i;
            ASSERT_EQ(found->value, i);
        }
        // Keys are 3 plus a multiple of 7919, so 4 lies between the first two, 3 and 7922.
        EXPECT_EQ(rows.Find(4), nullptr);
    }
}
