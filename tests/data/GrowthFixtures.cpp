#include "data/GrowthFixtures.h"

#include <fstream>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameTools.h"
#include "data/DBMgr.h"
#include "data/DataHooks.h"
#include "data/DataManager.h"
#include "data/Fixtures.h"
#include "data/MoreRowChecks.h"

namespace growthfixtures {

const std::vector<std::string>& Layouts() {
    static const std::vector<std::string> layouts{
        "equipment_growth.layout", "wings.layout",      "gems.layout",  "activity_hall.layout", "guilds.layout",
        "system_tables.layout",    "items.layout",      "item_kinds.layout", "attributes.layout", "maps.layout"};
    return layouts;
}

void LoadInto(DBMgr& db, const std::vector<TableRows>& tables) {
    std::string dir = fixtures::TempDir();
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
    for (size_t i = 0; i < tables.size(); ++i) {
        std::string json = dir + "/rows" + std::to_string(i) + ".json";
        std::string array;
        for (const std::string& row : tables[i].rows) array += (array.empty() ? "[" : ",") + row;
        std::ofstream(json) << (array.empty() ? "[" : array) << "]";
        args += " --table " + tables[i].cls + ":" + std::to_string(tables[i].rows.size()) + " --values " +
                tables[i].cls + ":" + json;
    }
    morerows::Generate(Layouts(), args);

    // The loader's own path, so that the texts count as loaded too; it ends with the
    // load-finished call on the main thread's queue.
    bool finished = false;
    DataHooks::Get().OnDBLoadFinished = [&finished] { finished = true; };
    db.StartLoader(fixtures::ReadFile(dir + "/w.bin"), 1);
    while (!finished) {
        GameTools::Update();
        std::this_thread::yield();
    }
    DataHooks::Get().OnDBLoadFinished = nullptr;
    DataManager& data = DataManager::Instance();
    ASSERT_TRUE(data.IsLoadFinished()) << data.FirstFailure();
}

} // namespace growthfixtures
