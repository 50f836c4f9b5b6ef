/*
 * Finds the local player's record, changes its run-time marks and converts its settings to and
 * from text. mInstance gets the record from GameSetting and remembers it together with the
 * player's id; both are static, so there is one cache for all records. The methods that change a
 * mark or list ask GameSetting for a later save, and some also raise an event. ToJSONClass and
 * ParseByJSONClass walk the SavedSettings table, which reaches the don't-prompt text through the
 * packing methods here.
 */
#include "frontend/settings/PlayerSetting.h"

#include "app/AppTime.h"
#include "app/MPEventManager.h"
#include "data/DataNumbers.h"
#include "data/TextUnpacker.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/SettingText.h"

// Weak, so the cache does not keep a record alive once GameSetting has let go of it.
std::weak_ptr<PlayerSetting> PlayerSetting::_Instance;
ObjGUID PlayerSetting::_Guid = ObjGUID::ObjGUID_NULL;

namespace {

void Raise(MPETypes type, std::vector<std::any> params = {}) {
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(type, 0, std::move(params)));
}

void SaveLater() { GameSetting::Instance().Save(false); }

} // namespace

std::shared_ptr<PlayerSetting> PlayerSetting::mInstance() {
    const ObjGUID hero = GameSetting::LocalPlayerGuid();
    // Both tests are needed: the record may be gone while the id is the same, or the player may
    // have changed while the old record lives on. Without a local player nothing is cached, and
    // each call asks GameSetting again.
    if (auto cached = _Instance.lock(); cached && _Guid == hero) return cached;
    _Guid = hero;
    std::shared_ptr<PlayerSetting> record = GameSetting::Instance().m_PlayerSetting();
    _Instance = record;
    return record;
}

void PlayerSetting::ResetInstanceCache() {
    _Instance.reset();
    _Guid = ObjGUID::ObjGUID_NULL;
}

// --- packed texts ---

std::string PlayerSetting::m_dontPromptInfo_save() const {
    std::string text;
    for (const auto& [type, info] : m_DontPromptDic) text += std::to_string(type) + "," + info.PackInfoToString() + ";";
    return text;
}

void PlayerSetting::m_dontPromptInfo_save(const std::string& text) {
    ResetDontPromptTable();
    TextUnpacker unpacker(text);
    while (!unpacker.IsEmpty()) {
        const uint32_t type = unpacker.UnpackUInt32();
        DontPromptInfo info;
        // Unpacked before the type is looked up, so that an unknown type's fields are consumed too
        // and the next round starts at the next entry's type.
        info.Unpack(unpacker);
        if (auto entry = m_DontPromptDic.find(type); entry != m_DontPromptDic.end()) entry->second = info;
    }
}

void PlayerSetting::ResetDontPromptTable() {
    m_DontPromptDic.clear();
    // Gives every type from 0 to 17 an entry, which the unpacking above relies on: it fills
    // existing entries and adds none.
    for (uint32_t type = 0; type < kDontPromptTypeCount; ++type) m_DontPromptDic.emplace(type, DontPromptInfo());
}

// --- for the run only ---

void PlayerSetting::deathMark(bool mark) {
    if (mark == m_DeathMark) return;
    m_DeathMark = mark;
    Raise(MPETypes::PLAYER_SETTING_DEATH_MARK);
    SaveLater();
}

bool PlayerSetting::contShowFaceNotice() const {
    return DataNumbers::GetRelativeDayByUnixTime(m_nContShowFaceNotice) == 0;
}

void PlayerSetting::contShowFaceNotice(bool shown) {
    // Clearing stores 0, the start of Unix time, whose day is long past, so the getter then
    // answers false.
    m_nContShowFaceNotice = shown ? static_cast<int32_t>(AppTime::RealServerTime()) : 0;
    SaveLater();
}

void PlayerSetting::AddBossFollow(uint32_t bossId) {
    // insert reports false for a boss already followed, so a repeated call neither saves nor
    // raises the event.
    if (!m_BossFollowList.insert(bossId).second) return;
    SaveLater();
    Raise(MPETypes::PLAYER_SETTING_BOSS_FOLLOW, {std::any(bossId)});
}

void PlayerSetting::RemoveBossFollow(uint32_t bossId) {
    if (m_BossFollowList.erase(bossId) == 0) return;
    SaveLater();
    Raise(MPETypes::PLAYER_SETTING_BOSS_FOLLOW, {std::any(bossId)});
}

void PlayerSetting::AddTutorialTrigger(uint32_t triggerId) {
    if (m_TutorialTriggerList.insert(triggerId).second) SaveLater();
}

std::string PlayerSetting::m_TutorialTriggerStr() const {
    std::string text;
    for (uint32_t id : m_TutorialTriggerList) text += std::to_string(id) + "|";
    return text;
}

void PlayerSetting::m_TutorialTriggerStr(const std::string& text) {
    m_TutorialTriggerList.clear();
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        // Parts that do not parse are skipped: "12|x|7" gives 12 and 7. The last part needs no
        // bar, since find then returns npos and substr takes all that is left.
        if (auto id = SettingText::ParseUnsigned<uint32_t>(rest.substr(0, bar))) m_TutorialTriggerList.insert(*id);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
}

// --- life cycle ---

void PlayerSetting::InitAllPlayerSettings() {
    // The flag is itself a saved setting, so a record read back with it cleared keeps the player's
    // own choices instead of these values.
    if (!m_isFirstIn_save()) return;
    m_isFirstIn_save(false);
    m_lastShopName_save = "";
    m_LimitAutoCombatDistance_save = true;
    m_AutoCombatDistance_save = 5;
    m_NeedAutoTakeHpMedicine_save = true;
    m_AutoTakeHpMedicine_save = 0.5f;
    m_NeedAutoTakeMpMedicine_save = true;
    m_AutoTakeMpMedicine_save = 0.5f;
    m_AutoFix_save = true;
    // The low 16 bits are set, which turns on each named pick-up category, from Gem (1) to
    // Material (32).
    m_AutoPickup_save = 65535;
    m_autoSkillSetting = AutoSkillSetting();
    m_bAutoAcceptTeam_save = false;
    m_bAutoFollowTeamLeader_save = true;
    m_bHideTeamInvite_save = false;
    m_bHideStrangerMsg_save = false;
    m_bHideFriendApply_save = false;
    m_hp_save = 0;
    m_mp_save = 0;
    m_AutoUseMedicineInterval_save = 0.5f;
    m_AttackAim_save = 0;
    m_bAutoUseGiftBag_save = false;
    m_DontPromptDic.clear();
    Raise(MPETypes::INIT_AUTO_FIX_EQUIP);
    ResetDontPromptTable();
    m_lastEagleAction_save = 1;
    SaveLater();
}

SettingsNode PlayerSetting::ToJSONClass() const { return WriteSavedSettings(*this, SavedSettings()); }

void PlayerSetting::ParseByJSONClass(const SettingsNode& jsonClass) { ReadSavedSettings(*this, SavedSettings(), jsonClass); }
