// Quality presets on a 1920 x 1080 screen, the score and the comparisons.
#include "SettingsTestSupport.h"

using namespace settingstest;

namespace {

using Q = GameSetting::PictureQuality;

// Pins down what the quality presets store and what they push outwards: the saved fields, the
// screen size, the target frame rate, texture merging and the audio switches. The fixture
// initialises a fresh GameSetting after its base has reset the screen. Tests then either call
// SetQuality and read back the effects, or write the fields through Apply to build a state that no
// preset gives. The score is taken from a static function, while the comparisons and the step down
// work from the stored fields. Recorded screen changes add up within a test, so their count tells
// whether a call touched the screen.
class Quality : public SettingsTest {
protected:
    // Init captures the native size that the resolution ratios are later taken from, so it has to
    // run after the base constructor has reset the screen.
    Quality() { Settings().Init(); }

    // The case tables fill this by position, so reordering the fields would silently change what
    // the rows mean.
    struct Current {
        int32_t quality;
        bool limit;
        bool highFrame;
        float count;
        bool merge;
        int32_t hide;
    };
    // Writes the fields directly and bypasses SetQuality, so neither the screen nor the frame rate
    // moves and a test can combine a quality number with values that do not belong to it.
    static void Apply(const Current& c) {
        GameSetting& s = Settings();
        s.m_pictureQuality_save = c.quality;
        s.m_limitDisplayPlayer_save = c.limit;
        s.m_highFrameRate_save = c.highFrame;
        s.m_displayplayercount_save = c.count;
        s.m_mergePlayerTexture_save = c.merge;
        s.m_hideSettings_save = c.hide;
    }
};

} // namespace

// The sizes are fractions of 1920 x 1080: Low 0.6 gives 1152 x 648, Medium 0.8 gives 1536 x 864,
// High the full size. The order of the cases matters, because each one has to differ from the size
// before it to be recorded as a change.
TEST_F(Quality, PresetsSetTheirValuesResolutionFrameRateAndAudio) {
    struct Case {
        Q quality;
        Current values;
        int width, height, fps;
        bool audio;
        int32_t resolutionStep;
    };
    const std::vector<Case> cases = {
        {Q::Low, {1, true, false, 20, true, 440}, 1152, 648, 30, false, 0},
        {Q::Medium, {2, true, false, 30, false, 312}, 1536, 864, 30, true, 1},
        {Q::High, {3, false, true, 60, false, 256}, 1920, 1080, 60, true, 2},
    };
    AppGame* game = Game();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        GameSetting& s = Settings();
        s.m_volumeMusic_save = 0.7f;
        // Both switches start opposite to the expected result, so a preset that left them alone
        // would fail.
        s.m_musicVolumeOpen_save = !c.audio;
        s.m_sfxVolumeOpen_save = !c.audio;
        s.SetQuality(c.quality);
        EXPECT_EQ(s.m_pictureQuality_save, c.values.quality);
        EXPECT_EQ(s.m_limitDisplayPlayer_save, c.values.limit);
        EXPECT_EQ(s.m_highFrameRate_save, c.values.highFrame);
        EXPECT_FLOAT_EQ(s.m_displayplayercount_save, c.values.count);
        EXPECT_EQ(s.m_mergePlayerTexture_save, c.values.merge);
        EXPECT_EQ(s.m_hideSettings_save, c.values.hide);
        EXPECT_EQ(s.m_resolutionQuality_save, c.resolutionStep);
        EXPECT_EQ(plaf::Screen::CurrentResolution().width, c.width);
        EXPECT_EQ(plaf::Screen::CurrentResolution().height, c.height);
        EXPECT_EQ(driver->TargetFrameRate(), c.fps);
        EXPECT_EQ(s.m_musicVolumeOpen_save, c.audio);
        EXPECT_EQ(s.m_sfxVolumeOpen_save, c.audio);
        EXPECT_FLOAT_EQ(s.m_volumeMusic_save, 0.7f) << "the volumes stay";
        EXPECT_EQ(game->MergePlayerTexture(), c.values.merge);
        bool limit = false, highFrame = false, merge = false;
        float count = 0;
        int32_t hide = 0;
        EXPECT_TRUE(GameSetting::GetQualitySettingByPreSet(static_cast<uint8_t>(c.quality), limit, highFrame, count,
                                                           merge, hide));
        EXPECT_EQ(hide, c.values.hide);
    }
    // One change per preset. The refresh rate is 60 even for Low, whose target frame rate is 30:
    // the two are separate values.
    const auto changes = plaf::Screen::Changes();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].refreshRate, 60);
    EXPECT_EQ(changes[0].mode, plaf::FullScreenMode::FullScreenWindow);
    EXPECT_EQ(changes[2].width, 1920);

    Settings().SetQuality(Q::High);
    EXPECT_EQ(plaf::Screen::Changes().size(), 3u) << "High again: the size already matches";

    // Non-zero starting values show that an unknown preset number returns false and also clears
    // the outputs.
    bool limit = true, highFrame = true, merge = true;
    float count = 9;
    int32_t hide = 9;
    EXPECT_FALSE(GameSetting::GetQualitySettingByPreSet(4, limit, highFrame, count, merge, hide));
    EXPECT_FALSE(limit || highFrame || merge || count != 0 || hide != 0);
}

