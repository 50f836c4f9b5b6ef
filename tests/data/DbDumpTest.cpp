#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "data/Fixtures.h"

namespace {

struct Result {
    int status = -1;
    std::string out;
};

Result RunDump(const std::string& file) {
    std::string cmd = std::string(CLIENT_BINARY_DIR) + "/tools/dbdump/dbdump --fixture-tables " + file + " 2>/dev/null";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    int st = pclose(pipe);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

} // namespace

TEST(DbDump, PrintsEveryTableOfAGeneratedFile) {
    std::string dir = fixtures::TempDir();
    fixtures::Generate("db --out " + dir + "/w.bin --expected " + dir +
                       "/w.txt --table TestAllWords:4 --table TestSortRow:3 --table TestPlainRow:2 --table TestSignedKey:3");
    Result r = RunDump(dir + "/w.bin");
    EXPECT_EQ(r.status, 0);
    // The client's own tables (none of them in this file) come first, then the fixture tables.
    std::string tail = fixtures::ReadText(dir + "/w.txt") + "IsLoadFinished=true IsLoadFailed=false\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

TEST(DbDump, DamagedFilesPrintTheStateAndTheErrorLine) {
    std::string dir = fixtures::TempDir();
    fixtures::Generate("corpus --dir " + dir);
    auto manifest = nlohmann::json::parse(fixtures::ReadText(dir + "/manifest.json"));
    for (const auto& c : manifest) {
        std::string file = c["file"];
        SCOPED_TRACE(file);
        Result r = RunDump(dir + "/" + file);
        bool failed = c["failed"];
        EXPECT_EQ(r.status, failed ? 1 : 0);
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
