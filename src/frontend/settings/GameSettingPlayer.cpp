// GameSetting's access to the local player's character: its record, the don't-prompt marks
// and the hand-over of the activity tips.
#include "app/AppWorldHooks.h"
#include "app/MPEventManager.h"
#include "frontend/settings/GameSetting.h"
#include "frontend/settings/GameSettingHooks.h"

ObjGUID GameSetting::LocalPlayerGuid() { return AppWorldHooks::LocalPlayer(); }

// Finds the record under the current local player's id and creates it on first request, so the
// callers below get null only when there is no local player. A new record gets its first-use
// values before it enters the list.
std::shared_ptr<PlayerSetting> GameSetting::m_PlayerSetting() {
    const ObjGUID hero = LocalPlayerGuid();
    if (hero.IsNull()) return nullptr;
    if (auto found = m_PlayerSettingList.find(hero); found != m_PlayerSettingList.end()) return found->second;
    auto record = std::make_shared<PlayerSetting>();
    record->InitAllPlayerSettings();
    m_PlayerSettingList.emplace(hero, record);
    return record;
}

void GameSetting::AddDontPrompt(uint32_t type) {
    std::shared_ptr<PlayerSetting> record = m_PlayerSetting();
    // Types of 18 and above are turned away because the [] below would otherwise add an entry
    // outside the table.
    if (!record || type >= PlayerSetting::kDontPromptTypeCount) return;
    record->m_DontPromptDic[type].SetIsNeedShowHint(false);
}

// Without a local player, or for a type that has no entry, the answer is false: no prompt.
bool GameSetting::CheckNeedPrompt(uint32_t type) {
    std::shared_ptr<PlayerSetting> record = m_PlayerSetting();
    if (!record) return false;
    auto entry = record->m_DontPromptDic.find(type);
    return entry != record->m_DontPromptDic.end() && entry->second.GetIsNeedShowHint();
}

void GameSetting::LoadPlayerSettingFinish() {
    if (m_openActivityTipsEvent || !m_PlayerSetting()) return;
    // The mark is set before the tips go out, so the hand-over runs once. A call made without a
    // local player returns above with the mark still clear, and a later call can do the work.
    m_openActivityTipsEvent = true;
    const GameSettingHooks& hooks = GameSettingHooks::Get();
    const GameSettingHooks::ActivityTips tips = AskHook(hooks.ActivityTipsData, GameSettingHooks::ActivityTips());
    for (const auto& [activityId, countDown] : tips) RunHook(hooks.SetActivityTipsData, activityId, countDown);
    // Raised after the loop, when each tip has already been passed to its hook.
    if (MPEventManager* bus = MPEventManager::Instance()) bus->AddNewEvent(MPEventArgs(MPETypes::OPEN_ACTIVITY_TIPS));
}
