#include "data/MoreRowChecks.h"

#include <cstdlib>
#include <memory>

#include "app/GameTools.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/RegistryScope.h"

namespace morerows {

void Generate(const std::vector<std::string>& layouts, const std::string& args) {
    std::string src = CLIENT_SOURCE_DIR;
    std::string cmd = "/usr/bin/python3 " + src + "/tests/fixtures/gen_worlddb.py";
    for (const std::string& layout : layouts) cmd += " --layout " + src + "/tests/fixtures/layouts/" + layout;
    cmd += " " + args;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

std::vector<std::string> CheckGeneratedLoad(DBMgr& db, const std::string& dir, int threads) {
    DataManager& data = DataManager::Instance();
    DBLoadPlan plan;
    plan.tables = db.Tables();
    DBLoader::Run(plan, std::make_shared<const std::vector<uint8_t>>(fixtures::ReadFile(dir + "/w.bin")), threads);
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_FALSE(data.IsLoadFailed()) << data.FirstFailure();

    auto expected = fixtures::Sections(fixtures::ReadText(dir + "/w.txt"));
    std::vector<std::string> order;
    for (ITableCache* table : db.Tables()) {
        auto it = expected.find(table->TableName());
        if (it == expected.end()) continue;  // not generated here
        order.push_back(table->TableName());
        EXPECT_EQ(DumpTableSection(*table), it->second);
    }
    EXPECT_EQ(order.size(), expected.size()) << "a generated table has no DBMgr field";
    GameTools::ClearAsyncTasks();
    return order;
}

std::vector<std::string> LoadThroughDBMgr(const std::vector<std::string>& layouts,
                                          const std::vector<std::string>& classes, int rows) {
    RegistryScope registry;
    DataManager data;
    std::string dir = fixtures::TempDir();
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
    for (const std::string& cls : classes) args += " --table " + cls + ":" + std::to_string(rows);
    Generate(layouts, args);
    DBMgr db;
    return CheckGeneratedLoad(db, dir, 2);
}

RecordFile GenerateRecords(const std::vector<std::string>& layouts, const std::string& name, int count) {
    std::string dir = fixtures::TempDir();
    Generate(layouts, "records --record " + name + ":" + std::to_string(count) + " --out " + dir + "/r.bin --expected " +
                          dir + "/r.txt");
    return {fixtures::ReadFile(dir + "/r.bin"), fixtures::ReadText(dir + "/r.txt")};
}

} // namespace morerows
