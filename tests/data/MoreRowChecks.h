// Checks shared by the row tests: generator runs over several layout files, a generated
// database loaded through DBMgr's table list and compared with the generator's rows, and
// generated record files read and written again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/Fixtures.h"
#include "data/rows/RowDump.h"
#include "net/NetBuffer.h"

class DBMgr;

namespace morerows {

// Runs gen_worlddb.py with the named files of tests/fixtures/layouts/ and `args`.
void Generate(const std::vector<std::string>& layouts, const std::string& args);

// Runs the loader with `threads` threads over the generated `dir`/w.bin into the tables of
// `db` (a DataManager must be live) and checks that the load finishes without a failure and
// that every table of `dir`/w.txt has a DBMgr field and holds the generator's rows. Returns
// the names of the generated tables in DBMgr's load order.
std::vector<std::string> CheckGeneratedLoad(DBMgr& db, const std::string& dir, int threads);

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
