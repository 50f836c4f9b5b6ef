// The saved settings of GameSetting, in the order of the file.
#include "frontend/settings/GameSetting.h"

namespace {

// Takes the saved name from the member's own name, so renaming a member also changes its key in
// the file and the name ChangeValue accepts.
#define SAVED(name) SavedSetting<GameSetting>{#name, &GameSetting::name}

// The first entry is spelled out because m_isFirstIn_save is a pair of accessors, while the value
// lives in m_isFirstIn. A new setting needs its entry here and a larger array size.
const std::array<SavedSetting<GameSetting>, 26> kSavedSettings = {{
    {"m_isFirstIn_save", &GameSetting::m_isFirstIn},
    SAVED(m_userName_save),
    SAVED(m_password_save),
    SAVED(m_SelectChar_save),
    SAVED(m_bAutoJoinInstance_save),
    SAVED(m_bQualitySelected_save),
    SAVED(m_bReadProtocol_save),
    SAVED(m_lastLoginGsId_save),
    SAVED(m_musicVolumeOpen_save),
    SAVED(m_sfxVolumeOpen_save),
    SAVED(m_volumeMusic_save),
    SAVED(m_volumeSoundEffect_save),
    SAVED(m_bPowerSavingMode_save),
    SAVED(m_limitDisplayPlayer_save),
    SAVED(m_displayplayercount_save),
    SAVED(m_pictureQuality_save),
    SAVED(m_resolutionQuality_save),
    SAVED(m_highFrameRate_save),
    SAVED(m_mergePlayerTexture_save),
    SAVED(m_hideSettings_save),
    SAVED(m_bAutoShowWorldQuestion_save),
    SAVED(m_bSkipLuckyTurnAnim_save),
    SAVED(m_CurrentLanguage_save),
    SAVED(m_DebugDownMode_save),
    SAVED(m_bIs3DCamera_save),
    SAVED(m_bForceUpdateDll_save),
}};

#undef SAVED

} // namespace

// The span refers to a static array and stays valid for the run.
std::span<const SavedSetting<GameSetting>> GameSetting::SavedSettings() { return kSavedSettings; }
