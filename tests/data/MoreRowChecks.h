// Checks shared by the row tests: generator runs over several layout files, a generated
// database loaded through DBMgr's table list and compared with the generator's rows, and
// generated record files read and written again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buffer/NetBuffer.h"
#include "data/Fixtures.h"
#include "data/rows/RowDump.h"

class DBMgr;

namespace morerows {

// Checks that every table of the generator's dump at `expectedPath` has a DBMgr field in
// `db` and holds the generator's rows. Returns the names of the generated tables in
// DBMgr's load order.
std::vector<std::string> CheckGeneratedRows(DBMgr& db, const std::string& expectedPath);

// Runs the loader with `threads` threads over the generated `dir`/w.bin into the tables of
// `db` (a DataManager must be live) and checks that the load finishes without a failure and
// that the tables of `dir`/w.txt hold the generator's rows (CheckGeneratedRows).
std::vector<std::string> CheckGeneratedLoad(DBMgr& db, const std::string& dir, int threads);

// Generates a worlddb.bin holding `tables` from `layouts` and loads it into `db` on the
// loader's own path (so that the texts count as loaded too), running the main thread's
// queue until the load-finished call; fails the test when the load does not finish.
void LoadGenerated(DBMgr& db, const std::vector<std::string>& layouts,
                   const std::vector<fixtures::TableValues>& tables);

// Generates a worlddb.bin holding `classes` (`rows` rows each) from `layouts` and checks its
// load over a fresh DBMgr (CheckGeneratedLoad). Returns the names of the generated tables
// in DBMgr's load order.
std::vector<std::string> LoadThroughDBMgr(const std::vector<std::string>& layouts,
                                          const std::vector<std::string>& classes, int rows = 2);

// The generator's bytes of `count` records of class `name`, and their expected dump.
struct RecordFile {
    std::vector<uint8_t> bytes;
    std::string expected;
};
RecordFile GenerateRecords(const std::vector<std::string>& layouts, const std::string& name, int count);

// The generator's size of a freshly constructed record of every class of `layouts`, by
// class name.
std::map<std::string, size_t> DefaultSizes(const std::vector<std::string>& layouts);

// Checks that a fresh Row writes the generator's default-record size `sizes`[name] and
// reads back from all of it equal to a fresh Row.
template <class Row> void CheckDefaultSize(const std::map<std::string, size_t>& sizes, const char* name) {
    SCOPED_TRACE(name);
    auto it = sizes.find(name);
    ASSERT_NE(it, sizes.end()) << "no layout";
    NetBuffer out;
    Row{}.SaveToBuffer(out);
    EXPECT_EQ(static_cast<size_t>(out.ReadableSize()), it->second);
    Row back;
    back.LoadFromBuffer(out);
    EXPECT_TRUE(out.IsReadableEmpty());
    EXPECT_EQ(back, Row{});
}

// Reads `bytes` as Row records until they end, checks their dump against `expected`, and
// that writing them again gives `bytes`.
template <class Row> void CheckRecords(const std::vector<uint8_t>& bytes, const std::string& expected) {
    NetBuffer in(bytes, 0, static_cast<int>(bytes.size()));
    NetBuffer again;
    std::string dump;
    for (int i = 0; !in.IsReadableEmpty(); ++i) {
        Row row;
        row.LoadFromBuffer(in);
        row.SaveToBuffer(again);
        dump += DumpRow(row, "[" + std::to_string(i) + "].");
    }
    EXPECT_EQ(dump, expected);
    EXPECT_EQ(again.ReadableBytes(), bytes);
}

// CheckRecords over `count` generated records of `name` as Row.
template <class Row> void CheckRecordFile(const std::vector<std::string>& layouts, const char* name, int count = 3) {
    SCOPED_TRACE(name);
    RecordFile file = GenerateRecords(layouts, name, count);
    CheckRecords<Row>(file.bytes, file.expected);
}

} // namespace morerows
