// The device settings through the start-up of a stepped client: the core calls them only
// through its hook slots, as the running client does.
#include "app/SettingsHooks.h"
#include "SettingsTestSupport.h"

#include "data/DataHooks.h"

using namespace settingstest;

namespace {

// The saved settings in the order of the file, then the characters' member.
const std::vector<std::string> kFileMembers = {
    "m_isFirstIn_save", "m_userName_save", "m_password_save", "m_SelectChar_save", "m_bAutoJoinInstance_save",
    "m_bQualitySelected_save", "m_bReadProtocol_save", "m_lastLoginGsId_save", "m_musicVolumeOpen_save",
    "m_sfxVolumeOpen_save", "m_volumeMusic_save", "m_volumeSoundEffect_save", "m_bPowerSavingMode_save",
    "m_limitDisplayPlayer_save", "m_displayplayercount_save", "m_pictureQuality_save", "m_resolutionQuality_save",
    "m_highFrameRate_save", "m_mergePlayerTexture_save", "m_hideSettings_save", "m_bAutoShowWorldQuestion_save",
    "m_bSkipLuckyTurnAnim_save", "m_CurrentLanguage_save", "m_DebugDownMode_save", "m_bIs3DCamera_save",
    "m_bForceUpdateDll_save", "m_PlayerSettingList"};

// Adds nothing to the settings fixture; it only gives these tests their own suite name.
class GameSettingStart : public SettingsTest {};

} // namespace

// Checks the first-run values in memory, then the bytes and the decoded tree of the saved file,
// and last a second start that reads the file back.
TEST_F(GameSettingStart, FirstStartRunsTheHighPresetAndWritesOnlyOnTheWayBackToLogin) {
    // A rate that no expected value uses, so the 60 seen later must have been set by the preset.
    driver->SetTargetFrameRate(25);
    AppGame* game = Game();
    Step();  // start step: settings load, first-run values, set
    Step();

    const GameSetting& s = Settings();
    EXPECT_FALSE(s.m_isFirstIn_save());
    EXPECT_EQ(s.m_userName_save, "");
    EXPECT_EQ(s.m_password_save, "");
    EXPECT_TRUE(s.m_musicVolumeOpen_save);
    EXPECT_TRUE(s.m_sfxVolumeOpen_save);
    EXPECT_FLOAT_EQ(s.m_volumeMusic_save, 0.5f);
    EXPECT_FLOAT_EQ(s.m_volumeSoundEffect_save, 0.5f);
    EXPECT_TRUE(s.m_bPowerSavingMode_save);
    // The High preset: no player limit, a count of 60, 60 fps, no merging, grass hidden.
    EXPECT_EQ(s.m_pictureQuality_save, 3);
    EXPECT_FALSE(s.m_limitDisplayPlayer_save);
    EXPECT_FLOAT_EQ(s.m_displayplayercount_save, 60);
    EXPECT_TRUE(s.m_highFrameRate_save);
    EXPECT_FALSE(s.m_mergePlayerTexture_save);
    EXPECT_EQ(s.m_hideSettings_save, 256);
    EXPECT_EQ(s.m_resolutionQuality_save, 2);
    EXPECT_EQ(driver->TargetFrameRate(), 60);
    // The first run has changed the settings and only marked them as unsaved; the file appears
    // when the game goes back to the login view.
    EXPECT_TRUE(s.mDirty);
    EXPECT_EQ(s.rawResolution.width, 1920);
    EXPECT_EQ(s.rawResolution.height, 1080);
    EXPECT_TRUE(plaf::Screen::Changes().empty()) << "the native size already matches";
    // The audio start-up reads the volumes through the slots.
    EXPECT_FLOAT_EQ(plaf::Audio::Instance().CategoryVolume("Musics"), 0.5f);

    EXPECT_FALSE(fs::exists(SettingsFile())) << "a deferred save writes nothing";
    game->BackToLoginView();
    ASSERT_TRUE(fs::exists(SettingsFile()));

    const std::vector<uint8_t> bytes = ReadBytes(SettingsFile());
    ASSERT_GE(bytes.size(), 24u);
    // The file opens with an object tag of 2, the member count 27 as a little-endian 32-bit
    // number, and 16, the length of the first name. The count matches kFileMembers, so adding a
    // setting changes both.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6), (std::vector<uint8_t>{2, 27, 0, 0, 0, 16}));
    EXPECT_EQ(std::string(bytes.begin() + 6, bytes.begin() + 22), "m_isFirstIn_save");
    // After the 16 name bytes at 6 to 21 comes the value: tag 6 for a boolean, then 0 for false.
    // That makes 24 bytes, the least size asserted above.
    EXPECT_EQ(bytes[22], 6);
    EXPECT_EQ(bytes[23], 0);

    const FileNode root = FileReader(bytes).Node();
    ASSERT_EQ(root.tag, 2);
    std::vector<std::string> names;
    for (const auto& [key, value] : root.members) names.push_back(key);
    // Compares order as well as names, so moving a setting in the file fails here even if all of
    // them are present.
    EXPECT_EQ(names, kFileMembers);
    EXPECT_EQ(root["m_userName_save"].tag, 3);
    EXPECT_EQ(root["m_SelectChar_save"].tag, 4);
    EXPECT_EQ(root["m_volumeMusic_save"].tag, 7);
    // The volume is a float in memory but is written as a double under tag 7; 0.5 has an exact
    // form in both. The player count goes the other way and is saved as a 32-bit integer under tag
    // 4.
    EXPECT_DOUBLE_EQ(root["m_volumeMusic_save"].f64, 0.5);
    EXPECT_EQ(root["m_displayplayercount_save"].tag, 4);
    EXPECT_EQ(root["m_displayplayercount_save"].i32, 60);
    EXPECT_EQ(root["m_hideSettings_save"].i32, 256);
    EXPECT_EQ(root["m_highFrameRate_save"].tag, 6);
    EXPECT_TRUE(root["m_highFrameRate_save"].boolean);
    EXPECT_EQ(root["m_PlayerSettingList"].tag, 2);
    EXPECT_TRUE(root["m_PlayerSettingList"].members.empty());

    // The next start reads the file: not a first run any more.
    GameSetting& next = Reloaded();
    // Applied to a freshly loaded object: had the first-run mark not been saved as false, this
    // would count as a first start again.
    next.InitAllSettings();
    EXPECT_FALSE(next.m_limitDisplayPlayer_save);
    EXPECT_FLOAT_EQ(next.m_displayplayercount_save, 60);
    EXPECT_EQ(next.m_hideSettings_save, 256);
}

