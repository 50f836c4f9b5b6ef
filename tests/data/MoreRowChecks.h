// Checks shared by the tests of the later row classes: generator runs over several layout
// files, a generated database loaded through DBMgr's table list, and generated record files
// read and written again.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/Fixtures.h"
#include "data/rows/RowDump.h"
#include "net/NetBuffer.h"

namespace morerows {

// Runs gen_worlddb.py with the named files of tests/fixtures/layouts/ and `args`.
void Generate(const std::vector<std::string>& layouts, const std::string& args);

// Generates a worlddb.bin holding `classes` (`rows` rows each) from `layouts`, loads it with
// the loader over a fresh DBMgr's tables, and checks that the load finishes and that every
// generated table was loaded with the generator's rows. Returns the names of the generated
// tables in DBMgr's load order.
std::vector<std::string> LoadThroughDBMgr(const std::vector<std::string>& layouts,
                                          const std::vector<std::string>& classes, int rows = 2);

// The generator's bytes of `count` records of class `name`, and their expected dump.
struct RecordFile {
    std::vector<uint8_t> bytes;
    std::string expected;
};
RecordFile GenerateRecords(const std::vector<std::string>& layouts, const std::string& name, int count);

// Reads generated records of `name` as Row until the bytes end, checks their dump, and that
// writing them again gives the generator's bytes.
template <class Row> void CheckRecordFile(const std::vector<std::string>& layouts, const char* name, int count = 3) {
    SCOPED_TRACE(name);
    RecordFile file = GenerateRecords(layouts, name, count);
    NetBuffer in(file.bytes, 0, static_cast<int>(file.bytes.size()));
    NetBuffer again;
    std::string dump;
    for (int i = 0; !in.IsReadableEmpty(); ++i) {
        Row row;
        row.LoadFromBuffer(in);
        row.SaveToBuffer(again);
        dump += DumpRow(row, "[" + std::to_string(i) + "].");
    }
    EXPECT_EQ(dump, file.expected);
    EXPECT_EQ(again.ReadableBytes(), file.bytes);
}

} // namespace morerows
