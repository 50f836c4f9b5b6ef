/*
 * Runs the generator into a temporary directory and compares what the loader or the row classes
 * make of its files with its text output. LoadThroughDBMgr calls CheckGeneratedLoad, which runs
 * the loader and then leaves the row comparison to CheckGeneratedRows. LoadGenerated instead
 * starts DBMgr's own loader and pumps the main thread's queue until it reports its end.
 */
#include "data/MoreRowChecks.h"

#include <memory>
#include <sstream>
#include <thread>

#include "app/GameTools.h"
#include "data/DBLoader.h"
#include "data/DBMgr.h"
#include "data/DataManager.h"
#include "data/RegistryScope.h"

namespace morerows {

std::vector<std::string> CheckGeneratedLoad(DBMgr& db, const std::string& dir, int threads) {
    DataManager& data = DataManager::Instance();
    DBLoadPlan plan;
    plan.tables = db.Tables();
    DBLoader::Run(plan, std::make_shared<const std::vector<uint8_t>>(fixtures::ReadFile(dir + "/w.bin")), threads);
    EXPECT_TRUE(data.IsLoadFinished());
    EXPECT_FALSE(data.IsLoadFailed()) << data.FirstFailure();
    std::vector<std::string> order = CheckGeneratedRows(db, dir + "/w.txt");
    GameTools::ClearAsyncTasks();
    return order;
}

std::vector<std::string> CheckGeneratedRows(DBMgr& db, const std::string& expectedPath) {
    auto expected = fixtures::Sections(fixtures::ReadText(expectedPath));
    std::vector<std::string> order;
    for (ITableCache* table : db.Tables()) {
        auto it = expected.find(table->TableName());
        if (it == expected.end()) continue;  // not generated here
        order.push_back(table->TableName());
        EXPECT_EQ(DumpTableSection(*table), it->second) << table->TableName();
    }
    // Tables without a section are skipped above, so only this count catches a section that no
    // table claimed: eight sections with seven matches fail here.
    EXPECT_EQ(order.size(), expected.size()) << "a generated table has no DBMgr field";
    return order;
}

void LoadGenerated(DBMgr& db, const std::vector<std::string>& layouts,
                   const std::vector<fixtures::TableValues>& tables) {
    std::string dir = fixtures::TempDir();
    ASSERT_NO_FATAL_FAILURE(fixtures::Generate(layouts, fixtures::DatabaseArgs(dir, tables)));
    bool finished = false;
    // Set before the loader starts so that its call cannot be missed. Update runs it on this
    // thread, so a plain bool is enough.
    DBLoader::onLoadFinished = [&finished] { finished = true; };
    db.StartLoader(fixtures::ReadFile(dir + "/w.bin"), 1);
    // A failed load makes the call too, so the loop ends and the check below reports the failure.
    while (!finished) {
        GameTools::Update();
        std::this_thread::yield();
    }
    // The hook refers to a local variable and must not outlive this function.
    DBLoader::onLoadFinished = nullptr;
    DataManager& data = DataManager::Instance();
    ASSERT_TRUE(data.IsLoadFinished()) << data.FirstFailure();
}

std::vector<std::string> LoadThroughDBMgr(const std::vector<std::string>& layouts,
                                          const std::vector<std::string>& classes, int rows) {
    RegistryScope registry;
    DataManager data;
    std::string dir = fixtures::TempDir();
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
    for (const std::string& cls : classes) args += " --table " + cls + ":" + std::to_string(rows);
    fixtures::Generate(layouts, args);
    // Declared last, so it is destroyed before the DataManager and the registry scope.
    DBMgr db;
    return CheckGeneratedLoad(db, dir, 2);
}

RecordFile GenerateRecords(const std::vector<std::string>& layouts, const std::string& name, int count) {
    std::string dir = fixtures::TempDir();
    fixtures::Generate(layouts, "records --record " + name + ":" + std::to_string(count) + " --out " + dir + "/r.bin --expected " +
                          dir + "/r.txt");
    return {fixtures::ReadFile(dir + "/r.bin"), fixtures::ReadText(dir + "/r.txt")};
}

std::map<std::string, size_t> DefaultSizes(const std::vector<std::string>& layouts) {
    std::string dir = fixtures::TempDir();
    fixtures::Generate(layouts, "sizes --out " + dir + "/sizes.txt");
    std::map<std::string, size_t> sizes;
    std::istringstream in(fixtures::ReadText(dir + "/sizes.txt"));
    std::string name;
    size_t bytes = 0;
    while (in >> name >> bytes) sizes[name] = bytes;
    return sizes;
}

} // namespace morerows