// Custom has no values of its own: the fields written by Apply stay, the stored quality becomes 0,
// and the frame rate follows the stored switch, here off and so 30. No resolution is applied.
TEST_F(Quality, CustomChangesOnlyTheQualityAndReappliesMergingAndFrameRate) {
    AppGame* game = Game();
    Apply({3, true, false, 15, true, 3});
    Settings().m_musicVolumeOpen_save = true;
    Settings().SetQuality(Q::Custom);
    const GameSetting& s = Settings();
    EXPECT_EQ(s.m_pictureQuality_save, 0);
    EXPECT_TRUE(s.m_limitDisplayPlayer_save);
    EXPECT_FLOAT_EQ(s.m_displayplayercount_save, 15);
    EXPECT_EQ(s.m_hideSettings_save, 3);
    EXPECT_TRUE(s.m_musicVolumeOpen_save);
    EXPECT_TRUE(game->MergePlayerTexture());
    EXPECT_EQ(driver->TargetFrameRate(), 30);
    EXPECT_TRUE(plaf::Screen::Changes().empty());

    Settings().SetQuality(9);  // no preset: stored as it is
    EXPECT_EQ(Settings().GetQuality(), 9);
    EXPECT_FALSE(Settings().IsQualityEqual(Q::High));
}

// The component is found through a hook, so a plain one can stand in for it. Medium comes first to
// show that it is High that switches the copy off, while EnableCameraDepth still answers true.
TEST_F(Quality, HighDisablesTheCamerasDepthCopy) {
    plaf::Component* depthCopy = plaf::GameObject::Create("Camera")->AddComponent<plaf::Component>();
    GameSettingHooks::Get().CameraDepthCopy = [&] { return depthCopy; };
    Settings().SetQuality(Q::Medium);
    EXPECT_TRUE(depthCopy->Enabled());
    Settings().SetQuality(Q::High);
    EXPECT_FALSE(depthCopy->Enabled());
    EXPECT_TRUE(Settings().EnableCameraDepth());
}

// Scoring is static and needs no stored state. 256 and 257 differ only in the lowest bit of the
// hide value, and that alone takes the score from 210 to 10.
TEST_F(Quality, ScoreCondensesTheFiveValues) {
    struct Case {
        Current values;
        int32_t score;
    };
    const std::vector<Case> cases = {
        {{1, true, false, 20, true, 440}, 20},    // Low
        {{2, true, false, 30, false, 312}, 60},   // Medium
        {{3, false, true, 60, false, 256}, 210},  // High
        {{3, false, true, 60, false, 257}, 10},   // High with other players hidden
        {{0, true, true, 15, false, 0}, 40},
        {{0, true, false, 20.7f, false, 0}, 40},  // the count is truncated
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameSetting::CalQualityScore(c.values.limit, c.values.highFrame, c.values.count, c.values.merge,
                                               c.values.hide),
                  c.score);
}

