// A generated worlddb.bin for the look-up tests: a text table whose texts name their own
// keys ("b<id>" base, "c<id>" client, typed texts as given) and a few rows of the tables
// the look-ups read, loaded through DBMgr's loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AppStart.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "platform/FrameDriver.h"
#include "platform/Log.h"

namespace lookupfixtures {

using Rows = fixtures::TableValues;

// A text row with the same text in every column.
nlohmann::json Text(uint64_t key, const std::string& text);
// Base and client texts that read "b<id>" and "c<id>".
nlohmann::json BaseText(uint32_t id);
nlohmann::json ClientText(uint32_t id);

// Generates the tables (string_text_list among them) and loads them into `db`.
void LoadInto(DBMgr& db, const std::vector<Rows>& tables);

// The facade, the language (Chinese column) and a captured log for one test.
struct LookupScope {
    RegistryScope registry;
    plaf::FrameDriver driver;  // the owner of the test's scene objects
    DataManager data;
    AppStart start;
    plaf::LogCapture log;
    DBMgr db;
    ~LookupScope();
};

} // namespace lookupfixtures
