// Fixture files for the table database tests, written by tests/fixtures/gen_worlddb.py
// from the hand-written layouts (never by the client's own writers).
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TableCacheLoad.h"
#include "data/DataManager.h"
#include "data/TestRows.h"

namespace fixtures {

// A fresh folder for this test's files, in the test process's temporary folder.
std::string TempDir();
// Runs gen_worlddb.py with the named files of tests/fixtures/layouts/ and `args` (the
// sub-command and its options); fails the test when it does not exit 0.
void Generate(const std::vector<std::string>& layouts, const std::string& args);
// Generate with the test layouts.
void Generate(const std::string& args);

// One table of a generated file: its rows, each an object of the field values it fixes
// (the other fields get generated values).
struct TableValues {
    std::string cls;
    nlohmann::json rows;
};
// The generator's "db" arguments writing `dir`/w.bin and its expected dump `dir`/w.txt,
// holding these tables with their rows.
std::string DatabaseArgs(const std::string& dir, const std::vector<TableValues>& tables);
std::vector<uint8_t> ReadFile(const std::string& path);
std::string ReadText(const std::string& path);
// Splits a dump into its table sections, by table name.
std::map<std::string, std::string> Sections(const std::string& dump);

// One cache of each test class, in a fixed load order.
struct TestTables {
    CTableCache<TestAllWords> all;
    CTableCache<TestSortRow> sort;
    CTableCache<TestPlainRow> plain;
    CTableCache<TestSignedKey> signedKey;
    std::vector<ITableCache*> List() { return {&all, &sort, &plain, &signedKey}; }
};

// Loads one block straight into a cache (no loader) and publishes it.
template <class T> bool LoadOne(CTableCache<T>& cache, const std::vector<uint8_t>& file);

} // namespace fixtures

#include "data/DBTableIndexReader.h"

template <class T> bool fixtures::LoadOne(CTableCache<T>& cache, const std::vector<uint8_t>& file) {
    DBTableIndexReader reader(file);
    DBTableIndexMap index = reader.ReadAllDBTableIndex();
    bool ok = cache.LoadData(index, file, reader.Position());
    cache.Publish();
    return ok;
}
