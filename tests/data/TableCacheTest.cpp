#include <gtest/gtest.h>

#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "platform/Log.h"

namespace {

struct CacheTest : ::testing::Test {
    RegistryScope registry;
    DataManager data;
    plaf::LogCapture log;
    std::string dir = fixtures::TempDir();

    // Generates a file with `tableArgs` and returns it.
    std::vector<uint8_t> Make(const std::string& tableArgs) {
        fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir + "/w.txt " + tableArgs);
        return fixtures::ReadFile(dir + "/w.bin");
    }
    std::string Expected(const std::string& table) { return fixtures::Sections(fixtures::ReadText(dir + "/w.txt"))[table]; }
};

} // namespace

TEST_F(CacheTest, SortLookUps) {
    CTableCache<TestSortRow> cache;
    ASSERT_TRUE(fixtures::LoadOne(cache, Make("--table TestSortRow:3 --keys TestSortRow:30,10,20")));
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
    EXPECT_EQ(cache.GetSortTable().KeyAt(0), 10u);
    EXPECT_EQ(DumpTableSection(cache), Expected("auto_test_sort_row"));
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);
}

TEST_F(CacheTest, PlainPositionsAndKeyedTablesRefuseLowerBounds) {
    CTableCache<TestPlainRow> plain;
    ASSERT_TRUE(fixtures::LoadOne(plain, Make("--table TestPlainRow:3")));
    ASSERT_NE(plain.GetEntry(2), nullptr);
    EXPECT_EQ(plain.GetEntry(2), &plain.GetPlainTable()[2]);
    EXPECT_EQ(plain.GetEntry(3), nullptr);
    EXPECT_EQ(plain.GetEntry((1ull << 32) + 1), nullptr);
    EXPECT_EQ(plain.GetLowerBoundEntry(0), nullptr);
    EXPECT_EQ(DumpTableSection(plain), Expected("test_plain_row"));
}

TEST_F(CacheTest, CountHintOnlyPresizes) {
    struct Case {
        int rows;
        int hint;
    };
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
    EXPECT_EQ(cache.GetEntry(0xFFFFFFFFFFFFFFFFull)->ChaLv, -1);
}

TEST_F(CacheTest, RepeatedHashKeyKeepsTheFirstRowAndReportsOnce) {
    CTableCache<TestAllWords> cache;
    ASSERT_FALSE(fixtures::LoadOne(cache, Make("--table TestAllWords:4 --keys TestAllWords:5,6,5,7")));
    ASSERT_EQ(cache.RowCount(), 2u);
    // The first row of key 5 stays: its dump is the generator's row 0.
    auto expected = Expected("auto_test_all_words");
    std::string firstRow = expected.substr(expected.find("\n") + 1);
    firstRow = firstRow.substr(0, firstRow.find("[1]."));
    EXPECT_EQ(cache.DumpRows().substr(0, firstRow.size()), firstRow);
    EXPECT_EQ(cache.GetEntry(7), nullptr);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "load db error ! table name: auto_test_all_words\n"), 1u);
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 1u);
    EXPECT_TRUE(data.IsLoadFailed());
}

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
    ASSERT_TRUE(cache.LoadData(index, file, reader.Position()));
    EXPECT_EQ(cache.RowCount(), 0u);
    EXPECT_EQ(cache.GetLowerBoundEntry(0), nullptr);
    cache.Publish();
    EXPECT_EQ(cache.RowCount(), 2u);
}

TEST_F(CacheTest, OversizedBlockFailsItsTable) {
    auto file = Make("--table TestAllWords:20");
    size_t saved = TableBlock::MaxInflatedBytes;
    TableBlock::MaxInflatedBytes = 64;
    CTableCache<TestAllWords> cache;
    bool ok = fixtures::LoadOne(cache, file);
    TableBlock::MaxInflatedBytes = saved;
    EXPECT_FALSE(ok);
    EXPECT_EQ(cache.RowCount(), 0u);
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "inflate error"), 1u);
}
