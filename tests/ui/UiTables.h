// A table database for one window test, written by the worlddb.bin generator from the
// hand-written layouts (texts, system values, attributes, creatures, maps, resources,
// items, achievements and notices) and loaded through DBMgr's loader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"

namespace uitest {

struct UiTables {
    explicit UiTables(const std::vector<fixtures::TableValues>& tables);

    RegistryScope registry;
    DataManager data;
    DBMgr db;
};

// A row of string_text_list: the same text in every language column.
nlohmann::json TextRow(uint64_t key, const std::string& text);
// The key of a client text (Text4UI ids).
uint64_t ClientText(uint32_t id);

} // namespace uitest
