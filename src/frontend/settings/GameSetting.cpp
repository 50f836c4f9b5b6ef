/*
 * Keeps the device settings in one lazily made instance and moves them between memory, the
 * settings file and the credential store. Load reads the table of saved settings, then the
 * password, then the characters' records; SaveToFile goes the other way, storing the password
 * before it writes the file. InitAllSettings fills in first-use values, and Set hands the stored
 * volumes and quality to the running game. Setters in this class change memory, and a deferred
 * save only marks that there is something to write.
 */
#include "frontend/settings/GameSetting.h"

#include <filesystem>
#include <system_error>

#include "app/AppGame.h"
#include "data/ObjectDef.h"
#include "frontend/settings/GameSettingHooks.h"
#include "frontend/settings/SettingText.h"
#include "platform/AtomicFile.h"
#include "platform/Audio.h"
#include "platform/CredentialStore.h"
#include "platform/Log.h"
#include "resources/ResourcePath.h"

std::unique_ptr<GameSetting> GameSetting::mInstance;

namespace {

constexpr const char* kPlayerSettingListKey = "m_PlayerSettingList";
constexpr std::string_view kPasswordMember = "m_password_save";

// A failure that ends the load; its text is the log line's cause.
class LoadStop : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error code is ignored here; a folder that could not be made shows up as a failed write,
// which SaveToFile logs.
void EnsurePersistentFolder() {
    std::error_code ec;
    std::filesystem::create_directories(ResourcePath::GetPersistentPath(), ec);
}

} // namespace

GameSetting& GameSetting::Instance() {
    if (!mInstance) mInstance.reset(new GameSetting());
    return *mInstance;
}

// Destroys the previous instance, so a reference obtained from Instance before this call must not
// be used afterwards.
void GameSetting::ResetInstance() {
    mInstance.reset(new GameSetting());
    PlayerSetting::ResetInstanceCache();
}

std::string GameSetting::FilePath() { return ResourcePath::GetPersistentPath() + kFileName; }

void GameSetting::SkipLuckyTurnAnim(bool on) {
    m_bSkipLuckyTurnAnim_save = on;
    Save(false);
}

// --- life cycle ---

void GameSetting::Init() {
    if (mResolutionCaptured) return;  // every ratio applies to the native size
    rawResolution = plaf::Screen::CurrentResolution();
    fullScreenMode = plaf::Screen::CurrentFullScreenMode();
    mResolutionCaptured = true;
}

// Every failure thrown as a standard exception ends the load with one log line and does not reach
// the caller. Nothing is rolled back: what was read before the failure stays in memory.
void GameSetting::Load() {
    EnsurePersistentFolder();
    const std::string path = FilePath();
    std::error_code ec;
    // Without a file the values already in memory stand, and m_isFirstIn remains true for
    // InitAllSettings on a new device.
    if (!std::filesystem::exists(path, ec)) return;
    try {
        std::string error;
        auto bytes = plaf::ReadWholeFile(path, error);
        if (!bytes) throw LoadStop(error);
        const SettingsNode root = DecodeSettingsTree(*bytes);
        if (!root.IsObject()) throw LoadStop("the root node is not an object");
        ReadSavedSettings(*this, SavedSettings(), root);
        if (m_password_save->empty()) {
            // The password lives in the credential store; a non-empty one in the file is an
            // older file's, kept until the next save moves it.
            if (auto stored = plaf::CredentialStore::Device().Get(kPasswordKey)) m_password_save = *stored;
        }
        const SettingsNode* list = root.Find(kPlayerSettingListKey);
        // A file without this member is accepted and adds no characters.
        if (list) ParsePlayerSettingListFromJsonClass(*list);
    } catch (const std::exception& e) {
        plaf::Log::Error(std::string("Load ") + kFileName + " failed: " + e.what());
    }
}

// Adds to the list as it goes, so characters ahead of a bad key stay loaded and those after it are
// not read.
void GameSetting::ParsePlayerSettingListFromJsonClass(const SettingsNode& list) {
    if (!list.IsObject()) throw LoadStop(std::string(kPlayerSettingListKey) + " is not an object");
    for (const auto& [key, value] : list.Members()) {
        // A character's key: its id as an unsigned decimal.
        auto id = SettingText::ParseUnsigned<uint64_t>(key);
        if (!id) throw LoadStop("the character key \"" + key + "\" is not an unsigned decimal number");
        auto record = std::make_shared<PlayerSetting>();
        record->ParseByJSONClass(value);
        // The record joins the list only after its values are read. If two keys parse to the same
        // id, the later one replaces the earlier.
        m_PlayerSettingList.insert_or_assign(ObjGUID(*id), std::move(record));
    }
}

SettingsNode GameSetting::GetJsonClassFromPlayerSettingList() const {
    SettingsNode list = SettingsNode::Object();
    for (const auto& [id, record] : m_PlayerSettingList) list.Add(std::to_string(id.value), record->ToJSONClass());
    return list;
}

