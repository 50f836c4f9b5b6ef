/*
 * Checks the key-value store behind prefs.json: saving and reloading, defaults for absent or
 * mistyped keys, and recovery from a damaged file. The store is static and shared by the whole
 * process, so the fixture points it at an emptied folder named after the running test. Setting the
 * same path again drops the values in memory, so what a test reads after Reload came from disk.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Storage.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh persistent data folder (without the final "/", as callers may pass it).
struct StorageTest : ::testing::Test {
    std::string folder;
    void SetUp() override {
        folder = ::testing::TempDir() + "storage/" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Has to come before the path is set, because setting the path creates the folder.
        fs::remove_all(folder);
        plaf::Storage::SetPersistentDataPath(folder);
    }
    std::string PrefsFile() const { return folder + "/prefs.json"; }
    void WriteFile(const std::string& text) const { std::ofstream(PrefsFile(), std::ios::binary) << text; }
    // Drops what is held in memory and reads the folder again.
    void Reload() const { plaf::Storage::SetPersistentDataPath(folder); }
};

} // namespace

TEST_F(StorageTest, FolderIsCreatedAndPathEndsInSlash) {
    EXPECT_EQ(plaf::Storage::PersistentDataPath(), folder + "/");
    EXPECT_TRUE(fs::is_directory(folder));
    // A path that already ends in a slash must not get a second one.
    plaf::Storage::SetPersistentDataPath(folder + "/");
    EXPECT_EQ(plaf::Storage::PersistentDataPath(), folder + "/");
}

TEST_F(StorageTest, ValuesSurviveSaveAndReload) {
    plaf::Storage::SetString("name", "héros \"1\"");
    plaf::Storage::SetInt("level", -42);
    plaf::Storage::SetFloat("volume", 0.3f);
    plaf::Storage::SetInt("gone", 1);
    plaf::Storage::DeleteKey("gone");
    plaf::Storage::Save();
    Reload();
    EXPECT_EQ(plaf::Storage::GetString("name"), "héros \"1\"");
    EXPECT_EQ(plaf::Storage::GetInt("level"), -42);
    EXPECT_FLOAT_EQ(plaf::Storage::GetFloat("volume"), 0.3f);
    EXPECT_FALSE(plaf::Storage::HasKey("gone"));
    // No temporary file may be left beside the saved one.
    EXPECT_FALSE(fs::exists(PrefsFile() + ".tmp"));
}

TEST_F(StorageTest, UnsavedChangesAreNotWritten) {
    plaf::Storage::SetInt("level", 3);
    Reload();
    EXPECT_FALSE(plaf::Storage::HasKey("level"));
}

TEST_F(StorageTest, MissingOrMistypedKeysGiveTheDefault) {
    // Written after SetUp has set the path and without a Reload: the file is read at the first
    // access, not when the path is set.
    WriteFile(R"({"s": "text", "i": 7, "f": 2.5, "big": 99999999999, "list": [1]})");
    EXPECT_EQ(plaf::Storage::GetInt("absent", 5), 5);
    EXPECT_EQ(plaf::Storage::GetString("absent"), std::nullopt);
    EXPECT_EQ(plaf::Storage::GetInt("s", -1), -1);
    EXPECT_EQ(plaf::Storage::GetString("i"), std::nullopt);
    // 2.5 is not cut down to 2, while the whole number 7 may be read as a float.
    EXPECT_EQ(plaf::Storage::GetInt("f", -1), -1);
    EXPECT_FLOAT_EQ(plaf::Storage::GetFloat("i"), 7.0f);
    // The number does not fit a 32-bit int, so the default comes back instead of a wrapped value.
    EXPECT_EQ(plaf::Storage::GetInt("big", -1), -1);
    EXPECT_TRUE(plaf::Storage::HasKey("list"));
    EXPECT_EQ(plaf::Storage::GetInt("list", -1), -1);
}

TEST_F(StorageTest, DamagedFileIsReportedAndStorageStartsEmpty) {
    for (const char* damaged : {"{\"a\": 1", "[1, 2]", "\x01\x02garbage", "\"just a string\""}) {
        WriteFile(damaged);
        Reload();
        // Capturing after Reload is early enough, since the file is read, and the warning logged,
        // by HasKey below.
        plaf::LogCapture log;
        EXPECT_FALSE(plaf::Storage::HasKey("a")) << damaged;
        EXPECT_EQ(log.CountContaining(plaf::LogLevel::Warning, "prefs.json"), 1u) << damaged;
        // The next save replaces the damaged file with a good one.
        plaf::Storage::SetInt("a", 2);
        plaf::Storage::Save();
        Reload();
        EXPECT_EQ(plaf::Storage::GetInt("a"), 2) << damaged;
    }
}
