// The hide options, the hidden effects, the change of a setting by name and the reset.
#include "app/AppWorldHooks.h"
#include "SettingsTestSupport.h"

using namespace settingstest;

namespace {

using H = GameSetting::HideType;

constexpr int32_t Bits(std::initializer_list<H> bits) {
    int32_t value = 0;
    for (H bit : bits) value |= static_cast<int32_t>(bit);
    return value;
}

class GameSettingTest : public SettingsTest {};

} // namespace

TEST_F(GameSettingTest, EachHidePropertyOwnsOneBit) {
    GameSetting& s = Settings();
    s.m_hideSettings_save = Bits({H::OtherWing, H::SceneGrass});
    s.m_bHideOtherPet(true);
    s.m_bHideOtherWing(false);
    EXPECT_EQ(s.m_hideSettings_save, Bits({H::OtherPet, H::SceneGrass}));
    EXPECT_TRUE(s.m_bHideOtherPet());
    EXPECT_TRUE(s.m_bHideSceneGrass());
    EXPECT_FALSE(s.m_bHideOtherWing());

    s.m_bHideMonsterModel(true);
    EXPECT_EQ(s.m_hideSettings_save & static_cast<int32_t>(H::Monster), 64);
    EXPECT_FALSE(s.m_bHideMonsterModel()) << "monsters always stay visible";
}

TEST_F(GameSettingTest, HiddenEffectsByKindOfUnit) {
    const ObjGUID hero = ObjGUID::MakeGuid(1, 13, 5);
    AppWorldHooks::Get().HeroGuid = [&] { return hero; };
    const ObjGUID other = ObjGUID::MakeGuid(1, 10, 6);
    const ObjGUID heroAsPlayer = ObjGUID::MakeGuid(1, 10, 5);
    const ObjGUID creature = ObjGUID::MakeGuid(1, 9, 7);
    const ObjGUID autoPlayer = ObjGUID::MakeGuid(1, 11, 8);
    struct Case {
        int32_t bits;
        ObjGUID guid;
        bool hidden;
    };
    const std::vector<Case> cases = {
        {Bits({H::OtherSFX}), other, true},
        {Bits({H::OtherPlayer}), other, true},
        {Bits({H::MonsterSFX, H::OtherPet}), other, false},
        {-1, hero, false},
        {-1, heroAsPlayer, false},
        {Bits({H::MonsterSFX}), creature, true},
        {Bits({H::OtherSFX, H::OtherPlayer}), creature, false},
        {-1, autoPlayer, false},
    };
    for (const Case& c : cases) {
        Settings().m_hideSettings_save = c.bits;
        EXPECT_EQ(Settings().HideSFX(c.guid), c.hidden) << c.guid.ToString() << " bits " << c.bits;
    }
}

TEST_F(GameSettingTest, ChangeValueSetsASavedPropertyByName) {
    GameSetting& s = Settings();
    EXPECT_TRUE(s.ChangeValue("m_volumeMusic_save", 0.5f));
    EXPECT_FLOAT_EQ(s.m_volumeMusic_save, 0.5f);
    EXPECT_FALSE(s.ChangeValue("m_volumeMusic_save", 0.5f)) << "already that value";
    EXPECT_FALSE(s.ChangeValue("m_volumeMusic_save", 1)) << "not the property's type";
    EXPECT_FALSE(s.ChangeValue("m_volume", 0.5f)) << "no such property";
    EXPECT_FALSE(s.ChangeValue("m_pictureQuality_save", int64_t{2})) << "not a savable type";
    EXPECT_TRUE(s.ChangeValue("m_SelectChar_save", 7u));
    EXPECT_TRUE(s.ChangeValue("m_isFirstIn_save", false));
    EXPECT_FALSE(s.m_isFirstIn_save());

    EXPECT_FALSE(s.ChangeValue("m_userName_save", "ann")) << "no name yet: the current value is missing";
    s.m_userName_save = "";
    EXPECT_TRUE(s.ChangeValue("m_userName_save", "ann"));
    EXPECT_EQ(s.m_userName_save, "ann");
}

TEST_F(GameSettingTest, ResetClearsTheAccountAndFlagsAndSavesAtOnce) {
    GameSetting& s = Settings();
    s.m_userName_save = "ann";
    s.m_password_save = "pw";
    s.m_SelectChar_save = 4;
    s.m_bIs3DCamera_save = s.m_DebugDownMode_save = s.m_bAutoJoinInstance_save = true;
    s.m_bSkipLuckyTurnAnim_save = true;
    s.m_SearchHistoryOfAuction = {1, 2};
    s.m_volumeMusic_save = 0.3f;
    s.Reset();
    EXPECT_EQ(s.m_userName_save, "");
    EXPECT_EQ(s.m_password_save, "");
    EXPECT_EQ(s.m_SelectChar_save, 0u);
    EXPECT_FALSE(s.m_bIs3DCamera_save || s.m_DebugDownMode_save || s.AutoJoinInstance() || s.SkipLuckyTurnAnim());
    EXPECT_TRUE(s.AutoShowWorldQuestion());
    EXPECT_TRUE(s.m_SearchHistoryOfAuction.empty());
    EXPECT_FLOAT_EQ(s.m_volumeMusic_save, 0.3f);
    EXPECT_TRUE(fs::exists(SettingsFile()));
    EXPECT_FALSE(s.mDirty);
    s.SkipLuckyTurnAnim(true);
    EXPECT_TRUE(s.mDirty) << "a deferred save";
}

TEST_F(GameSettingTest, VolumesFollowTheirSwitches) {
    GameSetting& s = Settings();
    s.m_volumeMusic_save = 0.4f;
    s.m_volumeSoundEffect_save = 0.6f;
    EXPECT_EQ(s.GetMusicVolume(), 0.0f);
    EXPECT_EQ(s.GetSFXVolume(), 0.0f);
    s.m_musicVolumeOpen_save = s.m_sfxVolumeOpen_save = true;
    EXPECT_FLOAT_EQ(s.GetMusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(s.GetSFXVolume(), 0.6f);
}
