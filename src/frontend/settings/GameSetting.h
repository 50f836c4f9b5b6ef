// The device-wide settings every subsystem reads: the account remembered for sign-in, the
// audio switches and volumes, the picture quality and its parts, the hide options and a few
// flags. They live in "GameSetting.ini" in the persistent data folder; the remembered
// password lives in the device's credential store, never in that file.
//
// Start-up: Init when the root is created; Load, InitAllSettings and Set when it starts.
// The file is written only by an immediate save (Save(true): logout, the way back to the
// login view, Reset); every other change is a deferred save, which only marks the settings
// dirty. Main thread only.
#pragma once

#include <array>
#include <type_traits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/ObjGUID.h"
#include "frontend/settings/PlayerSetting.h"
#include "frontend/settings/SavedSettings.h"
#include "frontend/settings/SettingFlags.h"
#include "frontend/settings/SettingsTree.h"
#include "platform/Screen.h"

class GameSetting {
public:
    // Bits of m_hideSettings_save.
    enum class HideType : int32_t {
        None = 0,
        OtherPlayer = 1,
        OtherSFX = 2,
        OtherWing = 4,
        OtherSpirit = 8,
        OtherSummon = 16,
        OtherPet = 32,
        Monster = 64,
        MonsterSFX = 128,
        SceneGrass = 256,
        Count = 9,  // the number of bits
        All = -1,
    };
    enum class PictureQuality : uint8_t { Custom = 0, Low = 1, Medium = 2, High = 3, Count = 4 };
    enum class ResolutionQulity : int32_t { Low = 0, Medium = 1, High = 2, Count = 3 };
    // The auto-combat target preference (PlayerSetting::m_AttackAim_save).
    enum class AttackAim : int32_t { Player = 0, Monster = 1, Any = 2 };

    static constexpr std::array<SaveAbleType, 6> m_saveAbleType = {
        SaveAbleType::Text,   SaveAbleType::Boolean, SaveAbleType::Int32,
        SaveAbleType::UInt32, SaveAbleType::Float,   SaveAbleType::Double};
    static constexpr const char* kFileName = "GameSetting.ini";
    static constexpr const char* kPasswordKey = "GameSetting.password";  // in the credential store

    static GameSetting& Instance();
    // A fresh instance with the construction values (tests).
    static void ResetInstance();
    // The saved settings in file order.
    static std::span<const SavedSetting<GameSetting>> SavedSettings();

    // --- saved settings ---
    bool m_isFirstIn = true;
    bool m_isFirstIn_save() const { return m_isFirstIn; }
    void m_isFirstIn_save(bool value) { m_isFirstIn = value; }
    std::optional<std::string> m_userName_save;
    std::optional<std::string> m_password_save;  // in memory only; stored in the credential store
    uint32_t m_SelectChar_save = 0;
    bool m_bAutoJoinInstance_save = false;
    bool m_bQualitySelected_save = false;
    bool m_bReadProtocol_save = false;
    int32_t m_lastLoginGsId_save = 0;
    bool m_musicVolumeOpen_save = false;
    bool m_sfxVolumeOpen_save = false;
    float m_volumeMusic_save = 0;
    float m_volumeSoundEffect_save = 0;
    bool m_bPowerSavingMode_save = false;
    bool m_limitDisplayPlayer_save = false;
    float m_displayplayercount_save = 0;
    int32_t m_pictureQuality_save = 0;
    int32_t m_resolutionQuality_save = 0;
    bool m_highFrameRate_save = false;
    bool m_mergePlayerTexture_save = false;
    int32_t m_hideSettings_save = 0;
    bool m_bAutoShowWorldQuestion_save = false;
    bool m_bSkipLuckyTurnAnim_save = false;
    std::optional<std::string> m_CurrentLanguage_save;
    bool m_DebugDownMode_save = false;
    bool m_bIs3DCamera_save = false;
    bool m_bForceUpdateDll_save = false;

    // --- for the run only ---
    // The characters' settings by character id; a record is never removed.
    std::map<ObjGUID, std::shared_ptr<PlayerSetting>> m_PlayerSettingList;
    bool m_bAutoLogin = true;
    bool m_bAutoOpenServerList = false;
    std::vector<uint32_t> m_SearchHistoryOfAuction;
    plaf::Resolution rawResolution;  // the native size and refresh rate, captured by Init
    plaf::FullScreenMode fullScreenMode = plaf::FullScreenMode::FullScreenWindow;
    bool mDirty = false;
    bool m_openActivityTipsEvent = false;

    // --- hide options: each reads and writes one bit of m_hideSettings_save ---
    bool m_bHideOtherPlayer() const { return HasHide(HideType::OtherPlayer); }
    void m_bHideOtherPlayer(bool on) { SetHide(HideType::OtherPlayer, on); }
    bool m_bHideSFX() const { return HasHide(HideType::OtherSFX); }
    void m_bHideSFX(bool on) { SetHide(HideType::OtherSFX, on); }
    bool m_bHideOtherWing() const { return HasHide(HideType::OtherWing); }
    void m_bHideOtherWing(bool on) { SetHide(HideType::OtherWing, on); }
    bool m_bHideOtherElve() const { return HasHide(HideType::OtherSpirit); }
    void m_bHideOtherElve(bool on) { SetHide(HideType::OtherSpirit, on); }
    bool m_bHideOtherSummon() const { return HasHide(HideType::OtherSummon); }
    void m_bHideOtherSummon(bool on) { SetHide(HideType::OtherSummon, on); }
    bool m_bHideOtherPet() const { return HasHide(HideType::OtherPet); }
    void m_bHideOtherPet(bool on) { SetHide(HideType::OtherPet, on); }
    bool m_bHideMonsterModel() const { return false; }  // monsters always stay visible
    void m_bHideMonsterModel(bool on) { SetHide(HideType::Monster, on); }
    bool m_bHideMonsterSFX() const { return HasHide(HideType::MonsterSFX); }
    void m_bHideMonsterSFX(bool on) { SetHide(HideType::MonsterSFX, on); }
    bool m_bHideSceneGrass() const { return HasHide(HideType::SceneGrass); }
    void m_bHideSceneGrass(bool on) { SetHide(HideType::SceneGrass, on); }

