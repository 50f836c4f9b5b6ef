// The saved settings of PlayerSetting, in the order of the file.
#include "frontend/settings/PlayerSetting.h"

#include <array>

namespace {

// The member's own name becomes its key in the file. Renaming such a field therefore changes the
// key, and a value stored under the old one is no longer found.
#define SAVED(name) SavedSetting<PlayerSetting>{#name, &PlayerSetting::name}

// The getter and setter share one name, so each lambda picks its overload by the call. They
// capture nothing, as TextProperty holds plain function pointers.
const TextProperty<PlayerSetting> kDontPromptText{
    [](const PlayerSetting& p) { return p.m_dontPromptInfo_save(); },
    [](PlayerSetting& p, const std::string& text) { p.m_dontPromptInfo_save(text); }};
const TextProperty<PlayerSetting> kAutoSkillText{
    [](const PlayerSetting& p) { return p.m_autoSkillSetting_save(); },
    [](PlayerSetting& p, const std::string& text) { p.m_autoSkillSetting_save(text); }};

// The size must match the entries: one too many does not compile, and one too few leaves a
// nameless last entry with a null member pointer. The first entry spells out its key because the
// field's name lacks "_save".
const std::array<SavedSetting<PlayerSetting>, 23> kPlayerSettingFieldsSavedSettings = {{
    {"m_isFirstIn_save", &PlayerSetting::m_isFirstIn},
    SAVED(m_lastShopName_save),
    {"m_dontPromptInfo_save", kDontPromptText},
    SAVED(m_LimitAutoCombatDistance_save),
    SAVED(m_AutoCombatDistance_save),
    SAVED(m_NeedAutoTakeHpMedicine_save),
    SAVED(m_AutoTakeHpMedicine_save),
    SAVED(m_NeedAutoTakeMpMedicine_save),
    SAVED(m_AutoTakeMpMedicine_save),
    SAVED(m_AutoFix_save),
    SAVED(m_AutoPickup_save),
    {"m_autoSkillSetting_save", kAutoSkillText},
    SAVED(m_bAutoAcceptTeam_save),
    SAVED(m_bAutoFollowTeamLeader_save),
    SAVED(m_bHideTeamInvite_save),
    SAVED(m_bHideStrangerMsg_save),
    SAVED(m_bHideFriendApply_save),
    SAVED(m_hp_save),
    SAVED(m_mp_save),
    SAVED(m_lastEagleAction_save),
    SAVED(m_AutoUseMedicineInterval_save),
    SAVED(m_AttackAim_save),
    SAVED(m_bAutoUseGiftBag_save),
}};

#undef SAVED

} // namespace

// The span only views the array above, which lives until the program ends.
std::span<const SavedSetting<PlayerSetting>> PlayerSetting::SavedSettings() { return kPlayerSettingFieldsSavedSettings; }
