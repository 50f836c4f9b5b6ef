// The whole table database at once: DBMgr's field list against the list typed into
// dbmgr_fields.txt, and a generated worlddb.bin holding every loaded table, read back
// through the real loader with its phase-3 configuration task.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/DBMgr.h"
#include "data/DBTableNames.h"
#include "data/DataHooks.h"
#include "data/DataModule.h"
#include "data/Fixtures.h"
#include "data/GameConfig.h"
#include "data/MoreRowChecks.h"
#include "data/RegistryScope.h"
#include "data/SystemFixtures.h"
#include "platform/Log.h"

namespace {

const std::string kFieldList = std::string(CLIENT_SOURCE_DIR) + "/tests/data/dbmgr_fields.txt";

// "<field> <row class> <driver>" per table, as the list file and the tree give them.
std::vector<std::string> TypedFieldList() {
    // Text from a # onwards is cut off, and a line left with fewer than three words is skipped, so
    // blank lines and comment lines add no entry.
    std::vector<std::string> out;
    std::ifstream in(kFieldList);
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string field, row, driver;
        if (words >> field >> row >> driver) out.push_back(field + " " + row + " " + driver);
    }
    return out;
}

// Pairs the names with the caches purely by position, so both lists must keep the same order. The
// loop ends at the shorter list; a difference in length is left for the size checks of the test to
// report.
std::vector<std::string> TreeFieldList(const DBMgr& db) {
    std::vector<std::string> out;
    auto names = DBTableFieldNames();
    for (size_t i = 0; i < names.size() && i < db.Tables().size(); ++i)
        out.push_back(std::string(names[i].field) + " " + names[i].rowClass + " " +
                      TableDriverName(db.Tables()[i]->DriverType()));
    return out;
}

// Every layout file of the generator: together they hold the layout of every loaded table.
std::vector<std::string> AllLayouts() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/layouts"))
        if (e.path().extension() == ".layout") out.push_back(e.path().filename().string());
    // A directory iterator gives files in no fixed order; sorting makes the generator's command
    // line the same on every machine.
    std::sort(out.begin(), out.end());
    return out;
}

// The JSON library turns a map with number keys into an array of pairs. Writing the keys as text
// gives an object instead, so {7: "ride"} becomes {"7": "ride"}.
template <class V> nlohmann::json ByKeyText(const std::map<uint32_t, V>& map) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : map) out[std::to_string(key)] = value;
    return out;
}

// An optional without a value is written as "<absent>", so that it cannot be mistaken for a value
// that was read as empty text.
nlohmann::json ConfigAsJson(const GameConfig& config) {
    return {
        {"PlayerNameInputInclude", config.PlayerNameInputInclude().value_or("<absent>")},
        {"PlayerNameInputExclude", config.PlayerNameInputExclude().value_or("<absent>")},
        {"WeaponActionTypes", ByKeyText(config.WeaponActionTypes)},
        {"SpellActions", config.SpellActions},
        {"StoreShopType", config.StoreShopType},
        {"mountActions", ByKeyText(config.mountActions)},
        {"specialDieAnim", config.specialDieAnim},
        {"m_equip15SfxPoint", config.m_equip15SfxPoint},
        {"m_equip15SfxName", config.m_equip15SfxName.value_or("<absent>")},
        {"m_smoothAction", config.m_smoothAction},
    };
}

} // namespace

TEST(DBMgrFieldList, EqualsTheTypedListInOrderWithItsDrivers) {
    DBMgr db;
    std::vector<std::string> typed = TypedFieldList();
    std::vector<std::string> tree = TreeFieldList(db);
    ASSERT_EQ(typed.size(), 279u);
    EXPECT_EQ(DBTableFieldNames().size(), 279u);
    ASSERT_EQ(db.Tables().size(), 279u);
    // Finds the first entry where the lists part. The message dereferences diff.first only when
    // the check fails, and then it is not the end; the tree's side may be at its end and is tested
    // for that.
    auto diff = std::mismatch(typed.begin(), typed.end(), tree.begin(), tree.end());
    EXPECT_TRUE(diff.first == typed.end())
        << "entry " << (diff.first - typed.begin()) << ": typed \"" << *diff.first << "\", tree \""
        << (diff.second == tree.end() ? std::string("<none>") : *diff.second) << "\"";

    std::map<TableDriverType, int> drivers;
    std::set<std::string> tableNames;
    for (ITableCache* table : db.Tables()) {
        ++drivers[table->DriverType()];
        // The insert reports false for a name already in the set, which catches two fields bound
        // to the same table.
        EXPECT_TRUE(tableNames.insert(table->TableName()).second) << "two caches read " << table->TableName();
    }
    // The three counts add up to 213 + 60 + 6 = 279, so no table can have a driver type outside
    // these three.
    EXPECT_EQ(drivers[TableDriverType::Hash], 213);
    EXPECT_EQ(drivers[TableDriverType::Sort], 60);
    EXPECT_EQ(drivers[TableDriverType::Plain], 6);
}

TEST(FullDatabase, EveryLoadedTableReadsBackItsGeneratedRowsAndTheConfigurationLoads) {
    RegistryScope registry;
    DataManager data;
    plaf::LogCapture log;
    DataModule::Uninstall();
    DBMgr db;
    // The task has to be registered before the load starts, because the load is what runs it.
    GameConfig::RegisterLoadTask(db);
    std::string dir = fixtures::TempDir();
    // Generate's own assertion would only leave Generate; this wrapper ends the test before it
    // reads files that were not written.
    ASSERT_NO_FATAL_FAILURE(fixtures::Generate(AllLayouts(), "full --fields " + kFieldList + " --out " + dir +
                                                                 "/worlddb.bin --expected " + dir +
                                                                 "/worlddb.txt --config " + dir + "/config.json"));

    systemfixtures::Load(db, fixtures::ReadFile(dir + "/worlddb.bin"));
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_FALSE(data.IsLoadFailed());
    EXPECT_EQ(log.Count(plaf::LogLevel::Error), 0u);

    // Every generated table has a field and holds its rows; every field's table was generated.
    std::vector<std::string> loaded;
    for (ITableCache* table : db.Tables()) loaded.push_back(table->TableName());
    // The comparison covers order as well as names: the tables checked against the dump must be
    // the caches' tables in field order.
    EXPECT_EQ(morerows::CheckGeneratedRows(db, dir + "/worlddb.txt"), loaded);
    // The configuration table needs its full set of rows for the task to succeed, so it has 12
    // where the others have 2.
    for (ITableCache* table : db.Tables())
        EXPECT_EQ(table->RowCount(), std::string(table->TableName()) == "configure" ? 12u : 2u) << table->TableName();

    EXPECT_EQ(ConfigAsJson(GameConfig::Instance()), nlohmann::json::parse(fixtures::ReadText(dir + "/config.json")));
}
