// What the player controllers call in subsystems built after them or not built yet: the
// local player's item storage, its team and the speech bubbles. An empty slot does nothing.
#pragma once

#include "app/ObjGUID.h"
#include "platform/HookSlot.h"
#include "platform/Math.h"

class Hero;

struct PlayerControllerHooks : plaf::HookGroupOf<PlayerControllerHooks> {
    PlayerControllerHooks() : HookGroupOf("PlayerControllerHooks") {}

    // ItemStorage::AutoUseMedicine of the local player's storage: under auto control, an HP
    // or MP potion when the ratio is below the player's settings.
    HOOK_SLOT(AutoUseMedicine, void(Hero& hero));
    // Team::GetMemberInfo(member)->lastPos = pos, when the local player is in a team that
    // has the member.
    HOOK_SLOT(SetTeamMemberLastPos, void(ObjGUID member, const plaf::Vector3& pos));
    // NpcBubblingManager::CloseBox: fades out the speech bubble of the unit, when shown.
    HOOK_SLOT(CloseNpcBubble, void(ObjGUID unit));
};
HOOK_GROUP_EXTERN(PlayerControllerHooks);