void GameSetting::InitAllSettings() {
    // Runs its body once per device, provided the cleared flag reaches the file: the save at the
    // end is deferred, so a run that ends without an immediate save starts from here again next
    // time.
    if (!m_isFirstIn_save()) return;
    m_isFirstIn_save(false);
    m_musicVolumeOpen_save = true;
    m_sfxVolumeOpen_save = true;
    m_volumeMusic_save = 0.5f;
    m_volumeSoundEffect_save = 0.5f;
    m_bPowerSavingMode_save = true;
    m_userName_save = "";
    m_password_save = "";
    SetQuality(QualityAdapt());
    // These two follow SetQuality so that the limit of 15 players holds whatever that call stored.
    m_limitDisplayPlayer_save = true;
    m_displayplayercount_save = 15;
    Save(false);
}

// Call after Load and InitAllSettings, since it applies what they left in the fields. Volumes are
// passed on only in the audio's game mode; the quality is applied in either case.
void GameSetting::Set() {
    plaf::Audio& audio = plaf::Audio::Instance();
    if (audio.IsGameMode()) {
        audio.SetCategoryVolume("Music", GetMusicVolume());
        audio.SetCategoryVolume("Sfx", GetSFXVolume());
        audio.SetCategoryVolume("ZOV_BGS", GetSFXVolume());
        AppGame::ChangeVolumeOfSceneAudios(GetSFXVolume());
    }
    SetQuality(static_cast<uint8_t>(m_pictureQuality_save));
}

// For a deferred save the result true means only that the change was noted, not that anything was
// written.
bool GameSetting::Save(bool now) {
    if (now) return SaveToFile();
    mDirty = true;
    return true;
}

bool GameSetting::SaveToFile() {
    if (const auto& account = GameSettingHooks::Get().HeroAccount) {
        // The account's values replace the remembered ones only when it has a user name; otherwise
        // the fields are saved as they are.
        if (auto hero = account(); hero && !hero->userName.empty()) {
            m_password_save = hero->password;
            m_userName_save = hero->userName;
            m_SelectChar_save = hero->selectChar;
        }
    }
    EnsurePersistentFolder();
    std::string error;
    // The password goes first, and the file is left untouched when that fails. An older file that
    // still contains the password is therefore not overwritten with an empty member before the
    // store has taken it.
    bool ok = StorePassword(error);
    if (ok) {
        // The password goes to the credential store; its member in the file is always empty.
        // Collecting the values makes the current character's record when it has none.
        m_PlayerSetting();
        const SettingsNode settings = WriteSavedSettings(*this, SavedSettings());
        SettingsNode root = SettingsNode::Object();
        for (const auto& [key, value] : settings.Members())
            root.Add(key, key == kPasswordMember ? SettingsNode::Text("") : value);
        root.Add(kPlayerSettingListKey, GetJsonClassFromPlayerSettingList());
        // The atomic write replaces the file as a whole, so an interrupted save does not leave
        // half a settings file.
        ok = plaf::WriteWholeFileAtomic(FilePath(), EncodeSettingsTree(root), error);
    }
    if (!ok) plaf::Log::Error(std::string("Save ") + kFileName + " failed: " + error);
    return ok;
}

bool GameSetting::StorePassword(std::string& error) const {
    const std::string password = m_password_save.value_or(std::string());
    plaf::CredentialStore& store = plaf::CredentialStore::Device();
    // An unset password counts as empty, and empty removes the entry instead of storing an empty
    // text.
    return password.empty() ? store.Remove(kPasswordKey, error) : store.Set(kPasswordKey, password, error);
}

// Covers the listed fields only; the audio, quality and hide options are not reset.
void GameSetting::Reset() {
    m_DebugDownMode_save = false;
    m_bIs3DCamera_save = false;
    m_bAutoJoinInstance_save = false;
    m_bQualitySelected_save = false;
    m_bReadProtocol_save = false;
    m_SelectChar_save = 0;
    m_bAutoShowWorldQuestion_save = true;
    m_bSkipLuckyTurnAnim_save = false;
    m_userName_save = "";
    m_password_save = "";
    m_SearchHistoryOfAuction.clear();
    Save(true);
}

// The switch masks the level without changing it: a stored 0.5 reads as 0 while the music is off
// and as 0.5 again once it is on.
float GameSetting::GetMusicVolume() const { return m_musicVolumeOpen_save ? m_volumeMusic_save : 0.0f; }

float GameSetting::GetSFXVolume() const { return m_sfxVolumeOpen_save ? m_volumeSoundEffect_save : 0.0f; }

bool GameSetting::HideSFX(ObjGUID guid) const {
    using Type = ObjectDef::OBJECT_TYPE;
    const auto type = static_cast<Type>(guid.TID());
    if (type == Type::TYPE_PLAYER) {
        // The local player's id in either form (its own type or the server's player type).
        const ObjGUID hero = LocalPlayerGuid();
        if (!hero.IsNull() && guid.GetGuid4Gs() == hero.GetGuid4Gs()) return false;
        // Hiding other players hides their effects too: with m_hideSettings_save at 1, only the
        // OtherPlayer bit, this is true although the OtherSFX bit (2) is clear.
        return HasHide(HideType::OtherSFX) || HasHide(HideType::OtherPlayer);
    }
    // Creatures depend on the MonsterSFX bit alone, and ids of other types never have their
    // effects hidden here.
    if (type == Type::TYPE_CREATURE) return HasHide(HideType::MonsterSFX);
    return false;
}
