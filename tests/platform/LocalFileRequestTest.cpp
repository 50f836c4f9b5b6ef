#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/LocalFileRequest.h"

namespace localfilerequesttest {

namespace fs = std::filesystem;

namespace {

constexpr double kGenerous = 30.0;  // a hang guard, never a timing assertion

struct LocalFileRequestTest : ::testing::Test {
    // One folder per test (ends in "/"): ctest runs the tests side by side.
    std::string folder = ::testing::TempDir() + "localfile/" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder + name, std::ios::binary) << bytes;
    }
    static std::shared_ptr<plaf::LocalFileRequest> Finish(const std::string& uri) {
        auto request = plaf::LocalFileRequest::Get(uri);
        EXPECT_TRUE(request->WaitForDone(kGenerous)) << uri;
        EXPECT_TRUE(request->IsDone());
        return request;
    }
};

} // namespace

TEST_F(LocalFileRequestTest, ReadsByUriOrPlainPath) {
    std::string content("key=value\n\0\xff", 12);
    Write("config.ini", content);
    const std::vector<uint8_t> expected(content.begin(), content.end());
    // The persistent path already ends in "/", so callers build a doubled separator.
    for (const std::string& uri : {"file://" + folder + "/" + "config.ini", "file://" + folder + "config.ini",
                                   folder + "config.ini"}) {
        auto request = Finish(uri);
        EXPECT_EQ(request->Error(), "") << uri;
        EXPECT_EQ(request->Bytes(), expected) << uri;
        EXPECT_EQ(request->Uri(), uri);
    }
}

TEST_F(LocalFileRequestTest, EmptyFileIsASuccessWithNoBytes) {
    Write("empty.bin", "");
    auto request = Finish("file://" + folder + "empty.bin");
    EXPECT_EQ(request->Error(), "");
    EXPECT_TRUE(request->Bytes().empty());
}

TEST_F(LocalFileRequestTest, UnreadableFileGivesAnErrorNamingIt) {
    fs::create_directories(folder + "adir");
    for (std::string name : {"missing.ini", "adir", ""}) {
        std::string path = name.empty() ? "" : folder + name;
        auto request = Finish("file://" + path);
        EXPECT_NE(request->Error(), "") << name;
        EXPECT_NE(request->Error().find("'" + path + "'"), std::string::npos) << request->Error();
        EXPECT_TRUE(request->Bytes().empty());
    }
}

// A file larger than the memory the process may take: the read fails with an error naming
// the file instead of never ending. It runs in a process of its own (the death-test child, a
// new run of this program, whose thread pool starts there), its address space capped; the
// file is sparse, so it takes no room on the disk.
TEST_F(LocalFileRequestTest, AFileTooLargeForMemoryEndsAsAFailedRead) {
#if defined(CLIENT_SANITIZE)
    GTEST_SKIP() << "address-space limits do not mix with the sanitizers";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = folder + "huge.bin";
    auto readCapped = [&path] {
        rlimit limit{512ull << 20, 512ull << 20};
        setrlimit(RLIMIT_AS, &limit);
        auto request = plaf::LocalFileRequest::Get("file://" + path);
        int code = 1;  // the read never ended
        if (request->WaitForDone(kGenerous)) {
            const bool named = request->Error().find("Cannot read file '" + path + "'") != std::string::npos;
            code = named && request->Bytes().empty() && request->Size() == 0 ? 0 : 2;
        }
        std::exit(code);  // removes the process's temporary folder
    };
    EXPECT_EXIT(
        {
            Write("huge.bin", "");
            fs::resize_file(path, 2ull << 30);
            readCapped();
        },
        ::testing::ExitedWithCode(0), "")
        << "1: the read never ended; 2: no error naming the file";
#endif
}

TEST_F(LocalFileRequestTest, TakeAndDisposeReleaseTheBytes) {
    Write("text.bin", "abc");
    auto request = Finish(folder + "text.bin");
    EXPECT_EQ(request->TakeBytes(), (std::vector<uint8_t>{'a', 'b', 'c'}));
    Write("text.bin", "abc");
    auto again = Finish(folder + "text.bin");
    again->Dispose();
    EXPECT_TRUE(again->Bytes().empty());
}

} // namespace localfilerequesttest
