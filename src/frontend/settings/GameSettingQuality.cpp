// Quality presets, their score and comparisons, the render resolution and the frame rate.
#include <cmath>

#include "app/AppGame.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/GameSettingHooks.h"
#include "platform/Component.h"
#include "platform/FrameDriver.h"

namespace {

using PictureQuality = GameSetting::PictureQuality;

bool IsPreset(int32_t quality) {
    return quality >= static_cast<int32_t>(PictureQuality::Low) &&
           quality <= static_cast<int32_t>(PictureQuality::High);
}

// One row of preset values. SetQuality copies all of them into the saved fields, while
// GetQualitySettingByPreSet hands out the first five, which are the ones the score uses.
struct Preset {
    bool limitPlayerCount;
    bool highFrame;
    float playerCount;
    bool mergeTexture;
    int32_t hideSetting;
    int32_t resolutionQuality;
    bool audioOn;
};

// Low, Medium, High.
constexpr Preset kPresets[] = {
    {true, false, 20, true, 440, 0, false},
    {true, false, 30, false, 312, 1, true},
    {false, true, 60, false, 256, 2, true},
};

// Presets count from 1 and rows from 0: quality 1 reads the first row and 3 the last. Any number
// outside Low to High gives null, so the index stays inside the table.
const Preset* PresetOf(int32_t quality) { return IsPreset(quality) ? &kPresets[quality - 1] : nullptr; }

// Indexed by the resolution quality. SetResolutionQuality checks its index against
// ResolutionQulity::Count and not against this array, so a new quality value needs a ratio here
// too.
constexpr float kResolutionRatios[] = {0.6f, 0.8f, 1.0f};

} // namespace

// Looks the preset up without touching the saved settings. For 2 it gives a limit of 30 players,
// no high frame rate, no merged textures and hide bits 312. A number without a preset sets every
// output to false or 0 and returns false.
bool GameSetting::GetQualitySettingByPreSet(uint8_t quality, bool& limitPlayerCount, bool& highFrame,
                                            float& playerCount, bool& mergeTexture, int32_t& hideSetting) {
    const Preset* preset = PresetOf(quality);
    limitPlayerCount = preset && preset->limitPlayerCount;
    highFrame = preset && preset->highFrame;
    playerCount = preset ? preset->playerCount : 0;
    mergeTexture = preset && preset->mergeTexture;
    hideSetting = preset ? preset->hideSetting : 0;
    return preset != nullptr;
}

// A number without a preset leaves the individual settings as they are and is only stored as the
// chosen quality. The merge flag and the frame rate are applied again in either case.
void GameSetting::SetQuality(uint8_t quality) {
    if (const Preset* preset = PresetOf(quality)) {
        m_limitDisplayPlayer_save = preset->limitPlayerCount;
        m_highFrameRate_save = preset->highFrame;
        m_displayplayercount_save = preset->playerCount;
        m_hideSettings_save = preset->hideSetting;
        m_mergePlayerTexture_save = preset->mergeTexture;
        // The argument is an int32_t, so this picks the overload that stores the index and then
        // applies its ratio.
        SetResolutionQuality(preset->resolutionQuality);
        m_musicVolumeOpen_save = preset->audioOn;
        m_sfxVolumeOpen_save = preset->audioOn;
    }
    m_pictureQuality_save = quality;
    // This call and ResetFrameRate work from the saved fields, so they have to come after the
    // preset has been copied.
    if (AppGame* game = AppGame::Instance()) game->SetMergePlayerTexture(m_mergePlayerTexture_save);
    ResetFrameRate();
    if (EnableCameraDepth()) {
        const auto& depthCopy = GameSettingHooks::Get().CameraDepthCopy;
        // An empty slot and a null component both leave the camera alone.
        if (plaf::Component* component = depthCopy ? depthCopy() : nullptr) component->SetEnabled(false);
    }
}

