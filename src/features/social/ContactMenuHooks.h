// What the player context menu needs of subsystems built after it: whether the Wolf Soul
// battle panel is open, and the duel state of player control. An empty slot says no panel,
// records nothing and gives the null id.
#pragma once

#include <memory>

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"

class Player;

struct ContactMenuHooks : plaf::HookGroupOf<ContactMenuHooks> {
    ContactMenuHooks() : HookGroupOf("ContactMenuHooks") {}

    // WolfSoulBattleView::Instance exists; default false.
    HOOK_SLOT(HasWolfSoulBattleView, bool());
    // GameState::SetDuelPlayer: the player the hero asked to a duel.
    HOOK_SLOT(SetDuelPlayer, void(std::shared_ptr<Player> player));
    // GameState::GetDuelTargetGuid; default the null id (no duel).
    HOOK_SLOT(DuelTargetGuid, ObjGUID());
};
HOOK_GROUP_EXTERN(ContactMenuHooks);
