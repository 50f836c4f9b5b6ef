// The quests tests' fixture: a generated table database with the quest rows, items,
// creatures and texts the quest records and progress lines read, and quest rows written
// field by field (the generator fills no field of a quest row on its own).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/MPEventManager.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/RegistryScope.h"
#include "platform/Log.h"

namespace questtest {

using nlohmann::json;

// One condition: type, ids, number, args.
json Cond(uint32_t type, std::vector<uint32_t> ids, uint64_t num, std::vector<uint32_t> args = {});
// A quest row with every field fixed; `flags` names the flags set, `more` overrides fields.
json Quest(uint32_t id, json conditions, std::vector<std::string> flags = {}, json more = json::object());
// A text row of the string table by its full key.
json Text(uint64_t key, const std::string& text);

class QuestTest : public ::testing::Test {
protected:
    void SetUp() override;
    // The tables of the fixture: quest rows, item rows and texts.
    virtual std::vector<fixtures::TableValues> FixtureTables() const = 0;
    // Layouts of further tables the fixture fills.
    virtual std::vector<std::string> MoreLayouts() const { return {}; }

    RegistryScope registry;
    DataManager data;
    DBMgr db;
    MPEventManager bus;
    plaf::LogCapture log;
};

} // namespace questtest