// A higher score means heavier settings. With other players shown, a limit of 30, no high frame
// rate and no merging score 2 * 30 = 60; no limit with the high frame rate scores 200 + 10 = 210.
// When other players are hidden the count adds nothing. A fractional count is cut before doubling,
// so 20.9 adds 40.
int32_t GameSetting::CalQualityScore(bool limitPlayerCount, bool highFrame, float playerCount, bool mergeTexture,
                                     int32_t hideSetting) {
    int32_t score = 0;
    if (highFrame) score += 10;
    if (mergeTexture) score -= 20;
    if ((hideSetting & static_cast<int32_t>(HideType::OtherPlayer)) == 0)
        score += limitPlayerCount ? 2 * static_cast<int32_t>(playerCount) : 200;
    return score;
}

int32_t GameSetting::CurrentQualityScore() const {
    return CalQualityScore(m_limitDisplayPlayer_save, m_highFrameRate_save, m_displayplayercount_save,
                           m_mergePlayerTexture_save, m_hideSettings_save);
}

// A quality without a preset row would be scored from zeroed values, which means no limit and
// nothing hidden, and give 200. The comparisons below therefore turn Custom away before they call
// this.
int32_t GameSetting::PresetScore(PictureQuality quality) {
    bool limit = false, highFrame = false, merge = false;
    float count = 0;
    int32_t hide = 0;
    GetQualitySettingByPreSet(static_cast<uint8_t>(quality), limit, highFrame, count, merge, hide);
    return CalQualityScore(limit, highFrame, count, merge, hide);
}

bool GameSetting::IsQualityLower(PictureQuality quality) const {
    if (quality == PictureQuality::Custom) return false;
    // When the stored quality is a preset, a smaller number settles the question. In the other
    // cases the scores of the actual settings decide, which is how a custom mix is ranked against
    // a preset.
    if (IsPreset(m_pictureQuality_save) && m_pictureQuality_save < static_cast<int32_t>(quality)) return true;
    return CurrentQualityScore() < PresetScore(quality);
}

// The mirror of IsQualityLower: a larger stored preset number settles it, otherwise the current
// score must be strictly above the preset's.
bool GameSetting::IsQualityHigher(PictureQuality quality) const {
    if (quality == PictureQuality::Custom) return false;
    if (IsPreset(m_pictureQuality_save) && static_cast<int32_t>(quality) < m_pictureQuality_save) return true;
    return CurrentQualityScore() > PresetScore(quality);
}

// Compares the stored number only, so custom settings that happen to score the same as a preset
// are not equal to it.
bool GameSetting::IsQualityEqual(PictureQuality quality) const {
    return quality != PictureQuality::Custom && static_cast<int32_t>(quality) == m_pictureQuality_save;
}

void GameSetting::SetToLowerQuality() {
    // No preset number is below Low, so the score alone decides here. Settings that score the same
    // as Low have the preset applied again.
    if (!IsQualityLower(PictureQuality::Low)) SetQuality(PictureQuality::Low);
}

void GameSetting::SetResolutionQuality(int32_t resolutionQuality) {
    // The index is stored even when it is out of range; only one with a ratio changes the screen.
    // The call below passes a float and so reaches the other overload, not this one again.
    m_resolutionQuality_save = resolutionQuality;
    if (resolutionQuality >= 0 && resolutionQuality < static_cast<int32_t>(ResolutionQulity::Count))
        SetResolutionQuality(kResolutionRatios[resolutionQuality]);
}

void GameSetting::SetResolutionQuality(float ratio) {
    if (!mResolutionCaptured) return;  // no native size to scale before Init
    // Scaling starts from the captured native size and not from the current one, so repeated calls
    // do not shrink the picture further. A native 1920 x 1080 at 0.8 gives 1536 x 864.
    const int width = static_cast<int>(std::floor(static_cast<float>(rawResolution.width) * ratio));
    const int height = static_cast<int>(std::floor(static_cast<float>(rawResolution.height) * ratio));
    const plaf::Resolution current = plaf::Screen::CurrentResolution();
    // A screen that already has the wanted size is not set again.
    if (width != current.width || height != current.height)
        plaf::Screen::SetResolution(width, height, fullScreenMode, rawResolution.refreshRate);
}

void GameSetting::ResetFrameRate() const {
    if (plaf::FrameDriver* driver = plaf::FrameDriver::Instance())
        driver->SetTargetFrameRate(m_highFrameRate_save ? 60 : 30);
}
