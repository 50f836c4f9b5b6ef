#include "data/SystemFixtures.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameTools.h"
#include "data/DBMgr.h"
#include "data/Fixtures.h"

namespace systemfixtures {

namespace {
void Run(const std::string& cmd) { ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd; }
} // namespace

void Generate(const std::string& args) {
    std::string src = CLIENT_SOURCE_DIR;
    Run("/usr/bin/python3 " + src + "/tests/fixtures/gen_worlddb.py --layout " + src +
        "/tests/fixtures/layouts/system_tables.layout " + args);
}

void GenerateTextBin(const std::string& args) {
    Run("/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_textbin.py " + args);
}

std::vector<uint8_t> Database(const std::string& dir, const std::vector<TableRows>& tables) {
    std::string args = "db --out " + dir + "/w.bin --expected " + dir + "/w.txt";
    for (const TableRows& t : tables) {
        std::string values = dir + "/" + t.cls + ".json";
        std::ofstream(values) << t.rows.dump();
        args += " --table " + t.cls + ":" + std::to_string(t.rows.size()) + " --values " + t.cls + ":" + values;
    }
    Generate(args);
    return fixtures::ReadFile(dir + "/w.bin");
}

void Load(DBMgr& db, std::vector<uint8_t> file) {
    db.StartLoader(std::move(file), 2);
    for (int i = 0; i < 10000 && !db.IsLoaderEnded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(db.IsLoaderEnded());
    GameTools::ClearAsyncTasks();
}

} // namespace systemfixtures
