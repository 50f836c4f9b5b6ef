// Calls out of the update code into subsystems that are built after it (the front end, the
// local player, the tutorial). Those subsystems fill the slots at start (through their
// modules); an empty slot does nothing.
#pragma once

#include "platform/HookSlot.h"

struct GlobalRes;

struct UpdateHooks : plaf::HookGroupOf<UpdateHooks> {
    UpdateHooks() : HookGroupOf("UpdateHooks") {}

    // GlobalSession::OnSelectResConfig: takes over the parsed "resversion.html".
    HOOK_SLOT(OnSelectResConfig, void(const GlobalRes&));
    // PlafPlugin::QuitGame: the quit buttons of the update prompts.
    HOOK_SLOT(QuitGame, void());
    // Hero::Clear(isReconnection) of the forced-download logout.
    HOOK_SLOT(HeroClear, void(bool isReconnection));
    // Ends the hint of the local player's tutorial component when it is in a tutorial.
    HOOK_SLOT(EndTutorialHint, void());
    // GameSetting::m_bForceUpdateDll_save: store the next valid module update whatever its
    // version (default false), and clearing it.
    HOOK_SLOT(GetForceUpdateDll, bool());
    HOOK_SLOT(ClearForceUpdateDll, void());
};
HOOK_GROUP_EXTERN(UpdateHooks);
