/*
 * Runs the fixture generators and drives a DBMgr loader to its end, so that tests can look at
 * loaded tables synchronously.
 */
#include "data/SystemFixtures.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameTools.h"
#include "data/DBMgr.h"
#include "data/Fixtures.h"

namespace systemfixtures {

void Generate(const std::string& args) { fixtures::Generate({"system_tables.layout"}, args); }

void GenerateTextBin(const std::string& args) {
    std::string cmd = "/usr/bin/python3 " + std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/gen_textbin.py " + args;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

std::vector<uint8_t> Database(const std::string& dir, const std::vector<TableRows>& tables) {
    Generate(fixtures::DatabaseArgs(dir, tables));
    return fixtures::ReadFile(dir + "/w.bin");
}

void Load(DBMgr& db, std::vector<uint8_t> file) {
    db.StartLoader(std::move(file), 2);
    // Polls at most 10000 times, 1 ms or more each, so a loader that hangs fails the test after
    // some ten seconds.
    for (int i = 0; i < 10000 && !db.IsLoaderEnded(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(db.IsLoaderEnded());
    // Must follow the wait, since a call queued after the clearing would stay behind.
    GameTools::ClearAsyncTasks();
}

} // namespace systemfixtures