// Lower and higher are not exclusive. The first row scores 10 against Low's 20 and is lower, yet
// it also counts as higher, with a stored quality of 3 against 1. Against Custom all three answers
// are false, even when the stored quality is 0 as well.
TEST_F(Quality, ComparisonsWithAPreset) {
    struct Case {
        std::string what;
        Current values;
        Q against;
        bool lower, higher, equal;
    };
    const std::vector<Case> cases = {
        {"High, other players hidden, vs Low", {3, false, true, 60, false, 257}, Q::Low, true, true, false},
        {"Custom scoring 40 vs Medium", {0, true, true, 15, false, 0}, Q::Medium, true, false, false},
        {"Custom scoring 40 vs Low", {0, true, true, 15, false, 0}, Q::Low, false, true, false},
        {"Medium preset vs High", {2, true, false, 30, false, 312}, Q::High, true, false, false},
        {"Medium preset vs Low", {2, true, false, 30, false, 312}, Q::Low, false, true, false},
        {"Medium preset vs Medium", {2, true, false, 30, false, 312}, Q::Medium, false, false, true},
        {"unknown quality 7 with High values vs High", {7, false, true, 60, false, 256}, Q::High, false, false, false},
        {"unknown quality 7 with High values vs Medium", {7, false, true, 60, false, 256}, Q::Medium, false, true,
         false},
        {"anything vs Custom", {0, true, false, 1, true, 0}, Q::Custom, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Apply(c.values);
        EXPECT_EQ(Settings().IsQualityLower(c.against), c.lower);
        EXPECT_EQ(Settings().IsQualityHigher(c.against), c.higher);
        EXPECT_EQ(Settings().IsQualityEqual(c.against), c.equal);
    }
}

// Stepping down goes straight to Low: from High the stored quality becomes 1, not 2. A state
// already scoring under Low is left alone, since applying Low would raise it.
TEST_F(Quality, LowerQualityOnlyWhenNotAlreadyBelowLow) {
    Apply({3, false, true, 60, false, 257});  // scores 10, below Low's 20
    Settings().SetToLowerQuality();
    EXPECT_EQ(Settings().m_pictureQuality_save, 3);
    EXPECT_TRUE(plaf::Screen::Changes().empty());

    Apply({3, false, true, 60, false, 256});
    Settings().SetToLowerQuality();
    EXPECT_EQ(Settings().m_pictureQuality_save, 1);
    EXPECT_EQ(plaf::Screen::CurrentResolution().width, 1152);
}

TEST_F(Quality, RatiosApplyToTheNativeSize) {
    // An integer argument is a step, 1 being Medium's 1536 x 864, and a float argument is a ratio.
    // The repeated step finds the size already set, and 7 names no step, so a single change is
    // recorded.
    Settings().SetResolutionQuality(1);
    Settings().SetResolutionQuality(1);
    Settings().SetResolutionQuality(7);  // only stored
    EXPECT_EQ(Settings().m_resolutionQuality_save, 7);
    ASSERT_EQ(plaf::Screen::Changes().size(), 1u);
    Settings().SetResolutionQuality(0.5f);
    EXPECT_EQ(plaf::Screen::CurrentResolution().width, 960);
    // With 960 taken as the native width, the ratio 0.8 would give 768 instead of 1536.
    Settings().Init();  // captured once: the smaller size is not the native one
    Settings().SetResolutionQuality(0.8f);
    EXPECT_EQ(plaf::Screen::CurrentResolution().width, 1536);
}
