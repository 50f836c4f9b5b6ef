/*
 * Exercises the file-based credential store on real files, checking both its answers and what it
 * leaves on disk. Each test works below its own temporary root, and the fixture points the
 * persistent data path there first, because a store made without a folder derives its place from
 * that path. The last test swaps the process-wide device store and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/CredentialStore.h"
#include "platform/Storage.h"

namespace fs = std::filesystem;

namespace {

struct CredentialStoreTest : ::testing::Test {
    // The running test's name is part of the path, so tests of this fixture do not touch each
    // other's files.
    std::string root = ::testing::TempDir() + "credentials/" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        // Clears what an interrupted earlier run may have left, since the first check expects
        // nothing to be stored.
        fs::remove_all(root);
        plaf::Storage::SetPersistentDataPath(root + "/data");
    }
    void TearDown() override { fs::remove_all(root); }

    // Reads the raw bytes without going through the store; a file that cannot be opened gives an
    // empty string.
    static std::string Text(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }
};

} // namespace

TEST_F(CredentialStoreTest, SecretLivesOwnerOnlyBesideTheDataFolder) {
    plaf::FileCredentialStore store;
    EXPECT_EQ(store.Folder(), root + "/data.credentials");
    std::string error;
    EXPECT_FALSE(store.Get("GameSetting.password"));
    ASSERT_TRUE(store.Set("GameSetting.password", "first", error)) << error;
    // The second Set replaces the first value, and the single file counted below shows that
    // replacing leaves nothing else in the folder.
    ASSERT_TRUE(store.Set("GameSetting.password", "second secret", error)) << error;
    EXPECT_EQ(store.Get("GameSetting.password"), "second secret");

    const fs::path folder = store.Folder();
    EXPECT_EQ(Text(folder / "GameSetting.password"), "second secret");
    EXPECT_EQ(Mode(folder / "GameSetting.password"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Mode(folder), fs::perms::owner_all);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 1u) << "no temporary file is left";

    ASSERT_TRUE(store.Remove("GameSetting.password", error)) << error;
    EXPECT_FALSE(store.Get("GameSetting.password"));
    EXPECT_TRUE(store.Remove("GameSetting.password", error)) << "nothing stored is no failure";
}

TEST_F(CredentialStoreTest, LooseFolderIsTightenedAndBadKeysRefused) {
    plaf::FileCredentialStore store(root + "/own");
    fs::create_directories(root + "/own");
    // Sets the widest mode explicitly, because the mode a new folder gets depends on the process
    // umask.
    fs::permissions(root + "/own", fs::perms::all);
    std::string error;
    ASSERT_TRUE(store.Set("k", "v", error)) << error;
    EXPECT_EQ(Mode(root + "/own"), fs::perms::owner_all);

    // Empty, climbing out of the folder, starting with a dot, holding a separator, holding a
    // space. Remove fails for these, whereas it succeeds for a well-formed key with nothing
    // stored.
    for (const std::string key : {"", "../escape", ".hidden", "a/b", "sp ace"}) {
        EXPECT_FALSE(store.Set(key, "v", error)) << key;
        EXPECT_FALSE(store.Remove(key, error)) << key;
        EXPECT_FALSE(store.Get(key)) << key;
    }
    // This is where "../escape" would land when joined to the folder root/own.
    EXPECT_FALSE(fs::exists(root + "/escape"));
}

TEST_F(CredentialStoreTest, DeviceStoreCanBeReplaced) {
    struct Fixed : plaf::CredentialStore {
        std::optional<std::string> Get(const std::string&) override { return "fixed"; }
        bool Set(const std::string&, const std::string&, std::string&) override { return true; }
        bool Remove(const std::string&, std::string&) override { return true; }
    };
    plaf::CredentialStore::SetDevice(std::make_shared<Fixed>());
    EXPECT_EQ(plaf::CredentialStore::Device().Get("any"), "fixed");
    // Null takes the replacement away, yet Device() must still give a usable store, one that no
    // longer answers "fixed".
    plaf::CredentialStore::SetDevice(nullptr);
    EXPECT_FALSE(plaf::CredentialStore::Device().Get("any"));
}
