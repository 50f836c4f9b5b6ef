// The settings of one character, kept by GameSetting under the character's id and stored
// with the device settings in "GameSetting.ini": auto-combat radius and target, automatic
// potions and repairs, the auto pick-up categories, the auto-combat skill bar, team and
// social filters, the chosen potions and eagle action, and the don't-show-again marks of
// message boxes. Only the properties whose names contain "_save" are stored; the death mark,
// the face notice, the boss follows and the tutorial triggers live for the run. Main thread
// only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "app/ObjGUID.h"
#include "frontend/settings/AutoSkillSetting.h"
#include "frontend/settings/DontPromptInfo.h"
#include "frontend/settings/SavedSettings.h"
#include "frontend/settings/SettingFlags.h"
#include "frontend/settings/SettingsTree.h"

class PlayerSetting {
public:
    using DontPromptInfo = ::DontPromptInfo;
    using AutoSkillSetting = ::AutoSkillSetting;

    // Bits of m_AutoPickup_save.
    enum class AutoPickupInclude : int32_t {
        Gem = 1,
        FashionItem = 2,
        Money = 4,
        SpecialEquipment = 8,
        Other = 16,
        Material = 32,
        All = -1,
    };
    // The message-box types of the don't-prompt table: 0 to 17.
    static constexpr uint32_t kDontPromptTypeCount = 18;

    // The record of the local player's character, cached while the local player's id stays
    // the same; none without a local player id.
    static std::shared_ptr<PlayerSetting> mInstance();
    // The saved settings in file order.
    static std::span<const SavedSetting<PlayerSetting>> SavedSettings();

    // --- saved settings ---
    bool m_isFirstIn = true;
    bool m_isFirstIn_save() const { return m_isFirstIn; }
    void m_isFirstIn_save(bool value) { m_isFirstIn = value; }
    std::optional<std::string> m_lastShopName_save;
    // The don't-prompt table packed: "type,flag,year,month,day;" per entry in table order.
    // Assigning resets the table to the 18 new entries, then takes the entries of known types.
    std::string m_dontPromptInfo_save() const;
    void m_dontPromptInfo_save(const std::string& text);
    bool m_LimitAutoCombatDistance_save = false;
    float m_AutoCombatDistance_save = 0;
    bool m_NeedAutoTakeHpMedicine_save = false;
    float m_AutoTakeHpMedicine_save = 0;
    bool m_NeedAutoTakeMpMedicine_save = false;
    float m_AutoTakeMpMedicine_save = 0;
    bool m_AutoFix_save = false;
    int32_t m_AutoPickup_save = 0;
    std::string m_autoSkillSetting_save() const { return m_autoSkillSetting.ToString(); }
    void m_autoSkillSetting_save(const std::string& text) { m_autoSkillSetting.GetInfoFromString(text); }
    bool m_bAutoAcceptTeam_save = false;
    bool m_bAutoFollowTeamLeader_save = false;
    bool m_bHideTeamInvite_save = false;
    bool m_bHideStrangerMsg_save = false;
    bool m_bHideFriendApply_save = false;
    uint32_t m_hp_save = 0;
    uint32_t m_mp_save = 0;
    uint32_t m_lastEagleAction_save = 0;
    float m_AutoUseMedicineInterval_save = 0;
    int32_t m_AttackAim_save = 0;  // GameSetting::AttackAim
    bool m_bAutoUseGiftBag_save = false;

    // --- what the packed settings hold ---
    std::map<uint32_t, DontPromptInfo> m_DontPromptDic;  // by MessageBox::DontPromptType
    AutoSkillSetting m_autoSkillSetting;

    // --- auto pick-up categories: each reads and writes one bit of m_AutoPickup_save ---
    bool m_bPickupGem() const { return HasPickup(AutoPickupInclude::Gem); }
    void m_bPickupGem(bool on) { SetPickup(AutoPickupInclude::Gem, on); }
    bool m_bPickupFashionItem() const { return HasPickup(AutoPickupInclude::FashionItem); }
    void m_bPickupFashionItem(bool on) { SetPickup(AutoPickupInclude::FashionItem, on); }
    bool m_bPickupMoney() const { return HasPickup(AutoPickupInclude::Money); }
    void m_bPickupMoney(bool on) { SetPickup(AutoPickupInclude::Money, on); }
    bool m_bPickupSpecialEquipment() const { return HasPickup(AutoPickupInclude::SpecialEquipment); }
    void m_bPickupSpecialEquipment(bool on) { SetPickup(AutoPickupInclude::SpecialEquipment, on); }
    bool m_bOtherItem() const { return HasPickup(AutoPickupInclude::Other); }
    void m_bOtherItem(bool on) { SetPickup(AutoPickupInclude::Other, on); }
    bool m_bPickupMaterial() const { return HasPickup(AutoPickupInclude::Material); }
    void m_bPickupMaterial(bool on) { SetPickup(AutoPickupInclude::Material, on); }

    // --- for the run only ---
    bool m_DeathMark = false;
    int32_t m_nContShowFaceNotice = 0;  // a server time in Unix seconds
    std::set<uint32_t> m_BossFollowList;
    std::set<uint32_t> m_TutorialTriggerList;

    bool deathMark() const { return m_DeathMark; }
    // A different value is stored, announced (PLAYER_SETTING_DEATH_MARK) and saved later.
    void deathMark(bool mark);
    // Whether the face notice was marked on the current server day.
    bool contShowFaceNotice() const;
    void contShowFaceNotice(bool shown);
    const std::set<uint32_t>& BossFollowList() const { return m_BossFollowList; }
    // A change is saved later and announced (PLAYER_SETTING_BOSS_FOLLOW with the boss id).
    void AddBossFollow(uint32_t bossId);
    void RemoveBossFollow(uint32_t bossId);
    bool HasBossFollow(uint32_t bossId) const { return m_BossFollowList.count(bossId) > 0; }
    void AddTutorialTrigger(uint32_t triggerId);
    bool HasTutorialTrigger(uint32_t triggrtId) const { return m_TutorialTriggerList.count(triggrtId) > 0; }
    // The triggers as text, each id followed by "|"; assigning takes every part that is an
    // unsigned decimal.
    std::string m_TutorialTriggerStr() const;
    void m_TutorialTriggerStr(const std::string& text);

    // --- life cycle ---
    // A new record's first-use values, once (while m_isFirstIn_save holds).
    void InitAllPlayerSettings();
    // The saved settings as one object of the settings file, and back.
    SettingsNode ToJSONClass() const;
    void ParseByJSONClass(const SettingsNode& jsonClass);

    // The named saved property into `value` (the type's zero when T is not savable, no such
    // property exists or it has another type).
    template <class T> void GetValue(const std::string& propertyName, T& value) const {
        GetSavedValue(*this, SavedSettings(), propertyName, value);
    }
    // As GameSetting::ChangeValue.
    template <class T> bool ChangeValue(const std::string& propertyName, T value) {
        return ChangeSavedValue(*this, SavedSettings(), propertyName, value);
    }
    bool ChangeValue(const std::string& propertyName, const char* value) {
        return ChangeValue(propertyName, std::string(value));
    }

    // Forgets the cached record (tests; a fresh GameSetting).
    static void ResetInstanceCache();

private:
    bool HasPickup(AutoPickupInclude bit) const { return setting_flags::Has(m_AutoPickup_save, bit); }
    void SetPickup(AutoPickupInclude bit, bool on) { setting_flags::Set(m_AutoPickup_save, bit, on); }
    void ResetDontPromptTable();

    static std::weak_ptr<PlayerSetting> _Instance;
    static ObjGUID _Guid;
};
