// Calls from the HUD's prompts and notices into the folders built after it (the local player,
// the game state, the activities, the chat). Those folders fill the slots at start; an empty slot gives the default named beside it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/HookSlot.h"

struct TeamInvitation;

struct HudHooks : plaf::HookGroupOf<HudHooks> {
    HudHooks() : HookGroupOf("HudHooks") {}

    HOOK_SLOT(HeroIsLoading, bool());         // Hero::IsLoading; default false
    HOOK_SLOT(GetWaitInSoloPK, bool());       // GameState::GetWaitInSoloPK; default false
    HOOK_SLOT(SetWaitInSoloPK, void(bool));   // GameState::SetWaitInSoloPK
    // The hero's PLAYER_FIELD_FLAGS carries PLAYER_FLAG::IS_DUELING; default false.
    HOOK_SLOT(HeroIsDueling, bool());

    // What the notices filter by: the hero's level, wealth level (Player::GetRichValueLv), own
    // guild id (0 without a guild) and object id; default 0.
    HOOK_SLOT(HeroLevel, int32_t());
    HOOK_SLOT(HeroRichLevel, uint32_t());
    HOOK_SLOT(HeroGuildId, uint32_t());
    HOOK_SLOT(HeroGuid, uint64_t());
    HOOK_SLOT(GetActivitySwitch, bool(uint32_t activityType));  // ActivityMgr::GetActivitySwitch; default true
    // ChatCache::AddChatCache on a channel with a sender of that name.
    HOOK_SLOT(AddChatCache, void(int32_t channel, const std::string& senderName, const std::string& text));

    // What the guides ask: the character's fired tutorial rows (PlayerSetting::HasTutorialTrigger,
    // AddTutorialTrigger), the auto-way pause and resume (GameState::SuspendAutoWay4Control,
    // AwakeAutoWay4Control) and the hero's touch input (TouchInput::Enable). Defaults: not
    // fired, nothing done.
    HOOK_SLOT(HasTutorialTrigger, bool(uint32_t triggerId));
    HOOK_SLOT(AddTutorialTrigger, void(uint32_t triggerId));
    HOOK_SLOT(SuspendAutoWay4Control, void());
    HOOK_SLOT(AwakeAutoWay4Control, void());
    HOOK_SLOT(EnableTouchInput, void(bool enable));
    // The main view, when it exists, marked for redraw and put back on the active window layer.
    HOOK_SLOT(RedrawMainView, void());
    // ServerDataCache teamInviteInfo, the invitation the main screen asks about; default none.
    HOOK_SLOT(TeamInvite, std::shared_ptr<const TeamInvitation>());
    // PlayerSetting::deathMark(false) of the character.
    HOOK_SLOT(ClearDeathMark, void());
};
HOOK_GROUP_EXTERN(HudHooks);
