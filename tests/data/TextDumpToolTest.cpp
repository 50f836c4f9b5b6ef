/*
 * Runs the built dbdump program in text mode on generated text files and compares its whole output
 * and exit code. Standard error is dropped, so only what the tool prints to standard output
 * counts.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "data/Fixtures.h"
#include "data/SystemFixtures.h"

namespace {

std::pair<int, std::string> RunTextDump(const std::string& args) {
    std::string cmd = std::string(CLIENT_BINARY_DIR) + "/tools/dbdump/dbdump --text " + args + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {-1, out};
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    int st = pclose(pipe);
    // A tool ended by a signal has no exit code and gives -1, the same as a pipe that could not be
    // opened.
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, out};
}

} // namespace

TEST(TextDumpTool, PrintsEveryIdInTheChosenColumnThenTheState) {
    std::string dir = fixtures::TempDir();
    // The second id is cut to its low 32 bits and printed as 3. It comes first in the output
    // although it was written last, so rows are listed by id.
    systemfixtures::GenerateTextBin("--out " + dir + "/text.bin --row '1020|OK|确定|Đồng ý' --row '0x100000003|t3|三|ba'");
    auto [status, out] = RunTextDump(dir + "/text.bin --lang 0");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "3=\"t3\"\n1020=\"OK\"\nIsAllInitTexts=true rows=2\n");
    EXPECT_EQ(RunTextDump(dir + "/text.bin --lang 2").second, "3=\"ba\"\n1020=\"Đồng ý\"\nIsAllInitTexts=true rows=2\n");
    // Column 3 does not exist: each id is still listed, with an empty text, and the state line is
    // unchanged.
    EXPECT_EQ(RunTextDump(dir + "/text.bin --lang 3").second, "3=\"\"\n1020=\"\"\nIsAllInitTexts=true rows=2\n");

    systemfixtures::GenerateTextBin("--out " + dir + "/cut.bin --row '7|a|a|a' --row '8|b|b|b' --cut 1");
    auto [cutStatus, cutOut] = RunTextDump(dir + "/cut.bin --lang 1");
    EXPECT_EQ(cutStatus, 1);
    // The reader's one error line, then the rows kept before the cut and the state.
    EXPECT_EQ(cutOut, "[error] text.bin row error: out of range: rpos=27,wpos=27,size=1\n7=\"a\"\nIsAllInitTexts=false rows=1\n");
    // Leaving out --lang gives exit code 2, apart from the 1 of a damaged file.
    EXPECT_EQ(RunTextDump(dir + "/cut.bin").first, 2);
}
