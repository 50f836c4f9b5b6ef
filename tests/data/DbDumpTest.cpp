/*
 * Runs the dbdump tool as a separate process on generated, damaged, missing and empty files, and
 * checks its exit code and standard output. RunDump collects both; the expected text comes from
 * the generator, from a manifest, or from loading the same bytes with the client code in this
 * process. The tool must therefore be built before these tests run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "data/DBMgr.h"
#include "data/DataModule.h"
#include "data/Fixtures.h"
#include "data/GameConfig.h"
#include "data/RegistryScope.h"
#include "data/SystemFixtures.h"
#include "platform/Log.h"

namespace dbdumptest {

namespace {

// The status stays -1 if the pipe cannot be opened, and is -1 as well when the process does not
// exit normally, so neither can pass for an exit code of 0 or 1.
struct Result {
    int status = -1;
    std::string out;
};

Result RunDump(const std::string& file) {
    // Standard error is dropped, so the error lines expected below have to arrive on standard
    // output.
    std::string cmd = std::string(CLIENT_BINARY_DIR) + "/tools/dbdump/dbdump --fixture-tables " + file + " 2>/dev/null";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    int st = pclose(pipe);
    // pclose returns a wait status, not an exit code, so it has to be unpacked first.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The tool loads with the client's load tasks, which need the configure table.
const std::vector<std::string> kLayouts{"test_tables.layout", "system_tables.layout"};

} // namespace

TEST(DbDump, PrintsEveryTableOfAGeneratedFile) {
    std::string dir = fixtures::TempDir();
    fixtures::Generate(kLayouts, "db --out " + dir + "/w.bin --expected " + dir +
                                     "/w.txt --table TestAllWords:4 --table TestSortRow:3 --table TestPlainRow:2"
                                     " --table TestSignedKey:3 --configure");
    Result r = RunDump(dir + "/w.bin");
    EXPECT_EQ(r.status, 0);
    // The client's own tables (none of them in this file) come first, then the fixture tables.
    std::string tail = fixtures::ReadText(dir + "/w.txt") + "IsLoadFinished=true IsLoadFailed=false\n";
    // Must stop the test here: with a shorter output the unsigned subtraction below would wrap and
    // substr would throw.
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

TEST(DbDump, DamagedFilesPrintTheStateAndTheErrorLine) {
    std::string dir = fixtures::TempDir();
    fixtures::Generate(kLayouts, "corpus --configure --dir " + dir);
    auto manifest = nlohmann::json::parse(fixtures::ReadText(dir + "/manifest.json"));
    // Each manifest entry names a file, says whether loading it must fail, and holds the expected
    // text of its tables.
    for (const auto& c : manifest) {
        std::string file = c["file"];
        SCOPED_TRACE(file);
        Result r = RunDump(dir + "/" + file);
        bool failed = c["failed"];
        EXPECT_EQ(r.status, failed ? 1 : 0);
        // Checked for failing files as well: table sections listed in the manifest must be printed
        // even when the load ends in an error.
        for (const auto& [name, section] : c["tables"].items())
            EXPECT_NE(r.out.find(section.get<std::string>()), std::string::npos) << name;
        if (failed) {
            EXPECT_NE(r.out.find("IsLoadFinished=false IsLoadFailed=true\nerror: "), std::string::npos) << r.out;
        } else {
            EXPECT_NE(r.out.find("IsLoadFinished=true IsLoadFailed=false\n"), std::string::npos);
            EXPECT_EQ(r.out.find("error: "), std::string::npos);
        }
    }
    // A missing file fails the same way.
    Result missing = RunDump(dir + "/absent.bin");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("error: request error:"), std::string::npos) << missing.out;
}

// An empty file and a file holding only the index end byte decode to empty tables, which
// the client's configuration task refuses: the tool exits 1 with the client's error line.
TEST(DbDump, RefusesWhatTheClientRefusesWithItsMessage) {
    std::string dir = fixtures::TempDir();
    for (const std::vector<uint8_t>& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{0}}) {
        SCOPED_TRACE(bytes.size());
        std::string path = dir + "/w" + std::to_string(bytes.size()) + ".bin";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the tool opens it. The size in the name keeps the two cases apart, w0.bin and
        // w1.bin.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        std::string clientLine;
        {
            // Loads the same bytes in this process to obtain the client's own message. The block
            // ends before the tool is run, and only the text is carried out of it.
            RegistryScope registry;
            DataManager data;
            plaf::LogCapture log;
            DataModule::Uninstall();
            DBMgr db;
            GameConfig::RegisterLoadTask(db);
            systemfixtures::Load(db, bytes);
            // The failure is found in data although it was never handed to db, so data has to
            // exist before the load.
            EXPECT_TRUE(data.IsLoadFailed());
            clientLine = data.FirstFailure();
        }
        // rfind with position 0 tests for a prefix; the rest of the message is compared with the
        // tool's output below.
        EXPECT_EQ(clientLine.rfind("load game config error ! \n", 0), 0u) << clientLine;
        Result r = RunDump(path);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("IsLoadFinished=false IsLoadFailed=true\nerror: " + clientLine + "\n"), std::string::npos)
            << r.out;
    }
}

} // namespace dbdumptest