// Calls Set twice with the same values, before and after audio is running, so the difference comes
// from the audio state alone.
TEST_F(GameSettingStart, SetAppliesTheVolumesOnceTheAudioRuns) {
    auto& audio = plaf::Audio::Instance();
    auto scene = audio.CreateSceneSource("waterfall", 0.8f);
    // The scene sound is listed with its original volume, which the effects volume is multiplied
    // with.
    AppGame::m_CurSceneAudios.push_back({scene, scene->OriginalVolume()});
    GameSetting& s = Settings();
    s.m_musicVolumeOpen_save = false;
    s.m_volumeMusic_save = 0.7f;
    s.m_sfxVolumeOpen_save = true;
    s.m_volumeSoundEffect_save = 0.25f;

    s.Set();  // no audio controller yet
    // Without a controller the category keeps its full volume of 1, although the setting says
    // 0.25.
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Sfx"), 1.0f);

    audio.SetGameMode(true);
    s.Set();
    // Music is switched off, so the category goes to 0 whatever the stored volume of 0.7 says.
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Music"), 0.0f);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("Sfx"), 0.25f);
    EXPECT_FLOAT_EQ(audio.CategoryVolume("ZOV_BGS"), 0.25f);
    // 0.8 of the source times the effects volume of 0.25 gives 0.2.
    EXPECT_FLOAT_EQ(scene->Volume(), 0.2f);
    EXPECT_TRUE(SettingsHooks::Get().IsSfxOn());
}

// The data module knows the settings only through these slots, so the test goes through them and
// then checks that uninstalling empties them.
TEST_F(GameSettingStart, TableDatabaseSlotsWriteTheLanguageAndReapplyTheResolution) {
    Settings().Init();
    Settings().m_resolutionQuality_save = 1;
    DataHooks::Get().SetCurrentLanguage("zh_vn");
    DataHooks::Get().ReapplyResolutionQuality();
    EXPECT_EQ(Settings().m_CurrentLanguage_save, "zh_vn");
    ASSERT_EQ(plaf::Screen::Changes().size(), 1u);
    // Quality 1 scales the native 1920 by 1080 to 0.8 of each side, giving 1536 by 864. The single
    // recorded change shows that Init itself did not switch the resolution.
    EXPECT_EQ(plaf::Screen::CurrentResolution().width, 1536);
    EXPECT_EQ(plaf::Screen::CurrentResolution().height, 864);

    SettingsModule::Uninstall();
    // An empty slot tests as false, so callers can tell that no settings module is installed.
    EXPECT_FALSE(SettingsHooks::Get().GameSettingSave);
    EXPECT_FALSE(DataHooks::Get().SetCurrentLanguage);
}
