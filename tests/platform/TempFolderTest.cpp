// The temporary folder of a test process (tests/fixtures/TempFolder.cpp): where it is, and
// what a test process removes when it starts and when it exits.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kPrefix = "mmoclient-test.";

fs::path OwnFolder() { return fs::path(std::getenv("TMPDIR")); }

// Runs this program again (listing its tests only), its temporary folder made below ours.
pid_t RunChild() {
    std::vector<std::string> args{fs::read_symlink("/proc/self/exe").string(), "--gtest_list_tests"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

bool Exited0(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(TestTempFolder, IsTheProcessFolderThatTmpdirAndTheTestTempDirName) {
    const fs::path own = OwnFolder();
    EXPECT_EQ(own.filename().string(), kPrefix + "platform_tests." + std::to_string(getpid()));
    EXPECT_TRUE(fs::is_directory(own));
    EXPECT_EQ(::testing::TempDir(), own.string() + "/");
    EXPECT_EQ(fs::temp_directory_path(), own);
}

// A test process that starts removes the folders of the test processes that are gone (a
// crash, a killed time-out) and keeps those whose process still runs; at its exit its own
// folder goes with what it wrote.
TEST(TestTempFolder, AStartRemovesTheFoldersOfGoneProcessesAndAnExitItsOwn) {
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_TRUE(Exited0(gone));
    const fs::path left = OwnFolder() / (kPrefix + "crashed_tests." + std::to_string(gone));
    const fs::path running = OwnFolder() / (kPrefix + "running_tests." + std::to_string(getppid()));
    const fs::path other = OwnFolder() / ("not-a-test." + std::to_string(gone));
    for (const fs::path& folder : {left, running, other}) {
        fs::create_directories(folder / "sub");
        std::ofstream(folder / "sub" / "file") << "bytes";
    }

    const pid_t child = RunChild();
    ASSERT_GT(child, 0);
    ASSERT_TRUE(Exited0(child));
    EXPECT_FALSE(fs::exists(left));
    EXPECT_TRUE(fs::exists(running / "sub" / "file"));
    EXPECT_TRUE(fs::exists(other / "sub" / "file"));
    EXPECT_FALSE(fs::exists(OwnFolder() / (kPrefix + "platform_tests." + std::to_string(child))));
}

} // namespace
