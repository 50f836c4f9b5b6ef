// The remembered password lives in the device's credential store, never in the settings
// file; and a save that cannot write leaves the old file as it was.
#include "SettingsTestSupport.h"

#include <algorithm>

using namespace settingstest;

namespace {

class SettingsPassword : public SettingsTest {
protected:
    // The device's own file store beside the data folder.
    void UseFileStore() { plaf::CredentialStore::SetDevice(nullptr); }
    fs::path CredentialFile() const { return fs::path(root) / "data.credentials" / GameSetting::kPasswordKey; }

    static bool FileContains(const std::string& text) {
        const std::vector<uint8_t> bytes = ReadBytes(SettingsFile());
        return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
    }
};

} // namespace

TEST_F(SettingsPassword, SavedPasswordGoesToTheOwnerOnlyCredentialFile) {
    UseFileStore();
    Settings().m_userName_save = "ann";
    Settings().m_password_save = "s3cret-Pw";
    ASSERT_TRUE(Settings().Save(true));

    EXPECT_FALSE(FileContains("s3cret-Pw"));
    const FileNode member = ReadSettingsFile()["m_password_save"];
    EXPECT_EQ(member.tag, 3);
    EXPECT_EQ(member.text, "");
    ASSERT_TRUE(fs::exists(CredentialFile()));
    const std::vector<uint8_t> secret = ReadBytes(CredentialFile());
    EXPECT_EQ(std::string(secret.begin(), secret.end()), "s3cret-Pw");
    EXPECT_EQ(fs::status(CredentialFile()).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(log.Contains("s3cret-Pw"));

    EXPECT_EQ(Reloaded().m_password_save, "s3cret-Pw");
}

TEST_F(SettingsPassword, LegacyPasswordInTheFileLoadsAndMovesAtTheNextSave) {
    FileWriter file;
    file.Object(2).Key("m_userName_save").Text("ann").Key("m_password_save").Text("old-Pw");
    WriteSettingsFile(file.bytes);
    credentials->secrets[GameSetting::kPasswordKey] = "stale";

    GameSetting& s = Reloaded();
    EXPECT_EQ(s.m_password_save, "old-Pw");
    ASSERT_TRUE(s.SaveToFile());
    EXPECT_FALSE(FileContains("old-Pw"));
    EXPECT_EQ(credentials->secrets[GameSetting::kPasswordKey], "old-Pw");
    EXPECT_EQ(Reloaded().m_password_save, "old-Pw");
}

TEST_F(SettingsPassword, EmptyPasswordRemovesTheStoredOne) {
    UseFileStore();
    Settings().m_password_save = "s3cret-Pw";
    ASSERT_TRUE(Settings().SaveToFile());
    ASSERT_TRUE(fs::exists(CredentialFile()));

    Settings().m_password_save = "";
    ASSERT_TRUE(Settings().SaveToFile());
    EXPECT_FALSE(fs::exists(CredentialFile()));
    EXPECT_EQ(Reloaded().m_password_save, "");
}

TEST_F(SettingsPassword, SaveCopiesTheLocalPlayersAccountFirst) {
    Settings().m_userName_save = "device";
    GameSettingHooks::Get().HeroAccount = [] {
        return std::optional<GameSettingHooks::HeroAccountFields>({"hero", "hero-Pw", 42});
    };
    ASSERT_TRUE(Settings().SaveToFile());
    EXPECT_EQ(Settings().m_userName_save, "hero");
    EXPECT_EQ(Settings().m_SelectChar_save, 42u);
    EXPECT_EQ(credentials->secrets[GameSetting::kPasswordKey], "hero-Pw");

    GameSettingHooks::Get().HeroAccount = [] { return std::optional<GameSettingHooks::HeroAccountFields>({"", "x", 1}); };
    ASSERT_TRUE(Settings().SaveToFile());
    EXPECT_EQ(Settings().m_userName_save, "hero") << "a local player without an account name copies nothing";
}

// The write cannot make its temporary file (the folder's path leaves no room for its longer
// name, which fails for every user, as a read-only folder does for all but the superuser):
// the save reports it, logs one line and leaves the old file as it was.
TEST_F(SettingsPassword, FailingWriteKeepsTheOldFileAndTheSettingsInMemory) {
    const std::string tail = "/GameData/QIR/" + std::string(GameSetting::kFileName);
    std::string folder = root + "/data";
    size_t need = 4090 - tail.size() - folder.size();
    for (; need >= 200; need -= 100) folder += "/" + std::string(99, 'd');
    folder += "/" + std::string(need - 1, 'd');
    ASSERT_EQ(folder.size() + tail.size(), 4090u);
    UseDataFolder(folder);
    FileWriter old;
    old.Object(1).Key("m_userName_save").Text("old");
    WriteSettingsFile(old.bytes);

    Settings().m_userName_save = "new";
    EXPECT_FALSE(Settings().Save(true));
    EXPECT_EQ(log.CountContaining(plaf::LogLevel::Error, "Save GameSetting.ini failed"), 1u);
    EXPECT_EQ(log.Count(), 1u);
    EXPECT_EQ(ReadBytes(SettingsFile()), old.bytes);
    EXPECT_EQ(Settings().m_userName_save, "new");
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(ResourcePath::GetPersistentPath())) ++entries;
    EXPECT_EQ(entries, 1u) << "no temporary file is left";
}
