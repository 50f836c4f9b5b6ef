// Fixture files of the system and text tables, written by the generators from the
// hand-written system_tables.layout and the text.bin layout (never by the client's own
// writers), and a helper that loads a file through DBMgr's loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Fixtures.h"

class DBMgr;

namespace systemfixtures {

// Runs gen_worlddb.py with the system table layouts and `args`; fails the test on a
// non-zero exit.
void Generate(const std::string& args);
// Runs gen_textbin.py with `args`; fails the test on a non-zero exit.
void GenerateTextBin(const std::string& args);

using TableRows = fixtures::TableValues;
// Writes a worlddb.bin holding these tables into `dir` and returns its bytes.
std::vector<uint8_t> Database(const std::string& dir, const std::vector<TableRows>& tables);
// Runs the loader of `db` over `file` with its registered phase tasks and waits until it
// has ended; the queued load-finished call is dropped.
void Load(DBMgr& db, std::vector<uint8_t> file);

} // namespace systemfixtures