    // --- plain accessors ---
    bool AutoJoinInstance() const { return m_bAutoJoinInstance_save; }
    void AutoJoinInstance(bool on) { m_bAutoJoinInstance_save = on; }
    bool AutoShowWorldQuestion() const { return m_bAutoShowWorldQuestion_save; }
    void AutoShowWorldQuestion(bool on) { m_bAutoShowWorldQuestion_save = on; }
    bool SkipLuckyTurnAnim() const { return m_bSkipLuckyTurnAnim_save; }
    void SkipLuckyTurnAnim(bool on);  // a deferred save too

    // --- life cycle ---
    void Init();
    void Load();
    void InitAllSettings();
    void Set();
    // true writes the file at once (false, logged, when that fails); false only marks the
    // settings dirty.
    bool Save(bool now);
    bool SaveToFile();
    void Reset();

    float GetMusicVolume() const;
    float GetSFXVolume() const;
    // Whether the effects of that unit are hidden.
    bool HideSFX(ObjGUID guid) const;

    // Sets a saved property by name: false when T is not a savable type, there is no such
    // property (of that type), or its current value is missing or equal to `value`.
    template <class T> bool ChangeValue(const std::string& propertyName, T value) {
        return ChangeSavedValue(*this, SavedSettings(), propertyName, value);
    }
    bool ChangeValue(const std::string& propertyName, const char* value) {
        return ChangeValue(propertyName, std::string(value));
    }

    // --- the local player's character ---
    // The local player's id (null without one).
    static ObjGUID LocalPlayerGuid();
    // The record of the local player's character: none without a local player id; a
    // character without a record gets a new one with its first-use values.
    std::shared_ptr<PlayerSetting> m_PlayerSetting();
    // The message box of that type (0 to 17) stays hidden for the rest of the server day.
    void AddDontPrompt(uint32_t type);
    // Whether the message box of that type may be shown: false without a record or an entry
    // for the type.
    bool CheckNeedPrompt(uint32_t type);
    // The same for a MessageBox::DontPromptType.
    template <class DontPromptType>
        requires std::is_enum_v<DontPromptType>
    bool CheckNeedPrompt(DontPromptType type) {
        return CheckNeedPrompt(static_cast<uint32_t>(type));
    }
    // Once per main window (which clears m_openActivityTipsEvent), when the record exists:
    // hands every activity tip over again, so that they follow the character's don't-prompt
    // marks, then raises OPEN_ACTIVITY_TIPS.
    void LoadPlayerSettingFinish();

    // --- quality, resolution and frame rate ---
    static PictureQuality QualityAdapt() { return PictureQuality::High; }
    void SetQuality(uint8_t quality);
    void SetQuality(PictureQuality quality) { SetQuality(static_cast<uint8_t>(quality)); }
    uint8_t GetQuality() const { return static_cast<uint8_t>(m_pictureQuality_save); }
    // The five values of a preset; false (and false, false, 0, false, 0) for any other value.
    static bool GetQualitySettingByPreSet(uint8_t quality, bool& limitPlayerCount, bool& highFrame,
                                          float& playerCount, bool& mergeTexture, int32_t& hideSetting);
    static int32_t CalQualityScore(bool limitPlayerCount, bool highFrame, float playerCount, bool mergeTexture,
                                   int32_t hideSetting);
    bool IsQualityLower(PictureQuality quality) const;
    bool IsQualityHigher(PictureQuality quality) const;
    bool IsQualityEqual(PictureQuality quality) const;
    void SetToLowerQuality();
    // Stores the step; 0, 1 and 2 apply the ratio 0.6, 0.8 or 1.0.
    void SetResolutionQuality(int32_t resolutionQuality);
    // The native size times `ratio`, set when it differs from the screen's current size.
    void SetResolutionQuality(float ratio);
    void ResetFrameRate() const;
    bool EnableCameraDepth() const { return m_pictureQuality_save == static_cast<int32_t>(PictureQuality::High); }

private:
    GameSetting() = default;

    bool HasHide(HideType bit) const { return setting_flags::Has(m_hideSettings_save, bit); }
    void SetHide(HideType bit, bool on) { setting_flags::Set(m_hideSettings_save, bit, on); }
    int32_t CurrentQualityScore() const;
    static int32_t PresetScore(PictureQuality quality);
    // The characters' member of the file, read and built.
    void ParsePlayerSettingListFromJsonClass(const SettingsNode& list);
    SettingsNode GetJsonClassFromPlayerSettingList() const;
    // The remembered password into the credential store (or out of it when empty).
    bool StorePassword(std::string& error) const;
    static std::string FilePath();

    bool mResolutionCaptured = false;

    static std::unique_ptr<GameSetting> mInstance;
};
